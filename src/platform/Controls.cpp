#include "platform/Controls.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <qdrawutil.h>

namespace platform {

namespace {

// Enter or Return presses the focused button, as Space does. (An auto-default button would take Enter too,
// but the style then draws a focused button as a default one, which changes every picture of a window.)
class EnterPressesButton : public QObject {
  public:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || key->isAutoRepeat())
            return false;
        auto *button = qobject_cast<QPushButton *>(watched);
        if (button == nullptr || !button->isEnabled())
            return false;
        button->click();
        return true;
    }
};

QObject *enterPresses() {
    static EnterPressesButton *filter = new EnterPressesButton;
    return filter;
}

// Shift+F10 asks for the pop-up menu as the Menu key does (Qt turns only the Menu key into one); the focus
// frame comes and goes with the focus.
class ShiftF10OpensMenu : public QObject {
  public:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            static_cast<QWidget *>(watched)->update();
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier)
            return false;
        auto *area = static_cast<QWidget *>(watched);
        const QPoint middle = area->rect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, middle, area->mapToGlobal(middle));
        QCoreApplication::sendEvent(area, &menu);
        return true;
    }
};

} // namespace

void openMenuByKeyboard(QWidget *area) {
    static ShiftF10OpensMenu *filter = new ShiftF10OpensMenu;
    area->setFocusPolicy(Qt::StrongFocus);
    area->installEventFilter(filter);
}

void drawKeyboardFocus(QWidget *area, QPainter &painter) {
    // A click gives no frame: the area's picture stays as drawn (and as printed).
    if (!area->hasFocus() || !area->window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    painter.save();
    painter.setPen(QPen(QColor(0, 120, 215), 2, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(area->rect()).adjusted(1, 1, -1, -1));
    painter.restore();
}

Memo::Memo(QWidget *parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves on to the next control, as everywhere else in the windows; a pasted tab still arrives.
    setTabChangesFocus(true);
    // A disabled memo still has text to read: the classic grey on the classic face colour, not the style's
    // faint grey (contrast 4.5 : 1 at least).
    QPalette pal = palette();
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(109, 109, 109));
    pal.setColor(QPalette::Disabled, QPalette::Base, QColor(240, 240, 240));
    setPalette(pal);
}

QString Memo::Text() const {
    QString t = toPlainText();
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

void Memo::SetText(const QString &text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setPlainText(t);
}

void Memo::AddLine(const QString &line) {
    appendPlainText(line);
}

int Memo::LineCount() const {
    return document()->blockCount();
}

RadioGroup::RadioGroup(const QString &caption, const QStringList &items, QWidget *parent)
    : QGroupBox(caption, parent) {
    for (const QString &item : items) {
        auto *b = new QRadioButton(item, this);
        b->setAccessibleName(item);
        m_buttons.push_back(b);
    }
    setAccessibleName(caption);
}

int RadioGroup::ItemIndex() const {
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i]->isChecked())
            return static_cast<int>(i);
    return -1;
}

void RadioGroup::SetItemIndex(int index) {
    if (index < 0 || index >= Count()) {
        for (auto *b : m_buttons) {
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
        }
        return;
    }
    m_buttons[index]->setChecked(true);
}

void RadioGroup::paintEvent(QPaintEvent *) {
    // An etched frame whose top line runs through the middle of the caption, broken where the caption
    // stands, as a group box's caption does on the desktops the pupils know.
    QPainter p(this);
    const QString caption = title();
    const QFontMetrics fm(font());
    const int captionHeight = caption.isEmpty() ? 0 : fm.height();
    qDrawShadeRect(&p, rect().adjusted(0, captionHeight / 2, 0, 0), palette(), true, 1, 0);
    if (caption.isEmpty())
        return;
    const QRect captionRect(8, 0, fm.horizontalAdvance(caption) + 4, captionHeight);
    p.fillRect(captionRect, palette().brush(backgroundRole()));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(captionRect, Qt::AlignCenter, caption);
}

void RadioGroup::resizeEvent(QResizeEvent *event) {
    QGroupBox::resizeEvent(event);
    layoutItems();
}

void RadioGroup::layoutItems() {
    // Items share the box's inner height evenly, one per row, as the layouts expect.
    const int n = Count();
    if (n == 0)
        return;
    const QRect inner = contentsRect();
    const int top = inner.top();
    const int h = inner.height() / n;
    for (int i = 0; i < n; ++i)
        m_buttons[i]->setGeometry(inner.left() + 8, top + i * h, inner.width() - 12, h);
}

QLabel *makeLabel(QWidget *parent, const QString &text, int left, int top, int width, int height) {
    auto *l = place(new QLabel(text, parent), left, top, width, height);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QPushButton *makeButton(QWidget *parent, const QString &text, int left, int top, int width, int height) {
    auto *b = place(new QPushButton(text, parent), left, top, width, height);
    b->setAccessibleName(text);
    b->setAutoDefault(false);
    b->installEventFilter(enterPresses());
    return b;
}

QLineEdit *makeEdit(QWidget *parent, const QString &accessibleName, int left, int top, int width,
                    int height) {
    auto *e = place(new QLineEdit(parent), left, top, width, height);
    e->setAccessibleName(accessibleName);
    return e;
}

QCheckBox *makeCheckBox(QWidget *parent, const QString &text, int left, int top, int width, int height) {
    auto *c = place(new QCheckBox(text, parent), left, top, width, height);
    c->setAccessibleName(text);
    return c;
}

} // namespace platform
