#pragma once
// The main window: its controls, menus and pop-up menus, and the data files dropped on it. What its buttons
// and menu items do is wired by the application (shell/Application), from the commands of data/, table/
// and chart/.
#include "platform/Controls.h"
#include "platform/PaintBox.h"
#include "platform/PictureBox.h"
#include "platform/StringGrid.h"
#include "plot/Charts.h"

#include <QMainWindow>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(QWidget *parent = nullptr);

    QWidget *clientArea = nullptr; // the client area, 1024 x 639

    // Controls, in tab order, then those that take no focus.
    platform::StringGrid *dataGrid = nullptr;
    platform::StringGrid *tableGrid = nullptr;
    QLineEdit *fileNameEdit = nullptr;
    QLineEdit *dataCountEdit = nullptr;
    // The column of a table whose values the window shows, and its missing values: shown only after a table
    // of several number columns (the column) or any table (the missing values) is loaded.
    QComboBox *columnBox = nullptr;
    QLineEdit *missingCountEdit = nullptr;
    QPushButton *loadButton = nullptr;
    QPushButton *buildTableButton = nullptr;
    QLineEdit *classStartEdit = nullptr;
    QLineEdit *classWidthEdit = nullptr;
    platform::StringGrid *statisticsGrid = nullptr;
    QPushButton *drawChartButton = nullptr;
    QPushButton *statisticsButton = nullptr;
    QPushButton *guideButton = nullptr;
    platform::Memo *problemMemo = nullptr;
    QCheckBox *markersCheck = nullptr;
    QCheckBox *relativeCheck = nullptr;
    QPushButton *chartCopyButton = nullptr;
    platform::RadioGroup *chartKindGroup = nullptr;
    QLabel *dataHeading = nullptr;
    QLabel *problemHeading = nullptr;
    QLabel *tableHeading = nullptr;
    QLabel *fileNameLabel = nullptr;
    QLabel *dataCountLabel = nullptr;
    QLabel *columnLabel = nullptr;
    QLabel *missingCountLabel = nullptr;
    QLabel *classStartLabel = nullptr;
    QLabel *classWidthLabel = nullptr;
    platform::PaintBox *chartArea = nullptr;
    platform::PictureBox *chartImage = nullptr;
    platform::PictureBox *tableImage = nullptr;
    platform::PictureBox *emblem = nullptr;

    // Menus
    QMenu *fileMenu = nullptr;          // ファイル
    QAction *loadAction = nullptr;      // データの読み込み
    QAction *dataEntryAction = nullptr; // データの作成
    QAction *saveChartImageAction =
        nullptr; // グラフを画像で保存…: enabled while the chart area shows a chart
    QAction *quitAction = nullptr;          // 終了
    QMenu *printMenu = nullptr;             // 印刷
    QAction *printWindowAction = nullptr;   // フォーム全体
    QAction *printChartAction = nullptr;    // ヒストグラム (print)
    QAction *previewWindowAction = nullptr; // フォーム全体の印刷プレビュー
    QAction *previewChartAction = nullptr;  // ヒストグラムの印刷プレビュー
    QAction *fitToPageAction = nullptr; // 用紙に合わせる: the whole window's print fills the page's width
    QMenu *chartMenu = nullptr;         // ヒストグラム
    QAction *optionsAction = nullptr;       // オプション
    QMenu *analysisMenu = nullptr;          // 分析
    QAction *detailedTableAction = nullptr; // 詳しい度数分布表
    QAction *quartilesAction = nullptr;     // 箱ひげ図と四分位数
    QAction *comparisonAction = nullptr;    // データの比較
    QAction *dotPlotAction = nullptr;       // ドットプロット
    QAction *deviationAction = nullptr;     // 分散と標準偏差
    QAction *scatterAction = nullptr;       // 散布図と相関係数
    QMenu *helpMenu = nullptr;              // ヘルプ
    QAction *guideAction = nullptr;         // 使い方: opens the guide menu (guideButton stays hidden)
    QAction *aboutAction = nullptr;         // バージョン情報
    QMenu *chartPopup = nullptr;            // on chartArea
    QAction *copyChartAction = nullptr;
    QMenu *tablePopup = nullptr; // on tableGrid
    QAction *copyTableAction = nullptr;

    // The chart kind chosen in chartKindGroup.
    plot::ChartKind chartKind() const;

    // Placed inside the screen before it is first shown (keepOnScreen).
    void setVisible(bool visible) override;

  signals:
    // A data file was dropped on the window; the drop itself is over.
    void dataFileDropped(const QString &path);

  protected:
    void showEvent(QShowEvent *event) override;
    // A data file dropped anywhere on the window is announced by dataFileDropped.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void createControls();
    void createMenus();
    // The wiring inside the window: the load item works through its button, the pop-up menus.
    void connectHandlers();
    // Moves the window inside the screen's available area when its designed position leaves part of it
    // outside (a small laptop screen); otherwise it stays where it was designed. The position is the frame's:
    // a window taller than the screen has its title bar at the screen's top. The designed frame is counted
    // until the real one is known.
    void keepOnScreen();
    bool m_placed = false;
    bool m_placedWithFrame = false;
    QPoint m_designedCorner;
};
