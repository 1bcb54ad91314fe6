#pragma once

#include <QObject>

class BatchRun;
class QAction;
class QMenu;

// Settings ▸ Encoder tells which encoders this ffmpeg has: when it lacks
// libopenh264, the OpenH264 item says so, names what is used instead and is
// disabled. The user's choice is kept, for an ffmpeg that has it later.
// Asked when the menu opens: the encoder may be replaced while the window is up.
class EncoderAvailability : public QObject
{
    Q_OBJECT
public:
    EncoderAvailability(QMenu *encoderMenu, QAction *openH264, const BatchRun &run);
    Q_DISABLE_COPY_MOVE(EncoderAvailability)

    // The item's text when this ffmpeg lacks libopenh264.
    static QString unavailableText();

private:
    void ask();
    void show(bool hasLibopenh264);

    QAction *m_openH264;
    const BatchRun &m_run;
    QString m_text; // the item's own text
    bool m_asking = false;
};
