#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// How far an output is checked against its input before it counts as "OK".
// Quick reads only what the encoder already printed; Full also opens the
// output with ffprobe and decodes it whole.
enum class OutputCheck { Quick, Full, Off };

// "Quick", "Full", "Off": the menu's items and the settings' values.
QString outputCheckName(OutputCheck check);
// "quick", "full", "none": the values of ambrell-cli --check.
QString outputCheckCliName(OutputCheck check);
// Either form, in any letter case.
std::optional<OutputCheck> parseOutputCheck(QStringView text);
// Every check, in the menu's order.
QList<OutputCheck> allOutputChecks();
