/*
 * Builds the main window and connects its widgets to their handlers, and holds the module-level
 * variables that describe the loaded data and the last chart. The constructor creates the
 * controls, then the menus that hang on some of them, then the connections, which need both. User
 * input reaches a handler through a click, a menu trigger or a paint callback. The handlers
 * defined here are short: they open another window, forward to a button, show a message or quit.
 */
#include "shell/Unit2.h"

#include "platform/Dialogs.h"
#include "platform/Dispatch.h"
#include "platform/Fonts.h"
#include "platform/Text.h"
#include "runtime/Messages.h"
#include "shell/Emblem.h"
#include "shell/Unit6.h"
#include "data/Finput.h"
#include "guide/Unit1.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

using platform::qs;

// Null until set from outside: the constructor does not assign it.
TForm2 *Form2 = nullptr;
std::vector<double> DataValues;
bool GraphShown = false;
std::int32_t CopyNumber = 0;
kg::histpara LastPara;
kg::GraphRect LastRect;
kg::countdata LastCounts;

// Form2 is left alone, since the window outlives a reset of its data.
void ResetUnit2Variables() {
    DataValues.clear();
    // clear() alone keeps the capacity, so this asks for the memory of a large data set to be
    // given back as well.
    DataValues.shrink_to_fit();
    GraphShown = false;
    CopyNumber = 0;
    // Assigning a fresh object resets the whole structure at once, so a field added to it later
    // needs no line here.
    LastPara = kg::histpara{};
    LastRect = kg::GraphRect{};
    LastCounts.clear();
}

namespace {

// Closing the main window ends the program, whatever other windows are open.
class MainCloseFilter : public QObject {
public:
    using QObject::QObject;
    // Qt by itself quits only after the last window has closed, so an open secondary window would
    // keep the program running. The watched object is not checked: the filter must be installed on
    // the main window alone.
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Close)
            QCoreApplication::quit();
        // False lets the close event go on to the window, which still handles it in the normal
        // way.
        return false;
    }
};

} // namespace

// Pairs of description and pattern separated by bars: "dat" with *.dat, then all files with *.*.
// QFileDialog expects another form, so the text needs converting before it is given to one.
QString TForm2::OpenDialog1Filter() { return qs("dat|*.dat|すべてのファイル|*.*"); }

// The order matters: Client is the parent of the controls, createMenus attaches pop-ups to
// PaintBox1 and StringGrid2, and the height is computed once the menu bar has its entries. With a
// bar 22 pixels high, for example, the window becomes 661 high and leaves 639 for the client area.
TForm2::TForm2(QWidget *parent) : QMainWindow(parent) {
    setWindowTitle(qs(msg::AppTitle));
    setFont(platform::uiFont(12));
    Client = new QWidget(this);
    Client->setAutoFillBackground(true);
    setCentralWidget(Client);
    createControls();
    createMenus();
    // A sizeable frame around a 1024 x 639 client area; the controls stay where they are when it changes.
    resize(1024, 639 + menuBar()->sizeHint().height());
    connectHandlers();
    move(130, 192);
    // The window is the filter's parent, so the filter lives as long as the window and is deleted
    // with it.
    installEventFilter(new MainCloseFilter(this));
    setWindowIcon(QIcon(QPixmap::fromImage(kestrilaEmblem())));
    FormCreate();
}

