#pragma once
// Running the command-line commands in tests: in this process through RunBatch, or as the built program.
#include "batch/Batch.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <sstream>
#include <string>
#include <vector>

namespace batchtest {

struct Outcome {
    int status = -2;
    std::string out;
    std::string err;
};

// RunBatch with the arguments after the program's name.
inline Outcome runBatch(const std::vector<std::string> &args) {
    std::vector<std::string> all{"kestrila"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (std::string &a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::ostringstream out, err;
    Outcome r;
    r.status = RunBatch(static_cast<int>(all.size()), argv.data(), out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// The built program as a whole process, with no display and a platform that would need one: the commands
// must not depend on either.
inline Outcome runProgram(const QStringList &args,
                          const QString &program = QString::fromUtf8(KESTRILA_BINARY),
                          const std::string *input = nullptr) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (input) {
        p.waitForStarted();
        p.write(input->data(), static_cast<qint64>(input->size()));
    }
    p.closeWriteChannel();
    Outcome r;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.status = p.exitCode();
    r.out = p.readAllStandardOutput().toStdString();
    r.err = p.readAllStandardError().toStdString();
    return r;
}

} // namespace batchtest
