#pragma once
// Typefaces: the Japanese Gothic face stands in for the faces the window layouts name.
#include <QFont>
#include <QString>

class QApplication;

namespace platform {

// Installs the font substitutions and the application font; call once after the QApplication exists.
void initFonts();
// The substitutions alone, so text drawn without widgets (a QGuiApplication) measures as in the windows.
void initFontSubstitutions();
// The layouts' "ＭＳ Ｐゴシック" (resolved through the substitution).
QString uiFontFamily();
// The layouts' Tahoma: a sans-serif with Japanese fallback.
QString tahomaFamily();
// A font of the layouts' face with a character height in pixels (12 pixels is 9 points at 96 dpi).
QFont uiFont(int pixelHeight);
QFont tahomaFont(int pixelHeight);

} // namespace platform
