/*
 * A window beside the main one that shows a single frame of the selected file as the current
 * filters would make it. showSelected() takes the file from the sources. A new file is read by an
 * InputProbe first, and onProbed() sets the slider's range and renders. Slider moves, track rule
 * choices and further calls restart a 300 ms single-shot timer, so bursts of changes make one
 * render. renderNow() builds a one-picture encoder request that PreviewRender runs, and
 * onRendered() loads the PNG and shows it. Hiding stops everything and forgets the file. The
 * slider counts milliseconds.
 */
#include "ui/previewdialog.h"

#include "convert/checks/inputcheck.h"
#include "convert/encoder/inputprobe.h"
#include "convert/filters/filterfields.h"
#include "convert/preview/previewrender.h"
#include "convert/preview/previewrequest.h"
#include "platform/programpaths.h"
#include "ui/trackrulebox.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// How long the filters must stay still before the picture is made again:
// typing a number renders once, not once per digit.
constexpr int kPauseMs = 300;

// Where the slider starts on a file: a little way in, past the black of a
// typical first frame.
constexpr double kStartShare = 0.1;

// The text after the last '/': "a/b/c.mp4" gives "c.mp4". With no '/', -1 + 1 = 0 and the whole
// path is returned.
QString fileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

} // namespace

PreviewDialog::PreviewDialog(Sources sources, Platform::ProcessLauncher &launcher, QWidget *parent)
    : QDialog(parent), m_sources(std::move(sources)), m_launcher(launcher),
      m_render(new PreviewRender(launcher, this)), m_fileLabel(new QLabel(this)),
      m_picture(new QLabel(this)), m_slider(new QSlider(Qt::Horizontal, this)),
      m_timeLabel(new QLabel(this)), m_sizeLabel(new QLabel(this)), m_stateLabel(new QLabel(this)),
      m_rangeLabel(new QLabel(this)), m_audioBox(new TrackRuleBox(RunOptionId::Audio, this)),
      m_subtitleBox(new TrackRuleBox(RunOptionId::Subtitles, this))
{
    setObjectName(QStringLiteral("previewDialog"));
    setWindowTitle(tr("Preview"));
    // Beside the main window, whose filters it follows.
    setModal(false);

    setUpParts();
    layOut();

    // Single-shot, and restarted on each change, so only the last change of a burst renders.
    m_pause.setSingleShot(true);
    m_pause.setInterval(kPauseMs);
    connect(&m_pause, &QTimer::timeout, this, &PreviewDialog::renderNow);
    // The time label follows the slider at once; the picture waits for the pause.
    connect(m_slider, &QSlider::valueChanged, this, [this] {
        showTime();
        scheduleRender();
    });
    connect(m_render, &PreviewRender::finished, this, &PreviewDialog::onRendered);
    showTime();
    showRange();
    showTrackRules();
}

// Names for the tests and screen readers, and how each part shows itself.
void PreviewDialog::setUpParts()
{
    m_fileLabel->setObjectName(QStringLiteral("previewFileLabel"));
    m_fileLabel->setTextFormat(Qt::PlainText);
    m_picture->setObjectName(QStringLiteral("previewPicture"));
    m_picture->setAccessibleName(tr("Preview picture"));
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setWordWrap(true);
    m_picture->setTextFormat(Qt::PlainText);
    m_picture->setMinimumSize(320, 180);
    // Ignored, so the pixmap's size does not hold the dialog at that size; showPicture() scales
    // the pixmap to the room there is instead.
    m_picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_picture->setStyleSheet(QStringLiteral("QLabel { background: palette(dark); "
                                            "color: palette(bright-text); padding: 8px; }"));
    m_slider->setObjectName(QStringLiteral("previewTimeSlider"));
    m_slider->setAccessibleName(tr("Time"));
    // In milliseconds: an arrow key moves 0.1 s and Page Up/Down moves 1 s.
    m_slider->setSingleStep(100);
    m_slider->setPageStep(1000);
    m_timeLabel->setObjectName(QStringLiteral("previewTimeLabel"));
    m_sizeLabel->setObjectName(QStringLiteral("previewSizeLabel"));
    m_stateLabel->setObjectName(QStringLiteral("previewStateLabel"));
    m_stateLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_rangeLabel->setObjectName(QStringLiteral("previewRangeLabel"));
}

