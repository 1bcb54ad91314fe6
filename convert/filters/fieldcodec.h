#pragma once

#include "convert/filters/filterfields.h"

#include <optional>

// How a field of each kind is started, stored and read from the command
// line: the one place that tells the kinds apart for each of these.

// Whether a field of this kind takes a part of its option's value; the
// others are set by the option's own form or by its name.
bool isPartOfFlagValue(FieldKind kind);

// A field's default as text: the number, the text or the rotation's name.
QString defaultText(const FilterField &field);

// The field's value in the settings store; nothing when none is stored.
std::optional<QString> storedText(const FilterField &field, const FilterOptions &options);
// Sets the field from its stored text; a text the panel could not have
// written (missing, of the wrong form, out of range) leaves it as it was.
void readStoredText(const FilterField &field, const QString &text, FilterOptions &options);

// Sets the field from its part of an option's value; false when the part
// is no value of the field.
bool readCommandLinePart(const FilterField &field, const QString &part, FilterOptions &options);

// A whole number within [min, max], as the command line writes it.
bool readWholeNumber(const QString &text, int min, int max, int &out);
