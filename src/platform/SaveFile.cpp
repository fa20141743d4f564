#include "platform/SaveFile.h"

#include "platform/Text.h"
#include "runtime/Error.h"
#include "runtime/Messages.h"
#include "runtime/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

constexpr const char *kReasonWriteFailed = "ファイルに書き込めません。";
constexpr const char *kReasonReplaceFailed = "一時ファイルを元のファイルに置き換えられません。";

// The system's reason for a failed creation. ENOENT here always means a folder of the path is missing.
std::string creationReason(int err, QFileDevice::FileError qtError) {
    if (err == ENOENT)
        return rt::SystemReason(ENOTDIR);
    if (err != 0)
        return rt::SystemReason(err);
    if (qtError == QFileDevice::RenameError)
        return kReasonReplaceFailed;
    if (qtError == QFileDevice::PermissionsError)
        return rt::SystemReason(EACCES);
    return kReasonWriteFailed;
}

[[noreturn]] void cannotCreate(const QString &path, const std::string &reason) {
    rt::raise(rt::format(msg::CannotCreateFile, ss(QFileInfo(path).absoluteFilePath()), reason));
}

// Writes the bytes into the existing file without truncating it first: the room is reserved before anything
// is written, so a full disk refuses the save with the old content whole; the file is cut to the new length
// only once all of it is in.
void writeInPlace(const QString &path, const QByteArray &bytes) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        cannotCreate(path, creationReason(errno, QFileDevice::NoError));
    const auto size = static_cast<off_t>(bytes.size());
    // A file system without reservations still takes the write; only a refusal of the room stops it here.
    const int reserved = size > 0 ? ::posix_fallocate(fd, 0, size) : 0;
    if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL) {
        ::close(fd);
        cannotCreate(path, rt::SystemReason(reserved));
    }
    int err = 0;
    for (off_t done = 0; done < size && err == 0;) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, static_cast<std::size_t>(size - done), done);
        if (n > 0)
            done += n;
        else if (n < 0 && errno != EINTR)
            err = errno;
        else if (n == 0)
            err = EIO;
    }
    if (err == 0 && ::ftruncate(fd, size) != 0)
        err = errno;
    if (err == 0 && ::fsync(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    // Part of the old content may be overwritten now: the message says so.
    if (err != 0)
        rt::raise(rt::format(msg::FileMayBeIncomplete, ss(QFileInfo(path).absoluteFilePath()),
                             rt::SystemReason(err)));
}

// Whether finding the file `path` names passes a link that the kernel's protected-symlink rule would not
// follow: a link in a sticky folder that everyone may write to (as /tmp), owned neither by this user nor by
// the folder's owner. Someone else may have put it there to turn the save onto a file of ours. Qt resolves
// links itself and writes beside the target, so the kernel never sees the link: the rule is applied here.
bool passesForeignLink(const QString &path) {
    std::vector<std::string> pending; // the components still to walk, the next one last
    const auto push = [&pending](const std::string &p) {
        std::vector<std::string> parts;
        for (std::size_t i = 0; i <= p.size();) {
            const std::size_t slash = std::min(p.find('/', i), p.size());
            parts.push_back(p.substr(i, slash - i));
            i = slash + 1;
        }
        pending.insert(pending.end(), parts.rbegin(), parts.rend());
    };
    push(QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString());
    std::string resolved; // the folders walked so far, without links; empty for the root
    for (int links = 0; !pending.empty();) {
        const std::string part = pending.back();
        pending.pop_back();
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            resolved.erase(std::min(resolved.rfind('/'), resolved.size()));
            continue;
        }
        const std::string next = resolved + '/' + part;
        struct stat link;
        // A missing part ends the walk: nothing beyond it is a link.
        if (::lstat(next.c_str(), &link) != 0)
            return false;
        if (!S_ISLNK(link.st_mode)) {
            resolved = next;
            continue;
        }
        struct stat folder;
        if (::stat(resolved.empty() ? "/" : resolved.c_str(), &folder) != 0)
            return false;
        if ((folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH) && link.st_uid != ::geteuid() &&
            link.st_uid != folder.st_uid)
            return true;
        // A loop is left to the open, which refuses it.
        if (++links > 40)
            return false;
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(next.c_str(), target.data(), target.size());
        if (n <= 0)
            return false;
        target.resize(static_cast<std::size_t>(n));
        if (target.front() == '/')
            resolved.clear();
        push(target);
    }
    return false;
}

} // namespace

void saveFile(const QString &path, const QByteArray &bytes, DirectWrite direct) {
    // QFileInfo follows links: a link to a device is a device.
    if (passesForeignLink(path))
        cannotCreate(path, rt::SystemReason(EACCES));
    const QFileInfo target(path);
    if (target.isDir())
        cannotCreate(path, rt::SystemReason(EISDIR));
    if (target.exists() && !target.isFile())
        cannotCreate(path, rt::SystemReason(EACCES));
    QSaveFile file(path);
    // Qt's own fallback truncates the file before writing: a full disk would leave it cut short.
    file.setDirectWriteFallback(false);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int err = errno;
        // The folder takes no temporary file (as Qt's fallback decides): an existing file is written in
        // place.
        if (direct == DirectWrite::WhenNoTemporary && err == EACCES &&
            file.error() == QFileDevice::OpenError && target.isFile()) {
            writeInPlace(path, bytes);
            return;
        }
        cannotCreate(path, creationReason(err, file.error()));
    }
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const int err = errno;
        const QFileDevice::FileError qtError = file.error();
        file.cancelWriting();
        cannotCreate(path, creationReason(err, qtError));
    }
    errno = 0;
    if (!file.commit()) {
        const int err = errno;
        cannotCreate(path, creationReason(err, file.error()));
    }
}

} // namespace platform
