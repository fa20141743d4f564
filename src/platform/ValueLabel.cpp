/*
 * Shows a value cut to the label's width while screen readers get the whole of it. setValue keeps
 * the full string in m_value and gives QLabel only the elided one; the accessible object reads
 * m_value through value(), so the cut never reaches a reader. Constructing the first label
 * registers the factory through which Qt obtains that object.
 */
#include "platform/ValueLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <algorithm>

namespace platform {

namespace {

// The label as a read-only text: its value through the text interface; its name is the caption (the
// widget's own accessible name, else its buddy label's text), the caption label the one it is labelled by.
class ValueLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit ValueLabelAccessible(ValueLabel *label) : QAccessibleWidget(label, QAccessible::EditableText) {}

    const QString &value() const { return static_cast<const ValueLabel *>(widget())->value(); }

    // The cast to the text base must come before the conversion to void *: as the second base it
    // lies at a different address from the QAccessibleWidget part.
    void *interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? value() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.selectableText = true;
        return s;
    }

    // The text: all of the value, no cursor, nothing selected.
    QString text(int startOffset, int endOffset) const override {
        const qsizetype size = value().size();
        const qsizetype start = std::clamp<qsizetype>(startOffset, 0, size);
        // A negative end means the end of the value. Clamping from `start` keeps the length from
        // going negative: with 5 characters, (3, 1) gives an empty string and (-2, 9) all 5.
        const qsizetype end = endOffset < 0 ? size : std::clamp<qsizetype>(endOffset, start, size);
        return value().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(value().size()); }
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override {
        *startOffset = 0;
        *endOffset = std::max(offset, characterCount());
        return {};
    }
};

QAccessibleInterface *valueLabelFactory(const QString &className, QObject *object) {
    // The name must match the class's qualified meta-object name; returning null leaves other
    // objects to Qt's other factories.
    if (className != QLatin1String("platform::ValueLabel") || !object || !object->isWidgetType())
        return nullptr;
    return new ValueLabelAccessible(static_cast<ValueLabel *>(object));
}

} // namespace

ValueLabel::ValueLabel(QWidget *parent) : QLabel(parent) {
    // The static initialiser runs once per process, so later labels don't register the factory
    // again.
    static const bool installed = (QAccessible::installFactory(valueLabelFactory), true);
    (void)installed;
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void ValueLabel::setValue(const QString &value) {
    // Copied before the overwrite, since the update event needs both texts.
    const QString old = m_value;
    m_value = value;
    // Elided for the width at this moment; a later resize doesn't redo it, so set the geometry
    // first.
    const QString shown = fontMetrics().elidedText(value, Qt::ElideRight, contentsRect().width());
    setText(shown);
    // An empty tip clears the one left by an earlier, longer value.
    setToolTip(shown == value ? QString() : value);
    if (QAccessible::isActive() && old != value) {
        QAccessibleTextUpdateEvent changed(this, 0, old, value);
        QAccessible::updateAccessibility(&changed);
    }
}

// Sets the geometry before returning, so setValue can follow at once.
ValueLabel *makeValueLabel(QWidget *parent, int left, int top, int width, int height) {
    auto *label = new ValueLabel(parent);
    label->setGeometry(left, top, width, height);
    return label;
}

} // namespace platform
