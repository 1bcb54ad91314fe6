/*
 * Builds the Preset box and wires it to the window's panels. The box's hooks read the window as a
 * preset through current() and set it through apply(). placeBox() moves the box to the right end
 * of the tool bar. The box's messages go to the notice bar, and the Output Names action opens the
 * dialog, whose preview runs previewName(). The facts of the last previewed input are kept in
 * mutable members, so that the const previewName() can reuse them while the pattern is typed.
 */
#include "ui/outputpresets.h"

#include "convert/run/namedoutput.h"
#include "convert/run/preset.h"
#include "platform/systemlauncher.h"
#include "ui/joblistcontrol.h"
#include "ui/mainactions.h"
#include "ui/noticebar.h"
#include "ui/optionspanel.h"
#include "ui/outputnamesdialog.h"
#include "ui/presetbox.h"
#include "ui/runpanel.h"
#include "ui/windowmemory.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

OutputPresets::OutputPresets(Parts parts, QObject *parent)
    : QObject(parent), m_parts(parts),
      m_box(new PresetBox(
          PresetStore(),
          {[this] { return current(); }, [this](const Preset &preset) { apply(preset); }},
          &parts.runPanel))
{
    placeBox();
    connect(m_box, &PresetBox::message, this,
            [this](const QString &text) { m_parts.notices.addLine(text); });
    connect(m_parts.actions.outputNames, &QAction::triggered, this,
            &OutputPresets::editOutputNames);
}

void OutputPresets::placeBox()
{
    // At the tool bar's right end, over Profile: the window's height is
    // taken to the last pixel below it.
    QToolBar *bar = m_parts.actions.toolBar;
    // The expanding gap pushes the column to the bar's right end.
    auto *gap = new QWidget(bar);
    gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(gap);
    auto *column = new QWidget(bar);
    column->setObjectName(QStringLiteral("presetColumn"));
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 6, 0);
    layout->setSpacing(2);
    auto *caption = new QLabel(tr("Preset:"), column);
    caption->setBuddy(m_box->combo());
    // Stretches above and below centre the caption and the box vertically.
    layout->addStretch(1);
    layout->addWidget(caption);
    m_box->setParent(column);
    layout->addWidget(m_box);
    layout->addStretch(1);
    // The column is as wide as the run panel less 15: a 300-pixel panel gives 285.
    column->setFixedWidth(m_parts.runPanel.width() - 15);
    bar->addWidget(column);
}

Preset OutputPresets::current() const
{
    Preset preset;
    preset.settings = m_parts.runPanel.runSettings();
    // As the tabs hold them: an overlay's path stays as the user wrote it.
    preset.filters = m_parts.options.filterOptions();
    return preset;
}

void OutputPresets::apply(const Preset &preset)
{
    // The settings start from the window's own and the filters from a default FilterOptions, and
    // applyPreset() fills both in.
    RunSettings settings = m_parts.runPanel.runSettings();
    FilterOptions filters;
    applyPreset(preset, settings, filters);
    m_parts.runPanel.setProfile(settings.profile);
    m_parts.runPanel.setQuality(settings.quality);
    m_parts.runPanel.setNamePattern(settings.namePattern);
    // Only options the preset carries and that have a menu entry are set. Each is set in both the
    // actions and the window memory, and text options go through their text getters.
    for (const RunOption &option : runOptions()) {
        if (!presetCarries(option) || !option.menuText)
            continue;
        if (option.kind == RunOption::Kind::Text) {
            m_parts.actions.setTextValue(option.id, option.getText(settings));
            m_parts.memory.setText(option, option.getText(settings));
            continue;
        }
        m_parts.actions.setValue(option.id, option.get(settings));
        m_parts.memory.setValue(option, option.get(settings));
    }
    m_parts.options.setFilterOptions(filters);
}

QString OutputPresets::previewName(const QString &pattern) const
{
    // Only the first selected file is previewed.
    const QStringList selected = m_parts.jobs.selectedPaths();
    if (selected.isEmpty())
        return QString();
    RunSettings settings = m_parts.runPanel.runSettings();
    settings.namePattern = pattern;
    const QString input = selected.constFirst();
    // Facts are read through a callback and kept by path. Typing for the same file reuses m_facts,
    // and a new first selection reads its file once.
    return previewFileName(input, settings, m_parts.runPanel.filterOptions(), [this, &input] {
        if (m_factsPath != input) {
            m_facts = probeForName(input, Platform::systemLauncher());
            m_factsPath = input;
        }
        return m_facts;
    });
}

void OutputPresets::editOutputNames()
{
    OutputNamesDialog dialog(
        m_parts.runPanel.namePattern(),
        [this](const QString &pattern, QString &) { return previewName(pattern); }, m_parts.window);
    if (dialog.exec() == QDialog::Accepted)
        m_parts.runPanel.setNamePattern(dialog.pattern());
}
