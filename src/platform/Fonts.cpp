#include "platform/Fonts.h"

#include <QApplication>
#include <QFontDatabase>

namespace platform {

namespace {
const QString kMsPGothic = QString::fromUtf8("ＭＳ Ｐゴシック");
const QString kTahoma = QStringLiteral("Tahoma");
} // namespace

void initFontSubstitutions() {
    QFont::insertSubstitution(kMsPGothic, QStringLiteral("IPAPGothic"));
    QFont::insertSubstitutions(kTahoma, {QStringLiteral("DejaVu Sans"), QStringLiteral("IPAPGothic")});
}

void initFonts() {
    initFontSubstitutions();
    QApplication::setFont(uiFont(12));
}

QString uiFontFamily() {
    return kMsPGothic;
}
QString tahomaFamily() {
    return kTahoma;
}

QFont uiFont(int pixelHeight) {
    QFont f(kMsPGothic);
    // A pixel size keeps the text height independent of the screen's dpi, unlike a point size.
    f.setPixelSize(pixelHeight);
    return f;
}

QFont tahomaFont(int pixelHeight) {
    QFont f(kTahoma);
    f.setPixelSize(pixelHeight);
    return f;
}

} // namespace platform
