/*
 * Constants only. The usage texts end in a line feed and the error messages do not, because
 * runCommandLine streams a usage text as it stands but puts a blank line after a message. Defaults
 * and limits are written out as words, so a change to the values in BatchArgs.h must be repeated
 * here by hand.
 */
#pragma once
// The command line's own texts: usage and the messages of usage errors (UTF-8).

namespace batch::text {

// Also what a usage error prints when it belongs to no particular command. The padding counts a
// Japanese character as two columns, which lines the descriptions up in a fixed-width terminal.
inline constexpr const char *GeneralUsage =
    "使い方:\n"
    "  kestrila                                      ウィンドウで起動します\n"
    "  kestrila ファイル                             ファイルを読み込んでウィンドウで起動します\n"
    "  kestrila stats ファイル                       代表値を出力します\n"
    "  kestrila table ファイル [オプション]          度数分布表を出力します\n"
    "  kestrila chart ファイル [オプション] -o 出力  グラフをファイルに書き出します\n"
    "  kestrila summary ファイル...                  四分位数などの要約を出力します\n"
    "  kestrila boxplot ファイル... -o 出力          箱ひげ図をファイルに書き出します\n"
    "  kestrila deviation ファイル                   分散と標準偏差の計算表と偏差値を出力します\n"
    "  kestrila correlation ファイル [オプション]    相関係数などを出力します\n"
    "  kestrila scatter ファイル [オプション] -o 出力 散布図をファイルに書き出します\n"
    "  kestrila columns ファイル                     表の列の名前、種類、値の数、欠測値の数を出力します\n"
    "  kestrila --version                            バージョンを表示します\n"
    "  kestrila --help                               この説明を表示します\n"
    "各コマンドの説明: kestrila コマンド --help\n";

// <TAB> is printed literally and stands for the real tab that writeStatistics puts between label
// and value.
inline constexpr const char *StatsUsage =
    "使い方: kestrila stats ファイル\n"
    "データファイルを読み込み、代表値を「項目<TAB>値」の形で1行ずつ出力します\n"
    "（最小値、最大値、平均値、中央値、最頻値）。ファイルを - にすると標準入力から読みます。\n"
    "  --column 列      表（.csv、.tsv、.txt）の分析する列の名前か番号（1から、省略時は最初の数値の列）\n"
    "  --header-rows 数 表の見出しの行数（省略時は表から判断します）\n"
    "  --help           この説明を表示します\n";

// The lone % in (%) needs no doubling, since the usage text is streamed and not used as a format.
// The defaults 5 and 2 repeat TableOptions::width and places; the default start is filled in by
// loadInputs. --places reaches only the detailed build, so it has no effect on the plain table.
inline constexpr const char *TableUsage =
    "使い方: kestrila table ファイル [オプション]\n"
    "度数分布表をタブ区切りで出力します（1行目は見出し）。範囲外のデータがあるときの警告は\n"
    "標準エラー出力に出ます。ファイルを - にすると標準入力から読みます。\n"
    "  --start 値       最初の階級の最小値（省略時はデータの最小値）\n"
    "  --width 値       階級の幅（省略時は 5）\n"
    "  --xmax 値        X軸の最大値（省略時はデータの最大値）\n"
    "  --relative       相対度数(%)の列を付けます\n"
    "  --xunit 単位     X軸の単位\n"
    "  --yunit 単位     Y軸の単位\n"
    "  --detail         詳しい度数分布表（階級値、相対度数、累積度数、累積相対度数）と、\n"
    "                   その下に範囲・最頻値（階級値）・平均値（度数分布表から）を出力します\n"
    "  --places 数      --detail の相対度数の小数の桁数、1 から 4（省略時は 2）\n"
    "  --column 列      表（.csv、.tsv、.txt）の分析する列の名前か番号（1から、省略時は最初の数値の列）\n"
    "  --header-rows 数 表の見出しの行数（省略時は表から判断します）\n"
    "  --help           この説明を表示します\n";

// Dividing by n matters for small data: 2 and 4 have mean 3 and squared deviations 1 and 1, so the
// variance is 2 / 2 = 1, where n - 1 would give 2. With --by a single file yields several columns,
// as summarised appends each set it gets from a file.
inline constexpr const char *SummaryUsage =
    "使い方: kestrila summary ファイル [ファイル...]\n"
    "データファイルごとの四分位数などの要約を表にして、タブ区切りで出力します。1行目は「項目」と\n"
    "各データの名前（ファイル名から .dat を除いたもの）、続いてデータ数、最小値、第1四分位数、\n"
    "中央値、第3四分位数、最大値、範囲、四分位範囲、平均値、分散、標準偏差の行です（分散と標準偏差は\n"
    "データの個数 n で割ったもの）。ファイルを - にすると標準入力から読みます。\n"
    "  --column 列      表（.csv、.tsv、.txt）の分析する列の名前か番号（1から、省略時は最初の数値の列）\n"
    "  --by 列          この列の値でグループに分け、グループごとに示します（20 グループまで）\n"
    "  --header-rows 数 表の見出しの行数（省略時は表から判断します）\n"
    "  --help           この説明を表示します\n";

// The two usage lines are two ways of pairing: two columns of one file, or the same rows of two
// data files. By the rule for y, --x 2 alone pairs column 2 with column 1, and --x 1 pairs column
// 1 with column 2.
inline constexpr const char *CorrelationUsage =
    "使い方: kestrila correlation ファイル [--x 列] [--y 列]\n"
    "       kestrila correlation ファイル1.dat ファイル2.dat\n"
    "2つの変量のデータ数、平均値、標準偏差、共分散、相関係数を「項目<TAB>値」の形で1行ずつ出力します。\n"
    "ファイルが1つのときは、カンマ、タブ、空白のどれかで区切った2列以上の表です（1行目は列の名前でも\n"
    "かまいません）。データファイルが2つのときは、同じ行どうしを組にします。\n"
    "標準偏差と共分散はデータ数で割ったものです。\n"
    "  --x 列           xにする列の名前か番号（1から、省略時は1列目）\n"
    "  --y 列           yにする列の名前か番号（省略時はxでない最初の列）\n"
    "  --header-rows 数 表の見出しの行数（省略時は表から判断します）\n"
    "  --help           この説明を表示します\n";

// Adjacent literals are joined without a break, so the sentence about --format is one printed line
// although it is split in the source. The lower size limits repeat kMinChartWidth and
// kMinChartHeight, and 289x225 repeats the defaults of ChartOptions.
inline constexpr const char *ScatterUsage =
    "使い方: kestrila scatter ファイル [--x 列] [--y 列] [オプション] -o 出力ファイル\n"
    "       kestrila scatter ファイル1.dat ファイル2.dat [オプション] -o 出力ファイル\n"
    "2つの変量の散布図を書き出します。ファイルと列の選び方は correlation と同じです。同じ位置に重なる点は\n"
    "少し大きな点で1つに描き、右に個数を書きます。形式は出力ファイルの拡張子（または "
    "--format）で決まります。\n"
    "  --x 列           xにする列の名前か番号（1から、省略時は1列目）\n"
    "  --y 列           yにする列の名前か番号（省略時はxでない最初の列）\n"
    "  --size 幅x高さ   描く大きさ（ピクセル、幅は 100 から 4096、高さは 48 から 4096、\n"
    "                   省略時は 289x225）\n"
    "  -o 出力ファイル  書き出すファイル（.png、.svg、.pdf）。- は標準出力\n"
    "  --format 形式    png、svg、pdf のどれか（省略時は拡張子から。-o - では png）\n"
    "  --header-rows 数 表の見出しの行数（省略時は表から判断します）\n"
    "  --help           この説明を表示します\n";

// With quartiles 10 and 20 the range between them is 10 and the fences are 10 - 15 = -5 and 20 +
// 15 = 35; a value of exactly 35 is no outlier, as only values beyond a fence count. The default
// height repeats kBoxPlotFrame and kBoxPlotRow: three sets give 48 + 48 × 3 = 192 pixels.
inline constexpr const char *BoxplotUsage =
    "使い方: kestrila boxplot ファイル [ファイル...] [オプション] -o 出力ファイル\n"
    "データファイルごとの箱ひげ図を、共通の目盛りで上から順に並べて書き出します。形式は出力ファイルの\n"
    "拡張子（または --format）で決まります。\n"
    "  --outliers       外れ値（第1四分位数 − 1.5×四分位範囲 より小さい値、第3四分位数 + 1.5×四分位範囲\n"
    "                   より大きい値）を○で示し、ひげをその内側の値までにします\n"
    "  --size 幅x高さ   描く大きさ（ピクセル、幅は 100 から 4096、高さは 48 から 4096、\n"
    "                   省略時は 480 x (48 + 48 × データの数)）\n"
    "  -o 出力ファイル  書き出すファイル（.png、.svg、.pdf）。- は標準出力\n"
    "  --format 形式    png、svg、pdf のどれか（省略時は拡張子から。-o - では png）\n"
    "  --column 列      表（.csv、.tsv、.txt）の分析する列の名前か番号（1から、省略時は最初の数値の列）\n"
    "  --by 列          この列の値でグループに分け、グループごとに示します（20 グループまで）\n"
    "  --header-rows 数 表の見出しの行数（省略時は表から判断します）\n"
    "  --help           この説明を表示します\n";

// A value of 70 with mean 60 and standard deviation 8 scores 50 + 10 × 10 / 8 = 62.5. Equal values
// have a deviation of 0, which cannot divide, hence the empty column. Leaving out --places means
// deviationPlaces 0, a value outside the range the option takes.
inline constexpr const char *DeviationUsage =
    "使い方: kestrila deviation ファイル [オプション]\n"
    "分散と標準偏差を求める表をタブ区切りで出力します。1行目は見出し（値、偏差、偏差の2乗、偏差値）、\n"
    "続いてデータの順に1行ずつ、合計と平均の行（項目名のあとに値、偏差、偏差の2乗）、最後に分散と\n"
    "標準偏差の行です。分散はデータの個数 n で割ったもの、偏差値は 50 + 10 ×（値 − 平均値）÷ 標準偏差を\n"
    "小数第1位に四捨五入したものです。すべての値が等しいときは偏差値の列が空になり、標準エラー出力に\n"
    "その旨が出ます。ファイルを - にすると標準入力から読みます。\n"
    "  --places 数      偏差、偏差の2乗、分散、標準偏差を小数第何位まで示すか、1 から 4\n"
    "                   （四捨五入。省略時は四捨五入せずに示します）\n"
    "  --column 列      表（.csv、.tsv、.txt）の分析する列の名前か番号（1から、省略時は最初の数値の列）\n"
    "  --header-rows 数 表の見出しの行数（省略時は表から判断します）\n"
    "  --help           この説明を表示します\n";

// The dot plot is drawn from the values and not from the frequency table, so the class options
// have nothing to act on there. --relative likewise concerns the table's column and not the
// drawing.
inline constexpr const char *ChartUsage =
    "使い方: kestrila chart ファイル [オプション] -o 出力ファイル\n"
    "グラフを描いてファイルに書き出します。形式は出力ファイルの拡張子（または --format）で\n"
    "決まります: .png と .svg は 96 dpi、.pdf はプリンタの既定の用紙に印刷するときの大きさです。\n"
    "ファイルを - にすると標準入力から読み、-o - にすると標準出力に書き出します。\n"
    "  --start 値       最初の階級の最小値（省略時はデータの最小値）\n"
    "  --width 値       階級の幅（省略時は 5）\n"
    "  --xmax 値        X軸の最大値（省略時はデータの最大値）\n"
    "  --relative       相対度数(%)の列を付けます（表だけに関わります）\n"
    "  --xunit 単位     X軸の単位\n"
    "  --yunit 単位     Y軸の単位\n"
    "  --kind 種類      histogram（ヒストグラム、省略時）、polygon（度数多角形）、\n"
    "                   relative-polygon（相対度数の多角形）、cumulative（累積相対度数の折れ線）、\n"
    "                   dotplot（ドットプロット: 値ごとの点と、平均値・中央値・最頻値の印。\n"
    "                   --xunit、--size、-o、--format 以外のオプションは使いません）\n"
    "  --ystep 数       Y軸の刻み幅、1 から 20（省略時は 5）\n"
    "  --markers        平均値と中央値を示します（代表値付き）\n"
    "  --title          階級の最小値と幅をグラフの上に示します\n"
    "  --size 幅x高さ   描く大きさ（ピクセル、幅は 100 から 4096、高さは 48 から 4096、\n"
    "                   省略時は 289x225）\n"
    "  -o 出力ファイル  書き出すファイル（.png、.svg、.pdf）。- は標準出力\n"
    "  --format 形式    png、svg、pdf のどれか（省略時は拡張子から。-o - では png）\n"
    "  --column 列      表（.csv、.tsv、.txt）の分析する列の名前か番号（1から、省略時は最初の数値の列）\n"
    "  --header-rows 数 表の見出しの行数（省略時は表から判断します）\n"
    "  --help           この説明を表示します\n";

// By these rules a column of 1, NA, 2 is numeric with two values and one missing, while 1, x, 2 is
// a category column with three values. A lone - is a missing cell here, but as a file name it
// means standard input.
inline constexpr const char *ColumnsUsage =
    "使い方: kestrila columns ファイル [--header-rows 数]\n"
    "表（カンマ、タブ、空白のどれかで区切ったファイル .csv、.tsv、.txt）の列を、1行目の見出し\n"
    "「番号<TAB>名前<TAB>種類<TAB>値の数<TAB>欠測値の数」に続けて1列ずつ出力します。種類は、\n"
    "欠測値でないすべての値が数値なら「数値」、そうでなければ「カテゴリ」です。空のセルと NA、N/A、\n"
    "-、－、―、*、＊、欠測、欠損 は欠測値です。データファイル（.dat）は見出しのない1列の表です。\n"
    "  --header-rows 数 見出しの行数（省略時は表から判断します）\n"
    "  --help           この説明を表示します\n";

// No message below holds more than one %s, and where there is one it stands for the argument
// complained about. runCommandLine puts the program's and the command's name in front.
inline constexpr const char *UnknownCommand = "不明なコマンドです: %s";
inline constexpr const char *UnknownOption = "不明なオプションです: %s";
inline constexpr const char *MissingValue = "オプション %s には値が必要です";
inline constexpr const char *MissingFile = "データファイルが指定されていません";
inline constexpr const char *EmptyFileName = "データファイルの名前が空です";
inline constexpr const char *ExtraArgument = "余分な引数があります: %s";
inline constexpr const char *MissingOutput = "出力ファイル (-o) が指定されていません";
inline constexpr const char *BadExtension =
    "出力ファイルの拡張子は .png、.svg、.pdf のいずれかにしてください: %s";
inline constexpr const char *BadFormat = "--format には png、svg、pdf のどれかを指定してください: %s";
// Shared by table and deviation, whose --places have the same range but different defaults.
inline constexpr const char *BadPlaces = "--places には 1 から 4 の整数を指定してください: %s";
inline constexpr const char *BadKind =
    "--kind には histogram、polygon、relative-polygon、cumulative、dotplot のどれかを指定してください: %s";
inline constexpr const char *BadYStep = "--ystep には 1 から 20 の整数を指定してください: %s";
// The limits are spelled out in the text; the lower ones must agree with kMinChartWidth and
// kMinChartHeight.
inline constexpr const char *BadSize =
    "--size は 幅x高さ（幅は 100 から 4096、高さは 48 から 4096 の整数、例: 289x225）で指定してください: %s";
// Two data files are paired row by row, which leaves no column to choose.
inline constexpr const char *ColumnsOfOneFile =
    "--x と --y は列のあるファイルを1つ指定したときに使います（データファイル2つは同じ行どうしを組にします）";
// 0 is a real answer, a table without heading rows, and differs from leaving the option out, which
// has the rows found from the table.
inline constexpr const char *BadHeaderRows = "--header-rows には 0 から 1000 の整数を指定してください: %s";
inline constexpr const char *OneFileOnly = "ウィンドウで開けるファイルは1つだけです: %s";

} // namespace batch::text
