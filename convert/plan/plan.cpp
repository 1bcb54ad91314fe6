/*
 * Saves a plan into its folder and reads it back. writePlan checks that the destination and the
 * overlay lie below the root, then makes the folder with its state/ and logs/ subfolders. It
 * writes tasks.tsv before plan.json, each file replaced whole, and stores every path relative to
 * the root and the root relative to the folder. readPlan reverses this: it checks the format,
 * resolves the root, restores settings through the run option and filter field tables, then parses
 * tasks.tsv line by line against the count that plan.json recorded. The remaining functions only
 * derive the names of the state and log files from task numbers.
 */
#include "convert/plan/plan.h"

#include "convert/filters/fieldcodec.h"
#include "convert/filters/filterfields.h"
#include "convert/run/runoptions.h"
#include "platform/files.h"
#include "platform/wholefile.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

// A plan.json with any other format number is read as no plan at all.
constexpr int kFormat = 1;
// Far above any plan: 100,000 tasks of long names take some 30 MB.
constexpr qint64 kLargestTaskList = qint64(1) << 30;

QString planFile(const QString &folder)
{
    return folder + QStringLiteral("/plan.json");
}

QString tasksFile(const QString &folder)
{
    return folder + QStringLiteral("/tasks.tsv");
}

// Builds the "profile", "run" and "filters" parts of plan.json. It sets `error` when the overlay
// lies outside the root but still returns an object, with the overlay empty, so the caller must
// check `error` and not the object.
QJsonObject settingsObject(const Plan &plan, QString &error)
{
    QJsonObject run;
    for (const RunOption &option : runOptions()) {
        // A string is stored when both text accessors exist, a number when both numeric ones do,
        // and nothing when neither pair does; readSettings then leaves that setting as it was.
        if (option.getText && option.setText)
            run.insert(QLatin1String(option.key), option.getText(plan.settings));
        else if (option.get && option.set)
            run.insert(QLatin1String(option.key), option.get(plan.settings));
    }
    // What the option table does not hold: the name pattern, the target size
    // and the range.
    run.insert(QStringLiteral("namePattern"), plan.settings.namePattern);
    // JSON numbers are doubles, so a size comes back exactly up to 2^53 bytes.
    run.insert(QStringLiteral("targetBytes"), double(plan.settings.targetBytes));
    // An open end of the range is left out; readSettings sets only the ends it finds as numbers.
    if (plan.range.start)
        run.insert(QStringLiteral("rangeStart"), *plan.range.start);
    if (plan.range.end)
        run.insert(QStringLiteral("rangeEnd"), *plan.range.end);
    QJsonObject filters;
    // A copy, so the plan's own overlay path stays absolute.
    FilterOptions filterValues = plan.filters;
    if (filterValues.overlayEnabled) {
        const auto overlay = relativeToRoot(plan.root, filterValues.overlayImageFile);
        if (!overlay)
            error = QStringLiteral("the overlay is not below the root: ") +
                    filterValues.overlayImageFile;
        filterValues.overlayImageFile = overlay.value_or(QString());
    }
    // A field for which storedText gives nothing is left out, and on reading it keeps its default.
    for (const FilterField &field : filterFields())
        if (const auto text = storedText(field, filterValues))
            filters.insert(QLatin1String(field.key), *text);
    QJsonObject object;
    object.insert(QStringLiteral("profile"), plan.settings.profile.name());
    object.insert(QStringLiteral("run"), run);
    object.insert(QStringLiteral("filters"), filters);
    return object;
}