// Set Start, Set End and Clear Range, with their keys.
QHBoxLayout *PreviewDialog::rangeRow()
{
    auto *row = new QHBoxLayout;
    const auto addButton = [this, row](const QString &text, const char *name,
                                       const QKeySequence &key, const QString &tip) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(QLatin1String(name));
        // The mnemonic is dropped for screen readers: "Set &Start" becomes "Set Start".
        button->setAccessibleName(button->text().remove(u'&'));
        // Not auto-default, so Enter in the dialog does not press a range button.
        button->setAutoDefault(false);
        if (!key.isEmpty()) {
            button->setShortcut(key);
            // For example, "… (I)", with the key spelled as the platform shows it.
            button->setToolTip(tip + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) +
                               u')');
        } else {
            button->setToolTip(tip);
        }
        row->addWidget(button);
        return button;
    };
    connect(addButton(tr("Set &Start"), "setStartButton", QKeySequence(Qt::Key_I),
                      tr("The selected files' range starts at this time")),
            &QPushButton::clicked, this, [this] { emit rangeStartChosen(time()); });
    connect(addButton(tr("Set &End"), "setEndButton", QKeySequence(Qt::Key_O),
                      tr("The selected files' range ends at this time")),
            &QPushButton::clicked, this, [this] { emit rangeEndChosen(time()); });
    connect(addButton(tr("&Whole File"), "clearRangeButton", {},
                      tr("The selected files are converted whole")),
            &QPushButton::clicked, this, &PreviewDialog::rangeCleared);
    row->addWidget(m_rangeLabel, 1);
    return row;
}

void PreviewDialog::showRange()
{
    // With no range source, an unset ClipRange is used, which shows as the whole file.
    const ClipRange range = m_sources.range ? m_sources.range() : ClipRange{};
    m_rangeLabel->setText(range.isSet() ? tr("Range: %1").arg(clipRangeText(range))
                                        : tr("Range: whole file"));
}

// Audio Tracks and Subtitles, as in the Settings menu: "burn" shows the
// burned subtitle in the picture.
QHBoxLayout *PreviewDialog::trackRow()
{
    auto *row = new QHBoxLayout;
    const auto add = [this, row](TrackRuleBox *box, const QString &caption, const char *name) {
        box->setObjectName(QLatin1String(name));
        auto *label = new QLabel(caption, this);
        label->setBuddy(box);
        box->setAccessibleName(label->text().remove(u'&'));
        row->addWidget(label);
        row->addWidget(box, 1);
        // The window takes the chosen rule, and a render follows after the pause.
        connect(box, &TrackRuleBox::wordsChosen, this, [this, box](const QString &words) {
            if (m_sources.chooseTrackRule)
                m_sources.chooseTrackRule(box->optionId(), words);
            scheduleRender();
        });
    };
    add(m_audioBox, tr("&Audio:"), "previewAudioBox");
    add(m_subtitleBox, tr("S&ubtitles:"), "previewSubtitlesBox");
    return row;
}

void PreviewDialog::showTrackRules()
{
    // Without a source the boxes keep what they have; layOut() hides them in that case.
    if (!m_sources.trackRule)
        return;
    for (TrackRuleBox *box : {m_audioBox, m_subtitleBox})
        box->showWords(m_sources.trackRule(box->optionId()));
}

// The file, the picture taking the room left, the time, the facts and Close.
void PreviewDialog::layOut()
{
    auto *timeRow = new QHBoxLayout;
    auto *timeCaption = new QLabel(tr("&Time:"), this);
    timeCaption->setBuddy(m_slider);
    timeRow->addWidget(timeCaption);
    timeRow->addWidget(m_slider, 1);
    timeRow->addWidget(m_timeLabel);
    auto *infoRow = new QHBoxLayout;
    infoRow->addWidget(m_sizeLabel, 1);
    infoRow->addWidget(m_stateLabel);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("previewButtons"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_fileLabel);
    column->addWidget(m_picture, 1);
    column->addLayout(timeRow);
    column->addLayout(rangeRow());
    if (m_sources.trackRule) {
        column->addLayout(trackRow());
    } else {
        // The boxes are children of the dialog but not in any layout, so they are hidden.
        m_audioBox->hide();
        m_subtitleBox->hide();
    }
    column->addLayout(infoRow);
    column->addWidget(buttons);
    resize(560, 500);
}

