/*
 * Turns the saved job list into JSON text and back, and holds the small rules for which states are
 * saved and restored. encodeJobList writes the text by hand: a header with format and program, an
 * optional "run" object of choice texts, a "folders" array of distinct source folders, and a
 * "jobs" array whose entries name their folder by its index in that array. decodeJobList reads the
 * text through QJsonDocument and refuses the whole file, with a translated reason, at the first
 * entry that breaks a rule. savedStateOf and restoredState map a live state to the saved one and
 * back, so an entry cut off while running is converted again.
 */
#include "convert/jobs/savedjoblist.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>

namespace {

// Keys of the JSON object; encodeJobList writes the same words as literals, so a change here must
// be made there too.
const QString kFormat = QStringLiteral("format");
const QString kProgram = QStringLiteral("program");
const QString kFolders = QStringLiteral("folders");
const QString kJobs = QStringLiteral("jobs");
const QString kPath = QStringLiteral("path");
const QString kStatus = QStringLiteral("status");
const QString kFolder = QStringLiteral("folder");
const QString kDestination = QStringLiteral("destination");
const QString kStart = QStringLiteral("start");
const QString kEnd = QStringLiteral("end");

// Seconds as the encoder takes them, to the microsecond.
QByteArray secondsField(const char *key, double seconds)
{
    // The 'g' form with 15 significant digits keeps a time such as 3725.123456 exact;
    // secondsField("start", 12.5) gives ,"start":12.5, led by a comma because it always follows
    // another field.
    return ",\"" + QByteArray(key) + "\":" + QByteArray::number(seconds, 'g', 15);
}

// An optional time; false when it is there but is no time.
bool readSeconds(const QJsonObject &entry, const QString &key, std::optional<double> &into)
{
    // A missing key leaves `into` unset and counts as fine; a value that is not a number, or is
    // below zero, makes the entry damaged.
    const QJsonValue value = entry.value(key);
    if (value.isUndefined())
        return true;
    if (!value.isDouble() || value.toDouble() < 0)
        return false;
    into = value.toDouble();
    return true;
}
// Key of the optional object that maps each run choice's name to its text.
const QString kRun = QStringLiteral("run");

// JSON text for `text`. A lone surrogate (a byte of a file name that is not
// UTF-8, see decodeFileName) is written as its \\u escape, so the name comes
// back as it was.
void appendJsonString(QByteArray &out, QStringView text)
{
    out += '"';
    // Plain characters are copied in runs, one toUtf8 call each: `plain` marks the first character
    // not yet copied, and flush writes text from there up to `end`.
    qsizetype plain = 0;
    const auto flush = [&](qsizetype end) {
        if (end > plain)
            out += text.mid(plain, end - plain).toUtf8();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // A well-formed surrogate pair is one character beyond the BMP, so it stays in the plain
        // run and goes out as its four UTF-8 bytes.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1].unicode())) {
            ++i;
            continue;
        }
        // Printable characters other than quote and backslash stay in the run; control characters
        // below 0x20 and lone surrogates break it and are escaped.
        if (c >= 0x20 && c != u'"' && c != u'\\' && !QChar::isSurrogate(c))
            continue;
        flush(i);
        plain = i + 1;
        if (c == u'"' || c == u'\\') {
            out += '\\';
            out += char(c);
        } else {
            out += "\\u" + QByteArray::number(uint(c), 16).rightJustified(4, '0');
        }
    }
    // Writes what follows the last escape, or the whole text when nothing needed one.
    flush(text.size());
    out += '"';
}

// A refused file: no list, only the reason for the log.
DecodedJobList rejected(const QString &problem)
{
    return {std::nullopt, problem};
}

} // namespace

