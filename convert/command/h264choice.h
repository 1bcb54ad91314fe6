#pragma once

#include "convert/format/profile.h"

#include <optional>

// The H.264 encoder a command names itself.
enum class H264Encoder {
    None,        // the container's own default (or no H.264 at all)
    LibOpenH264, // the "OpenH264" item, with the encoder installed
    LibX264,     // the "OpenH264" item without it: libx264 writes what it would
};

// The one place the choice is made: the "OpenH264" item on a container that
// takes H.264 names libopenh264 when the encoder lists it, else libx264.
// `haveLibopenh264` unknown counts as installed.
H264Encoder chooseH264Encoder(Profile profile, bool openH264, std::optional<bool> haveLibopenh264);
// Whether the choice hangs on the encoder's list, which is then worth asking.
bool h264ChoiceNeedsEncoderList(Profile profile, bool openH264);
