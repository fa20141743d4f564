#include "data/DataEntryWindow.h"

#include "data/DataEntryTexts.h"
#include "platform/Dialogs.h"
#include "platform/Dispatch.h"
#include "platform/Fonts.h"
#include "platform/InputMethod.h"
#include "platform/SaveFile.h"
#include "platform/Text.h"
#include "runtime/Cp932.h"
#include "runtime/Error.h"
#include "runtime/Messages.h"
#include "runtime/ShownText.h"
#include "runtime/TextFile.h"

#include <QByteArray>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cerrno>
#include <string>

using platform::qs;
using platform::ss;

namespace {
// Labels size themselves to their caption: where this typeface runs wider than the layout's width, the
// label grows to the right instead of clipping its last characters.
void widenToText(QLabel *label) {
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
}

// A character for a message: in double quotes, or by its code point where it would show as nothing (a
// format or tag character, a combining mark on its own, a space other than the plain one, a control).
std::string namedCharacter(const std::string &utf8) {
    const QString text = qs(utf8);
    const char32_t cp = text.isEmpty() ? 0 : text.toUcs4().value(0);
    switch (QChar::category(cp)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return rt::codePointName(cp);
    default:
        return "\"" + utf8 + "\"";
    }
}

// The memo text in the files' code page. A character the code page cannot hold stops the save: dropping or
// replacing it would change the data without the user knowing.
QByteArray encodeMemoText(const QString &text, const char *notSavablePattern) {
    const std::string utf8 = ss(text);
    std::string bytes;
    std::size_t badChar = 0;
    if (rt::Utf8ToCp932(utf8, bytes, &badChar))
        return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // Walk to the offending character, counting lines on the way.
    long long line = 1;
    std::size_t chars = 0;
    std::size_t i = 0;
    for (; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80)
            continue;
        if (chars == badChar)
            break;
        ++chars;
        if (utf8[i] == '\n')
            ++line;
    }
    std::size_t end = i + 1;
    while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
        ++end;
    rt::raise(
        rt::format(rt::format(notSavablePattern, line).c_str(), namedCharacter(utf8.substr(i, end - i))));
}

} // namespace

DataEntryWindow::DataEntryWindow(QWidget *parent)
    : FixedWindow(qs(dataentry::Caption), clientSizeForOuter(619, 607).width(),
                  clientSizeForOuter(619, 607).height(), parent) {
    move(148, 114);
    setFont(platform::tahomaFont(11));
    setAccessibleName(qs(dataentry::AccessibleName));

    dataMemo = platform::place(new platform::Memo(this), 32, 113, 225, 296);
    dataMemo->setAccessibleName(qs("データ"));
    // Values take plain digits even while a Japanese input method is on.
    platform::keepInputMethodOff(dataMemo);

    saveButton = platform::makeButton(this, qs(dataentry::SaveCaption), 73, 496, 137, 33);

    instructionsMemo = platform::place(new platform::Memo(this), 73, 8, 328, 57);
    instructionsMemo->setFont(platform::tahomaFont(19));
    instructionsMemo->SetText(qs(dataentry::Instructions1) + qs("\r\n") + qs(dataentry::Instructions2));
    instructionsMemo->setEnabled(false);
    // The two instructions are a few pixels wider than the box in this typeface: wrapping would push the
    // second one out of the disabled box, where nobody could scroll to it. Unwrapped, only blank edges clip.
    instructionsMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    instructionsMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    instructionsMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    instructionsMemo->document()->setDocumentMargin(1);

    cancelButton = platform::makeButton(this, qs(dataentry::CancelCaption), 264, 496, 113, 33);
    excelHelpButton = platform::makeButton(this, qs(dataentry::ExcelCaption), 80, 71, 137, 25);

    problemMemo = platform::place(new platform::Memo(this), 320, 128, 273, 81);
    problemMemo->setFont(platform::tahomaFont(16));
    problemMemo->setAccessibleName(qs(dataentry::ProblemLabel));
    problemMemo->SetText(qs("\r\n"));

    problemLabel = platform::makeLabel(this, qs(dataentry::ProblemLabel), 336, 96, 225, 19);
    problemLabel->setFont(platform::tahomaFont(16));
    widenToText(problemLabel);

    setTabOrder(dataMemo, saveButton);
    setTabOrder(saveButton, instructionsMemo);
    setTabOrder(instructionsMemo, cancelButton);
    setTabOrder(cancelButton, excelHelpButton);
    setTabOrder(excelHelpButton, problemMemo);

    platform::onClick(saveButton, [this] { save(); });
    platform::onClick(cancelButton, [this] { cancel(); });
    // Escape is the window's キャンセル, as in any dialog.
    setDialogButtons(nullptr, cancelButton);
    platform::onClick(excelHelpButton, [this] { showExcelHelp(); });
}

QString DataEntryWindow::saveFilter() {
    return qs(dataentry::SaveFilter);
}
QString DataEntryWindow::saveDefaultSuffix() {
    return qs(dataentry::SaveExtension);
}

void DataEntryWindow::save() {
    const std::optional<QString> chosen =
        platform::chooseFileToSave(this, saveFilter(), saveDefaultSuffix(), m_saveFileName);
    if (chosen) {
        m_saveFileName = *chosen;
        const QString dataPath = *chosen;
        // The problem file's name follows the load's rule: every ".dat", exact case, becomes ".prob".
        QString problemPath = dataPath;
        problemPath.replace(qs(".dat"), qs(".prob"), Qt::CaseSensitive);
        // Without a ".dat" the problem file would replace the data just written: keep the data.
        const bool withProblem = problemPath != dataPath;

        // Both texts are checked before anything is written, so an unsavable character leaves no file behind.
        const QByteArray dataBytes = encodeMemoText(dataMemo->Text(), dataentry::DataCharNotSavable);
        const QByteArray problemBytes =
            withProblem ? encodeMemoText(problemMemo->Text(), dataentry::ProblemCharNotSavable)
                        : QByteArray();

        // In a folder that takes no temporary file, a writable file is written in place.
        platform::saveFile(dataPath, dataBytes, platform::DirectWrite::WhenNoTemporary);
        if (withProblem)
            platform::saveFile(problemPath, problemBytes, platform::DirectWrite::WhenNoTemporary);
        else
            platform::showInformation(qs(dataentry::ProblemNotSaved));
    }
    hide();
}

void DataEntryWindow::cancel() {
    hide();
}

void DataEntryWindow::showExcelHelp() {
    platform::showPlain(qs(dataentry::ExcelBoxCaption), qs(dataentry::ExcelBoxText));
}
