/*
 * Formats and removes the percentage prefix that a running batch puts in the window caption, and
 * asks Yes/No questions that close themselves when the batch finishes. Both caption functions
 * share one separator, so any caption made by progressCaption is recognized and stripped.
 */
#include "ui/runquestion.h"

#include "convert/run/batchrun.h"

#include <QRegularExpression>

namespace {

const QString progressSeparator = QStringLiteral("% — ");

} // namespace

QString progressCaption(int percent, const QString &title)
{
    // For example, progressCaption(42, "Files") gives "42% — Files".
    return QString::number(percent) + progressSeparator + title;
}

QString captionWithoutProgress(const QString &caption)
{
    // Matches one to three digits at the start, followed by the separator taken literally. The
    // static pattern is built once.
    static const QRegularExpression progress(QStringLiteral("^\\d{1,3}") +
                                             QRegularExpression::escape(progressSeparator));
    const QRegularExpressionMatch match = progress.match(caption);
    // "42% — Files" gives "Files". A caption without the prefix comes back unchanged.
    return match.hasMatch() ? caption.mid(match.capturedLength()) : caption;
}

QMessageBox::StandardButton askWhileRunning(QWidget *parent, const QString &text,
                                            const BatchRun &run,
                                            QMessageBox::StandardButton whenEnded)
{
    // A null parent gives an empty caption.
    const QString caption = parent ? captionWithoutProgress(parent->window()->windowTitle())
                                   : QString();
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setDefaultButton(QMessageBox::No);
    // When the run finishes while the box is open, done ends exec with `whenEnded` as the answer.
    const auto connection = QObject::connect(&run, &BatchRun::runFinished, &box,
                                             [&box, whenEnded] { box.done(whenEnded); });
    const int answer = box.exec();
    // Disconnected as soon as exec returns, so a later runFinished cannot reach the box.
    QObject::disconnect(connection);
    return QMessageBox::StandardButton(answer);
}
