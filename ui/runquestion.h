#pragma once

#include <QMessageBox>
#include <QString>

class BatchRun;
class QWidget;

// The window's caption while a run shows its share done in it, and back.
QString progressCaption(int percent, const QString &title);
QString captionWithoutProgress(const QString &caption);

// Asks a Yes/No question about the running batch, captioned with the
// window's title without its percentage (a box does not follow it). When the
// run ends before the user answers, the question no longer applies: the box
// closes by itself and `whenEnded` is the answer.
QMessageBox::StandardButton askWhileRunning(QWidget *parent, const QString &text,
                                            const BatchRun &run,
                                            QMessageBox::StandardButton whenEnded);
