/*
 * Encodes one task's part. start() makes the folder, clears stale work files, probes the input
 * and, when the H.264 choice needs it, asks which encoders are present. encode() then runs ffmpeg
 * into a ".work" file with a random name. onEncoderEnded() judges the exit and starts an ffprobe
 * read-through; onChecked() accepts or rejects it, and keep() syncs the file and renames it to the
 * part's name. Every failure goes through fail(), which deletes the work file and queues
 * finished(false). m_process always holds the process now running. stop() sets m_stopping, which
 * turns each later step into a failure.
 */
#include "convert/plan/partrun.h"

#include "convert/command/encodercommand.h"
#include "convert/command/h264choice.h"
#include "convert/encoder/encoderexit.h"
#include "convert/encoder/encoderfacts.h"
#include "convert/encoder/inputprobe.h"
#include "convert/run/chunkpart.h"
#include "convert/run/entryrequest.h"
#include "platform/files.h"
#include "platform/filesync.h"
#include "platform/programpaths.h"
#include "platform/systemlauncher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cstring>

QString planPartsFolder(const QString &planFolder, int entry)
{
    return planFolder + QStringLiteral("/parts/") + QString::number(entry);
}

QString partName(const PlanTask &task)
{
    if (task.kind == TaskKind::Sound)
        return QStringLiteral("sound.nut");
    // Padded to three digits: chunk 7 gives "chunk-007.nut"; numbers above 999 grow wider.
    return QStringLiteral("chunk-%1.nut").arg(task.chunk, 3, 10, QChar(u'0'));
}

PartRun::PartRun(const Plan &plan, const PlanTask &task, const QString &partsFolder,
                 QObject *parent)
    : QObject(parent), m_plan(plan), m_task(task), m_folder(partsFolder), m_name(partName(task)),
      m_encoder(QStringLiteral("ffmpeg")), m_probe(QStringLiteral("ffprobe")),
      m_encoderFacts(new EncoderFacts(Platform::systemLauncher(), this))
{
    // A found path replaces the bare name; otherwise the bare name stays.
    for (QString *program : {&m_encoder, &m_probe})
        if (const QString found = Platform::findProgram(*program); !found.isEmpty())
            *program = found;
}

PartRun::~PartRun()
{
    // The QPointer is null when the process is already gone. Disconnecting first keeps its
    // handlers from running during destruction.
    if (Platform::LaunchedProcess *process = m_process) {
        process->disconnect(this);
        process->killAndWait();
    }
    if (!m_workPath.isEmpty())
        QFile::remove(m_workPath);
}

void PartRun::setPrograms(const QString &encoder, const QString &probe)
{
    m_encoder = encoder;
    m_probe = probe;
}

void PartRun::start()
{
    if (const QString error = Platform::makeFolders(m_folder); !error.isEmpty()) {
        fail(m_folder + QStringLiteral(": ") + error);
        return;
    }
    // Only the claim's holder runs this part: any unfinished one is a dead run's.
    for (const QString &name :
         QDir(m_folder).entryList({m_name + QStringLiteral(".*.work")}, QDir::Files))
        QFile::remove(m_folder + u'/' + name);
    // The probe finishes before start() goes on.
    m_facts = probeInputNow(Platform::systemLauncher(), m_probe, m_plan.absolute(m_task.input));
    if (!m_facts.known) {
        fail(QCoreApplication::translate("BatchRun", "The input cannot be read."));
        return;
    }
    if (h264ChoiceNeedsEncoderList(m_plan.settings.profile, m_plan.settings.openH264)) {
        // encode() continues from the callback once the encoder list is known.
        m_encoderFacts->askLibopenh264(m_encoder, this, [this] { encode(); });
        return;
    }
    encode();
}