PreviewDialog::~PreviewDialog()
{
    // The probe is deleted and any render stopped before the dialog goes.
    stopProbe();
    m_render->stop();
}

void PreviewDialog::startProbe()
{
    // One probe at a time: an older one is deleted without giving its answer.
    stopProbe();
    m_probe = new InputProbe(m_launcher, this);
    connect(m_probe, &InputProbe::done, this, &PreviewDialog::onProbed);
    m_stateLabel->setText(tr("Reading the file…"));
    m_probe->start(m_sources.probeProgram, m_input);
}

void PreviewDialog::stopProbe()
{
    // Gone at once, with no answer: a probe reads one file only.
    delete std::exchange(m_probe, nullptr);
}

double PreviewDialog::time() const
{
    // Milliseconds to seconds: 12345 gives 12.345.
    return m_slider->value() / 1000.0;
}

void PreviewDialog::setTime(double seconds)
{
    // Rounded to the nearest millisecond: 1.2345 s gives 1235. The slider clamps the value to its
    // range and fires valueChanged, which schedules a render.
    m_slider->setValue(int(std::lround(seconds * 1000)));
}

void PreviewDialog::showSelected()
{
    // The range is shown afresh on every call, even for the same file.
    showRange();
    const QString input = m_sources.input();
    if (input.isEmpty()) {
        m_input.clear();
        stopProbe();
        m_render->stop();
        m_pause.stop();
        m_fileLabel->clear();
        m_slider->setEnabled(false);
        showMessage(tr("Select a file in the list to preview it."));
        return;
    }
    // For the same file, a probe still running will render when it answers.
    if (input == m_input) {
        if (!m_probe) // else its answer brings a render
            scheduleRender();
        return;
    }
    // A new file: the old render and any pending pause are dropped before the file is read.
    m_input = input;
    m_render->stop();
    m_pause.stop();
    m_fileLabel->setText(fileNameOf(input));
    m_fileLabel->setToolTip(input);
    // Only regular files are read: a pipe could keep the reader waiting forever.
    if (const QString refused = refusedInputError(input, QString()); !refused.isEmpty()) {
        // m_input keeps the refused path. Selecting it again takes the same-file branch, and
        // renderNow()'s own input check refuses it again.
        stopProbe();
        m_facts = {};
        showMessage(refused);
        return;
    }
    startProbe();
}

void PreviewDialog::onProbed(const InputFacts &facts)
{
    m_probe->deleteLater(); // it is still on its way out of done()
    // Cleared so that renderNow() no longer waits for a probe.
    m_probe = nullptr;
    m_facts = facts;
    // Blocked so that setRange and setValue do not schedule a second render; this method renders
    // itself below.
    const QSignalBlocker quiet(m_slider);
    if (facts.duration > 0) {
        // The last frame starts a frame before the end.
        const double frame = facts.frameRate > 0 ? 1 / facts.frameRate : 0.04;
        // For example, 10 s at 25 fps: a frame lasts 0.04 s, so the range ends at 9960 ms. With no
        // frame rate, 0.04 s is assumed.
        m_slider->setRange(0, int(std::max(0.0, facts.duration - frame) * 1000));
        // Later files keep the time chosen, within their length.
        if (!std::exchange(m_timePlaced, true))
            m_slider->setValue(int(facts.duration * kStartShare * 1000));
        m_slider->setEnabled(true);
    } else {
        // No known length: the frame is taken at 0 and the slider is disabled.
        m_slider->setRange(0, 0);
        m_slider->setEnabled(false);
    }
    showTime();
    // Renders straight away, without the pause.
    renderNow();
}

