/*
 * Picks the H.264 encoder a command names, and tells whether that pick depends on the encoders
 * ffmpeg lists.
 */
#include "convert/command/h264choice.h"

H264Encoder chooseH264Encoder(Profile profile, bool openH264, std::optional<bool> haveLibopenh264)
{
    if (!openH264 || !profile.takesH264())
        return H264Encoder::None;
    return haveLibopenh264.value_or(true) ? H264Encoder::LibOpenH264 : H264Encoder::LibX264;
}

bool h264ChoiceNeedsEncoderList(Profile profile, bool openH264)
{
    // Both answers are tried: if they match, the list changes nothing.
    return chooseH264Encoder(profile, openH264, true) !=
           chooseH264Encoder(profile, openH264, false);
}
