#pragma once
// The guide's six topics: radio item, title and lines, in the order of the course of work (UTF-8).
#include <array>
#include <vector>

namespace guide {

struct Topic {
    const char *item;
    const char *title;
    std::vector<const char *> lines;
};

inline const std::array<Topic, 6> Topics = {{
    {"問題を書いてみよう", "問題を解いてみよう", {"統計資料を使って解決したい問題を書いてみましょう"}},
    {"データを読み込もう",
     "データを読み込もう",
     {"データ読み込みボタンを押して，ファイルからデータを読み込みましょう。",
      "データファイルがない場合には，上のファイルメニューからデータの作成を選び，ファイルを作成します"}},
    {"度数分布表を作成しよう",
     "度数分布表を作成しよう",
     {"最初は，最初の階級の最小値はデータの最小値となっている",
      "最初の階級の最小値と階級の幅を入力して，度数分布表ボタンを押してください。",
      "相対度数付きにチェックを入れると相対度数も表示されます"}},
    {"ヒストグラムを作成しよう",
     "ヒストグラムを作成しよう",
     {"ヒストグラムボタンを押すと，現在の度数分布表の設定でヒストグラムが表示されます。",
      "下へコピーボタンを押すと，ヒストグラムを下にコピーできます。"}},
    {"代表値を計算してみよう",
     "代表値を計算してみよう",
     {"代表値ボタンを押すと，最小値や最大値，平均値，中央値などの値が示されます。"}},
    {"終了", "終了しましょう", {"上のファイルメニューから終了を選び，ファイルを作成します"}},
}};

inline constexpr const char *MenuCaption = "Form1";
// What screen readers call the topics window (its caption stays as it was).
inline constexpr const char *MenuAccessibleName = "使い方ガイドの目次";
inline constexpr const char *MenuHeading = "資料を活用しよう";
inline constexpr const char *RunCaption = "実行";
inline constexpr const char *TextCaption = "使い方ガイド";
inline constexpr const char *FormTitle = "問題を書いてみよう";
// The topic text until a topic is chosen: the designer's placeholder, kept as users have always seen it.
inline constexpr const char *TopicTextPlaceholder = "Memo"
                                                    "1";
inline constexpr const char *OkCaption = "OK";

} // namespace guide
