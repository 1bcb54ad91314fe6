#include "ui/previewopener.h"

#include "convert/run/batchrun.h"
#include "platform/programpaths.h"
#include "platform/systemlauncher.h"
#include "ui/joblistcontrol.h"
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

void PreviewOpener::open()
{
    if (!m_dialog) {
        PreviewDialog::Sources sources;
        sources.input = [this] { return m_parts.jobs.selectedPaths().value(0); };
        sources.settings = [this] { return m_parts.runPanel.runSettings(); };
        sources.filters = [this] { return m_parts.runPanel.filterOptions(); };
        // The run's own, so that the preview is made by the encoder that converts.
        sources.encoderProgram = [this] { return m_parts.run.encoderProgram(); };
        const QString probe = Platform::findProgram(QStringLiteral("ffprobe"));
        sources.probeProgram = probe.isEmpty() ? QStringLiteral("ffprobe") : probe;
        m_dialog = new PreviewDialog(sources, Platform::systemLauncher(), m_parts.window);
        PreviewDialog *dialog = m_dialog;
        connect(&m_parts.options, &OptionsPanel::optionsChanged, dialog,
                &PreviewDialog::scheduleRender);
        connect(m_parts.runPanel.profileCombo(), &QComboBox::currentIndexChanged, dialog,
                &PreviewDialog::scheduleRender);
        connect(m_parts.view->selectionModel(), &QItemSelectionModel::selectionChanged, dialog,
                [dialog] {
                    if (dialog->isVisible())
                        dialog->showSelected();
                });
    }
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
    m_dialog->showSelected();
}
