#pragma once
// Fields that take numbers only: no input method. Qt's line edits and memos tell the input method they
// accept it whatever their attributes say, so a Japanese input method switched on in a text field would go
// on turning digits and points into full-width ones ("１５４。２") in every field the user moves to.
class QWidget;

namespace platform {

// The field (and the line edit inside a spin field) answers the input method that it takes none, and
// whatever the input method was composing is dropped when the field takes the focus.
void keepInputMethodOff(QWidget *field);

} // namespace platform
