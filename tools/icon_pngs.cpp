// Renders the program's SVG icon as the PNG sizes of the icon theme: icon_pngs SVG FOLDER NAME SIZE...
// writes FOLDER/SIZExSIZE/apps/NAME.png for each size.
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char **argv) {
    // Set before the application object, whose constructor picks the platform plugin; offscreen
    // lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: icon_pngs SVG FOLDER NAME SIZE...\n");
        return 2;
    }
    QSvgRenderer svg(args[1]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "icon_pngs: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    for (qsizetype i = 4; i < args.size(); ++i) {
        // A text that is no number becomes 0 and gives a null image, whose save below fails and
        // ends the run with status 1; sizes already written stay.
        const int size = args[i].toInt();
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The painter must end before the image is saved, so its scope closes first.
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            svg.render(&p, QRectF(0, 0, size, size));
        }
        // Both %2 take the size: 48 gives FOLDER/48x48/apps.
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args[2]).arg(size);
        QDir().mkpath(folder);
        const QString file = folder + QLatin1Char('/') + args[3] + QStringLiteral(".png");
        if (!image.save(file, "PNG")) {
            std::fprintf(stderr, "icon_pngs: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
