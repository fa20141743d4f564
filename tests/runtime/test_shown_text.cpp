// Texts from outside as messages and cells show them: control characters, byte-order marks, invalid bytes
// and long lines made readable.
#include "runtime/ShownText.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Checks how text from outside is made readable for messages, and how the gentler variant for
// cells names only the controls. The table of cases drives shownText and, on the same input, the
// quick test shownAsIs, which must agree with it. Separate tests cover controlsNamed, the names of
// code points and a very long line.
struct Case {
    const char *name;
    std::string in;
    std::string shown;
};

// GoogleTest finds this by the argument's type and prints the case's name instead of the struct's
// contents, which include control characters and invalid bytes.
void PrintTo(const Case &c, std::ostream *os) {
    *os << c.name;
}

class ShownTextTest : public ::testing::TestWithParam<Case> {};

TEST_P(ShownTextTest, ShowsTheTextReadably) {
    EXPECT_EQ(rt::shownText(GetParam().in), GetParam().shown);
    // The check goes one way: if shownAsIs says yes, the shown text must equal the input. It may
    // say no for a text that needs no change, which costs only the full conversion.
    EXPECT_TRUE(!rt::shownAsIs(GetParam().in) || GetParam().in == GetParam().shown) << "the quick test holds";
}

// Exactly at the limit: 200 characters stay whole, and one more is replaced by an ellipsis.
const std::string k200(200, 'x');

// Some literals are split because an escape would otherwise swallow the next character: "\x80"
// followed by 1 would be read as one longer hex number, and "\0" followed by 3 as the octal escape
// \03. The NUL case also passes its length, 3, as the string would otherwise end at the NUL. Each
// invalid byte gives its own replacement character, so FF FE becomes two.
INSTANTIATE_TEST_SUITE_P(Cases, ShownTextTest,
                         ::testing::Values(Case{"plain", "12.5 cm", "12.5 cm"}, Case{"empty", "", ""},
                                           Case{"tab", "\t2", "［TAB］2"},
                                           Case{"nul",
                                                std::string("2\0"
                                                            "3",
                                                            3),
                                                "2［NUL］3"},
                                           Case{"delete", "1\x7f", "1［DEL］"},
                                           Case{"escape", "\x1b[0m", "［ESC］[0m"},
                                           Case{"line_ends", "1\r\n2\n", "1［CR］［LF］2［LF］"},
                                           Case{"unit_separator", "\x1f", "［US］"},
                                           // C1 controls, as UTF-8: the first, the next line, the last.
                                           Case{"c1_controls",
                                                "\xC2\x80"
                                                "1\xC2\x85"
                                                "2\xC2\x9F",
                                                "［PAD］1［NEL］2［APC］"},
                                           Case{"after_c1_is_printable", "\xC2\xA0", "\xC2\xA0"},
                                           Case{"bom",
                                                "\xEF\xBB\xBF"
                                                "1",
                                                "［BOM］1"},
                                           Case{"japanese", "身長", "身長"},
                                           Case{"invalid_bytes",
                                                "\xFF\xFE"
                                                "1",
                                                "\xEF\xBF\xBD\xEF\xBF\xBD"
                                                "1"},
                                           Case{"exactly_200", k200, k200},
                                           Case{"201_ascii", k200 + "y", k200 + "…"},
                                           Case{"long_japanese",
                                                [] {
                                                    // 300 characters of three UTF-8 bytes each, 900
                                                    // bytes in all. The expected text keeps 200 of them,
                                                    // 600 bytes, so the limit counts characters and the
                                                    // cut never splits one.
                                                    std::string s;
                                                    for (int i = 0; i < 300; ++i)
                                                        s += "度";
                                                    return s;
                                                }(),
                                                [] {
                                                    std::string s;
                                                    for (int i = 0; i < 200; ++i)
                                                        s += "度";
                                                    return s + "…";
                                                }()}),
                         [](const auto &info) { return std::string(info.param.name); });

// A tab-separated cell keeps every character but its controls, which are named as a message names them.
TEST(ShownText, ControlsNamedInACellKeepTheRestWhole) {
    const std::string k300(300, 'x');
    struct Case {
        std::string in, named;
    };
    // Unlike shownText, this neither cuts the 300 characters nor replaces the invalid byte FF; the
    // byte-order mark is named like a control.
    for (const Case &c : {Case{"a\tb\nc\r", "a［TAB］b［LF］c［CR］"}, Case{k300, k300},
                          Case{"\xFF\xEF\xBB\xBF身長", "\xFF［BOM］身長"}, Case{"", ""}})
        EXPECT_EQ(rt::controlsNamed(c.in), c.named) << c.in;
}

// Hex digits are upper case and padded to at least four, so 0xA0 gives U+00A0; larger code points
// take five or six, up to the last one, 10FFFF.
TEST(ShownText, CodePointNames) {
    EXPECT_EQ(rt::codePointName(0xE0001), "U+E0001");
    EXPECT_EQ(rt::codePointName(0xA0), "U+00A0");
    EXPECT_EQ(rt::codePointName(0x10FFFF), "U+10FFFF");
    EXPECT_EQ(rt::codePointName(0), "U+0000");
}

TEST(ShownText, AMegabyteLineIsCutFast) {
    // 1 << 20 is 1048576 digits, of which the result keeps the first 200.
    const std::string huge(1 << 20, '7');
    EXPECT_EQ(rt::shownText(huge), std::string(200, '7') + "…");
}

} // namespace
