#pragma once
// Program start: the application's fonts and the six windows, created in their fixed order.

class QApplication;

// Fonts and application-wide settings; call once after the QApplication exists.
void InitApplication();
// Creates Form2, Form1, Form4, Form5, Form6 and Dhist in this order; only Form2 is shown by the caller.
void CreateForms();
// Destroys every window and puts the working variables back to their start values (tests).
void DestroyForms();