void PreviewDialog::scheduleRender()
{
    // Nothing is scheduled while the window is hidden or has no file.
    if (m_input.isEmpty() || !isVisible())
        return;
    m_pause.start();
}

void PreviewDialog::renderNow()
{
    m_pause.stop();
    if (m_input.isEmpty() || m_probe)
        return; // the file's facts come first, and bring a render with them
    if (!m_folder.isValid()) {
        showMessage(tr("No temporary folder for the picture: %1").arg(m_folder.errorString()));
        return;
    }
    const RunSettings settings = m_sources.settings();
    const FilterOptions filters = m_sources.filters();
    // Convert's own sentence for a colour the encoder would refuse.
    QString refused = previewRefusal(settings, m_facts, time());
    // The filters' colour check runs only when the run settings are not already refused; the first
    // refusal found is the one shown.
    if (refused.isEmpty())
        refused = colorFieldProblem(filters);
    if (!refused.isEmpty()) {
        // Stopped so that an older render's picture does not replace the message.
        m_render->stop();
        showMessage(refused);
        return;
    }
    // A name of its own for each render: one ended early may still be writing its file.
    const QString png = m_folder.filePath(QStringLiteral("frame-%1.png").arg(++m_renders));
    const EncodeRequest request = previewRequest(m_input, png, settings, filters, m_facts, time());
    // A second check, this time covering the extra input file the filters name.
    if (const QString refused = refusedInputError(m_input, request.filters.extraInput);
        !refused.isEmpty()) {
        m_render->stop();
        showMessage(refused);
        return;
    }
    m_stateLabel->setText(tr("Rendering…"));
    // "Rendering…" stays until onRendered() or showMessage() clears it.
    m_render->start(buildEncoderCommand(m_sources.encoderProgram(), request), png);
}

void PreviewDialog::onRendered(const QString &png, const QSize &size, const QString &error)
{
    if (!error.isEmpty()) {
        showMessage(error);
    } else {
        // The file is read and then removed; the image is kept in memory so that resizing can
        // scale it again.
        m_image = QImage(png);
        QFile::remove(png);
        m_stateLabel->clear();
        if (m_image.isNull()) {
            showMessage(tr("The picture could not be read."));
        } else {
            // The size reported by the render, which is not the scaled pixmap's size.
            m_sizeLabel->setText(tr("Output size: %1×%2").arg(size.width()).arg(size.height()));
            showPicture();
        }
    }
    // Emitted after errors too, so a listener learns of every render's end.
    emit renderEnded();
}

void PreviewDialog::showMessage(const QString &text)
{
    // The kept image is dropped, so a later resize does not bring the old picture back.
    m_image = QImage();
    m_picture->setPixmap(QPixmap());
    m_picture->setText(text);
    m_sizeLabel->clear();
    m_stateLabel->clear();
}

void PreviewDialog::showPicture()
{
    if (m_image.isNull())
        return;
    QPixmap pixmap = QPixmap::fromImage(m_image);
    // Only shrinks, keeping the aspect: 1920×1080 in a 536×300 room becomes 533×300.
    const QSize room = m_picture->contentsRect().size();
    // Made smaller to fit, never larger: a small clip is seen as it is.
    if (pixmap.width() > room.width() || pixmap.height() > room.height())
        pixmap = pixmap.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_picture->setPixmap(pixmap);
}

void PreviewDialog::showTime()
{
    // "x of y" when the length is known; otherwise the time alone.
    m_timeLabel->setText(
        m_facts.duration > 0
            ? tr("%1 of %2").arg(previewTimeText(time()), previewTimeText(m_facts.duration))
            : previewTimeText(time()));
}

void PreviewDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Scales again from the kept image on each resize.
    showPicture();
}

void PreviewDialog::hideEvent(QHideEvent *event)
{
    // Nothing is made for a closed window; it starts afresh when shown again.
    m_pause.stop();
    m_render->stop();
    stopProbe();
    // With the file forgotten, the next showSelected() treats it as new and reads it again.
    m_input.clear();
    QDialog::hideEvent(event);
}