void TForm2::createControls() {
    using namespace platform;
    // Positions below are relative to the client area, so the menu bar's height does not shift
    // them.
    QWidget *c = Client;

    // No fixed rows or columns, so all 25 cells hold data. Five columns of 50 take 250 of the 265
    // pixels.
    StringGrid1 = place(new TStringGrid(c), 48, 136, 265, 137);
    StringGrid1->SetColCount(5);
    StringGrid1->SetRowCount(5);
    StringGrid1->SetFixedRows(0);
    StringGrid1->SetFixedCols(0);
    StringGrid1->SetDefaultColWidth(50);
    StringGrid1->setAccessibleName(qs("データ"));

    StringGrid2 = place(new TStringGrid(c), 400, 216, 193, 129);
    StringGrid2->SetColCount(2);
    StringGrid2->SetRowCount(5);
    StringGrid2->SetFixedRows(1);
    StringGrid2->SetFixedCols(0);
    StringGrid2->SetColWidth(0, 82);
    StringGrid2->SetColWidth(1, 62);
    StringGrid2->setAccessibleName(qs("度数分布表"));

    Edit2 = makeEdit(c, qs("ファイル名"), 96, 112, 137, 20);
    Edit3 = makeEdit(c, qs("データ数"), 160, 304, 81, 20);
    Button1 = makeButton(c, qs("保存データの読み込み"), 88, 80, 161, 25);
    Button2 = makeButton(c, qs("度数分布表の作成"), 544, 120, 105, 25);
    Edit4 = makeEdit(c, qs("最初の階級の最小値"), 448, 120, 81, 20);
    Edit5 = makeEdit(c, qs("階級の幅"), 448, 144, 81, 20);
    Edit5->setText(QStringLiteral("5"));

    StringGrid3 = place(new TStringGrid(c), 88, 400, 137, 185);
    StringGrid3->SetColCount(2);
    StringGrid3->SetRowCount(5);
    StringGrid3->SetFixedRows(1);
    StringGrid3->SetFixedCols(1);
    StringGrid3->setAccessibleName(qs("代表値"));
    StringGrid3->hide();

    Button3 = makeButton(c, qs("グラフの作成"), 704, 8, 113, 33);
    Button5 = makeButton(c, qs("代表値の計算"), 112, 360, 113, 25);
    Button6 = makeButton(c, qs("使い方"), 240, 528, 105, 33);
    // Hidden but still connected, because its handler also serves the guide menu item. Tab skips
    // hidden widgets, so its place in the tab order does no harm.
    Button6->hide();

    Memo1 = place(new TMemo(c), 72, 8, 505, 65);
    Memo1->setFont(uiFont(24));
    Memo1->setAccessibleName(qs("問題"));

    CheckBox2 = makeCheckBox(c, qs("代表値付き"), 840, 16, 97, 17);
    CheckBox1 = makeCheckBox(c, qs("相対度数付き"), 544, 152, 97, 17);
    Button7 = makeButton(c, qs("グラフのコピー"), 752, 392, 137, 33);

    RadioGroup1 = place(new TRadioGroup(qs("グラフの種類"), {qs("ヒストグラム"), qs("度数多角形")}, c), 704, 64,
                        217, 73);
    RadioGroup1->SetItemIndex(0);

    Label1 = makeLabel(c, qs("データ"), 8, 80, 51, 19);
    Label1->setFont(uiFont(19));
    Label2 = makeLabel(c, qs("問題"), 8, 8, 38, 19);
    Label2->setFont(uiFont(19));
    Label3 = makeLabel(c, qs("度数分布表"), 344, 80, 95, 19);
    Label3->setFont(uiFont(19));
    Label4 = makeLabel(c, qs("ファイル名"), 32, 116, 53, 12);
    Label5 = makeLabel(c, qs("データ数"), 102, 306, 45, 12);
    Label6 = makeLabel(c, qs("最初の階級の最小値"), 328, 123, 108, 12);
    Label7 = makeLabel(c, qs("階級の幅"), 352, 147, 48, 12);
    Label4->setBuddy(Edit2);
    Label5->setBuddy(Edit3);
    Label6->setBuddy(Edit4);
    Label7->setBuddy(Edit5);

    PaintBox1 = place(new TPaintBox(c), 672, 144, 289, 225);
    PaintBox1->setAccessibleName(qs("グラフ"));
    Image1 = place(new TImage(c), 520, 384, 97, 49);
    Image2 = place(new TImage(c), 416, 384, 97, 49);
    Image3 = place(new TImage(c), 944, 8, 57, 57);
    Image3->SetPicture(kestrilaEmblem());
    Image3->setAccessibleName(qs("Kestrila"));

    // Tab order of the layout table.
    QWidget *order[] = {StringGrid1, StringGrid2, Edit2,  Edit3,     Button1,   Button2, Edit4,
                        Edit5,       StringGrid3, Button3, Button5,  Button6,   Memo1,   CheckBox2,
                        CheckBox1,   Button7,     RadioGroup1->Item(0)};
    // Each call puts the second widget after the first, so the pairs must be linked from front to
    // back. The 17 entries give 16 links, and the bound i + 1 keeps the last pair inside the
    // array.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void TForm2::createMenus() {
    QMenuBar *bar = menuBar();
    bar->setFont(platform::uiFont(12));
    N1 = bar->addMenu(qs("ファイル"));
    N2 = N1->addAction(qs("データの読み込み"));
    N3 = N1->addAction(qs("データの作成"));
    N4 = N1->addAction(qs("終了"));
    N5 = bar->addMenu(qs("印刷"));
    N6 = N5->addAction(qs("フォーム全体"));
    N12 = N5->addAction(qs("ヒストグラム"));
    N8 = bar->addMenu(qs("ヒストグラム"));
    N9 = N8->addAction(qs("オプション"));
    N10 = bar->addMenu(qs("ヘルプ"));
    NGuide = N10->addAction(qs("使い方"));
    N11 = N10->addAction(qs("バージョン情報"));

    PopupMenu1 = new QMenu(this);
    N7 = PopupMenu1->addAction(qs("クリップボードへコピー"));
    // This policy makes the widget emit the signal instead of handling the menu request itself.
    // The signal's position is in widget coordinates, while popup() needs screen coordinates.
    PaintBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(PaintBox1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(PaintBox1->mapToGlobal(pos)); });

    PopupMenu2 = new QMenu(this);
    N13 = PopupMenu2->addAction(qs("クリップボードへコピー"));
    StringGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGrid2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu2->popup(StringGrid2->mapToGlobal(pos)); });
}

