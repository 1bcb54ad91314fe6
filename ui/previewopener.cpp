/*
 * Creates the preview dialog on its first opening and wires it to the main window, so that it
 * follows the selection, the options panel, the profile combo and the track rules of the actions.
 * The dialog reads its input through the Sources callbacks, each of which looks up the job list,
 * run panel, run or actions again when it is called. Range choices made in the dialog come back as
 * signals, and changeRanges applies them to every selected entry before the dialog redraws its
 * range line. The one dialog, parented to the window, is then reused by each later open.
 */
#include "ui/previewopener.h"

#include "convert/run/batchrun.h"
#include "platform/programpaths.h"
#include "platform/systemlauncher.h"
#include "ui/joblistcontrol.h"
#include "ui/mainactions.h"
#include "ui/optionspanel.h"
#include "ui/previewdialog.h"
#include "ui/runpanel.h"

#include <QAction>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QTreeView>

PreviewOpener::PreviewOpener(const Parts &parts, QObject *parent) : QObject(parent), m_parts(parts)
{
    connect(parts.action, &QAction::triggered, this, &PreviewOpener::open);
}

// Applies change to the range of each selected entry, then stores it. For a range of 10 to 20 and
// a new start of 25, the changed range counts as empty, so the fresh range keeps only the start of
// 25.
void PreviewOpener::changeRanges(const std::function<void(ClipRange &)> &change)
{
    JobListModel &model = m_parts.jobs.model();
    for (const quint64 id : m_parts.jobs.selectedIds()) {
        ClipRange range = model.range(id);
        change(range);
        // A start past the end, or an end before the start, drops the other:
        // the newer choice is the one meant.
        if (range.isEmpty()) {
            // A default range given the same change holds only the bound just chosen; for Clear
            // Range it stays default.
            ClipRange chosen;
            change(chosen);
            range = chosen;
        }
        // A start at the very beginning is no start.
        if (range.start && *range.start <= 0)
            range.start.reset();
        model.setRange(id, range);
    }
    // m_dialog is null until the first open, so a range change before then only touches the model.
    if (m_dialog)
        m_dialog->showRange();
}

void PreviewOpener::open()
{
    // Built once only: later opens skip this block, so no connection is ever made twice.
    if (!m_dialog) {
        PreviewDialog::Sources sources;
        // value(0) gives an empty path when nothing is selected, which Sources takes as no entry.
        sources.input = [this] { return m_parts.jobs.selectedPaths().value(0); };
        sources.settings = [this] { return m_parts.runPanel.runSettings(); };
        sources.filters = [this] { return m_parts.runPanel.filterOptions(); };
        // The run's own, so that the preview is made by the encoder that converts.
        sources.encoderProgram = [this] { return m_parts.run.encoderProgram(); };
        const QString probe = Platform::findProgram(QStringLiteral("ffprobe"));
        // When findProgram finds nothing, the bare name is passed on as it is.
        sources.probeProgram = probe.isEmpty() ? QStringLiteral("ffprobe") : probe;
        // The first selected entry's range, or a default one when nothing is selected.
        sources.range = [this] {
            const QList<quint64> ids = m_parts.jobs.selectedIds();
            return ids.isEmpty() ? ClipRange{} : m_parts.jobs.model().range(ids.constFirst());
        };
        // One rule for the menu and the preview: the menu holds it.
        sources.trackRule = [this](RunOptionId id) { return m_parts.actions.textValue(id); };
        sources.chooseTrackRule = [this](RunOptionId id, const QString &words) {
            m_parts.actions.chooseText(id, words);
        };
        m_dialog = new PreviewDialog(sources, Platform::systemLauncher(), m_parts.window);
        // The lambdas capture the dialog pointer and use the dialog as their context, so they stop
        // when it is destroyed.
        PreviewDialog *dialog = m_dialog;
        // A change to either the audio or the subtitle rule redraws both rule boxes and renders
        // again after the pause.
        for (const RunOptionId id : {RunOptionId::Audio, RunOptionId::Subtitles})
            m_parts.actions.onTextChosen(id, dialog, [dialog](const QString &) {
                dialog->showTrackRules();
                dialog->scheduleRender();
            });
        connect(&m_parts.options, &OptionsPanel::optionsChanged, dialog,
                &PreviewDialog::scheduleRender);
        connect(m_parts.runPanel.profileCombo(), &QComboBox::currentIndexChanged, dialog,
                &PreviewDialog::scheduleRender);
        connect(dialog, &PreviewDialog::rangeStartChosen, this, [this](double seconds) {
            changeRanges([seconds](ClipRange &r) { r.start = seconds; });
        });
        connect(dialog, &PreviewDialog::rangeEndChosen, this, [this](double seconds) {
            changeRanges([seconds](ClipRange &r) { r.end = seconds; });
        });
        connect(dialog, &PreviewDialog::rangeCleared, this,
                [this] { changeRanges([](ClipRange &r) { r = {}; }); });
        // A hidden dialog ignores selection changes; the showSelected at the end of open catches
        // up on them.
        connect(m_parts.view->selectionModel(), &QItemSelectionModel::selectionChanged, dialog,
                [dialog] {
                    if (dialog->isVisible())
                        dialog->showSelected();
                });
    }
    // Raising and activating bring forward a dialog that is already open behind the window.
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
    m_dialog->showSelected();
}
