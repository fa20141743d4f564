// `kestrila chart --kind dotplot` run as the built program: the file's dot plot as a valid image, with the
// names of the marks as text in the SVG, from a file or from standard input.
#include "BatchRun.h"

#include "plot/DotPlot.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

namespace {

class DotPlotCommand : public ::testing::Test {
  protected:
    QString path(const char *name) const { return dir.filePath(QString::fromUtf8(name)); }
    QString write(const char *name, const std::string &bytes) {
        std::ofstream(path(name).toStdString(), std::ios::binary) << bytes;
        return path(name);
    }
    QTemporaryDir dir;
};

// Pixels of the dots' dark blue.
int dotPixels(const QImage &image) {
    const QColor dot(plot::colorRed(plot::kDotColor), plot::colorGreen(plot::kDotColor),
                     plot::colorBlue(plot::kDotColor));
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == dot;
    return n;
}

} // namespace

TEST_F(DotPlotCommand, WritesTheFilesDotPlot) {
    const QString data = write("f.dat", "1\n2\n2\n3\n3\n3\n");
    const QString svg = path("x.svg"), png = path("x.png");
    for (const QString &out : {svg, png}) {
        const batchtest::Outcome r = batchtest::runProgram(
            {QStringLiteral("chart"), data, QStringLiteral("--kind"), QStringLiteral("dotplot"),
             QStringLiteral("--xunit"), QStringLiteral("cm"), QStringLiteral("-o"), out});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
    }
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 289, 225)) << "the charts' default size";
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    for (const char *name : {"平均値", "中央値", "最頻値", "(cm)"})
        EXPECT_TRUE(text.contains(name)) << name;

    const QImage image(png);
    ASSERT_EQ(image.size(), QSize(289, 225));
    // Six dots about 8 pixels wide: far more than one dot's pixels, far fewer than a bar chart's.
    const int dots = dotPixels(image);
    EXPECT_GT(dots, 6 * 30);
    EXPECT_LT(dots, 6 * 80);
}

TEST_F(DotPlotCommand, ReadsStandardInputAndWritesStandardOutput) {
    const std::string input = "5\n5\n7\n";
    const batchtest::Outcome r = batchtest::runProgram(
        {QStringLiteral("chart"), QStringLiteral("-"), QStringLiteral("--kind"), QStringLiteral("dotplot"),
         QStringLiteral("--size"), QStringLiteral("400x300"), QStringLiteral("-o"), QStringLiteral("-")},
        QString::fromUtf8(KESTRILA_BINARY), &input);
    ASSERT_EQ(r.status, 0) << r.err;
    QImage image;
    ASSERT_TRUE(image.loadFromData(QByteArray::fromStdString(r.out), "PNG"));
    EXPECT_EQ(image.size(), QSize(400, 300));
    EXPECT_GT(dotPixels(image), 3 * 30);
}
