#pragma once
// Small controls of the window layouts: memo, radio group, and placing helpers.
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <vector>

class QRadioButton;
class QLabel;
class QPushButton;
class QLineEdit;
class QCheckBox;
class QPainter;

namespace platform {

// A multi-line text whose whole text uses CR LF between lines, as the program reads and writes it.
class Memo : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit Memo(QWidget *parent = nullptr);
    QString Text() const;
    // Any line break (CR LF, LF, CR) becomes a line break of the memo.
    void SetText(const QString &text);
    void Clear() { clear(); }
    void AddLine(const QString &line);
    int LineCount() const;
};

// A group box with radio items and an item index (-1: none selected).
class RadioGroup : public QGroupBox {
    Q_OBJECT
  public:
    RadioGroup(const QString &caption, const QStringList &items, QWidget *parent = nullptr);
    int ItemIndex() const;
    void SetItemIndex(int index);
    QRadioButton *Item(int index) const { return m_buttons.at(index); }
    int Count() const { return static_cast<int>(m_buttons.size()); }

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    void layoutItems();
    std::vector<QRadioButton *> m_buttons;
};

// An area with a pop-up menu (a chart, a picture, a grid) that the keyboard reaches too: it takes the focus
// by Tab or a click, and the Menu key or Shift+F10 opens its menu at its middle.
void openMenuByKeyboard(QWidget *area);
// The frame a focused area draws over its picture, when the focus came by the keyboard.
void drawKeyboardFocus(QWidget *area, QPainter &painter);

// Places a child widget at a position and size of its parent's client area.
template <class W> W *place(W *w, int left, int top, int width, int height) {
    w->setGeometry(left, top, width, height);
    return w;
}

QLabel *makeLabel(QWidget *parent, const QString &text, int left, int top, int width, int height);
QPushButton *makeButton(QWidget *parent, const QString &text, int left, int top, int width, int height);
QLineEdit *makeEdit(QWidget *parent, const QString &accessibleName, int left, int top, int width, int height);
QCheckBox *makeCheckBox(QWidget *parent, const QString &text, int left, int top, int width, int height);

} // namespace platform