void TForm2::connectHandlers() {
    using platform::onClick;
    using platform::onTrigger;
    onClick(Button1, [this] { Button1Click(); });
    onClick(Button2, [this] { Button2Click(); });
    onClick(Button3, [this] { Button3Click(); });
    onClick(Button5, [this] { Button5Click(); });
    onClick(Button6, [this] { Button6Click(); });
    onClick(Button7, [this] { Button7Click(); });
    onTrigger(N2, [this] { N2Click(); });
    onTrigger(N3, [this] { N3Click(); });
    onTrigger(N4, [this] { N4Click(); });
    onTrigger(N6, [this] { N6Click(); });
    onTrigger(N12, [this] { N12Click(); });
    onTrigger(N9, [this] { N9Click(); });
    onTrigger(NGuide, [this] { Button6Click(); });
    onTrigger(N11, [this] { N11Click(); });
    onTrigger(N7, [this] { N7Click(); });
    onTrigger(N13, [this] { N13Click(); });
    // Assigned, not connected: a later assignment to the same member replaces this handler instead
    // of adding a second one.
    StringGrid2->OnDrawCell = [this](platform::QtCanvas &canvas, int col, int row, const QRect &rect) {
        StringGrid2DrawCell(canvas, col, row, rect);
    };
    PaintBox1->OnPaint = [this] { platform::dispatch([this] { PaintBox1Paint(); }); };
}

// Clears a module variable, not a member, so constructing another window would reset it too.
void TForm2::FormCreate() { GraphShown = false; }

// Going through the button keeps both entries in step: while Button1 is disabled, click() does
// nothing, so the menu item has no effect either.
void TForm2::N2Click() { Button1->click(); }

// Form5 must already exist when the menu item is used; the same holds for Form6 and Form1 below.
void TForm2::N3Click() { Form5->Show(); }

void TForm2::N4Click() { QCoreApplication::quit(); }

void TForm2::N9Click() { Form6->Show(); }

void TForm2::Button6Click() { Form1->Show(); }

void TForm2::N11Click() {
    const QString text = qs("Kestrila Ver ") + qs(KESTRILA_VERSION) + qs("\r\n製作者：Kestrila 開発チーム\r\n\r\nEmail:") +
                         qs(KESTRILA_EMAIL);
    platform::showInformation(text);
}
