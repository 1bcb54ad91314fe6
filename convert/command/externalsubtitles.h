#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A subtitle file beside an input, named after it: "clip.srt", "clip.en.srt".
struct ExternalSubtitle
{
    QString path;
    QString language; // ISO 639-2 from the name's middle part; empty when it names none
    QString codec;    // "subrip", "ass", "webvtt": what the encoder reads it as

    friend bool operator==(const ExternalSubtitle &a, const ExternalSubtitle &b)
    {
        return a.path == b.path && a.language == b.language && a.codec == b.codec;
    }
};

// The subtitle files among `namesInFolder` (the input's folder) that belong
// to `inputPath`, in name order.
QList<ExternalSubtitle> externalSubtitlesFor(const QString &inputPath,
                                             const QStringList &namesInFolder);

// The same, from the files in the input's folder.
QList<ExternalSubtitle> externalSubtitlesBeside(const QString &inputPath);
