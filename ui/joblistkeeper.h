#pragma once

#include "convert/jobs/savedjoblist.h"
#include "platform/filelock.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class BatchRun;
class JobListModel;
class JobListStore;
class QThread;
class RestoreBar;

// Keeps the window's job list in the state folder while the window lives, and
// at the start offers the list an unclean end left there. One window keeps
// it at a time: the first holds a lock beside the file, a second window
// lists as before but keeps nothing.
class JobListKeeper : public QObject
{
    Q_OBJECT
public:
    struct Parts
    {
        JobListModel &model;
        BatchRun &run;
        RestoreBar &bar;
        std::function<void(const QString &line)> log;
        QString programVersion;
        // What a run converts with, as the window shows it now; and the
        // window made to show a restored list's.
        std::function<RunChoiceTexts()> runChoices;
        std::function<void(const RunChoiceTexts &choices)> showRunChoices;
    };
    JobListKeeper(Parts parts, QObject *parent);
    // Waits for a clean-up still running; the file stays (the end was not
    // a clean close).
    ~JobListKeeper() override;
    Q_DISABLE_COPY_MOVE(JobListKeeper)

    // Keeps the list in `folder`/joblist.json from now on; a list left there
    // is offered on the bar first, and nothing is written until the user
    // chose what becomes of it.
    void start(const QString &folder);
    // Puts the offered list back behind the entries listed already, with
    // the choices its run was started with shown in the window; then the
    // destination folders its running entries wrote into are cleaned of
    // their dead partial outputs, off the UI thread.
    void restore();
    // Forgets the offered list; its dead run's leftovers are cleaned as
    // after a restore.
    void discard();
    // The window closes cleanly: the file goes, unless the offered list is
    // still undecided, which then is offered again at the next start.
    void closeCleanly();

    bool isKeeping() const;
    JobListStore *store() const { return m_store; }

signals:
    // The clean-up after a restore or a discard is done and its lines are in the log.
    void cleanedUp();

private:
    // Writes the list to `path` whenever what it holds changes.
    void keepIn(const QString &path);
    void listChanged();
    // Removes the dead run's leftovers of `list` off the UI thread.
    void cleanUp(const SavedJobList &list);

    Parts m_parts;
    Platform::FileLock m_lock;
    JobListStore *m_store = nullptr;
    std::optional<SavedJobList> m_offered;
    RunChoiceTexts m_runChoices; // the running entries' own, while a run is under way
    QPointer<QThread> m_cleaner;
};
