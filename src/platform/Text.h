#pragma once
// Conversions between the core's UTF-8 text and the windows' QString.
#include <QFile>
#include <QString>
#include <string>

namespace platform {

inline QString qs(const std::string &utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline QString qs(const char *utf8) {
    return QString::fromUtf8(utf8);
}
inline std::string ss(const QString &text) {
    return text.toUtf8().toStdString();
}
// File names as the file system spells them.
inline std::string pathBytes(const QString &path) {
    return QFile::encodeName(path).toStdString();
}
inline QString pathText(const std::string &bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

} // namespace platform
