#pragma once

#include "convert/run/batchrun.h"
#include "core/identity.h"
#include "findpart.h"
#include "mediafixtures.h"
#include "online/helpers.h"
#include "online/settingsstore.h"
#include "platform/programpaths.h"
#include "ui/folderscanfeed.h"
#include "ui/joblistcontrol.h"
#include "ui/mainwindow.h"
#include "ui/optionspanel.h"
#include "ui/runmonitor.h"
#include "ui/updatewatch.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

// The identity the program would start with: this test program's own
// version block.
inline LoadedIdentity programIdentity()
{
    return loadIdentity(Platform::programFile());
}

// Double-clicks the job list's row as a user would (a row past the end: the
// empty space below the rows).
inline void doubleClickJob(MainWindow &window, int row)
{
    if (!window.isVisible()) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    auto *view = part<QAbstractItemView>(window, "jobView");
    const QModelIndex index = view->model()->index(row, 0);
    const QPoint at = index.isValid() ? view->visualRect(index).center()
                                      : QPoint(5, view->viewport()->height() - 5);
    // The view opens only what the first click of the two pressed.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

// The per-user store the program opens for its window.
inline std::shared_ptr<SettingsStore> programStore()
{
    return SettingsStore::forUser();
}

// Points the window's runs into `work` with a stand-in encoder that writes
// its pid and then sleeps until it is ended. Returns the pid file's path.
inline QString sleepIntoFolder(MainWindow &window, const QTemporaryDir &work)
{
    const QString pid = work.filePath(QStringLiteral("pid"));
    window.batchRun().setEncoderProgram(
        Fixtures::sleepingEncoder(work.filePath(QStringLiteral("enc")), pid));
    part<QLineEdit>(window, "destinationEdit")->setText(work.path());
    return pid;
}
