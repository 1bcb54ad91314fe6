#pragma once

// How hard the video encoder squeezes: its own rate control, chosen per
// encoder. ProfileDefault adds no switch, so the command stays as it was.
enum class Quality { ProfileDefault, High, Balanced, Small };
