#pragma once

#include <QStringList>

namespace Profiles {

// The 13 output profiles, in the order of the profile list.
const QStringList &names();
// Containers that can hold H.264 video; the others keep their own codec.
bool takesH264(const QString &profile);
// Sound only (WAV, MP3): no picture, so no video filters either.
bool isAudioOnly(const QString &profile);

} // namespace Profiles
