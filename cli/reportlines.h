#pragma once

#include <QString>

#include <cstdio>

// Writes `text` as UTF-8, flushed at once unless `flush` is false: report
// lines are read as they come. A failed write to standard output is kept for
// withReportChecked().
void printText(FILE *stream, const QString &text, bool flush = true);
// `code`, or 1 with a message on standard error when any of the report failed
// to reach standard output.
int withReportChecked(int code);

// "ambrell-cli: " and the text on standard error; the caller escapes what
// came from outside.
void printMessage(const QString &text);
// The message and the synopsis on standard error; the exit code for a usage error.
int usageError(const QString &message);

// One file's line of the report: its word, input and output, tab-separated.
// Names may hold tabs or line breaks; one file stays one line.
QString reportLine(const QString &word, const QString &input, const QString &output);
// The line for a file a stopped run never started.
QString skippedLine(const QString &input);
// The reason a file failed and the encoder's line about it, on one line.
QString fileErrorLine(const QString &input, const QString &error);
