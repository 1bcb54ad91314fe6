#pragma once

#include "convert/filters/filterchain.h"
#include "convert/format/inputfacts.h"
#include "convert/output/namepattern.h"
#include "convert/run/runsettings.h"
#include "platform/processlauncher.h"

#include <QSize>

#include <functional>

// The output's name when the run names outputs by a pattern.

// Whether the run's pattern names outputs otherwise than as always.
bool usesNamePattern(const RunSettings &settings);

// The picture the filters make of the input's (`facts`, when read): the
// size a resize, a crop or a pad fixes, turned by a quarter rotation.
QSize outputPictureSize(const FilterOptions &filters, const InputFacts &facts);

// What the pattern's placeholders stand for with this input. The date is the
// creation date the facts tell, else the file's modification date.
NameFields nameFieldsFor(const QString &input, const RunSettings &settings,
                         const FilterOptions &filters, const InputFacts &facts);

// The output's file name by the run's pattern.
QString patternFileName(const QString &input, const RunSettings &settings,
                        const FilterOptions &filters, const InputFacts &facts);

// The name the run would give the output of `input` (the folder left out);
// `facts` is asked only when the pattern needs what the input holds.
QString previewFileName(const QString &input, const RunSettings &settings,
                        const FilterOptions &filters, const std::function<InputFacts()> &facts);
// The input's facts, read with ffprobe through `launcher` at once.
InputFacts probeForName(const QString &input, Platform::ProcessLauncher &launcher);
