#pragma once
// The main window: layout, menus, the working variables shared by its commands, and the handlers. Handlers
// are defined in the folder of the subsystem they belong to (data/, table/, chart/).
#include "platform/Controls.h"
#include "platform/PaintBox.h"
#include "platform/PictureBox.h"
#include "platform/StringGrid.h"
#include "plot/Charts.h"

#include <optional>
#include <QMainWindow>
#include <cstdint>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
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
    QLabel *classStartLabel = nullptr;
    QLabel *classWidthLabel = nullptr;
    platform::PaintBox *chartArea = nullptr;
    platform::PictureBox *chartImage = nullptr;
    platform::PictureBox *tableImage = nullptr;
    platform::PictureBox *emblem = nullptr;

    // Menus
    QMenu *fileMenu = nullptr;   // ファイル
    QAction *loadAction = nullptr; // データの読み込み
    QAction *dataEntryAction = nullptr; // データの作成
    QAction *saveChartImageAction = nullptr; // グラフを画像で保存…: enabled while chartShown
    QAction *quitAction = nullptr; // 終了
    QMenu *printMenu = nullptr;   // 印刷
    QAction *printWindowAction = nullptr; // フォーム全体
    QAction *printChartAction = nullptr; // ヒストグラム (print)
    QAction *previewWindowAction = nullptr; // フォーム全体の印刷プレビュー
    QAction *previewChartAction = nullptr; // ヒストグラムの印刷プレビュー
    QMenu *chartMenu = nullptr;   // ヒストグラム
    QAction *optionsAction = nullptr; // オプション
    QMenu *analysisMenu = nullptr; // 分析
    QAction *detailedTableAction = nullptr; // 詳しい度数分布表
    QAction *quartilesAction = nullptr; // 箱ひげ図と四分位数
    QAction *comparisonAction = nullptr; // データの比較
    QMenu *helpMenu = nullptr;  // ヘルプ
    QAction *guideAction = nullptr; // 使い方: opens the guide menu (guideButton stays hidden)
    QAction *aboutAction = nullptr; // バージョン情報
    QMenu *chartPopup = nullptr; // on chartArea
    QAction *copyChartAction = nullptr;
    QMenu *tablePopup = nullptr; // on tableGrid
    QAction *copyTableAction = nullptr;

    // The file filter of the data file dialog.
    static QString dataFileFilter();

    // Shell (shell/MainWindow.cpp)
    void initializeState();
    // Sets chartShown, and with it whether there is a chart to save.
    void setChartShown(bool shown);
    void openDataEntry();
    void quit();
    void openOptions();
    void showAbout();
    void openGuide();
    void openDetailedTable();
    void openQuartiles();
    void openComparison();

    // Loading and representative values (data/)
    // The load: asks for a data file, or takes `given` (a path from the command line) as if the file dialog
    // had returned it.
    void loadData(const std::optional<QString> &given = std::nullopt);
    void showStatistics();

    // Frequency table (table/)
    void buildTable();
    void drawTableCell(platform::QtCanvas &canvas, int col, int row, const QRect &rect);
    void copyTable();

    // Chart command, copies and printing (chart/)
    void drawChart();
    void paintChart();
    void copyChart();
    void openChartCopy();
    void saveChartImage();
    void printWindow();
    void printTableAndChart();
    void previewWindowPrint();
    void previewTableAndChartPrint();

protected:
    void showEvent(QShowEvent *event) override;
    // A data file dropped anywhere on the window is loaded (shell/MainWindow.cpp).
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void createMenus();
    void connectHandlers();
    // Moves the window inside the screen's available area when its designed position leaves part of it
    // outside (a small laptop screen); otherwise it stays where it was designed.
    void keepOnScreen();
    // The print commands' pages, drawn on `printer` for the print and for its preview alike (chart/).
    void paintWindowPage(QPrinter &printer);
    void paintTableAndChartPage(QPrinter &printer);
    bool m_placed = false;
};

extern MainWindow *mainWindow;

// Working variables of the main window's module; zero at start.
extern std::vector<double> dataValues;
// The file dataValues were read from: a failed load leaves both, while the file name field shows the new file.
extern std::string dataValuesPath;
extern bool chartShown;
extern std::int32_t copyNumber;
extern plot::ChartParams lastChartParams;
extern plot::ChartRect lastChartRect;
extern plot::Frequencies lastFrequencies;

// The chart the chart area shows, as the chart command drew it there; empty while the area is blank.
struct ShownChart {
    int kind = 0;
    plot::ChartParams params;
    plot::Frequencies counts;
};
extern std::optional<ShownChart> shownChart;

// Puts every working variable of the main window's module back to its start value.
void resetMainWindowState();
