// `kestrila scatter` run as the built program: the scatter plot of two columns or of two data files as a
// valid image with both names and the count of coinciding pairs, and its refusals.
#include "BatchRun.h"

#include "batch/core/BatchTexts.h"

#include <QFile>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

namespace {

class ScatterCommand : public ::testing::Test {
  protected:
    QString path(const char *name) const { return dir.filePath(QString::fromUtf8(name)); }
    QString write(const char *name, const std::string &bytes) {
        std::ofstream(path(name).toStdString(), std::ios::binary) << bytes;
        return path(name);
    }
    static QByteArray svgText(const QString &svg) {
        QFile file(svg);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

TEST_F(ScatterCommand, DrawsTheChosenColumnsWithTheirNames) {
    // The second and third pairs coincide: one point with its count.
    const QString csv = write("pairs.csv", "身長,体重,学年\n150,40,1\n160,50,2\n160,50,2\n170,55,3\n");
    const QString svg = path("x.svg");
    batchtest::Outcome r = batchtest::runProgram({QStringLiteral("scatter"), csv, QStringLiteral("--y"),
                                                  QStringLiteral("体重"), QStringLiteral("-o"), svg});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(QSvgRenderer(svg).isValid());
    QByteArray text = svgText(svg);
    for (const char *name : {"身長", "体重", ">2<"})
        EXPECT_TRUE(text.contains(name)) << name;
    EXPECT_FALSE(text.contains("学年"));

    // Two data files paired line by line, named after the files.
    const QString a = write("a.dat", "1\n2\n3\n"), b = write("b.dat", "3\n1\n2\n");
    r = batchtest::runProgram({QStringLiteral("scatter"), a, b, QStringLiteral("--size"),
                               QStringLiteral("400x300"), QStringLiteral("-o"), svg});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(QSvgRenderer(svg).viewBox(), QRect(0, 0, 400, 300));
    text = svgText(svg);
    EXPECT_TRUE(text.contains(">a<") && text.contains(">b<")) << text.toStdString();
}

TEST_F(ScatterCommand, RefusesWithoutWritingAFile) {
    const QString a = write("a.dat", "1\n2\n3\n"), b = write("b.dat", "3\n1\n");
    const QString png = path("x.png");
    batchtest::Outcome r =
        batchtest::runProgram({QStringLiteral("scatter"), a, b, QStringLiteral("-o"), png});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("データの数が違います"), std::string::npos) << r.err;
    EXPECT_FALSE(QFile::exists(png));
    r = batchtest::runBatch({"scatter", a.toStdString()});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(batch::text::ScatterUsage), std::string::npos);
}

} // namespace
