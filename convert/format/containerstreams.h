#pragma once

#include "convert/format/profile.h"

#include <QString>
#include <QStringList>

// What each profile's container holds besides its picture: how many sound
// tracks, which subtitles in which form, attachments, and the phone's tags.
struct ContainerStreams
{
    enum class Tracks { None, One, Many };
    Tracks audioTracks = Tracks::Many;
    // The codec text subtitles become: "mov_text", "webvtt"; "copy" keeps
    // them as they are where the container takes every text form; empty: none.
    QString textSubtitles;
    // The text forms `textSubtitles == "copy"` keeps; others become `textFallback`.
    QStringList keptTextForms;
    QString textFallback;
    // The picture subtitles the container takes as they are.
    QStringList pictureSubtitles;
    bool attachments = false;
    // MP4/MOV: tags other than the few the format names (make, model,
    // location) are written only when asked.
    bool metadataTags = false;
    // Chapters, kept where the container has them.
    bool chapters = false;
    // MOV stores languages as the old Macintosh codes, which name German
    // "ger", not "deu": a language written otherwise is lost.
    bool bibliographicLanguages = false;
};

const ContainerStreams &containerStreams(Profile profile);
