#include "platform/SaveFile.h"

#include "platform/Text.h"
#include "runtime/Error.h"
#include "runtime/Messages.h"
#include "runtime/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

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

} // namespace

void saveFile(const QString &path, const QByteArray &bytes, DirectWrite direct) {
    // QFileInfo follows links: a link to a device is a device.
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
