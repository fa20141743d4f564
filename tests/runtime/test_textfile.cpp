// Text files and code page 932: line ends, Ctrl-Z, file errors, whole-file reads, byte lengths.
#include "runtime/Cp932.h"
#include "runtime/Error.h"
#include "runtime/TextFile.h"

#include <QTemporaryDir>
#include <cerrno>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

namespace {

// Checks line reading, whole-file reading, file error texts, text replacement and CP932 conversion
// against exact expected values. The file tests write raw bytes into a temporary directory, open
// the resulting path through the runtime, and compare the lines or the text of the thrown error.
// Googletest builds a new fixture for each test, so the directory and its files are not shared
// between tests. The replacement and CP932 tests work on strings alone and need no fixture.
class TextFileTest : public ::testing::Test {
  protected:
    // Binary mode keeps the bytes as given. The temporary stream closes at the end of its
    // statement, so the data is on file before the path is returned for reading.
    std::string write(const std::string &name, const std::string &bytes) {
        const std::string path = dir.filePath(QString::fromStdString(name)).toStdString();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Reads exactly count lines without asking for the end, so a count above the real number of
    // lines shows what reads past the end return.
    std::vector<std::string> lines(const std::string &bytes, int count) {
        rt::TextReader r(write("f.txt", bytes));
        std::vector<std::string> out;
        for (int i = 0; i < count; ++i)
            out.push_back(r.readLine());
        return out;
    }
    QTemporaryDir dir;
};

TEST_F(TextFileTest, LinesEndAtLfAndCrIsNeverPartOfALine) {
    using V = std::vector<std::string>;
    EXPECT_EQ(lines("1\r\n2\r\n", 3), (V{"1", "2", ""}));
    EXPECT_EQ(lines("1\n2", 3), (V{"1", "2", ""}));
    EXPECT_EQ(lines("a\rb\n", 2), (V{"ab", ""}));
    EXPECT_EQ(lines("1\n\n3\n", 3), (V{"1", "", "3"}));
    // Ctrl-Z ends the text even in mid-line: the second read gives "2", and the 3 and 4 behind it
    // are never seen. The literal is split because \x1A3 would be taken as one escape.
    EXPECT_EQ(lines("1\n2\x1A"
                    "3\n4\n",
                    4),
              (V{"1", "2", "", ""}));
    EXPECT_EQ(lines("", 2), (V{"", ""}));
}

TEST_F(TextFileTest, LongFilesReadAcrossBufferBoundaries) {
    std::string bytes;
    for (int i = 0; i < 50000; ++i)
        bytes += std::to_string(i) + "\r\n";
    rt::TextReader r(write("long.txt", bytes));
    // ASSERT stops at the first wrong line; one lost byte would otherwise report thousands of
    // failures.
    for (int i = 0; i < 50000; ++i)
        ASSERT_EQ(r.readLine(), std::to_string(i));
    EXPECT_EQ(r.readLine(), "");
    EXPECT_TRUE(r.atEnd());
}

TEST_F(TextFileTest, OpeningFailuresGiveTheFileErrors) {
    // Returns an empty string when the file opens, so an unexpected success fails the comparison
    // as well.
    auto errorOf = [](const std::string &path) {
        try {
            rt::TextReader r(path);
        } catch (const rt::Error &e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(errorOf(dir.filePath(QStringLiteral("missing.dat")).toStdString()), "ファイルが見つかりません");
    // The system reports ENOENT both for a missing file and for a missing folder, yet the two need
    // different messages.
    EXPECT_EQ(errorOf(dir.filePath(QStringLiteral("no/such/folder.dat")).toStdString()),
              "ファイル名の指定が間違っています");
    EXPECT_EQ(errorOf(""), "ファイル名の指定が間違っています");
    EXPECT_EQ(errorOf(dir.path().toStdString()), "ファイルへのアクセスが拒否されました");
    EXPECT_EQ(rt::FileErrorMessage(4), "オープンしたファイルが多すぎます");
    EXPECT_EQ(rt::FileErrorMessage(100), "ファイルの末尾以降を読み込みました");
    // A code with no text of its own falls back to the I/O message with its number.
    EXPECT_EQ(rt::FileErrorMessage(32), "I/O エラー (32)");
}

TEST_F(TextFileTest, ALineLongerThanTheLimitIsCutAndTheRestSkipped) {
    const std::string huge(3 * 65536 + 7, 'x'); // across several buffers
    rt::TextReader r(write("long_line.dat", "1\n" + huge + "\n2\n"));
    EXPECT_EQ(r.readLine(), "1");
    EXPECT_FALSE(r.lineWasCut());
    EXPECT_EQ(r.readLine(), std::string(rt::TextReader::kMaxLine, 'x'));
    EXPECT_TRUE(r.lineWasCut());
    // The rest of the cut line must be consumed, or this read would return more x's. The flag
    // describes the latest line only, so it is false again here.
    EXPECT_EQ(r.readLine(), "2");
    EXPECT_FALSE(r.lineWasCut());
    // The limit is inclusive: a line of exactly kMaxLine characters is whole.
    rt::TextReader exact(write("exact.dat", std::string(rt::TextReader::kMaxLine, '1') + "\n"));
    EXPECT_EQ(exact.readLine().size(), rt::TextReader::kMaxLine);
    EXPECT_FALSE(exact.lineWasCut());
}

TEST_F(TextFileTest, ErrnoValuesGiveTheirMeaningNeverTheirNumberAsACode) {
    // The file is absent but its folder exists, so ENOENT here means a missing file and not a bad
    // path.
    const std::string path = dir.filePath(QStringLiteral("x.dat")).toStdString();
    struct Row {
        int errnum;
        const char *message;
    } rows[] = {
        {ENOENT, "ファイルが見つかりません"},
        {ENOTDIR, "ファイル名の指定が間違っています"},
        {EMFILE, "オープンしたファイルが多すぎます"},
        {EACCES, "ファイルへのアクセスが拒否されました"},
        {EROFS, "ファイルへのアクセスが拒否されました"},
        {EIO, "I/O エラー (5)"}, // errno 5 is no "access denied"
        {ENOSPC, "I/O エラー (28)"},
    };
    for (const Row &r : rows)
        EXPECT_EQ(rt::FileErrorMessageFor(r.errnum, path), r.message) << r.errnum;
    EXPECT_EQ(rt::SystemReason(EIO), "デバイスの I/O エラーです。");
    EXPECT_EQ(rt::SystemReason(EPROTO), "システム エラー (" + std::to_string(EPROTO) + ")。")
        << "no English text";
}

TEST_F(TextFileTest, OnlyRegularFilesAreOpenedAndNothingBlocks) {
    // Opening a FIFO for reading normally waits for a writer, and /dev/zero never ends, so a plain
    // open or read would hang the test.
    const std::string fifo = dir.filePath(QStringLiteral("fifo.dat")).toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string &path : {fifo, std::string("/dev/zero")}) {
        try {
            rt::TextReader r(path);
            ADD_FAILURE() << path << " was opened";
        } catch (const rt::Error &e) {
            EXPECT_EQ(e.message(), "ファイルへのアクセスが拒否されました") << path;
        }
        try {
            rt::ReadWholeFile(path);
            ADD_FAILURE() << path << " was read";
        } catch (const rt::Error &e) {
            EXPECT_EQ(e.message(), "ファイル \"" + path + "\" は開けません。アクセスが拒否されました。");
        }
    }
}

TEST_F(TextFileTest, WholeFileReadNamesThePathAndTheReason) {
    const std::string path = dir.filePath(QStringLiteral("gone.prob")).toStdString();
    try {
        rt::ReadWholeFile(path);
        FAIL();
    } catch (const rt::Error &e) {
        EXPECT_EQ(std::string(e.what()),
                  "ファイル \"" + path + "\" は開けません。指定されたファイルが見つかりません。");
    }
    // Unlike readLine, the whole-file read keeps the CR.
    EXPECT_EQ(rt::ReadWholeFile(write("x.prob", "a\r\nb")), "a\r\nb");
}

TEST(StringReplaceAll, ReplacesEveryOccurrenceWithExactCase) {
    // Replacement is not limited to the extension: the ".dat" inside ".data" changes too, giving
    // ".proba".
    EXPECT_EQ(rt::StringReplaceAll("/my.data/test.dat", ".dat", ".prob"), "/my.proba/test.prob");
    EXPECT_EQ(rt::StringReplaceAll("/data/TEST.DAT", ".dat", ".prob"), "/data/TEST.DAT");
}

TEST(Cp932, RoundTripsJapaneseTextAndTheFullWidthTilde) {
    std::string bytes;
    ASSERT_TRUE(rt::Utf8ToCp932("0～5 度数", bytes));
    // The tilde takes two bytes, 81 60. The literal breaks before the 5 so that the digit does not
    // join the hex escape.
    EXPECT_EQ(bytes, "0\x81\x60"
                     "5 \x93\x78\x90\x94");
    EXPECT_EQ(rt::Cp932ToUtf8(bytes), "0～5 度数");
}

TEST(Cp932, ReportsTheFirstCharacterItCannotHold) {
    std::string bytes;
    std::size_t bad = 0;
    EXPECT_FALSE(rt::Utf8ToCp932("ab\xF0\x9F\x98\x80"
                                 "c",
                                 bytes, &bad));
    EXPECT_EQ(bad, 2u);
}

TEST(Cp932, RefusesACharacterThatWouldReadBackAsAnother) {
    struct Row {
        const char *text;
        long long bad; // index of the refused character, -1 when the text is saved
    } rows[] = {
        {"12¥", 2}, // glibc writes the yen sign as a backslash
        {"a\xF3\xA0\x80\x81"
         "b",
         1}, // a tag character would vanish
        {"0～5", -1},
        {"−1", -1},
        {"－1", -1}, // look-alike pairs saved as CP932 always has
        {"‖∥—―¢£¬", -1},
        {"\\", -1},
    };
    for (const Row &r : rows) {
        std::string bytes;
        // No row expects 99, so an index that was never set shows up as a mismatch.
        std::size_t bad = 99;
        const bool saved = rt::Utf8ToCp932(r.text, bytes, &bad);
        EXPECT_EQ(saved, r.bad < 0) << r.text;
        if (r.bad >= 0) {
            EXPECT_EQ(bad, static_cast<std::size_t>(r.bad)) << r.text;
        }
    }
}

TEST(Cp932, LayoutLengthCountsBytes) {
    EXPECT_EQ(rt::Cp932Length("以上　未満"), 10);
    EXPECT_EQ(rt::Cp932Length("度数"), 4);
    EXPECT_EQ(rt::Cp932Length("0～5"), 4);
    EXPECT_EQ(rt::Cp932Length("10～15"), 6);
    // Four kanji at two bytes and three ASCII characters at one: 8 + 3 = 11.
    EXPECT_EQ(rt::Cp932Length("相対度数(%)"), 11);
    EXPECT_EQ(rt::Cp932Length("100.0"), 5);
    // Half-width katakana take one byte each in CP932, though three in UTF-8.
    EXPECT_EQ(rt::Cp932Length("ｱｲ"), 2);
}

} // namespace
