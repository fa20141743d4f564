// Printing to a PDF file through the print dialog: the whole window, and the table beside the last chart.
#include "WindowFixture.h"

#include "platform/Text.h"
#include "shell/Unit2.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

using platform::qs;

namespace {

class PrintTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        pdf = tempPath(QStringLiteral("page.pdf"));
        scripted.onPrint = [this](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        };
    }
    void fillTable() {
        auto *g = Form2->StringGrid2;
        const char *cells[5][2] = {{"以上　未満", "度数"}, {"0～5", "1"}, {"5～10", "3"}, {"10～15", "2"}, {"合計", "6"}};
        g->SetRowCount(5);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 2; ++c)
                g->SetCell(c, r, qs(cells[r][c]));
    }
    QString pdfText() const {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        p.waitForFinished();
        // The PDF's font maps the full-width tilde's glyph back to the wave dash.
        return QString::fromUtf8(p.readAllStandardOutput()).replace(QChar(0x301C), QChar(0xFF5E));
    }
    QString pdf;
};

TEST_F(PrintTest, ACancelledDialogBeginsNoDocument) {
    Form2->N12->trigger();
    Form2->N6->trigger();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(scripted.boxes.empty());
}

TEST_F(PrintTest, TheChartPrintBeforeAnyChartHoldsTheTableAndTheTitle) {
    fillTable();
    scripted.printAnswers = {true};
    Form2->N12->trigger();
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = pdfText();
    for (const char *t : {"度数分布表", "以上", "未満", "度数", "0～5", "10～15", "合計", "ヒストグラム"})
        EXPECT_TRUE(text.contains(qs(t))) << t << "\n" << text.toStdString();
    EXPECT_TRUE(scripted.boxes.empty());
}

TEST_F(PrintTest, TheTitleFollowsTheChartKindAtPrintTime) {
    fillTable();
    Form2->RadioGroup1->SetItemIndex(1);
    scripted.printAnswers = {true};
    Form2->N12->trigger();
    EXPECT_TRUE(pdfText().contains(qs("度数多角形")));
}

TEST_F(PrintTest, TheWholeWindowPrintsOnePage) {
    scripted.printAnswers = {true};
    Form2->N6->trigger();
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished();
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains(QRegularExpression(qs("Pages:\\s+1\\b"))));
}

} // namespace
