#pragma once

#include "convert/filters/filterchain.h"
#include "convert/format/cliprange.h"
#include "convert/format/inputfacts.h"
#include "convert/run/runoptions.h"
#include "convert/run/runsettings.h"
#include "platform/processlauncher.h"

#include <QDialog>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

class InputProbe;
class PreviewRender;
class QHBoxLayout;
class QLabel;
class QSlider;
class TrackRuleBox;

// The preview: the selected entry's frame at a time chosen on a slider, made
// by the encoder through the filters and the profile's even-size step, with
// the output's size. It follows the filters as they change, a short pause
// after the last change; a render still running is ended by the next one.
// Errors are shown in the picture's place.
class PreviewDialog : public QDialog
{
    Q_OBJECT
public:
    // What the preview is made of, read afresh for every render.
    struct Sources
    {
        std::function<QString()> input; // the selected entry's path, or empty
        std::function<RunSettings()> settings;
        std::function<FilterOptions()> filters;
        std::function<QString()> encoderProgram;
        QString probeProgram;
        // The selected entry's range, shown under the slider; may be empty.
        std::function<ClipRange()> range = {};
        // The track rules as the Settings menu holds them, and a rule chosen
        // here for it to hold; both may be empty, and the choices are then
        // not shown.
        std::function<QString(RunOptionId)> trackRule = {};
        std::function<void(RunOptionId, const QString &)> chooseTrackRule = {};
    };

    PreviewDialog(Sources sources, Platform::ProcessLauncher &launcher, QWidget *parent);
    ~PreviewDialog() override;
    Q_DISABLE_COPY_MOVE(PreviewDialog)

    // Shows the selected entry, read afresh when it is another file.
    void showSelected();
    // Renders again after a short pause, unless another change comes first.
    void scheduleRender();
    // The time shown, in seconds.
    double time() const;
    void setTime(double seconds);
    // Shows the selected entry's range again, after it changed.
    void showRange();
    // Shows the track rules again, after they changed in the menu.
    void showTrackRules();

signals:
    // A render ended, with a picture or with an error shown.
    void renderEnded();
    // Set Start (I), Set End (O), Clear Range: for the selected entries, at
    // the slider's time.
    void rangeStartChosen(double seconds);
    void rangeEndChosen(double seconds);
    void rangeCleared();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setUpParts();
    void layOut();
    QHBoxLayout *rangeRow();
    QHBoxLayout *trackRow();
    void startProbe();
    void stopProbe();
    void onProbed(const InputFacts &facts);
    void renderNow();
    void onRendered(const QString &png, const QSize &size, const QString &error);
    void showMessage(const QString &text);
    void showPicture();
    void showTime();

    Sources m_sources;
    Platform::ProcessLauncher &m_launcher;
    InputProbe *m_probe = nullptr; // while the entry is read
    PreviewRender *m_render;
    QTemporaryDir m_folder; // private to this user; the pictures are removed once shown
    QTimer m_pause;
    QString m_input;
    bool m_timePlaced = false; // the slider was put on a first file
    InputFacts m_facts;
    quint64 m_renders = 0;
    QImage m_image;
    QLabel *m_fileLabel;
    QLabel *m_picture;
    QSlider *m_slider;
    QLabel *m_timeLabel;
    QLabel *m_sizeLabel;
    QLabel *m_stateLabel;
    QLabel *m_rangeLabel;
    TrackRuleBox *m_audioBox;
    TrackRuleBox *m_subtitleBox;
};
