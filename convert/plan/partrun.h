#pragma once

#include "convert/encoder/boundedlog.h"
#include "convert/plan/plan.h"
#include "platform/processlauncher.h"

#include <QObject>
#include <QPointer>
#include <QStringDecoder>

class EncoderFacts;

// One part of a chunked file on whatever host runs its task: the picture of
// one chunk, or the whole sound, encoded with the command a local run gives
// that part, read through, synced and put in the entry's parts folder under
// its own name. A part a dead run left unfinished goes first.
class PartRun : public QObject
{
    Q_OBJECT
public:
    PartRun(const Plan &plan, const PlanTask &task, const QString &partsFolder,
            QObject *parent = nullptr);
    ~PartRun() override;
    Q_DISABLE_COPY_MOVE(PartRun)

    void setPrograms(const QString &encoder, const QString &probe);
    // finished() follows, also when nothing could start.
    void start();
    void stop();
    const BoundedLog &log() const { return m_log; }

signals:
    // `part`: the finished part's name in the parts folder.
    void finished(bool ok, const QString &part);

private:
    void encode();
    void onEncoderEnded(bool started);
    void onChecked(bool started);
    void keep();
    void fail(const QString &why);

    const Plan &m_plan;
    const PlanTask m_task;
    const QString m_folder;
    const QString m_name; // the finished part's
    QString m_workPath;
    QString m_encoder;
    QString m_probe;
    InputFacts m_facts;
    EncoderFacts *m_encoderFacts;
    QPointer<Platform::LaunchedProcess> m_process;
    QByteArray m_answer; // the read-through's
    bool m_checking = false;
    bool m_stopping = false;
    BoundedLog m_log;
    QStringDecoder m_decoder{QStringDecoder::Utf8};
};

// The folder of an entry's finished parts, in the plan's folder, and a
// part's name there: "chunk-002.nut", "sound.nut".
QString planPartsFolder(const QString &planFolder, int entry);
QString partName(const PlanTask &task);
