#pragma once

#include <QString>
#include <QStringView>

// What a check found: an output that passed, or the one plain sentence that
// says why it did not.
struct CheckVerdict
{
    bool ok = true;
    QString sentence;
};

// How much shorter than its input an output may be and still count as
// whole: the larger of a fixed part (the last frame's or audio packet's
// length, which the encoder's clock does not count, and rounding) and a share
// of the input, the share at most a few seconds so that a long film cannot
// lose minutes. Chosen from the real-world sweep (bench/realworld_sweep.sh)
// so that every correct output passes and one cut at 90% does not.
constexpr double kShortfallSeconds = 0.25;
constexpr double kShortfallShare = 0.03;
constexpr double kShortfallMostSeconds = 2.0;

// True when `outputSeconds` covers `inputSeconds` within the tolerance; an
// input of unknown length (negative) is covered by anything.
bool coversInput(double outputSeconds, double inputSeconds);
// "The output lasts 10.0 s of the input's 20.0 s."
QString shortOutputSentence(double outputSeconds, double inputSeconds);

// The sentence for the first write or trailer error in the encoder's
// output (ffmpeg reports a full disk at the trailer and still exits 0), or
// empty when there is none.
QString writeErrorSentence(QStringView encoderOutput);

// The length of the video the encoder wrote, from its last frame count and
// its first output video stream's frame rate; -1 when either is missing.
// The reported time lags behind by the frames that B-frame reordering holds
// back (three at a 10 fps GIF-made MP4: 10%), the frame count does not.
double encodedVideoSeconds(QStringView encoderOutput);

// The check that costs no extra process, made once the encoder exited 0:
// its output holds no write error, and its output covers the input's
// duration (`inputDuration`, negative when unknown, as for a still image or a
// live stream): the last reported output time (`outputTime`) or the video's
// frames, whichever is longer.
CheckVerdict judgeQuickCheck(QStringView encoderOutput, double inputDuration, double outputTime);

// The kinds of stream the encoder found in its first input (cover pictures
// of sound files do not count as video).
struct InputStreams
{
    bool video = false;
    bool audio = false;
};
InputStreams inputStreamsOf(QStringView encoderOutput);
