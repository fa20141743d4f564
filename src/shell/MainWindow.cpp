#include "shell/MainWindow.h"

#include "chart/ChartCommandTexts.h"
#include "data/AnalysisTexts.h"
#include "data/ColumnTexts.h"
#include "data/ScatterTexts.h"
#include "data/core/DataFile.h"
#include "data/core/DataTableTexts.h"
#include "platform/Controls.h"
#include "platform/Dispatch.h"
#include "platform/Fonts.h"
#include "platform/InputMethod.h"
#include "platform/Text.h"
#include "runtime/Messages.h"
#include "shell/Emblem.h"
#include "shell/FixedWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QUrl>
#include <QWindow>

using platform::qs;

namespace {

// Closing the main window ends the program, whatever other windows are open.
class MainCloseFilter : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Close)
            QCoreApplication::quit();
        return false;
    }
};

// The data file that a drag carries: exactly one local file named *.dat or a table (*.csv, *.tsv, *.txt) in
// any case. Anything else is no data file, and the window refuses it.
std::optional<QString> droppedDataFile(const QMimeData *data) {
    if (!data || !data->hasUrls())
        return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return std::nullopt;
    const QString path = urls.front().toLocalFile();
    const bool named = path.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive) ||
                       data::isTableFile(platform::pathBytes(path));
    if (!named || QFileInfo(path).isDir())
        return std::nullopt;
    return path;
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent) {
    setWindowTitle(qs(msg::AppTitle));
    setFont(platform::uiFont(12));
    clientArea = new QWidget(this);
    clientArea->setAutoFillBackground(true);
    setCentralWidget(clientArea);
    createControls();
    createMenus();
    // A sizeable frame around a 1024 x 639 client area; the controls stay where they are when it changes.
    resize(1024, 639 + menuBar()->sizeHint().height());
    connectHandlers();
    move(130, 192);
    installEventFilter(new MainCloseFilter(this));
    setWindowIcon(applicationIcon());
    setAcceptDrops(true);
    // Files dragged over a control come to the window too: a field would take the file's name as text.
    qApp->installEventFilter(this);
    // Nothing to save before the first chart.
    saveChartImageAction->setEnabled(false);
}

void MainWindow::setVisible(bool visible) {
    // Before the first show creates the native window: a position given until then is the frame's. (From
    // then on a move places the client area, and while the frame is not known yet the window manager puts
    // the client area where the frame was to go, the title bar above it, off a small screen.)
    if (visible && !m_placed) {
        m_placed = true;
        m_designedCorner = pos();
        keepOnScreen();
    }
    QMainWindow::setVisible(visible);
}

void MainWindow::showEvent(QShowEvent *event) {
    // A platform that knows the frame by now (not X11, before the window manager has framed the window)
    // places it again with its real frame: no further up than that frame needs.
    if (!m_placedWithFrame && !event->spontaneous() && frameGeometry() != geometry()) {
        m_placedWithFrame = true;
        keepOnScreen();
    }
    QMainWindow::showEvent(event);
}

void MainWindow::keepOnScreen() {
    QScreen *screen = QGuiApplication::screenAt(m_designedCorner);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Before the window is first mapped its frame is not known yet: count the designed one. The frame's
    // top left corner is where the window was moved to.
    const bool frameKnown = frameGeometry() != geometry();
    const QMargins frame = frameKnown ? QMargins() : designedFrame();
    const QRect outer(m_designedCorner, frameGeometry().size().grownBy(frame));
    const QPoint to = placeInside(outer, screen->availableGeometry());
    if (to == pos())
        return;
    // Once the window is native a move places its client area, unless the frame around it is known: while
    // it is not, the frame's position goes to the window.
    if (testAttribute(Qt::WA_WState_Created) && !frameKnown && windowHandle())
        windowHandle()->setFramePosition(to);
    else
        move(to);
}

