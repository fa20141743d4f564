#pragma once
// The main window: layout, menus, the working variables shared by its commands, and the handlers. Handlers
// are defined in the folder of the subsystem they belong to (data/, table/, chart/).
#include "kihongraph/kihongraph.h"
#include "platform/Controls.h"
#include "platform/Image.h"
#include "platform/PaintBox.h"
#include "platform/StringGrid.h"

#include <QMainWindow>
#include <cstdint>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

class TForm2 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);

    QWidget *Client = nullptr; // the client area, 1024 x 639

    // Controls, in tab order, then those that take no focus.
    platform::TStringGrid *StringGrid1 = nullptr;
    platform::TStringGrid *StringGrid2 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QLineEdit *Edit4 = nullptr;
    QLineEdit *Edit5 = nullptr;
    platform::TStringGrid *StringGrid3 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button5 = nullptr;
    QPushButton *Button6 = nullptr;
    platform::TMemo *Memo1 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QPushButton *Button7 = nullptr;
    platform::TRadioGroup *RadioGroup1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    platform::TPaintBox *PaintBox1 = nullptr;
    platform::TImage *Image1 = nullptr;
    platform::TImage *Image2 = nullptr;
    platform::TImage *Image3 = nullptr;

    // Menus
    QMenu *N1 = nullptr;   // ファイル
    QAction *N2 = nullptr; // データの読み込み
    QAction *N3 = nullptr; // データの作成
    QAction *N4 = nullptr; // 終了
    QMenu *N5 = nullptr;   // 印刷
    QAction *N6 = nullptr; // フォーム全体
    QAction *N12 = nullptr; // ヒストグラム (print)
    QMenu *N8 = nullptr;   // ヒストグラム
    QAction *N9 = nullptr; // オプション
    QMenu *N10 = nullptr;  // ヘルプ
    QAction *NGuide = nullptr; // 使い方: opens the guide menu (Button6 stays hidden)
    QAction *N11 = nullptr; // バージョン情報
    QMenu *PopupMenu1 = nullptr; // on PaintBox1
    QAction *N7 = nullptr;
    QMenu *PopupMenu2 = nullptr; // on StringGrid2
    QAction *N13 = nullptr;

    // The file filter of OpenDialog1.
    static QString OpenDialog1Filter();

    // Shell (shell/Unit2.cpp)
    void FormCreate();
    void N2Click();
    void N3Click();
    void N4Click();
    void N9Click();
    void N11Click();
    void Button6Click();

    // Loading and representative values (data/)
    void Button1Click();
    void Button5Click();

    // Frequency table (table/)
    void Button2Click();
    void StringGrid2DrawCell(platform::QtCanvas &canvas, int ACol, int ARow, const QRect &rect);
    void N13Click();

    // Chart command, copies and printing (chart/)
    void Button3Click();
    void PaintBox1Paint();
    void N7Click();
    void Button7Click();
    void N6Click();
    void N12Click();
    // After a chart command, a change of the chart's inputs repaints the chart area.
    void requestChartRepaint();

private:
    void createControls();
    void createMenus();
    void connectHandlers();
};

extern TForm2 *Form2;

// Working variables of the main window's module; zero at start.
extern std::vector<double> DataValues;
extern bool GraphShown;
extern std::int32_t CopyNumber;
extern kg::histpara LastPara;
extern kg::GraphRect LastRect;
extern kg::countdata LastCounts;

// Connects the chart's inputs on the main and options windows to repaints of the chart area.
void ConnectChartRepaints();

// Puts every working variable of the main window's module back to its start value.
void ResetUnit2Variables();
