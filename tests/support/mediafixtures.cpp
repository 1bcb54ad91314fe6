#include "mediafixtures.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace Fixtures {

// Empty when ffmpeg is not on PATH; the makers pass it straight to run, and only sharedClip checks
// for it first.
QString ffmpeg()
{
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

QString ffprobe()
{
    return QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
}

// With out set, stdout is read separately so stderr text cannot mix into the parsed output;
// without it, both channels are merged and ignored. A run longer than 120000 ms (two minutes)
// returns false, and a crash fails the exit-status check.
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

// testsrc always draws at 160x120 and the scale filter then resizes it; "WxH" becomes scale's
// "w:h" through toLower and replacing x, e.g. "320X240" gives "320:240". Video and sine share one
// duration, and -shortest ends at the shorter stream. The "file:" prefix makes ffmpeg read the
// path as a plain file name.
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

// One red frame from the colour source; ffmpeg picks the output format from the path's extension.
bool makeImage(const QString &path)
{
    return run(ffmpeg(), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                          QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                          QStringLiteral("color=c=red:size=32x24"), QStringLiteral("-frames:v"),
                          QStringLiteral("1"), QStringLiteral("file:") + path});
}

// csv=p=0 prints one codec name per stream line with no section prefix; blank lines, the trailing
// one included, are skipped. A failed probe gives an empty list, which probeOk counts as
// unreadable.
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

// The caller's selection flags go between the verbosity flags and the output format, and s=x joins
// a line's fields with "x", so width and height come out as e.g. "160x120". Any probe failure
// gives an empty string.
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

// Both statics are set up once, on the first call; dir is declared first because the lambda uses
// it. A failed make, or a missing ffmpeg, is kept as an empty string and never retried.
QString sharedClip()
{
    static QTemporaryDir dir;
    static const QString clip = [] {
        const QString path = dir.filePath(QStringLiteral("clip.mp4"));
        return !ffmpeg().isEmpty() && makeClip(path) ? path : QString();
    }();
    return clip;
}

// Called with -hide_banner as its first argument, the script exits at once with success and prints
// nothing. Any other call writes the shell's pid to pidFile and then execs sleep, so that pid
// belongs to the sleeping process. The pid file path is wrapped in single quotes, so it must not
// contain one.
QString sleepingEncoder(const QString &path, const QString &pidFile)
{
    return writeScript(path, QStringLiteral("[ \"$1\" = -hide_banner ] && exit 0\n"
                                            "echo $$ > '%1'\nexec sleep 30")
                                 .arg(pidFile));
}

// Adds the shebang line and a trailing newline, then adds the execute bits to the permissions the
// file already has. Returns empty only when the file cannot be opened.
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

namespace {

// Writes the most significant byte first and keeps only the low `bytes` bytes: bigEndian(0x1234,
// 2) gives 0x12 0x34, and bigEndian(0x1234, 1) gives only 0x34.
QByteArray bigEndian(quint64 value, int bytes)
{
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i)
        out += char((value >> (8 * i)) & 0xff);
    return out;
}

// One segment: "PG", its time at 90 kHz (no decoding time), type, size.
QByteArray pgsSegment(quint32 pts, quint8 type, const QByteArray &payload)
{
    // The header is 13 bytes: the magic, a 4-byte pts, a zero 4-byte decoding time, a 1-byte type
    // and a 2-byte size. The size field holds 16 bits, so a payload must stay under 65536 bytes.
    return QByteArray("PG") + bigEndian(pts, 4) + bigEndian(0, 4) + bigEndian(type, 1) +
           bigEndian(quint64(payload.size()), 2) + payload;
}

// A display set: the box shown (its window, palette and object), or the
// screen cleared.
QByteArray pgsDisplaySet(double seconds, QSize canvas, QRect box, int number, bool show)
{
    // Seconds turn into 90 kHz ticks, e.g. 1.5 s becomes 135000.
    const auto pts = quint32(seconds * 90000);
    // show sets both the state byte and the object count, and only a shown set adds the entry that
    // places the box at its x and y.
    QByteArray composition = bigEndian(canvas.width(), 2) + bigEndian(canvas.height(), 2) +
                             bigEndian(0x10, 1) + bigEndian(number, 2) +
                             bigEndian(show ? 0x80 : 0x00, 1) + bigEndian(0, 2) +
                             bigEndian(show ? 1 : 0, 1);
    if (show)
        composition +=
            bigEndian(0, 2) + bigEndian(0, 2) + bigEndian(box.x(), 2) + bigEndian(box.y(), 2);
    // The segments follow a fixed order: composition, window, then palette and object only when
    // shown, and the end segment last.
    QByteArray set = pgsSegment(pts, 0x16, composition);
    set += pgsSegment(pts, 0x17,
                      bigEndian(1, 1) + bigEndian(0, 1) + bigEndian(box.x(), 2) +
                          bigEndian(box.y(), 2) + bigEndian(box.width(), 2) +
                          bigEndian(box.height(), 2));
    if (show) {
        // Colour 1: white, opaque (Y, Cr, Cb, alpha).
        set += pgsSegment(pts, 0x14, bigEndian(0, 2) + bigEndian(0x01EB8080FF, 5));
        // Each line one run of colour 1, then the line's end.
        const QByteArray line = bigEndian(0, 1) + bigEndian(0xC000 | box.width(), 2) +
                                bigEndian(1, 1) + bigEndian(0, 2);
        // Width and height, then one 6-byte line per row: a 10x4 box gives 4 + 4*6 = 28 bytes.
        const QByteArray data =
            bigEndian(box.width(), 2) + bigEndian(box.height(), 2) + line.repeated(box.height());
        // The 3-byte length counts the width and height bytes as well as the lines.
        set += pgsSegment(pts, 0x15,
                          bigEndian(0, 2) + bigEndian(0, 1) + bigEndian(0xC0, 1) +
                              bigEndian(quint64(data.size()), 3) + data);
    }
    // The closing segment has an empty payload, so its size field is zero.
    return set + pgsSegment(pts, 0x80, {});
}

} // namespace

// The two sets carry numbers 0 and 1. Failure means the file could not be opened or not every byte
// was written.
bool writePictureSubtitle(const QString &path, QSize canvas, QRect box, double start, double end)
{
    QFile file(path);
    const QByteArray stream =
        pgsDisplaySet(start, canvas, box, 0, true) + pgsDisplaySet(end, canvas, box, 1, false);
    return file.open(QIODevice::WriteOnly) && file.write(stream) == stream.size();
}

} // namespace Fixtures