// plan.root must be set before this runs, since the overlay is made absolute against it. An
// unknown profile name keeps the plan's profile. Filters start from the defaults, so a missing
// field takes its default and not an earlier value.
void readSettings(const QJsonObject &object, Plan &plan)
{
    if (const auto profile = Profile::parse(object.value(QStringLiteral("profile")).toString()))
        plan.settings.profile = *profile;
    const QJsonObject run = object.value(QStringLiteral("run")).toObject();
    for (const RunOption &option : runOptions()) {
        const QJsonValue value = run.value(QLatin1String(option.key));
        if (option.setText && value.isString())
            option.setText(plan.settings, value.toString());
        else if (option.set && value.isDouble())
            option.set(plan.settings, value.toInt());
    }
    plan.settings.namePattern = run.value(QStringLiteral("namePattern")).toString();
    // A missing targetBytes reads as 0.
    plan.settings.targetBytes = qint64(run.value(QStringLiteral("targetBytes")).toDouble());
    if (const QJsonValue start = run.value(QStringLiteral("rangeStart")); start.isDouble())
        plan.range.start = start.toDouble();
    if (const QJsonValue end = run.value(QStringLiteral("rangeEnd")); end.isDouble())
        plan.range.end = end.toDouble();
    const QJsonObject filters = object.value(QStringLiteral("filters")).toObject();
    plan.filters = defaultFilterOptions();
    for (const FilterField &field : filterFields())
        if (filters.contains(QLatin1String(field.key)))
            readStoredText(field, filters.value(QLatin1String(field.key)).toString(), plan.filters);
    if (plan.filters.overlayEnabled)
        plan.filters.overlayImageFile = plan.absolute(plan.filters.overlayImageFile);
}

// Makes the folder, then state/, then logs/; the first failure stops the rest and names that
// folder.
QString writeFolders(const QString &folder)
{
    for (const QString &sub :
         QStringList{folder, folder + QStringLiteral("/state"), folder + QStringLiteral("/logs")})
        if (const QString error = Platform::makeFolders(sub); !error.isEmpty())
            return sub + QStringLiteral(": ") + error;
    return QString();
}

} // namespace

// Empty stays empty instead of becoming the root itself; anything else is joined and cleaned, so
// "a/../b" under "/r" gives "/r/b".
QString Plan::absolute(const QString &rootRelative) const
{
    if (rootRelative.isEmpty())
        return QString();
    return QDir::cleanPath(root + u'/' + rootRelative);
}

int Plan::entryCount() const
{
    // A file's chunk and sound tasks share its entry, so entries 0, 1, 1, 1 count 2.
    QSet<int> entries;
    for (const PlanTask &task : tasks)
        entries.insert(task.entry);
    return int(entries.size());
}

// Both paths are cleaned first. The prefix ends in '/', so "/data/ab" does not count as below
// "/data/a". A root of "/" already ends in '/', which makes "/x" come out as "x".
std::optional<QString> relativeToRoot(const QString &root, const QString &path)
{
    const QString cleanRoot = QDir::cleanPath(root);
    const QString cleanPath = QDir::cleanPath(path);
    if (cleanPath == cleanRoot)
        return QStringLiteral(".");
    const QString prefix = cleanRoot.endsWith(u'/') ? cleanRoot : cleanRoot + u'/';
    if (!cleanPath.startsWith(prefix))
        return std::nullopt;
    return cleanPath.mid(prefix.size());
}

// Every check comes before writeFolders, so a refused plan makes no folders.
QString writePlan(const QString &folder, const Plan &plan)
{
    if (Platform::entryExists(planFile(folder)))
        return folder + QStringLiteral(" holds a plan already");
    QString error;
    const auto destination = relativeToRoot(plan.root, plan.settings.destination);
    if (!destination)
        return QStringLiteral("the destination is not below the root: ") +
               plan.settings.destination;
    QJsonObject object = settingsObject(plan, error);
    if (!error.isEmpty())
        return error;
    if (error = writeFolders(folder); !error.isEmpty())
        return error;
    QByteArray lines;
    // A guess of 64 bytes a line; the buffer grows past it as needed.
    lines.reserve(plan.tasks.size() * 64);
    for (const PlanTask &task : plan.tasks)
        lines += taskLine(task) + '\n';
    object.insert(QStringLiteral("format"), kFormat);
    // For a folder of "/share/plans/p" and a root of "/share/media" this stores "../../media".
    object.insert(QStringLiteral("root"), QDir(folder).relativeFilePath(plan.root));
    object.insert(QStringLiteral("destination"), *destination);
    // The count lets readPlan tell a cut-short task list from the plan's own.
    object.insert(QStringLiteral("tasks"), plan.tasks.size());
    // The task list first: a plan.json is only ever there with its tasks.
    if (const int code = Platform::replaceWholeFile(tasksFile(folder), lines))
        return tasksFile(folder) + QStringLiteral(": ") + Platform::errorText(code);
    if (const int code =
            Platform::replaceWholeFile(planFile(folder), QJsonDocument(object).toJson()))
        return planFile(folder) + QStringLiteral(": ") + Platform::errorText(code);
    return QString();
}