void PartRun::encode()
{
    // Catches a stop() that arrived while the encoder list was being asked for.
    if (m_stopping) {
        fail(QString());
        return;
    }
    EntryRequestSource source;
    source.input = m_plan.absolute(m_task.input);
    source.facts = m_facts;
    source.range = m_plan.range;
    source.filterOptions = m_plan.filters;
    // An unknown answer counts as no libopenh264.
    source.haveLibopenh264 = m_encoderFacts->hasLibopenh264().value_or(false);
    const EncodeRequest whole = entryRequest(source, m_plan.settings);
    if (!whole.filters.error.isEmpty()) {
        fail(whole.filters.error);
        return;
    }
    // Checked again against the input as it is now, since planning may have been long ago.
    if (!chunkableRequest(whole, m_plan.settings, m_plan.filters)) {
        fail(QCoreApplication::translate("BatchRun",
                                         "The input can no longer be encoded in chunks."));
        return;
    }
    ChunkRange chunk;
    chunk.index = m_task.chunk;
    chunk.start = m_task.start;
    chunk.end = m_task.end;
    chunk.seekFrom = m_task.seekFrom;
    chunk.seekLength = m_task.seekLength;
    // The random part gives each attempt its own file. start() removes any left by another run.
    m_workPath = m_folder + u'/' + m_name + u'.' +
                 QString::number(QRandomGenerator::system()->generate64(), 16) +
                 QStringLiteral(".work");
    const EncoderCommand command = buildEncoderCommand(
        m_encoder,
        chunkPartRequest(whole, m_task.kind == TaskKind::Sound ? nullptr : &chunk, m_workPath));
    m_log.reset(command.text());
    Platform::LaunchOptions options;
    options.mergeChannels = true;
    options.workingFolder = Platform::programFolder();
    auto *process =
        Platform::systemLauncher().launch(command.program, command.arguments, options, this);
    m_process = process;
    connect(process, &Platform::LaunchedProcess::outputReady, this,
            [this, process] { m_log.append(QString(m_decoder.decode(process->readOutput()))); });
    connect(process, &Platform::LaunchedProcess::finished, this, [this] { onEncoderEnded(true); });
    connect(process, &Platform::LaunchedProcess::failedToStart, this,
            [this] { onEncoderEnded(false); });
}

void PartRun::onEncoderEnded(bool started)
{
    Platform::LaunchedProcess *process = m_process;
    // Only the first of finished or failedToStart acts; m_process is cleared before anything else.
    if (!process)
        return;
    m_process = nullptr;
    if (started)
        m_log.append(QString(m_decoder.decode(process->readOutput())));
    const EncoderExit exit = EncoderExit::of(*process, started);
    const EncoderVerdict verdict =
        judgeEncoderExit(exit, m_decoder.decode(QByteArray()), m_log.output(), m_stopping);
    m_log.append(verdict.tail);
    process->disconnect(this);
    // deleteLater, since this runs inside the process's own signal.
    process->deleteLater();
    if (m_stopping || !verdict.cleanExit) {
        fail(QString());
        return;
    }
    // Read through before it is kept: a part the join cannot read costs the whole file.
    m_checking = true;
    Platform::LaunchOptions options;
    options.workingFolder = Platform::programFolder();
    auto *check =
        Platform::systemLauncher().launch(m_probe, partCheckArguments(m_workPath), options, this);
    m_process = check;
    connect(check, &Platform::LaunchedProcess::outputReady, this,
            [this, check] { m_answer += check->readOutput(); });
    connect(check, &Platform::LaunchedProcess::finished, this, [this] { onChecked(true); });
    connect(check, &Platform::LaunchedProcess::failedToStart, this, [this] { onChecked(false); });
}

void PartRun::onChecked(bool started)
{
    Platform::LaunchedProcess *process = m_process;
    if (!process)
        return;
    m_process = nullptr;
    if (started)
        m_answer += process->readOutput();
    // Counts as clean only when the check started, exited normally and returned 0.
    const bool clean = started &&
                       process->exitStatus() == Platform::LaunchedProcess::ExitStatus::Normal &&
                       process->exitCode() == 0;
    const QString errors = started ? QString::fromUtf8(process->readErrorOutput()) : QString();
    process->disconnect(this);
    process->deleteLater();
    if (m_stopping) {
        fail(QString());
        return;
    }
    if (!partCheckPassed(clean, m_answer)) {
        fail(QCoreApplication::translate("BatchRun", "The part cannot be read through: %1")
                 .arg(errors.trimmed()));
        return;
    }
    keep();
}

void PartRun::keep()
{
    // Synced, named finished, the folder synced: a crash leaves either no
    // part or the whole one.
    Platform::FileSync &sync = Platform::systemFileSync();
    const QString done = m_folder + u'/' + m_name;
    int error = sync.syncFile(m_workPath);
    // Each step runs only when the one before succeeded; the first errno is kept.
    if (error == 0)
        error = sync.rename(m_workPath, done);
    if (error == 0)
        error = sync.syncFolder(m_folder);
    if (error != 0) {
        fail(done + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error)));
        return;
    }
    // The work path no longer exists after the rename, so it is cleared before the destructor or
    // fail() can use it.
    m_workPath.clear();
    emit finished(true, m_name);
}

void PartRun::stop()
{
    m_stopping = true;
    m_encoderFacts->stop();
    // The running process's ended handler then sees m_stopping and fails.
    if (m_process)
        m_process->stop();
}

void PartRun::fail(const QString &why)
{
    if (!why.isEmpty())
        m_log.append(why.endsWith(u'\n') ? why : why + u'\n');
    if (!m_workPath.isEmpty())
        QFile::remove(std::exchange(m_workPath, QString()));
    // After the caller's start() has returned, as for a run that did start.
    QMetaObject::invokeMethod(
        this, [this] { emit finished(false, {}); }, Qt::QueuedConnection);
}
