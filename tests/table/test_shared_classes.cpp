// Classes shared by several data sets: the frequency table's boundaries, counting rule and errors.
#include "runtime/Error.h"
#include "table/core/SharedClasses.h"

#include <gtest/gtest.h>

TEST(SharedClasses, CountedByTheTableRules) {
    struct Case {
        const char *name;
        double start, width, highest;
        std::vector<double> values;
        std::vector<std::int64_t> counts;
    };
    // A highest value on a boundary opens one more class: 20 / 10 gives boundaries up to 30, and
    // 20 is counted in 20～30. In the second case 1 lies below the start, so the counts add up to 2
    // of 3 values.
    const Case cases[] = {
        {"a value on a boundary belongs to the upper class", 0, 10, 20, {0, 10, 19.9, 20}, {1, 2, 1}},
        {"below the start is in no class", 5, 5, 14, {1, 5, 14}, {1, 1}},
        {"0.1 lies on the boundary 1 x 0.1 within the tolerance", 0, 0.1, 0.25, {0.05, 0.1, 0.2}, {1, 1, 1}},
        {"one class when the data sit at the start", 3, 1, 3, {3, 3}, {2}},
    };
    for (const Case &c : cases) {
        const auto b = table::sharedBoundaries(c.start, c.width, c.highest);
        EXPECT_EQ(table::classFrequencies(c.values, b), c.counts) << c.name;
    }
}

TEST(SharedClasses, TheTableErrors) {
    struct Case {
        double start, width, highest;
        const char *message;
    };
    const char *coinciding = "階級の幅が小さすぎて、階級の境界が区別できません。階級の幅を大きくしてください";
    // Start 50 with highest 10 and width 1 would need a negative number of classes, hence the
    // second message.
    for (const Case &c :
         {Case{0, -1, 10, "階級の幅には正の数を入力してください"},
          Case{50, 1, 10, "最初の階級の最小値がデータの最大値（X軸の最大値）より大きすぎます"},
          Case{0, 0, 10, "0 による浮動小数点数除算"},
          // 1e20 + 1 is 1e20; 1e20 + 100000 differs, but both read 1E20 to 15 digits.
          Case{1e20, 1, 1e20, coinciding}, Case{1e20, 100000, 1e20 + 3e5, coinciding}}) {
        try {
            table::sharedBoundaries(c.start, c.width, c.highest);
            // Reached when nothing was thrown; without it a call that succeeds would pass
            // unnoticed.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const rt::Error &e) {
            // The message carries no closing full stop, whereas the error boxes of the window
            // tests show one after the same texts.
            EXPECT_EQ(e.message(), c.message);
        }
    }
}
