#pragma once
// Program start: the application's fonts, translations and icon. The windows are the Application's
// (shell/Application.h).

// Fonts and application-wide settings; call once after the QApplication exists.
void initApplication();
