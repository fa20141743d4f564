#pragma once
// Writing a whole file safely: through a temporary file renamed over the target, so a failed write never
// leaves a half-written file nor destroys the file it was replacing.
#include <QByteArray>
#include <QString>

namespace platform {

enum class DirectWrite {
    Never,          // the folder must take a temporary file
    WhenNoTemporary // a writable file in a folder that takes no temporary file is written in place
};

// Writes `bytes` as the file `path`. Only a missing file or a regular one (after following links) is
// replaced; a folder, a device, a FIFO or a socket is refused, and so is a link that someone else left in a
// sticky folder open to everyone (which the system would not follow either). Throws the run time's creation
// error "ファイル "%s" を作成できません。%s" with the full path and the reason, in Japanese.
void saveFile(const QString &path, const QByteArray &bytes, DirectWrite direct);

} // namespace platform
