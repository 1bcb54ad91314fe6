#pragma once

#include "convert/checks/outputcheck.h"
#include "convert/chunks/chunkplan.h"
#include "convert/format/profile.h"
#include "convert/format/quality.h"
#include "convert/format/trackrules.h"
#include "convert/output/existingoutput.h"

#include <QString>

#include <chrono>

// How long an encoder may say nothing at all before it counts as hung: the
// real one reports twice a second.
constexpr std::chrono::milliseconds kEncoderSilenceLimit = std::chrono::minutes(5);

// The most encoders a run starts at once: a bound for a mistyped setting or
// argument, far above any machine's processors.
constexpr int kMostJobs = 256;

// The settings a run reads afresh for every file.
struct RunSettings
{
    QString destination;
    Profile profile;
    bool openH264 = true;
    bool showErrors = true;
    // Encoders running at once, 1 to kMostJobs; 1 converts one file after the other.
    int jobs = 1;
    // The absolute folder a relative destination is taken from.
    QString relativeBase = {};
    // How an output is checked against its input before it counts as "OK".
    OutputCheck check = OutputCheck::Quick;
    // An entry added from a folder keeps its place below that folder.
    bool keepTree = false;
    ExistingOutput existing = ExistingOutput::Number;
    // Streams that are already what the profile makes are copied, not encoded.
    bool copyStreams = false;
    Quality quality = Quality::ProfileDefault;
    // Makes each output's name ("{name}-{height}p"); empty: the input's name.
    QString namePattern = {};
    // With Quality::TargetSize: the most bytes an output may take.
    qint64 targetBytes = 0;
    // A long input's picture is encoded in chunks on several slots:
    // kChunksOff, kChunksAuto or a count.
    int chunks = kChunksOff;
    // Which sound tracks and subtitles the outputs keep.
    AudioRule audioRule = {};
    SubtitleRule subtitleRule = {};
};
