#include "platform/SaveFile.h"

#include "platform/Text.h"
#include "runtime/Error.h"
#include "runtime/Messages.h"
#include "runtime/TextFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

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

} // namespace

void saveFile(const QString &path, const QByteArray &bytes, DirectWrite direct) {
    // QFileInfo follows links: a link to a device is a device.
    const QFileInfo target(path);
    if (target.isDir())
        cannotCreate(path, rt::SystemReason(EISDIR));
    if (target.exists() && !target.isFile())
        cannotCreate(path, rt::SystemReason(EACCES));
    QSaveFile file(path);
    file.setDirectWriteFallback(direct == DirectWrite::WhenNoTemporary);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int err = errno;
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
