#pragma once

#include <QString>

// The help's pieces. cliUsage() and cliUsageShort() themselves are declared
// in cliarguments.h, beside the parser.

// Breaks the text at blanks into lines that fit the help's description column.
QString wrappedForHelp(const QString &text);

// An option's lines in the help: its name and value, and beside them, or
// below them when they are too long, the description whose lines are
// broken as they are to be shown.
QString usageBlock(const QString &head, const QString &description);
