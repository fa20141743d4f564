/*
 * Opens files for reading, splits them into lines or reads them whole, and words the errors.
 * TextReader and the two functions that return file contents get their stream from
 * openRegularFile, which hands back an errno value that the caller turns into a raised message.
 * Inside TextReader, fill loads m_buffer, and m_pos and m_len mark the unread part that atEnd and
 * readLineView share. Once m_ended is set, fill reads nothing more.
 */
#include "runtime/TextFile.h"

#include "runtime/Error.h"
#include "runtime/Messages.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

std::string FileErrorMessage(int code) {
    switch (code) {
    case 2:
        return msg::FileNotFound;
    case 3:
        return msg::InvalidFileName;
    case 4:
        return msg::TooManyOpenFiles;
    case 5:
        return msg::AccessDenied;
    case 100:
        return msg::ReadBeyondEnd;
    default:
        return format(msg::IoError, static_cast<long long>(code));
    }
}

namespace {
// A path without a slash lies in the current folder, so it counts as having a parent. For "/a" the
// slash is at 0 and the substring would be empty, hence the explicit "/".
bool parentExists(const std::string &path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return true;
    std::string dir = slash == 0 ? std::string("/") : path.substr(0, slash);
    struct stat st;
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
} // namespace

std::string FileErrorMessageFor(int errnum, const std::string &path) {
    // Each errno by its meaning; the table's numbers are not errno values (EIO is 5, "access denied" too).
    switch (errnum) {
    case ENOENT:
        // A missing folder is a wrong path, a missing file in an existing folder is "not found".
        return FileErrorMessage(path.empty() || !parentExists(path) ? 3 : 2);
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case ELOOP:
        return FileErrorMessage(3);
    case EMFILE:
    case ENFILE:
        return FileErrorMessage(4);
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ENXIO:
        return FileErrorMessage(5);
    default:
        // Formats directly instead of calling FileErrorMessage, where an EIO of 5 would come out
        // as "access denied".
        return format(msg::IoError, static_cast<long long>(errnum));
    }
}

// On success err is 0 and the caller owns the stream; on failure the result is null and err holds
// an errno value. Standard input is duplicated, so closing the stream leaves descriptor 0 open.
std::FILE *openRegularFile(const std::string &path, int &err, bool pipes) {
    err = 0;
    if (path.empty()) {
        err = ENOENT;
        return nullptr;
    }
    // "-" where pipes are allowed is standard input, whatever it is (a file, a pipe, a terminal).
    const bool standardInput = pipes && path == "-";
    // Non-blocking, so that a FIFO without a writer cannot hold the open; then only a regular file is read.
    const int fd = standardInput ? ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0)
                                 : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return nullptr;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !(S_ISREG(st.st_mode) || (pipes && S_ISFIFO(st.st_mode)) ||
                                   (standardInput && !S_ISDIR(st.st_mode)))) {
        err = S_ISDIR(st.st_mode) ? EISDIR : EACCES;
        ::close(fd);
        return nullptr;
    }
    // O_NONBLOCK was needed for the open alone; left on, reading a FIFO whose writer is slow would
    // fail instead of waiting.
    if (!standardInput)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE *f = ::fdopen(fd, "rb");
    // fdopen takes over the descriptor only when it succeeds, so it is closed here on failure,
    // after errno is saved because close may change it.
    if (!f) {
        err = errno;
        ::close(fd);
    }
    return f;
}

std::string SystemReason(int errnum) {
    switch (errnum) {
    case ENOENT:
        return "指定されたファイルが見つかりません。";
    case ENOTDIR:
        return "指定されたパスが見つかりません。";
    case EACCES:
    case EPERM:
        return "アクセスが拒否されました。";
    case EISDIR:
        return "指定されたパスはフォルダーです。";
    case EROFS:
        return "読み取り専用のファイル システムです。";
    case ENOSPC:
        return "ディスクに十分な空き領域がありません。";
    case EMFILE:
    case ENFILE:
        return "開いているファイルが多すぎます。";
    case ENAMETOOLONG:
        return "ファイル名が長すぎます。";
    case EBUSY:
    case ETXTBSY:
        return "ファイルは別のプロセスが使用中です。";
    case EIO:
        return "デバイスの I/O エラーです。";
    default:
        return format("システム エラー (%d)。", static_cast<long long>(errnum));
    }
}

TextReader::TextReader(const std::string &path, Pipes pipes) : m_path(path) {
    int err = 0;
    m_file = openRegularFile(path, err, pipes == Pipes::Allowed);
    if (!m_file)
        raise(FileErrorMessageFor(err, path));
    struct stat st;
    // Only a regular file has a meaningful size; for a pipe or terminal m_size keeps its initial
    // value.
    if (::fstat(fileno(m_file), &st) == 0 && S_ISREG(st.st_mode))
        m_size = static_cast<std::uint64_t>(st.st_size);
    m_buffer.resize(1 << 16);
}

TextReader::~TextReader() {
    close();
}

void TextReader::close() {
    if (m_file) {
        std::fclose(m_file);
        // The null pointer makes a second close, such as the destructor's, do nothing, and makes
        // fill report the end.
        m_file = nullptr;
    }
}

// Overwrites the whole buffer, so call it only when m_pos has reached m_len, or unread bytes are
// lost.
bool TextReader::fill() {
    if (m_ended || !m_file)
        return false;
    m_len = std::fread(m_buffer.data(), 1, m_buffer.size(), m_file);
    m_pos = 0;
    if (m_len == 0) {
        if (std::ferror(m_file))
            raise(FileErrorMessageFor(errno ? errno : EIO, m_path));
        m_ended = true;
        return false;
    }
    return true;
}

