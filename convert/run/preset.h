#pragma once

#include "convert/filters/filterchain.h"
#include "convert/run/runoptions.h"
#include "convert/run/runsettings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// A preset: a named set of what a run is made of (the profile, the quality,
// the filters, the run options that shape the outputs, the name pattern),
// kept as a small INI file that a person can read and another user import.
// Its content follows the option tables: every run option of the command
// line that is an on/off or a choice, and every filter field, is carried.

struct Preset
{
    QString name;
    RunSettings settings; // what the preset sets of it; the rest stays default
    FilterOptions filters;
};

// The version this program writes; a file of a later one is read for what
// this one knows.
constexpr int kPresetVersion = 1;

// Whether a run option is part of a preset: what it holds shapes the outputs
// (not how many run at once, nor what the machine does after).
bool presetCarries(const RunOption &option);

// The preset's file text; the same preset always gives the same bytes.
QByteArray presetText(const Preset &preset);

// A preset file read: the preset, or why the file is none; `ignored` names
// each key, section or value that was left out (unknown, or not a value of
// its key), which the rest of the file does not suffer from.
struct PresetReading
{
    std::optional<Preset> preset;
    QString error;
    QStringList ignored;

    // One sentence for a person: what was ignored; empty when nothing was.
    QString ignoredMessage() const;
};
// `fallbackName`: the name when the file names none (its file's name).
PresetReading readPreset(const QByteArray &text, const QString &fallbackName = QString());

// Sets from the preset what it carries; the rest of `settings` (destination,
// the number of encoders at once…) stays.
void applyPreset(const Preset &preset, RunSettings &settings, FilterOptions &filters);

// `name` made fit to be a preset's file name: no "/", no control character,
// no leading dot or space, not over 100 characters. Empty when nothing is left.
QString safePresetName(const QString &name);