QByteArray encodeJobList(const SavedJobList &list)
{
    // Written by hand: QJsonDocument took three quarters of a second for
    // 100,000 entries, this a small part of that. Source folders are few
    // and shared by many entries: each is written once and named by its number.
    QHash<QString, int> folderNumbers;
    // Folders are gathered in their own buffer while the entries are written, because the output
    // puts them ahead of the jobs that number into them.
    QByteArray folders;
    QString lastFolder;
    QByteArray lastFolderField;
    QByteArray jobs;
    // About 96 bytes an entry are reserved up front, so most lists are written with little
    // regrowing of the buffer.
    jobs.reserve(qsizetype(list.jobs.size()) * 96);
    for (const SavedJob &job : list.jobs) {
        // The first entry has no leading comma.
        jobs += jobs.isEmpty() ? "{\"path\":" : ",{\"path\":";
        appendJsonString(jobs, job.path);
        jobs += ",\"status\":\"";
        // decodeJobList refuses the file when this word does not map back through
        // jobStateFromSavedName.
        jobs += savedJobStateName(job.state).latin1();
        jobs += '"';
        if (!job.sourceFolder.isEmpty()) {
            // Neighbours mostly share theirs: the last one spares a lookup.
            if (job.sourceFolder != lastFolder) {
                auto it = folderNumbers.constFind(job.sourceFolder);
                if (it == folderNumbers.constEnd()) {
                    // A new folder gets the next number, which is also its index in the folders
                    // array: the first folder met is 0, the second 1.
                    it = folderNumbers.insert(job.sourceFolder, int(folderNumbers.size()));
                    if (!folders.isEmpty())
                        folders += ',';
                    appendJsonString(folders, job.sourceFolder);
                }
                lastFolder = job.sourceFolder;
                // The field is kept ready-made, so a stretch of entries in the same folder appends
                // it without a hash lookup or number formatting.
                lastFolderField = ",\"folder\":" + QByteArray::number(*it);
            }
            jobs += lastFolderField;
        }
        if (job.range.start)
            jobs += secondsField("start", *job.range.start);
        if (job.range.end)
            jobs += secondsField("end", *job.range.end);
        // Only entries cut off while running keep their destination, and runningDestinations reads
        // just those back.
        if (job.state == JobState::Running && !job.destinationFolder.isEmpty()) {
            jobs += ",\"destination\":";
            appendJsonString(jobs, job.destinationFolder);
        }
        jobs += '}';
    }
    QByteArray out = "{\"format\":" + QByteArray::number(kJobListFormat) + ",\"program\":";
    appendJsonString(out, list.programVersion);
    if (!list.runChoices.empty()) {
        out += ",\"run\":{";
        for (const auto &[name, text] : list.runChoices) {
            // The first pair follows the opening brace directly; each later one needs a comma.
            if (out.back() != '{')
                out += ',';
            appendJsonString(out, name);
            out += ':';
            appendJsonString(out, text);
        }
        out += '}';
    }
    out += ",\"folders\":[" + folders + "],\"jobs\":[";
    out += jobs;
    out += "]}\n";
    return out;
}