void MainWindow::createControls() {
    using namespace platform;
    QWidget *c = clientArea;

    dataGrid = place(new StringGrid(c), 48, 136, 265, 137);
    dataGrid->SetColCount(5);
    dataGrid->SetRowCount(5);
    dataGrid->SetFixedRows(0);
    dataGrid->SetFixedCols(0);
    dataGrid->SetDefaultColWidth(50);
    dataGrid->setAccessibleName(qs("データ"));

    tableGrid = place(new StringGrid(c), 400, 216, 193, 129);
    tableGrid->SetColCount(2);
    tableGrid->SetRowCount(5);
    tableGrid->SetFixedRows(1);
    tableGrid->SetFixedCols(0);
    tableGrid->SetColWidth(0, 82);
    tableGrid->SetColWidth(1, 62);
    tableGrid->setAccessibleName(qs("度数分布表"));

    fileNameEdit = makeEdit(c, qs("ファイル名"), 96, 112, 137, 20);
    dataCountEdit = makeEdit(c, qs("データ数"), 160, 304, 81, 20);
    loadButton = makeButton(c, qs("保存データの読み込み"), 88, 80, 161, 25);
    buildTableButton = makeButton(c, qs("度数分布表の作成"), 544, 120, 105, 25);
    classStartEdit = makeEdit(c, qs("最初の階級の最小値"), 448, 120, 81, 20);
    classWidthEdit = makeEdit(c, qs("階級の幅"), 448, 144, 81, 20);
    classWidthEdit->setText(QStringLiteral("5"));

    statisticsGrid = place(new StringGrid(c), 88, 400, 137, 185);
    statisticsGrid->SetColCount(2);
    statisticsGrid->SetRowCount(5);
    statisticsGrid->SetFixedRows(1);
    statisticsGrid->SetFixedCols(1);
    statisticsGrid->setAccessibleName(qs("代表値"));
    statisticsGrid->hide();

    drawChartButton = makeButton(c, qs("グラフの作成"), 704, 8, 113, 33);
    statisticsButton = makeButton(c, qs("代表値の計算"), 112, 360, 113, 25);
    guideButton = makeButton(c, qs("使い方"), 240, 528, 105, 33);
    guideButton->hide();

    problemMemo = place(new Memo(c), 72, 8, 505, 65);
    problemMemo->setFont(uiFont(24));
    problemMemo->setAccessibleName(qs("問題"));

    markersCheck = makeCheckBox(c, qs("代表値付き"), 840, 16, 97, 17);
    relativeCheck = makeCheckBox(c, qs("相対度数付き"), 544, 152, 97, 17);
    chartCopyButton = makeButton(c, qs("グラフのコピー"), 752, 392, 137, 33);

    chartKindGroup = place(new RadioGroup(qs("グラフの種類"),
                                          {qs(plot::chartKindCaption(plot::ChartKind::Histogram)),
                                           qs(plot::chartKindCaption(plot::ChartKind::Polygon))},
                                          c),
                           704, 64, 217, 73);
    chartKindGroup->SetItemIndex(0);

    dataHeading = makeLabel(c, qs("データ"), 8, 80, 51, 19);
    dataHeading->setFont(uiFont(19));
    problemHeading = makeLabel(c, qs("問題"), 8, 8, 38, 19);
    problemHeading->setFont(uiFont(19));
    tableHeading = makeLabel(c, qs("度数分布表"), 344, 80, 95, 19);
    tableHeading->setFont(uiFont(19));
    fileNameLabel = makeLabel(c, qs("ファイル名"), 32, 116, 53, 12);
    dataCountLabel = makeLabel(c, qs("データ数"), 102, 306, 45, 12);
    classStartLabel = makeLabel(c, qs("最初の階級の最小値"), 328, 123, 108, 12);
    classWidthLabel = makeLabel(c, qs("階級の幅"), 352, 147, 48, 12);
    fileNameLabel->setBuddy(fileNameEdit);
    dataCountLabel->setBuddy(dataCountEdit);

    // Under the data, where a table's column is chosen, and under the count of its values, its missing ones.
    columnLabel = makeLabel(c, qs(analysis::text::AnalysedColumn), 48, 281, 64, 12);
    columnBox = place(new QComboBox(c), 116, 276, 197, 24);
    columnBox->setAccessibleName(qs(analysis::text::AnalysedColumn));
    columnLabel->setBuddy(columnBox);
    missingCountLabel = makeLabel(c, qs(data::text::MissingCount), 90, 334, 60, 12);
    missingCountEdit = makeEdit(c, qs(data::text::MissingCount), 160, 332, 81, 20);
    missingCountEdit->setReadOnly(true);
    missingCountLabel->setBuddy(missingCountEdit);
    for (QWidget *w : {static_cast<QWidget *>(columnLabel), static_cast<QWidget *>(columnBox),
                       static_cast<QWidget *>(missingCountLabel), static_cast<QWidget *>(missingCountEdit)})
        w->hide();
    classStartLabel->setBuddy(classStartEdit);
    classWidthLabel->setBuddy(classWidthEdit);

    chartArea = place(new PaintBox(c), 672, 144, 289, 225);
    chartArea->setAccessibleName(qs("グラフ"));
    chartImage = place(new PictureBox(c), 520, 384, 97, 49);
    tableImage = place(new PictureBox(c), 416, 384, 97, 49);
    emblem = place(new PictureBox(c), 944, 8, 57, 57);
    emblem->SetPicture(kestrilaEmblem());
    emblem->setAccessibleName(qs("Kestrila"));

    // Numbers take plain digits even while a Japanese input method is on.
    for (QWidget *w : {static_cast<QWidget *>(classStartEdit), static_cast<QWidget *>(classWidthEdit),
                       static_cast<QWidget *>(dataCountEdit)})
        platform::keepInputMethodOff(w);

    // Tab order of the layout table.
    QWidget *order[] = {dataGrid,
                        tableGrid,
                        fileNameEdit,
                        columnBox,
                        dataCountEdit,
                        missingCountEdit,
                        loadButton,
                        buildTableButton,
                        classStartEdit,
                        classWidthEdit,
                        statisticsGrid,
                        drawChartButton,
                        statisticsButton,
                        guideButton,
                        problemMemo,
                        markersCheck,
                        relativeCheck,
                        chartCopyButton,
                        chartKindGroup->Item(0),
                        chartArea};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void MainWindow::createMenus() {
    QMenuBar *bar = menuBar();
    bar->setFont(platform::uiFont(12));
    fileMenu = bar->addMenu(qs("ファイル"));
    loadAction = fileMenu->addAction(qs("データの読み込み"));
    dataEntryAction = fileMenu->addAction(qs("データの作成"));
    saveChartImageAction = fileMenu->addAction(qs(chartcmd::SaveImageCaption));
    quitAction = fileMenu->addAction(qs("終了"));
    printMenu = bar->addMenu(qs("印刷"));
    printWindowAction = printMenu->addAction(qs("フォーム全体"));
    printChartAction = printMenu->addAction(qs("ヒストグラム"));
    printMenu->addSeparator();
    previewWindowAction = printMenu->addAction(qs(chartcmd::PreviewWindowCaption));
    previewChartAction = printMenu->addAction(qs(chartcmd::PreviewChartCaption));
    printMenu->addSeparator();
    fitToPageAction = printMenu->addAction(qs(chartcmd::FitToPageCaption));
    fitToPageAction->setCheckable(true);
    chartMenu = bar->addMenu(qs("ヒストグラム"));
    optionsAction = chartMenu->addAction(qs("オプション"));
    analysisMenu = bar->addMenu(qs("分析"));
    detailedTableAction = analysisMenu->addAction(qs("詳しい度数分布表"));

    quartilesAction = analysisMenu->addAction(qs(analysis::text::QuartilesCaption));
    comparisonAction = analysisMenu->addAction(qs(analysis::text::ComparisonCaption));
    dotPlotAction = analysisMenu->addAction(qs(analysis::text::DotPlotCaption));
    deviationAction = analysisMenu->addAction(qs(analysis::text::DeviationCaption));
    scatterAction = analysisMenu->addAction(qs(analysis::text::ScatterCaption));
    helpMenu = bar->addMenu(qs("ヘルプ"));
    guideAction = helpMenu->addAction(qs("使い方"));
    aboutAction = helpMenu->addAction(qs("バージョン情報"));
    // The usual keys; the menus show them beside the captions.
    loadAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    dataEntryAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    quitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    printWindowAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    guideAction->setShortcut(QKeySequence(Qt::Key_F1));
    // Opening, new data, the guide and quitting work from every window of the program, not only this one.
    for (QAction *a : {loadAction, dataEntryAction, quitAction, guideAction})
        a->setShortcutContext(Qt::ApplicationShortcut);
    // F10 opens the first menu, as in other desktop programs.
    auto *menuKey = new QAction(this);
    menuKey->setShortcut(QKeySequence(Qt::Key_F10));
    addAction(menuKey);
    connect(menuKey, &QAction::triggered, this,
            [this] { menuBar()->setActiveAction(fileMenu->menuAction()); });

    chartPopup = new QMenu(this);
    copyChartAction = chartPopup->addAction(qs("クリップボードへコピー"));
    chartArea->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(chartArea, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { chartPopup->popup(chartArea->mapToGlobal(pos)); });
    platform::openMenuByKeyboard(chartArea);

    tablePopup = new QMenu(this);
    copyTableAction = tablePopup->addAction(qs("クリップボードへコピー"));
    tableGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tableGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { tablePopup->popup(tableGrid->mapToGlobal(pos)); });
    platform::openMenuByKeyboard(tableGrid);
}

void MainWindow::connectHandlers() {
    // The menu item works through the button, as a click on it would.
    platform::onTrigger(loadAction, [this] { loadButton->click(); });
}

plot::ChartKind MainWindow::chartKind() const {
    return static_cast<plot::ChartKind>(chartKindGroup->ItemIndex());
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event) {
    if (droppedDataFile(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dragMoveEvent(QDragMoveEvent *event) {
    if (droppedDataFile(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent *event) {
    const std::optional<QString> file = droppedDataFile(event->mimeData());
    if (!file) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The load runs once the drop is over, as the command line's does: its boxes must not hold up the
    // program the file came from.
    QTimer::singleShot(0, this, [this, path = *file] { emit dataFileDropped(path); });
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || widget == this || widget->window() != this)
            break;
        auto *drag = static_cast<QDropEvent *>(event);
        if (!drag->mimeData() || !drag->mimeData()->hasUrls())
            break; // text dragged into a field stays the field's
        if (event->type() == QEvent::DragEnter)
            dragEnterEvent(static_cast<QDragEnterEvent *>(event));
        else if (event->type() == QEvent::DragMove)
            dragMoveEvent(static_cast<QDragMoveEvent *>(event));
        else
            dropEvent(drag);
        return true;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}
