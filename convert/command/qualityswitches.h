#pragma once

#include "convert/format/profile.h"
#include "convert/format/quality.h"

#include <QList>
#include <QSize>
#include <QStringList>

#include <optional>

struct FilterOptions;
struct InputFacts;

// Whether a level changes anything for the profile: not for sound only, and
// not for GIF, whose encoder has no rate control to set.
bool profileTakesQuality(Profile profile);

// The encoders a command of this program ends up with, named as
// `ffmpeg -encoders` lists them: the ones it names itself, or else the
// container's default in this ffmpeg (`ffmpeg -h muxer=NAME`).
QString videoEncoderFor(Profile profile, bool openH264, bool haveLibopenh264);
QString audioEncoderFor(Profile profile);

// Each encoder's own rate control for a level, and an audio bit rate to go
// with it; nothing for ProfileDefault. `picture` is the output's size, for
// the encoders that take a bit rate rather than a quality; empty when
// unknown, and such an encoder then keeps its own default.
QStringList qualityArguments(Quality quality, const QString &videoEncoder,
                             const QString &audioEncoder, QSize picture);

// The output picture's size as far as the options and the input tell it:
// Resize's size when on, else the input's shown size; empty when unknown.
QSize qualityPictureSize(const FilterOptions &options, const InputFacts &input);

// Whether the level needs the input's picture size that only ffprobe tells:
// a bit rate from the size, for libopenh264, when Resize does not give it.
// `haveLibopenh264` unknown counts as installed.
bool qualityNeedsInputSize(Quality quality, Profile profile, bool openH264,
                           std::optional<bool> haveLibopenh264, const FilterOptions &options);
