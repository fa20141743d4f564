/*
 * Holds the texts as constants that code passes to raise(), directly or after rt::format or
 * rt::fill has put arguments into them. Those functions substitute text themselves and know just
 * "%s" and "%d", so other printf forms would stay in the message as written. Changing the number
 * or order of placeholders means changing the calls that fill them.
 */
#pragma once
// Every user-facing text of the program, kept once each (UTF-8).

namespace msg {

// Application
inline constexpr const char *AppTitle = "Kestrila";

// Run time: conversions and arithmetic
inline constexpr const char *NotAFloat = "'%s' は浮動小数点数ではありません";
// StrToInt also raises this for whole numbers outside the 32-bit range, such as 2147483648.
inline constexpr const char *NotAnInteger = "'%s' は整数ではありません";
inline constexpr const char *ZeroDivide = "0 による浮動小数点数除算";
// Covers 0 / 0, a NaN being rounded, and a value Trunc cannot fit into 64 bits.
inline constexpr const char *InvalidOp = "不正な浮動小数点数演算命令";
inline constexpr const char *Overflow = "浮動小数点数のオーバーフロー";
inline constexpr const char *RangeError = "範囲チェックエラー";
inline constexpr const char *ListIndexError = "リストのインデックスが範囲を超えています (%d)";

// Run time: files
inline constexpr const char *FileNotFound = "ファイルが見つかりません";
inline constexpr const char *InvalidFileName = "ファイル名の指定が間違っています";
inline constexpr const char *TooManyOpenFiles = "オープンしたファイルが多すぎます";
inline constexpr const char *AccessDenied = "ファイルへのアクセスが拒否されました";
inline constexpr const char *ReadBeyondEnd = "ファイルの末尾以降を読み込みました";
inline constexpr const char *IoError = "I/O エラー (%d)";
// The file name comes first and the reason second, directly after the full stop.
inline constexpr const char *CannotOpenFile = "ファイル \"%s\" は開けません。%s";
inline constexpr const char *CannotCreateFile = "ファイル \"%s\" を作成できません。%s";
inline constexpr const char *FileMayBeIncomplete =
    "ファイル \"%s\" に最後まで書き込めませんでした。ファイルの内容が欠けているかもしれません。%s";
// The one placeholder here is the reason, as there is no file name.
inline constexpr const char *CannotWriteOutput = "標準出力に書き込めません。%s";
inline constexpr const char *OutOfMemory = "メモリが不足しています";
inline constexpr const char *CannotLoadWindows = "ウィンドウの部品 \"%s\" を読み込めません。%s";
inline constexpr const char *NoDisplay =
    "画面に接続できないため、ウィンドウを開けません。画面のないところでは stats、table、chart などの"
    "コマンドが使えます (kestrila --help)";
inline constexpr const char *PrinterError = "プリンタで印刷を開始できません";
inline constexpr const char *PrintNotFinished =
    "印刷を終えられませんでした。印刷されたものが欠けているかもしれません";
// Reasons after CannotCreateFile when a picture cannot be made or encoded.
inline constexpr const char *ImageNotMade = "画像を作成するためのメモリが不足しています。";
// Brings its own full stop, because it ends the message it is put into.
inline constexpr const char *ImageNotEncoded = "画像を書き出せません。";
inline constexpr const char *ClipboardError = "クリップボードを開くことができません";

// Boxes
inline constexpr const char *WarningCaption = "警告";
inline constexpr const char *InformationCaption = "情報";
inline constexpr const char *ButtonOK = "OK";

} // namespace msg
