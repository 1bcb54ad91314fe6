#pragma once

#include "mediafixtures.h"

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// What ambrell-cli (the AMBRELL_CLI the test program is built with) printed
// and how it ended.
struct CliResult
{
    int code = -1; // -1 when it crashed or did not end
    QString out;
    QString err;
};

inline CliResult runCli(const QStringList &args,
                        const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(AMBRELL_CLI), args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// PATH with a fake "ffmpeg" first.
inline QProcessEnvironment withFakeEncoder(const QTemporaryDir &dir, const QString &body)
{
    QDir().mkpath(dir.filePath(QStringLiteral("bin")));
    Fixtures::writeScript(dir.filePath(QStringLiteral("bin/ffmpeg")),
                          QStringLiteral("[ \"$1\" = -hide_banner ] && exit 0\n") + body);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"),
               dir.filePath(QStringLiteral("bin")) + u':' + env.value(QStringLiteral("PATH")));
    return env;
}
