#pragma once
// Text files: the line reader (LF ends a line, CR is dropped, Ctrl-Z ends the file), whole-file reads and
// writes, and the file errors with their messages.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Message of the run time's file error for a system code (2, 3, 4, 5, 100, else "I/O エラー (%d)").
std::string FileErrorMessage(int code);
// The run time's file error message for an errno value met opening or reading `path`: each errno by its
// meaning (not found, wrong path, too many open files, access denied), any other "I/O エラー (errno)".
std::string FileErrorMessageFor(int errnum, const std::string &path);
// The system's reason for an errno value, in Japanese (never the system's English text).
std::string SystemReason(int errnum);
// Opens a regular file for reading; anything else (a folder, a FIFO, a device, a socket) is refused without
// blocking, with EISDIR or EACCES in `err`. nullptr and the errno in `err` on failure.
std::FILE *openRegularFile(const std::string &path, int &err, bool pipes = false);

class TextReader {
  public:
    // Opens the file for reading; throws rt::Error with the file error message when it cannot. Only a
    // regular file is read, or also a pipe when `pipes` says so (the command line's data may come through
    // one; a window must never wait on one).
    enum class Pipes { Refused, Allowed };
    explicit TextReader(const std::string &path, Pipes pipes = Pipes::Refused);
    ~TextReader();
    TextReader(const TextReader &) = delete;
    TextReader &operator=(const TextReader &) = delete;

    // The longest line kept, in bytes: no number is that long, and a file without line ends must not be read
    // into memory whole. The rest of a longer line is skipped.
    static constexpr std::size_t kMaxLine = 4096;

    // The next line without its line end, at most kMaxLine bytes of it; an empty text once the file has
    // ended.
    std::string readLine() { return std::string(readLineView()); }
    // The same line as a view, valid until the next read: into the read buffer where the line lies whole in
    // it (most lines, read without a copy), else into a line assembled here.
    std::string_view readLineView();
    // Whether the line just read was longer than kMaxLine bytes (and so is no number).
    bool lineWasCut() const { return m_cut; }
    bool atEnd();
    void close();
    // The size of the file when it was opened (0 for a pipe): a hint for what to reserve.
    std::uint64_t sizeHint() const { return m_size; }

  private:
    bool fill();
    std::FILE *m_file = nullptr;
    std::uint64_t m_size = 0;
    std::string m_path;
    std::vector<char> m_buffer;
    std::string m_line; // a line that spans two fills of the buffer, or holds a CR
    std::size_t m_pos = 0;
    std::size_t m_len = 0;
    bool m_ended = false;
    bool m_cut = false;
};

bool FileExists(const std::string &path);
// Whole file as bytes; throws "ファイル "%s" は開けません。%s".
std::string ReadWholeFile(const std::string &path);
// The first `most` bytes of a file (all of a shorter one), and in `more` whether any followed; the same
// errors as ReadWholeFile.
std::string ReadFileStart(const std::string &path, std::size_t most, bool &more);
// Full path of a file name (for messages).
std::string FullPath(const std::string &path);
// Replaces every occurrence of `from` (exact case) by `to`.
std::string StringReplaceAll(const std::string &text, const std::string &from, const std::string &to);

} // namespace rt
