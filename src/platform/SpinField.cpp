#include "platform/SpinField.h"

#include "platform/InputMethod.h"
#include "platform/Text.h"
#include "runtime/Error.h"
#include "runtime/NumText.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <algorithm>

namespace platform {

SpinField::SpinField(QWidget *parent) : QSpinBox(parent) {
    setKeyboardTracking(true);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    // A count takes plain digits even while a Japanese input method is on.
    keepInputMethodOff(this);
}

int SpinField::typedValue() const {
    // The text as the program's integer conversion reads it; no integer gives the minimum.
    try {
        return rt::StrToInt(ss(lineEdit()->text()));
    } catch (const rt::Error &) {
        return minimum();
    }
}

QValidator::State SpinField::validate(QString &input, int &) const {
    const QString t = input.trimmed();
    if (t.isEmpty() || t == QLatin1String("-") || t == QLatin1String("+"))
        return QValidator::Intermediate;
    bool ok = false;
    const int v = t.toInt(&ok);
    if (!ok)
        return QValidator::Invalid;
    return (v >= minimum() && v <= maximum()) ? QValidator::Acceptable : QValidator::Intermediate;
}

void SpinField::fixup(QString &input) const {
    bool ok = false;
    const int v = input.trimmed().toInt(&ok);
    input = QString::number(ok ? std::clamp(v, minimum(), maximum()) : minimum());
}

void SpinField::focusInEvent(QFocusEvent *event) {
    // Coming back with the window keeps a typed text that is not yet a value (QSpinBox would put the last
    // value back).
    if (event->reason() == Qt::ActiveWindowFocusReason)
        QWidget::focusInEvent(event);
    else
        QSpinBox::focusInEvent(event);
    // However the focus arrives (also with the window that opens), typing replaces the text: "10" typed into
    // a fresh 5 must not read "105".
    lineEdit()->selectAll();
}

void SpinField::focusOutEvent(QFocusEvent *event) {
    // The whole window losing the activation does not leave the field: the typed text stays as it is
    // until the user moves on inside the window. (The line edit would fix the text up on its own focus-out.)
    if (event->reason() == Qt::ActiveWindowFocusReason) {
        QWidget::focusOutEvent(event);
        return;
    }
    QString t = lineEdit()->text();
    int pos = 0;
    if (validate(t, pos) != QValidator::Acceptable) {
        fixup(t);
        setValue(t.toInt());
    }
    QSpinBox::focusOutEvent(event);
}

} // namespace platform
