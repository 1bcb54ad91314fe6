#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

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
