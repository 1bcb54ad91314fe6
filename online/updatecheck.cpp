/*
 * Runs one update check. It opens the machine id and the settings store, then reads how many
 * checks were made today. It posts the check form over HTTPS, or else over HTTP, validates the
 * reply, and records the latest version and whether it is an update. Each stage notes its failures
 * in the error report and the run goes on where it can; runUpdateCheck catches anything left.
 * UpdateCheck runs it on its own thread, and its stop flag, shared with the formPost that system()
 * builds, lets deletion end a post under way.
 */
#include "online/updatecheck.h"

#include "core/site.h"
#include "core/textutil.h"
#include "online/posthelper.h"
#include "platform/systeminfo.h"

#include <QRegularExpression>

#include <exception>
#include <typeinfo>

namespace {
const QString kSettings = QStringLiteral("Settings");
} // namespace

UpdateCheckEnvironment UpdateCheckEnvironment::system(const QString &title,
                                                      const QString &versionText)
{
    UpdateCheckEnvironment env;
    env.title = title;
    env.versionText = versionText;
    env.siteHost = Site::host();
    // The lambda copies the shared stop pointer. Raising stop on this environment, or on any copy
    // of it, therefore makes the helper end at once.
    env.formPost = [stop = env.stop](const QString &url, const QStringList &fields, int timeoutMs) {
        FormPostOptions options;
        options.stopped = [stop] { return stop->load(); };
        return postFormInHelper(url, fields, timeoutMs, options);
    };
    env.today = &Platform::todayShortDateText;
    env.machineGuid = &readMachineGuid;
    env.localeName = &checkLocaleName;
    env.osDescription = &Platform::osDescription;
    // The key named the file in earlier versions; the user's one file serves now.
    env.openStore = [](const QString &) {
        return std::shared_ptr<SettingsStore>(SettingsStore::forUser());
    };
    return env;
}

namespace {

// The checks made on the day they were last made.
struct StoredChecks
{
    QString day;
    int count = 0;
};

// The machine's id and the settings store; what cannot be had is noted and
// the check goes on without it.
QString openIdentity(UpdateCheckResults &r, const UpdateCheckEnvironment &env)
{
    CheckErrorReport &errors = r.errors;
    QString key;
    try {
        key = md5Hex(env.title);
    } catch (...) {
        errors.addNote(QStringLiteral("Error: MD5 generate problem!"));
    }
    QString guid;
    try {
        guid = env.machineGuid();
    } catch (...) {
        errors.addNote(QStringLiteral("Error: GUID generate problem!"));
    }
    try {
        r.store = env.openStore(key);
    } catch (...) {
        errors.addNote(QStringLiteral("Error: Registry open problem!"));
    }
    return guid;
}

StoredChecks readStoredChecks(UpdateCheckResults &r)
{
    StoredChecks stored;
    // Updates count as shown unless a readable ShowUpdate says otherwise, even when no store could
    // be opened.
    r.showUpdateSetting = 1;
    if (r.store) {
        stored.day = r.store->readString(kSettings, QStringLiteral("LastUpdateCheck"), QString());
        stored.count = r.store->readInteger(kSettings, QStringLiteral("LastUpdateCheckCount"), 0);
        r.showUpdateSetting = r.store->readInteger(kSettings, QStringLiteral("ShowUpdate"), 1);
    }
    return stored;
}

QStringList checkFields(const UpdateCheckEnvironment &env, const QString &guid,
                        CheckErrorReport &errors)
{
    QStringList fields = {QStringLiteral("cmd=check"), QStringLiteral("appname=") + env.title,
                          QStringLiteral("version=") + env.versionText,
                          QStringLiteral("os=") + env.osDescription()};
    try {
        fields << QStringLiteral("local=") + env.localeName();
    } catch (...) {
        errors.addNote(QStringLiteral("Error: LocaleName2 problem!"));
    }
    // A failed locale read leaves out only its own field; the guid still goes last, even when it
    // is empty.
    fields << QStringLiteral("guid=") + guid;
    return fields;
}

// The reply over HTTPS, else over HTTP; `overHttps` tells which one answered.
QString postCheck(const UpdateCheckEnvironment &env, const QStringList &fields,
                  CheckErrorReport &errors, bool &overHttps)
{
    const QString address = env.siteHost + QStringLiteral("/php/check2.php");
    QString reply;
    overHttps = false;
    try {
        reply = env.formPost(QStringLiteral("https://") + address, fields, kCheckTimeoutMs);
        overHttps = true;
    } catch (const std::exception &e) {
        errors.addNote(QStringLiteral("HTTPS Response:\r") + QString::fromUtf8(e.what()));
        try {
            reply = env.formPost(QStringLiteral("http://") + address, fields, kCheckTimeoutMs);
            // Success over HTTP clears the notes, the HTTPS failure among them, so the check
            // counts as passed.
            errors.clearNotes();
        } catch (const std::exception &e2) {
            errors.addNote(QStringLiteral("HTTP Response:\r") + QString::fromUtf8(e2.what()));
        }
    }
    return reply;
}

// The reply's lines; a reply that is no answer to the check is noted.
QStringList replyLines(const QString &reply, CheckErrorReport &errors)
{
    // A reply counts only when it does not start with ERROR and its fourth line is exactly
    // "<result>0</result>" or "<result>1</result>". The first line carries the version and the
    // second the download address.
    const QStringList lines = reply.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (reply.startsWith(QLatin1String("ERROR")))
        errors.addNote(QStringLiteral("INVALIDSERVERRESPONSE"));
    // After a failed post the reply is empty and the failure is already noted, so the reply is not
    // checked again.
    if (!errors.failed) {
        const QString result =
            lines.size() >= 4 ? tagValue(lines[3], QStringLiteral("result")) : QString();
        if (result != QLatin1String("0") && result != QLatin1String("1"))
            errors.addNote(QStringLiteral("INVALIDSERVERRESPONSE"));
    }
    return lines;
}

// Counts today's check, keeps the latest version and tells whether it is an update.
void takeReply(UpdateCheckResults &r, const UpdateCheckEnvironment &env, const QStringList &lines,
               const StoredChecks &stored, const QString &today)
{
    // On the same day a stored 3 becomes 4; on a new day the count starts again at 1.
    const int count = stored.day == today ? stored.count + 1 : 1;
    // A failed write to the store is ignored, and the reply is still taken.
    try {
        if (r.store) {
            r.store->writeString(kSettings, QStringLiteral("LastUpdateCheck"), today);
            r.store->writeInteger(kSettings, QStringLiteral("LastUpdateCheckCount"), count);
        }
    } catch (...) {
    }
    try {
        r.latestVersion = tagValue(lines.value(0), QStringLiteral("version"));
        if (r.store)
            r.store->writeString(kSettings, QStringLiteral("CurrentVersion"), r.latestVersion);
    } catch (...) {
    }
    r.downloadUrl = tagValue(lines.value(1), QStringLiteral("url"));
    if (r.latestVersion != env.versionText) {
        // Example: "2.10.3" becomes "2103", which is numeric; a version holding letters is never
        // offered.
        const bool numeric = strictInt(QString(r.latestVersion).remove(u'.')).has_value();
        // With a stored 4 today the count becomes 5 and the server is asked, but 5 < kDailyLimit
        // is false. The fifth check of a day therefore never flags an update.
        if (numeric && r.showUpdateSetting == 1 && (stored.day != today || count < kDailyLimit))
            r.updateAvailable = true;
    }
}

// Asks the server, unless updates are not to be shown or today's checks are used up.
void askServer(UpdateCheckResults &r, const UpdateCheckEnvironment &env, const QString &guid,
               const StoredChecks &stored)
{
    const QString today = env.today();
    // A stored count of 5 or more for today skips the post, and so does ShowUpdate 0.
    if (r.showUpdateSetting == 0 || (stored.day == today && stored.count >= kDailyLimit))
        return;
    const QStringList fields = checkFields(env, guid, r.errors);
    bool overHttps = false;
    const QString reply = postCheck(env, fields, r.errors, overHttps);
    const QStringList lines = replyLines(reply, r.errors);
    if (r.errors.failed)
        return;
    r.replyOverHttps = overHttps;
    takeReply(r, env, lines, stored, today);
}

} // namespace

