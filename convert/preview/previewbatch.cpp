/*
 * Makes a PNG preview of each input of a job, one file at a time. next() takes the next input,
 * checks its filters and starts InputProbe. onProbed() refuses a time past the range or the file;
 * otherwise it calls render(), which holds the PNG's name, builds and shows the encoder command,
 * and starts PreviewRender. Every file ends in finishFile(), which reports it and queues next().
 * m_input is empty between files, and late callbacks check it.
 */
#include "convert/preview/previewbatch.h"

#include "convert/checks/inputcheck.h"
#include "convert/encoder/inputprobe.h"
#include "convert/output/entryoutput.h"
#include "convert/output/outputnaming.h"
#include "convert/preview/previewrender.h"
#include "convert/preview/previewrequest.h"
#include "platform/programpaths.h"
#include "platform/systemlauncher.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <utility>

namespace {
QString programOrName(const QString &name)
{
    const QString found = Platform::findProgram(name);
    return found.isEmpty() ? name : found;
}
} // namespace

// The default profile's output name loses as many characters as that profile's extension has and
// gains "png". The picture therefore sits where that output would, under the same base name.
QString previewPathFor(const QString &destination, const QString &inputPath)
{
    const Profile any;
    return outputPathFor(destination, inputPath, any).chopped(any.extension().size()) +
           QStringLiteral("png");
}

PreviewBatch::PreviewBatch(QObject *parent) : PreviewBatch(Platform::systemLauncher(), parent) {}

PreviewBatch::PreviewBatch(Platform::ProcessLauncher &launcher, QObject *parent)
    : QObject(parent), m_launcher(launcher), m_encoder(programOrName(QStringLiteral("ffmpeg"))),
      m_probe(programOrName(QStringLiteral("ffprobe"))),
      m_inputProbe(new InputProbe(launcher, this)), m_render(new PreviewRender(launcher, this))
{
    connect(m_inputProbe, &InputProbe::done, this, &PreviewBatch::onProbed);
    // Any render end without an error counts as Ok; a stopped render does not report at all.
    connect(m_render, &PreviewRender::finished, this,
            [this](const QString &, const QSize &, const QString &error) {
                finishFile(error.isEmpty() ? JobState::Ok : JobState::Error, error);
            });
}

PreviewBatch::~PreviewBatch()
{
    // The probe, a child, ends its ffprobe as it goes.
    m_render->stop();
}

bool PreviewBatch::start(const Job &job)
{
    // A second start() while running is refused; a dry run makes no destination.
    if (m_running)
        return false;
    if (!job.dryRun) {
        if (const QString error = makeDestination(job.settings.destination); !error.isEmpty()) {
            emit cannotStart(error);
            return false;
        }
    }
    m_job = job;
    m_next = 0;
    m_stopped = false;
    m_running = true;
    QTimer::singleShot(0, this, &PreviewBatch::next);
    return true;
}

void PreviewBatch::stop()
{
    if (!m_running || m_stopped)
        return;
    m_stopped = true;
    // With no file in progress, the queued next() sees m_stopped and ends the batch. Otherwise the
    // stopped render reports nothing, so a queued finishFile() reports the file as Stopped.
    if (m_input.isEmpty())
        return; // next() ends the batch
    m_inputProbe->stop();
    m_render->stop();
    QTimer::singleShot(0, this, [this] { finishFile(JobState::Stopped, {}); });
}

void PreviewBatch::next()
{
    // finished() carries whether the batch was stopped, and it also follows the last input.
    if (m_stopped || m_next >= m_job.inputs.size()) {
        m_running = false;
        emit finished(m_stopped);
        return;
    }
    m_input = m_job.inputs.at(m_next++);
    m_output.clear();
    // A dry run neither probes nor checks filters; its command is built from empty facts.
    if (m_job.dryRun) {
        render({});
        return;
    }
    const FilterChain chain = buildFilterChain(m_job.filters, &Platform::fileExists);
    if (const QString refused = refusedInputError(m_input, chain.extraInput); !refused.isEmpty()) {
        finishFile(JobState::Error, refused);
        return;
    }
    m_inputProbe->start(m_probe, m_input);
}

void PreviewBatch::onProbed(const InputFacts &facts)
{
    // A probe result that arrives after a stop, or with no file in progress, is dropped.
    if (m_input.isEmpty() || m_stopped)
        return;
    // The time counts from the range's start; past the range's end is
    // nothing the output would hold.
    const double length =
        m_job.range.isSet() && facts.known ? m_job.range.length(facts.duration) : -1;
    // This is checked only when the range is set and the duration is known. Example: with a range
    // 10 s long, at 12 is refused; at 8 goes on, and previewRefusal() then checks the range start
    // plus 8 against the whole file.
    if (length >= 0 && m_job.at >= length) {
        finishFile(JobState::Error,
                   QCoreApplication::translate("Preview", "The range lasts only %1.")
                       .arg(previewTimeText(length)));
        return;
    }
    if (const QString refused = previewRefusal(m_job.settings, facts, inputTime());
        !refused.isEmpty()) {
        finishFile(JobState::Error, refused);
        return;
    }
    render(facts);
}

void PreviewBatch::render(const InputFacts &facts)
{
    // A dry run only picks a free name and holds nothing.
    const QString wanted = previewPathFor(m_job.settings.destination, m_input);
    if (m_job.dryRun) {
        m_output = uniqueFileName(wanted);
    } else {
        // Held from the start, so no other program's file is written over.
        QString error;
        const std::optional<OutputReservation> held = reserveOutputName(wanted, error);
        if (!held) {
            finishFile(JobState::Error, error);
            return;
        }
        m_output = held->path;
    }
    const EncodeRequest request =
        previewRequest(m_input, m_output, m_job.settings, m_job.filters, facts, inputTime());
    const EncoderCommand encoderCommand = buildEncoderCommand(m_encoder, request);
    emit commandLine(encoderCommand.text());
    if (m_job.dryRun) {
        finishFile(JobState::Ok, {});
        return;
    }
    m_render->start(encoderCommand, m_output);
}

void PreviewBatch::finishFile(JobState state, const QString &error)
{
    // Only the first end of a file is reported; a second call finds m_input empty.
    if (m_input.isEmpty())
        return;
    const QString input = std::exchange(m_input, {});
    QString output = std::exchange(m_output, {});
    // A file that did not end Ok loses the name held for it.
    if (state != JobState::Ok && !m_job.dryRun && !output.isEmpty()) {
        QFile::remove(output); // the name held for it, empty
        output.clear();
    }
    emit fileFinished(state, input, output, error);
    QTimer::singleShot(0, this, &PreviewBatch::next);
}
