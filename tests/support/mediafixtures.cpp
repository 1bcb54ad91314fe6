#include "mediafixtures.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace Fixtures {

QString ffmpeg()
{
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

QString ffprobe()
{
    return QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
}

static bool run(const QString &program, const QStringList &args, QByteArray *out = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(out ? QProcess::SeparateChannels : QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(120000))
        return false;
    if (out)
        *out = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool makeClip(const QString &path, double seconds, const QString &size)
{
    const QString d = QString::number(seconds);
    return run(ffmpeg(),
               {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                QStringLiteral("testsrc=size=160x120:rate=25:duration=") + d +
                    QStringLiteral(",scale=") + size.toLower().replace(u'x', u':'),
                QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                QStringLiteral("sine=frequency=440:duration=") + d, QStringLiteral("-c:v"),
                QStringLiteral("mpeg4"), QStringLiteral("-c:a"), QStringLiteral("aac"),
                QStringLiteral("-shortest"), QStringLiteral("file:") + path});
}

bool makeImage(const QString &path)
{
    return run(ffmpeg(), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                          QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                          QStringLiteral("color=c=red:size=32x24"), QStringLiteral("-frames:v"),
                          QStringLiteral("1"), QStringLiteral("file:") + path});
}

QStringList codecs(const QString &path)
{
    QByteArray out;
    if (!run(ffprobe(),
             {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
              QStringLiteral("stream=codec_name"), QStringLiteral("-of"), QStringLiteral("csv=p=0"),
              QStringLiteral("file:") + path},
             &out))
        return {};
    QStringList names;
    for (const QByteArray &line : out.split('\n'))
        if (!line.trimmed().isEmpty())
            names << QString::fromUtf8(line.trimmed());
    return names;
}

static QString probeValue(const QString &path, const QStringList &select)
{
    QByteArray out;
    if (!run(ffprobe(),
             QStringList{QStringLiteral("-v"), QStringLiteral("error")} + select +
                 QStringList{QStringLiteral("-of"), QStringLiteral("csv=p=0:s=x"),
                             QStringLiteral("file:") + path},
             &out))
        return {};
    return QString::fromUtf8(out.trimmed());
}

QString videoSize(const QString &path)
{
    return probeValue(path,
                      {QStringLiteral("-select_streams"), QStringLiteral("v:0"),
                       QStringLiteral("-show_entries"), QStringLiteral("stream=width,height")});
}

double duration(const QString &path)
{
    bool ok = false;
    const double seconds =
        probeValue(path, {QStringLiteral("-show_entries"), QStringLiteral("format=duration")})
            .toDouble(&ok);
    return ok ? seconds : -1;
}

bool probeOk(const QString &path)
{
    return !codecs(path).isEmpty();
}

QString sharedClip()
{
    static QTemporaryDir dir;
    static const QString clip = [] {
        const QString path = dir.filePath(QStringLiteral("clip.mp4"));
        return !ffmpeg().isEmpty() && makeClip(path) ? path : QString();
    }();
    return clip;
}

QString sleepingEncoder(const QString &path, const QString &pidFile)
{
    return writeScript(path, QStringLiteral("[ \"$1\" = -hide_banner ] && exit 0\n"
                                            "echo $$ > '%1'\nexec sleep 30")
                                 .arg(pidFile));
}

QString writeScript(const QString &path, const QString &body)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("#!/bin/sh\n" + body.toUtf8() + '\n');
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    return path;
}

} // namespace Fixtures
