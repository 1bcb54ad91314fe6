#include "ui/folderscanfeed.h"

#include "ui/joblistcontrol.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

namespace {
// One slice of work on the UI thread stays well inside a frame.
constexpr qint64 kSliceMs = 6;
constexpr qsizetype kPortion = 256;
} // namespace

FolderScanFeed::FolderScanFeed(JobListControl &jobs, QLabel *label, QObject *parent)
    : QObject(parent), m_jobs(jobs), m_label(label), m_progressTimer(new QTimer(this)),
      m_hideTimer(new QTimer(this))
{
    m_progressTimer->setInterval(150);
    m_hideTimer->setSingleShot(true);
    m_hideTimer->setInterval(4000);
    connect(m_progressTimer, &QTimer::timeout, this, &FolderScanFeed::showProgress);
    connect(m_hideTimer, &QTimer::timeout, m_label, &QLabel::hide);
    connect(&m_scanner, &FolderScanner::pathsReady, this, &FolderScanFeed::drain);
    connect(&m_scanner, &FolderScanner::idle, this, &FolderScanFeed::onIdle);
}

void FolderScanFeed::add(const QStringList &paths)
{
    if (!m_progressTimer->isActive())
        m_added = 0;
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
    m_drainQueued = false;
    QElapsedTimer slice;
    slice.start();
    QStringList portion;
    do {
        portion = m_scanner.take(kPortion);
        m_added += m_jobs.addPaths(portion);
    } while (!portion.isEmpty() && slice.elapsed() < kSliceMs);
    // More waiting: come back after the event loop has had its turn.
    if (!portion.isEmpty() && !m_drainQueued) {
        m_drainQueued = true;
        QMetaObject::invokeMethod(this, &FolderScanFeed::drain, Qt::QueuedConnection);
    }
}

void FolderScanFeed::showProgress()
{
    const FolderScanner::Status status = m_scanner.status();
    const QString folder = m_label->fontMetrics().elidedText(
        QDir::toNativeSeparators(status.folder), Qt::ElideMiddle, 260);
    m_label->setText(
        QStringLiteral("Scanning %1 \u2013 %2 video files found").arg(folder).arg(status.found));
    m_label->show();
}

void FolderScanFeed::onIdle()
{
    m_progressTimer->stop();
    m_label->setText(m_added == 0   ? QStringLiteral("No new video files found")
                     : m_added == 1 ? QStringLiteral("1 file added")
                                    : QStringLiteral("%1 files added").arg(m_added));
    m_label->show();
    m_hideTimer->start();
    emit finished();
}
