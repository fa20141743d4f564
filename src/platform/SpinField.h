#pragma once
// An integer spin field: arrows step within the bounds; a typed value outside them is put back to the nearer
// bound when the field is left inside its window (not when the whole window loses the activation); setting
// the value from code clamps it. Its text is selected whenever it takes the focus.
#include <QSpinBox>

namespace platform {

class SpinField : public QSpinBox {
    Q_OBJECT
  public:
    explicit SpinField(QWidget *parent = nullptr);
    // The integer the text holds now, also a typed one outside the bounds (value() is the last one inside
    // them until the field is left); the minimum when the text is no integer.
    int typedValue() const;

  protected:
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

} // namespace platform
