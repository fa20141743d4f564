#pragma once
// The data entry window: a data set and its problem text typed or pasted, saved as a .dat / .prob pair.
#include "platform/Controls.h"
#include "shell/Form.h"

#include <QString>

class QLabel;
class QPushButton;

class TForm5 : public TFormBase {
    Q_OBJECT
  public:
    explicit TForm5(QWidget *parent = nullptr);

    // Controls in tab order, then the label.
    platform::TMemo *Memo1 = nullptr; // the data, one value per line
    QPushButton *Button1 = nullptr;   // 保存
    platform::TMemo *Memo2 = nullptr; // the instructions, disabled
    QPushButton *Button2 = nullptr;   // キャンセル
    QPushButton *Button3 = nullptr;   // Excelデータの使い方
    platform::TMemo *Memo3 = nullptr; // the problem text
    QLabel *Label1 = nullptr;

    // SaveDialog1: its filter and default extension.
    static QString SaveDialog1Filter();
    static QString SaveDialog1DefaultExt();
    // The name chosen at the last save; the dialog proposes it next time.
    QString SaveDialog1FileName() const { return m_saveFileName; }

    void Button1Click();
    void Button2Click();
    void Button3Click();

  private:
    QString m_saveFileName;
};

extern TForm5 *Form5;
