#pragma once
// A result shown beside its caption (範囲 24.6): a label on the screen that screen readers read as a
// read-only text, its value (the whole of it also when the label shows it cut) labelled by the caption label
// whose buddy it is.
#include <QLabel>
#include <QString>

namespace platform {

class ValueLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ValueLabel(QWidget *parent = nullptr);
    // Shows `value`, ending in "…" when it is wider than the label; the whole of it is then the tip.
    void setValue(const QString &value);
    const QString &value() const { return m_value; }

  private:
    QString m_value;
};

ValueLabel *makeValueLabel(QWidget *parent, int left, int top, int width, int height);

} // namespace platform
