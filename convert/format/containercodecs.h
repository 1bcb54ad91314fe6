#pragma once

#include <QString>
#include <QStringView>

// The codecs the encoder writes into a container when the command names
// none, in the encoder's codec names ("h264", "aac"), as ffprobe reports
// them too. Empty where the container takes no such stream (GIF's sound).
struct ContainerCodecs
{
    QString video;
    QString audio;
    bool known = false; // the encoder answered

    friend bool operator==(const ContainerCodecs &a, const ContainerCodecs &b)
    {
        return a.video == b.video && a.audio == b.audio && a.known == b.known;
    }
};

// Reads the answer of "ffmpeg -h muxer=NAME" ("Default video codec: h264.");
// an answer without "Muxer " at its start is no answer (an unknown muxer).
ContainerCodecs parseMuxerHelp(QStringView help);
