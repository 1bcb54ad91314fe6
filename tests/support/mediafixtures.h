#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace Fixtures {

// The real encoder and prober from the system; empty when not installed.
QString ffmpeg();
QString ffprobe();
// Writes a short clip with video and sound (1 s, 160x120) to `path`.
bool makeClip(const QString &path, double seconds = 1.0,
              const QString &size = QStringLiteral("160x120"));
// "WxH" of the first video stream, or empty.
QString videoSize(const QString &path);
// The container's duration in seconds, or -1.
double duration(const QString &path);
// Writes a small PNG picture to `path`.
bool makeImage(const QString &path);
// True when ffprobe opens the file and finds at least one stream.
bool probeOk(const QString &path);
// Stream codec names ffprobe reports, e.g. {"h264", "aac"}.
QStringList codecs(const QString &path);
// A clip made once per test program (empty when that failed).
QString sharedClip();
// A fake encoder that answers the capability query with nothing, writes its
// pid to `pidFile` and then sleeps (for Stop and quitting).
QString sleepingEncoder(const QString &path, const QString &pidFile);
// Writes a picture subtitle stream (PGS, as on Blu-ray discs, ".sup") to
// `path`: one white box `box` on a `canvas`-sized picture, shown from `start`
// to `end` seconds. The encoder makes picture subtitles only from pictures,
// so the bytes are written here.
bool writePictureSubtitle(const QString &path, QSize canvas, QRect box, double start, double end);
// Writes an executable shell script standing in for the encoder.
QString writeScript(const QString &path, const QString &body);

} // namespace Fixtures

// For a test program's initTestCase: without ffmpeg every test is skipped,
// otherwise `clip` is the shared clip.
#define FIXTURES_NEED_SHARED_CLIP(clip)                                                            \
    do {                                                                                           \
        if (Fixtures::ffmpeg().isEmpty())                                                          \
            QSKIP("ffmpeg is not installed");                                                      \
        clip = Fixtures::sharedClip();                                                             \
        QVERIFY(!clip.isEmpty());                                                                  \
    } while (false)
