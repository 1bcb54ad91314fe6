#include "cli/reportlines.h"

#include "convert/jobs/jobstate.h"

#include "cli/cliarguments.h"
#include "core/filenametext.h"
#include "platform/files.h"

#include <QCoreApplication>

#include <cerrno>

namespace {

// The first error writing the report (standard output), as an errno.
int reportError = 0;

} // namespace

void printText(FILE *stream, const QString &text, bool flush)
{
    const QByteArray bytes = text.toUtf8();
    errno = 0;
    const bool written =
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size()) &&
        (!flush || std::fflush(stream) == 0);
    if (!written && stream == stdout && reportError == 0)
        reportError = errno != 0 ? errno : EIO;
}

// A report that did not reach its reader is a failure, as in coreutils: the
// last buffered bytes are flushed and any error of the whole report counts.
int withReportChecked(int code)
{
    if (std::fflush(stdout) != 0 && reportError == 0)
        reportError = errno != 0 ? errno : EIO;
    if (reportError == 0 && std::ferror(stdout))
        reportError = EIO;
    if (reportError == 0)
        return code;
    printMessage(QCoreApplication::translate("Cli", "write error: %1")
                     .arg(Platform::errorText(reportError)));
    return 1;
}

void printMessage(const QString &text)
{
    printText(stderr, QStringLiteral("ambrell-cli: ") + text + u'\n');
}

int usageError(const QString &message)
{
    printText(stderr,
              QStringLiteral("ambrell-cli: ") + escapeControls(message) + u'\n' + cliUsageShort());
    return 2;
}

QString reportLine(const QString &word, const QString &input, const QString &output)
{
    return word + u'\t' + escapeControls(input) + u'\t' + escapeControls(output) + u'\n';
}

QString skippedLine(const QString &input)
{
    return reportLine(jobStateWord(JobState::Skipped), input, QString());
}

QString fileErrorLine(const QString &input, const QString &error)
{
    return QStringLiteral("ambrell-cli: ") + escapeControls(input) + QStringLiteral(": ") +
           escapeControls(QString(error).replace(u'\n', QStringLiteral(": "))) + u'\n';
}