void runUpdateCheck(UpdateCheckResults &r, const UpdateCheckEnvironment &env)
{
    r.finished = false;
    // Resetting finished and the notes first lets one results object be run again.
    r.errors.clearNotes();
    const QString guid = openIdentity(r, env);
    const StoredChecks stored = readStoredChecks(r);
    try {
        askServer(r, env, guid, stored);
    } catch (const std::exception &e) {
        // The exception's dynamic type name leads its text; anything not derived from
        // std::exception gets only a fixed note.
        r.errors.addNote(QString::fromLatin1(typeid(e).name()) + QStringLiteral(" Error:\r") +
                         QString::fromUtf8(e.what()));
    } catch (...) {
        r.errors.addNote(QStringLiteral("Exception Error:\r"));
    }
    r.finished = true;
}

void writeShowUpdate(const UpdateCheckResults &r, bool on)
{
    if (!r.store)
        return;
    r.store->writeInteger(kSettings, QStringLiteral("ShowUpdate"), on ? 1 : 0);
}

UpdateCheck::UpdateCheck(UpdateCheckEnvironment env, QObject *parent)
    : QObject(parent), m_env(std::move(env))
{
    // Delivered across threads, so the type must be known to the event queue.
    qRegisterMetaType<UpdateCheckResults>();
}

UpdateCheck::~UpdateCheck()
{
    // A thread made by start stays joinable until joined, even after its check has ended, so every
    // started check is joined here.
    if (!m_thread.joinable())
        return;
    // With the system environment, the helper under way is killed at its next 20 ms poll.
    m_env.stop->store(true);
    // Joined, not just waited for: the thread's own clean-up (the TLS
    // library's per-thread state) is done too when this returns.
    m_thread.join();
}

void UpdateCheck::start()
{
    // Because the finished thread is still joinable, a second call never runs a second check.
    if (m_thread.joinable())
        return;
    m_thread = std::thread([this] {
        UpdateCheckResults results;
        runUpdateCheck(results, m_env);
        // Emitted on the worker thread; receivers living in other threads get a queued copy, which
        // is why the type is registered.
        emit checked(results);
    });
}
