#pragma once
// The data entry window: a data set and its problem text typed or pasted, saved as a .dat / .prob pair.
#include "platform/Controls.h"
#include "shell/FixedWindow.h"

#include <QString>

class QLabel;
class QPushButton;

class DataEntryWindow : public FixedWindow {
    Q_OBJECT
  public:
    explicit DataEntryWindow(QWidget *parent = nullptr);

    // Controls in tab order, then the label.
    platform::Memo *dataMemo = nullptr;         // the data, one value per line
    QPushButton *saveButton = nullptr;          // 保存
    platform::Memo *instructionsMemo = nullptr; // the instructions, disabled
    QPushButton *cancelButton = nullptr;        // キャンセル
    QPushButton *excelHelpButton = nullptr;     // Excelデータの使い方
    platform::Memo *problemMemo = nullptr;      // the problem text
    QLabel *problemLabel = nullptr;

    // The save dialog: its filter and default extension.
    static QString saveFilter();
    static QString saveDefaultSuffix();
    // The name chosen at the last save; the dialog proposes it next time.
    QString lastSavedFileName() const { return m_saveFileName; }

    void save();
    void cancel();
    void showExcelHelp();

  private:
    QString m_saveFileName;
};