// May read from the file to find out. A Ctrl-Z (26) as the next byte counts as the end but is not
// consumed.
bool TextReader::atEnd() {
    if (m_pos < m_len)
        return m_buffer[m_pos] == 26;
    return !fill() || m_buffer[m_pos] == 26;
}

// The view points into m_buffer or m_line, so it holds only until the next call that reads; copy
// it to keep it longer.
std::string_view TextReader::readLineView() {
    m_cut = false;
    if (m_pos >= m_len && !fill())
        return {};
    // The usual case: the whole line and its LF in the buffer, without CR or Ctrl-Z.
    {
        const char *begin = m_buffer.data() + m_pos;
        const char *end = m_buffer.data() + m_len;
        const char *p = begin;
        while (p < end && *p != '\n' && *p != '\r' && *p != 26)
            ++p;
        // With "ab\ncd" unread, p stops at 2, the view is "ab" and m_pos moves on by 3, past the
        // LF. Otherwise nothing is consumed and the loop below scans the same bytes again.
        if (p < end && *p == '\n' && static_cast<std::size_t>(p - begin) <= kMaxLine) {
            m_pos += static_cast<std::size_t>(p - begin) + 1;
            return {begin, static_cast<std::size_t>(p - begin)};
        }
    }
    m_line.clear();
    for (;;) {
        // A last line without LF ends here with what was gathered.
        if (m_pos >= m_len && !fill())
            return m_line;
        const char *begin = m_buffer.data() + m_pos;
        const char *end = m_buffer.data() + m_len;
        const char *p = begin;
        while (p < end && *p != '\n' && *p != '\r' && *p != 26)
            ++p;
        // Bytes over the limit are dropped but still consumed. Were kMaxLine 10 and m_line 8 long,
        // a run of 5 bytes would keep 2 and set m_cut.
        const std::size_t room = kMaxLine - std::min(kMaxLine, m_line.size());
        const std::size_t kept = std::min(room, static_cast<std::size_t>(p - begin));
        if (kept < static_cast<std::size_t>(p - begin))
            m_cut = true;
        m_line.append(begin, begin + kept);
        m_pos += static_cast<std::size_t>(p - begin);
        if (p == end)
            continue;
        char c = *p;
        if (c == 26) {
            // Ctrl-Z ends the file: nothing after it is read.
            m_ended = true;
            // Makes the buffer look used up; with m_ended set, atEnd is then true and later reads
            // return an empty line.
            m_len = m_pos;
            return m_line;
        }
        // Steps over the LF or CR. After a CR the loop goes on, so "a\rb\n" gives "ab" and CRLF
        // needs no case of its own.
        ++m_pos;
        if (c == '\n')
            return m_line;
        // A CR is never part of a line.
    }
}

// True for anything but a folder, including a FIFO or device that openRegularFile may refuse.
bool FileExists(const std::string &path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

// Joins without resolving dots: "../a" in "/x/y" gives "/x/y/../a". If the current folder cannot
// be determined, the path comes back unchanged.
std::string FullPath(const std::string &path) {
    if (path.empty() || path[0] == '/')
        return path;
    char cwd[PATH_MAX];
    if (!::getcwd(cwd, sizeof cwd))
        return path;
    return std::string(cwd) + "/" + path;
}

std::string ReadWholeFile(const std::string &path) {
    int openError = 0;
    std::FILE *f = openRegularFile(path, openError);
    if (!f)
        raise(format(msg::CannotOpenFile, FullPath(path), SystemReason(openError)));
    std::string data;
    char buf[1 << 15];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        data.append(buf, n);
    // errno is taken before fclose, which may overwrite it.
    int err = std::ferror(f) ? errno : 0;
    std::fclose(f);
    if (err)
        raise(format(msg::CannotOpenFile, FullPath(path), SystemReason(err)));
    return data;
}

std::string ReadFileStart(const std::string &path, std::size_t most, bool &more) {
    int openError = 0;
    std::FILE *f = openRegularFile(path, openError);
    if (!f)
        raise(format(msg::CannotOpenFile, FullPath(path), SystemReason(openError)));
    // One byte beyond the most tells whether more follow.
    std::string data(most + 1, '\0');
    std::size_t got = 0, n;
    while (got < data.size() && (n = std::fread(data.data() + got, 1, data.size() - got, f)) > 0)
        got += n;
    int err = std::ferror(f) ? errno : 0;
    std::fclose(f);
    if (err)
        raise(format(msg::CannotOpenFile, FullPath(path), SystemReason(err)));
    // With most = 4, a file of 10 bytes gives got = 5, so more is true and 4 bytes are returned; a
    // file of exactly 4 gives false.
    more = got > most;
    data.resize(std::min(got, most));
    return data;
}

std::string StringReplaceAll(const std::string &text, const std::string &from, const std::string &to) {
    // An empty pattern would match at pos without advancing, and the loop would never end.
    if (from.empty())
        return text;
    std::string out;
    std::size_t pos = 0;
    for (;;) {
        std::size_t hit = text.find(from, pos);
        if (hit == std::string::npos)
            break;
        out.append(text, pos, hit - pos);
        out += to;
        // The search resumes behind the match in the original text, so inserted text is not
        // searched again: "aaa" with "aa" to "b" gives "ba".
        pos = hit + from.size();
    }
    out.append(text, pos, std::string::npos);
    return out;
}

} // namespace rt
