#pragma once

#include <QString>
#include <QStringList>

namespace Fixtures {

// The real encoder and prober from the system; empty when not installed.
QString ffmpeg();
QString ffprobe();
// Writes a short clip with video and sound (1 s, 160x120) to `path`.
bool makeClip(const QString &path, double seconds = 1.0);
// Writes a small PNG picture to `path`.
bool makeImage(const QString &path);
// True when ffprobe opens the file and finds at least one stream.
bool probeOk(const QString &path);
// Stream codec names ffprobe reports, e.g. {"h264", "aac"}.
QStringList codecs(const QString &path);
// Writes an executable shell script standing in for the encoder.
QString writeScript(const QString &path, const QString &body);

} // namespace Fixtures