// A plan.json is read only up to a limit of 1 << 20 bytes.
std::optional<Plan> readPlan(const QString &folder, QString &error, const QString &root)
{
    const Platform::WholeFile head = Platform::readWholeFile(planFile(folder), 1 << 20);
    // A failed read or broken JSON gives an empty object whose "format" reads 0, so both end in
    // the "no plan" branch below.
    const QJsonObject object = QJsonDocument::fromJson(head.bytes).object();
    if (head.outcome != Platform::WholeFile::Outcome::Read ||
        object.value(QStringLiteral("format")).toInt() != kFormat) {
        error = QStringLiteral("no plan in ") + folder;
        return std::nullopt;
    }
    Plan plan;
    // A stored "../../media" with a folder of "/share/plans/p" resolves to "/share/media"; a given
    // `root` replaces it outright.
    plan.root = root.isEmpty() ? QDir::cleanPath(QDir(folder).filePath(
                                     object.value(QStringLiteral("root")).toString()))
                               : QDir::cleanPath(root);
    readSettings(object, plan);
    plan.settings.destination =
        plan.absolute(object.value(QStringLiteral("destination")).toString());
    const Platform::WholeFile list = Platform::readWholeFile(tasksFile(folder), kLargestTaskList);
    if (list.outcome != Platform::WholeFile::Outcome::Read) {
        error = QStringLiteral("cannot read ") + tasksFile(folder);
        return std::nullopt;
    }
    // A missing "tasks" reads as 0, so only an empty list matches it.
    const qsizetype count = object.value(QStringLiteral("tasks")).toInteger();
    plan.tasks.reserve(count);
    // The last line ends in '\n', so the loop stops without an empty extra line; a list without a
    // final break still yields its last line. An empty line in between fails taskFromLine.
    for (qsizetype start = 0; start < list.bytes.size();) {
        qsizetype end = list.bytes.indexOf('\n', start);
        if (end < 0)
            end = list.bytes.size();
        const auto task = taskFromLine(QByteArrayView(list.bytes).sliced(start, end - start));
        if (!task) {
            error = QStringLiteral("%1: line %2 is not a task")
                        .arg(tasksFile(folder))
                        .arg(plan.tasks.size() + 1);
            return std::nullopt;
        }
        plan.tasks << *task;
        start = end + 1;
    }
    if (plan.tasks.size() != count) {
        error = tasksFile(folder) + QStringLiteral(" does not hold the plan's tasks");
        return std::nullopt;
    }
    return plan;
}

QString planStateFolder(const QString &folder)
{
    return folder + QStringLiteral("/state");
}

// A folder of "/p", task 12 and suffix "done" give "/p/state/12.done".
QString planStatePath(const QString &folder, int task, QLatin1StringView suffix)
{
    return planStateFolder(folder) + u'/' + QString::number(task) + u'.' + suffix;
}

QString planLogPath(const QString &folder, int task)
{
    return folder + QStringLiteral("/logs/") + QString::number(task) + QStringLiteral(".log");
}

// With 10 tasks, entry 3's join takes number 13. readPlanStatus, given the task count, skips
// numbers at or past it.
int joinStateNumber(const Plan &plan, int entry)
{
    return int(plan.tasks.size()) + entry;
}
