#include "ui/encoderavailability.h"

#include "convert/run/batchrun.h"
#include "convert/encoder/encoderprobe.h"

#include <QAction>
#include <QMenu>

EncoderAvailability::EncoderAvailability(QMenu *encoderMenu, QAction *openH264,
                                         const BatchRun &run)
    : QObject(encoderMenu), m_openH264(openH264), m_run(run), m_text(openH264->text())
{
    connect(encoderMenu, &QMenu::aboutToShow, this, &EncoderAvailability::ask);
}

QString EncoderAvailability::unavailableText()
{
    return tr("OpenH264 (not in this ffmpeg: libx264 is used)");
}

void EncoderAvailability::ask()
{
    const QString program = m_run.encoderProgram();
    if (const auto known = EncoderProbe::cachedHasLibopenh264(program)) {
        show(*known);
        return;
    }
    if (m_asking)
        return;
    m_asking = true;
    auto *probe = new EncoderProbe(this);
    connect(probe, &EncoderProbe::done, this, [this, probe](bool has) {
        m_asking = false;
        probe->deleteLater();
        show(has);
    });
    probe->start(program);
}

void EncoderAvailability::show(bool hasLibopenh264)
{
    // Stays enabled without libopenh264: the run falls back to libx264, and a
    // user who chose Mpeg4 must be able to come back to the default.
    m_openH264->setText(hasLibopenh264 ? m_text : unavailableText());
}
