#pragma once
// Captions and messages of the data entry window (UTF-8).

namespace dataentry {

inline constexpr const char *Caption = "Form5";
// What screen readers call the window (its caption stays as it was).
inline constexpr const char *AccessibleName = "データの作成";
inline constexpr const char *Instructions1 = "下の箱の中に，データを入力してください。";
inline constexpr const char *Instructions2 = "データは，1行に一つずつ入れてください。";
inline constexpr const char *SaveCaption = "保存";
inline constexpr const char *CancelCaption = "キャンセル";
inline constexpr const char *ExcelCaption = "Excelデータの使い方";
inline constexpr const char *ProblemLabel = "このデータをつかって解決すべき問題";
inline constexpr const char *SaveFilter = "dataファイル|*.dat";
inline constexpr const char *SaveExtension = "dat";

inline constexpr const char *ExcelBoxCaption = "Excelデータの活用";
inline constexpr const char *ExcelBoxText =
    "データがすでにExcelファイルに入っている場合には，Excelの縦1列をコピーして，"
    "入力部分に貼り付けることでデータを作成できます。";

// The chosen name holds no ".dat", so the problem file would have replaced the data just written.
inline constexpr const char *ProblemNotSaved =
    "データは保存しましたが，ファイル名が \".dat\" で終わっていないため，問題文は保存しませんでした。";

// A character that the files' code page cannot hold: %d the line (from 1), %s the character in double quotes,
// or its code point ("U+E0001") when it shows as nothing.
inline constexpr const char *DataCharNotSavable =
    "データの %d 行目の文字 %s "
    "はファイルに保存できません。この文字を消すか，別の文字に置き換えてください";
inline constexpr const char *ProblemCharNotSavable =
    "問題文の %d 行目の文字 %s "
    "はファイルに保存できません。この文字を消すか，別の文字に置き換えてください";

} // namespace dataentry
