#pragma once

#include "convert/intake/folderscanner.h"

#include <QObject>

class JobListControl;
class QLabel;
class QTimer;

// Feeds the job list from folder scans running off the UI thread: found
// paths go in as slices of a few milliseconds each, so the window stays
// responsive, and the status bar label tells how far the scan has come.
class FolderScanFeed : public QObject
{
    Q_OBJECT
public:
    FolderScanFeed(JobListControl &jobs, QLabel *label, QObject *parent);
    Q_DISABLE_COPY_MOVE(FolderScanFeed)

    // Dropped or chosen paths: folders scanned, other paths taken by type.
    void add(const QStringList &paths);
    // Stops every scan; what was listed stays.
    void cancel();
    bool isScanning() const { return m_scanner.isBusy(); }

signals:
    // Every scan is done and its entries are in the list.
    void finished();

private:
    void drain();
    void showProgress();
    void onIdle();

    JobListControl &m_jobs;
    QLabel *m_label;
    FolderScanner m_scanner;
    QTimer *m_progressTimer;
    QTimer *m_hideTimer;
    QTimer *m_drainTimer;
    qsizetype m_added = 0; // new entries in this busy spell
    qsizetype m_taken = 0; // paths taken from the scanner in it
};
