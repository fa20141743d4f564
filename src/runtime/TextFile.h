#pragma once
// Text files: the line reader (LF ends a line, CR is dropped, Ctrl-Z ends the file), whole-file reads and
// writes, and the file errors with their messages.
#include <cstdio>
#include <string>
#include <vector>

namespace rt {

// Message of the run time's file error for a system code (2, 3, 4, 5, 100, else "I/O エラー (%d)").
std::string FileErrorMessage(int code);
// The system code the run time reports for an errno value when opening or reading `path`.
int FileErrorCode(int errnum, const std::string &path);
// The system's reason for an errno value, in Japanese.
std::string SystemReason(int errnum);

class TextReader {
public:
    // Opens the file for reading; throws rt::Error with the file error message when it cannot.
    explicit TextReader(const std::string &path);
    ~TextReader();
    TextReader(const TextReader &) = delete;
    TextReader &operator=(const TextReader &) = delete;

    // The next line without its line end; an empty text once the file has ended.
    std::string readLine();
    bool atEnd();
    void close();

private:
    bool fill();
    std::FILE *m_file = nullptr;
    std::string m_path;
    std::vector<char> m_buffer;
    std::size_t m_pos = 0;
    std::size_t m_len = 0;
    bool m_ended = false;
};

bool FileExists(const std::string &path);
// Whole file as bytes; throws "ファイル "%s" は開けません。%s".
std::string ReadWholeFile(const std::string &path);
// Full path of a file name (for messages).
std::string FullPath(const std::string &path);
// Replaces every occurrence of `from` (exact case) by `to`.
std::string StringReplaceAll(const std::string &text, const std::string &from, const std::string &to);

} // namespace rt