DecodedJobList decodeJobList(const QByteArray &bytes)
{
    // The size check comes before parsing, so an oversized file never reaches the parser;
    // kMostJobListBytes >> 20 gives the limit in MiB, 64 for the present value.
    if (bytes.size() > kMostJobListBytes)
        return rejected(QCoreApplication::translate("SavedJobList", "it is larger than %1 MiB")
                            .arg(kMostJobListBytes >> 20));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return rejected(QCoreApplication::translate("SavedJobList", "it is damaged"));
    const QJsonObject root = document.object();
    const QJsonValue format = root.value(kFormat);
    if (!format.isDouble())
        return rejected(QCoreApplication::translate("SavedJobList", "it is damaged"));
    // toInteger(-1) gives -1 for a fraction such as 1.5, which is then refused as another format;
    // the program word shows as "?" when it is missing.
    if (format.toInteger(-1) != kJobListFormat) {
        return rejected(
            QCoreApplication::translate(
                "SavedJobList", "it was written in another format (%1, not %2) by Ambrell %3")
                .arg(format.toInteger(-1))
                .arg(kJobListFormat)
                .arg(root.value(kProgram).toString(QStringLiteral("?"))));
    }
    // A missing or non-array folders key gives an empty array, and then any entry that names a
    // folder is refused.
    const QJsonArray folders = root.value(kFolders).toArray();
    const QJsonValue jobsValue = root.value(kJobs);
    if (!jobsValue.isArray())
        return rejected(QCoreApplication::translate("SavedJobList", "it is damaged"));
    const QJsonArray jobs = jobsValue.toArray();
    SavedJobList list;
    list.programVersion = root.value(kProgram).toString();
    // Optional: lists written before runs kept their choices have none.
    const QJsonObject run = root.value(kRun).toObject();
    // Choice values that are not strings are dropped one by one instead of failing the file.
    for (auto it = run.constBegin(); it != run.constEnd(); ++it)
        if (it.value().isString())
            list.runChoices.emplace_back(it.key(), it.value().toString());
    list.jobs.reserve(size_t(jobs.size()));
    for (const QJsonValue &value : jobs) {
        // A job value that is not an object becomes an empty object and so fails the path check
        // below.
        const QJsonObject entry = value.toObject();
        SavedJob job;
        job.path = entry.value(kPath).toString();
        const QString status = entry.value(kStatus).toString();
        const std::optional<JobState> state = jobStateFromSavedName(status);
        // Each entry needs a non-empty path and a known status; one bad entry refuses the whole
        // list.
        if (job.path.isEmpty() || !state)
            return rejected(QCoreApplication::translate("SavedJobList", "it is damaged"));
        job.state = *state;
        if (const QJsonValue folder = entry.value(kFolder); !folder.isUndefined()) {
            // A folder value that is not an integer reads as -1 and fails like an out-of-range
            // number: with two folders only 0 and 1 pass.
            const qint64 number = folder.toInteger(-1);
            if (number < 0 || number >= folders.size() || !folders.at(number).isString())
                return rejected(QCoreApplication::translate("SavedJobList", "it is damaged"));
            job.sourceFolder = folders.at(number).toString();
        }
        // The destination is read only for Running, the one state encodeJobList writes it for.
        if (job.state == JobState::Running)
            job.destinationFolder = entry.value(kDestination).toString();
        if (!readSeconds(entry, kStart, job.range.start) || !readSeconds(entry, kEnd, job.range.end))
            return rejected(QCoreApplication::translate("SavedJobList", "it is damaged"));
        list.jobs.push_back(std::move(job));
    }
    return {std::move(list), {}};
}

// A running entry is saved as Running whatever its live state; otherwise Running and Checking
// become Waiting, and Ok, Error and the other finished states stay.
JobState savedStateOf(JobState state, bool running)
{
    if (running)
        return JobState::Running;
    // An entry no run writes any more waits for its turn.
    return state == JobState::Running || state == JobState::Checking ? JobState::Waiting : state;
}

JobState restoredState(JobState saved)
{
    // What was running is converted again.
    return saved == JobState::Running ? JobState::Waiting : saved;
}

qsizetype unconvertedCount(const SavedJobList &list)
{
    // Counts by hasOutput, so every state but Ok and Exists counts, Skipped included.
    return std::count_if(list.jobs.begin(), list.jobs.end(),
                         [](const SavedJob &job) { return !hasOutput(job.state); });
}

std::vector<QString> runningDestinations(const SavedJobList &list)
{
    std::vector<QString> folders;
    // Duplicates are found by a linear scan of the result; folders keep the order in which they
    // first appear.
    for (const SavedJob &job : list.jobs) {
        if (job.state == JobState::Running && !job.destinationFolder.isEmpty() &&
            std::find(folders.begin(), folders.end(), job.destinationFolder) == folders.end())
            folders.push_back(job.destinationFolder);
    }
    return folders;
}
