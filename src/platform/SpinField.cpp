#include "platform/SpinField.h"

#include "platform/Text.h"
#include "runtime/Error.h"
#include "runtime/NumText.h"

#include <QLineEdit>
#include <algorithm>

namespace platform {

SpinField::SpinField(QWidget *parent) : QSpinBox(parent) {
    setKeyboardTracking(true);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

int SpinField::Value() const {
    // The text as the program's integer conversion reads it; no integer gives the minimum.
    try {
        return rt::StrToInt(ss(lineEdit()->text()));
    } catch (const rt::Error &) {
        return minimum();
    }
}

void SpinField::SetValue(int v) {
    setValue(std::clamp(v, minimum(), maximum()));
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

void SpinField::focusOutEvent(QFocusEvent *event) {
    QString t = lineEdit()->text();
    int pos = 0;
    if (validate(t, pos) != QValidator::Acceptable) {
        fixup(t);
        setValue(t.toInt());
    }
    QSpinBox::focusOutEvent(event);
}

} // namespace platform
