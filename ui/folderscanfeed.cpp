#include "ui/folderscanfeed.h"

#include "ui/joblistcontrol.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

namespace {
// One slice of work on the UI thread stays well inside a frame.
constexpr qint64 kSliceNs = 4000000;
constexpr qsizetype kPortion = 128;
constexpr int kPauseMs = 3;
} // namespace

FolderScanFeed::FolderScanFeed(JobListControl &jobs, QLabel *label, QObject *parent)
    : QObject(parent), m_jobs(jobs), m_label(label), m_progressTimer(new QTimer(this)),
      m_hideTimer(new QTimer(this)), m_drainTimer(new QTimer(this))
{
    // A timer, not queued calls: at most one slice per turn of the event
    // loop, however often the scanner reports.
    m_drainTimer->setSingleShot(true);
    connect(m_drainTimer, &QTimer::timeout, this, &FolderScanFeed::drain);
    m_progressTimer->setInterval(150);
    m_hideTimer->setSingleShot(true);
    m_hideTimer->setInterval(4000);
    connect(m_progressTimer, &QTimer::timeout, this, &FolderScanFeed::showProgress);
    connect(m_hideTimer, &QTimer::timeout, m_label, &QLabel::hide);
    connect(&m_scanner, &FolderScanner::pathsReady, m_drainTimer, [this] {
        if (!m_drainTimer->isActive())
            m_drainTimer->start(0);
    });
    connect(&m_scanner, &FolderScanner::idle, this, &FolderScanFeed::onIdle);
}

void FolderScanFeed::add(const QStringList &paths)
{
    if (!m_progressTimer->isActive())
        m_added = m_taken = 0;
    m_scanner.enqueue(paths);
    m_hideTimer->stop();
    m_progressTimer->start();
    showProgress();
}

void FolderScanFeed::cancel()
{
    m_scanner.cancel();
}

void FolderScanFeed::drain()
{
    QElapsedTimer slice;
    slice.start();
    // The scan runs ahead of the list: make room for what it has found.
    m_jobs.reserve(m_jobs.count() + m_scanner.status().found - m_taken);
    QStringList portion;
    QString sourceFolder;
    do {
        portion = m_scanner.take(kPortion, &sourceFolder);
        m_taken += portion.size();
        m_added += m_jobs.addPaths(portion, sourceFolder);
    } while (!portion.isEmpty() && slice.nsecsElapsed() < kSliceNs);
    // More waiting: come back after the event loop has had its turn. The
    // list lays itself out again after every insertion, all entries at once;
    // the pause lets that happen on a turn of its own, not on top of ours.
    if (!portion.isEmpty())
        m_drainTimer->start(kPauseMs);
}

void FolderScanFeed::showProgress()
{
    const FolderScanner::Status status = m_scanner.status();
    const QString folder = m_label->fontMetrics().elidedText(
        QDir::toNativeSeparators(status.folder), Qt::ElideMiddle, 260);
    m_label->setText(tr("Scanning %1 \u2013 %2 video files found").arg(folder).arg(status.found));
    m_label->show();
}

void FolderScanFeed::onIdle()
{
    m_progressTimer->stop();
    m_label->setText(m_added == 0   ? tr("No new video files found")
                     : m_added == 1 ? tr("1 file added")
                                    : tr("%1 files added").arg(m_added));
    m_label->show();
    m_hideTimer->start();
    emit finished();
}
