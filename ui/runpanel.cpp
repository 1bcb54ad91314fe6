/*
 * Builds the right-hand panel with fixed geometry instead of layouts: the profile and quality
 * combos, the destination chooser, Convert, Preview, and a label listing the filters now active.
 * It turns the widgets' state into the RunSettings and FilterChain a run uses. The main window's
 * Convert, Stop and Preview actions are forwarded to its buttons. The quality combo remembers the
 * last choice other than Target Size, so a dismissed size dialog can go back to it. Convert starts
 * nothing until attach has connected a BatchRun, and until then askToStop returns at once.
 */
#include "ui/runpanel.h"

#include "convert/command/qualityswitches.h"
#include "convert/command/targetsize.h"
#include "convert/format/profile.h"
#include "convert/format/trackrules.h"
#include "convert/output/outputnaming.h"
#include "convert/run/batchrun.h"
#include "platform/programpaths.h"
#include "ui/destinationchooser.h"
#include "ui/fonts.h"
#include "ui/mainactions.h"
#include "ui/optionspanel.h"
#include "ui/runquestion.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

RunPanel::RunPanel(const MainActions &actions, const OptionsPanel &options, QWidget *parent)
    : QWidget(parent), m_actions(actions), m_options(options), m_profileCombo(new QComboBox(this)),
      m_qualityCombo(new QComboBox(this)), m_destination(nullptr),
      m_convertButton(new QPushButton(tr("Convert"), this))
{
    setObjectName(QStringLiteral("runPanel"));
    // The width of 238 fits controls that are 211 pixels wide, starting at x 6.
    setFixedWidth(238);
    auto *profileLabel = new QLabel(tr("Profile:"), this);
    profileLabel->move(6, 6);
    m_profileCombo->setObjectName(QStringLiteral("profileCombo"));
    m_profileCombo->setAccessibleName(tr("Profile"));
    m_profileCombo->addItems(Profile::names());
    m_profileCombo->setGeometry(6, 25, 211, 21);
    profileLabel->setBuddy(m_profileCombo);
    // addQualityChoice narrows the profile combo placed just above, so both share one row.
    addQualityChoice();
    auto *destinationLabel = new QLabel(tr("Destination:"), this);
    destinationLabel->move(6, 54);
    m_destination = new DestinationChooser(this, 73);
    m_convertButton->setObjectName(QStringLiteral("convertButton"));
    m_convertButton->setAccessibleName(tr("Convert"));
    m_convertButton->setFont(baseFont(19));
    m_convertButton->setGeometry(6, 100, 211, 37);
    // The panel has no layout: its height must cover the Convert button.
    setMinimumHeight(m_convertButton->geometry().bottom() + 7);
    // Must come after Convert is placed: Preview and the filter line take their positions from its
    // geometry and raise the minimum height again.
    placePreviewAndFilters();
    // A disabled Convert button (a run is on) ignores the key too.
    connect(m_actions.convert, &QAction::triggered, m_convertButton, &QPushButton::click);
    // Stop only asks the question, and only while an attached run is going.
    connect(m_actions.stop, &QAction::triggered, this, &RunPanel::askToStop);
}

void RunPanel::placePreviewAndFilters()
{
    const QRect convert = m_convertButton->geometry();
    m_previewButton = new QPushButton(tr("Preview"), this);
    m_previewButton->setObjectName(QStringLiteral("previewButton"));
    m_previewButton->setAccessibleName(tr("Preview"));
    m_previewButton->setToolTip(tr("The selected file's picture through the filters (F5)"));
    // Convert's bottom() is 100 + 37 − 1 = 136, so Preview spans y 142 to 167.
    m_previewButton->setGeometry(convert.x(), convert.bottom() + 6, convert.width(), 26);
    // A click triggers the preview action, so the button and the action's shortcut share one path.
    connect(m_previewButton, &QPushButton::clicked, m_actions.preview, &QAction::trigger);

    m_filtersLine = new QLabel(this);
    m_filtersLine->setObjectName(QStringLiteral("activeFiltersLabel"));
    // A text filter's own words are shown as they are, never as markup.
    m_filtersLine->setTextFormat(Qt::PlainText);
    m_filtersLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // With Preview's bottom at 167, the filter line starts at y 172.
    const int top = m_previewButton->geometry().bottom() + 5;
    // Three lines; a longer list is cut, and shown whole in the tooltip.
    const int height = 3 * m_filtersLine->fontMetrics().lineSpacing();
    m_filtersLine->setGeometry(convert.x(), top, convert.width(), height);
    // The text depends on the options panel and on the audio and subtitle rules, so changes to any
    // of them refresh it.
    connect(&m_options, &OptionsPanel::optionsChanged, this, &RunPanel::showActiveFilters);
    for (const RunOptionId id : {RunOptionId::Audio, RunOptionId::Subtitles})
        m_actions.onTextChosen(id, this, [this](const QString &) { showActiveFilters(); });
    showActiveFilters();
    // Down to Preview: at 200 % on a 1080-line screen the window must leave
    // room for a panel. The line then goes (its filters are marked on the
    // tabs' captions too) and comes back as soon as one line fits.
    setMinimumHeight(m_previewButton->geometry().bottom() + 4);
}

void RunPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The label is created late in construction, and until then there is nothing to fit.
    if (!m_filtersLine)
        return;
    // Whole lines only, up to three, or none.
    const int line = m_filtersLine->fontMetrics().lineSpacing();
    // For example, a height of 220, the label at y 172 and a line spacing of 16 give (220 − 172 −
    // 4) / 16 = 2 lines. A height of 180 gives 0, and the label is hidden.
    const int lines = std::clamp((height() - m_filtersLine->y() - 4) / line, 0, 3);
    m_filtersLine->resize(m_filtersLine->width(), std::max(lines, 1) * line);
    // The label keeps one line's height even while it is hidden.
    m_filtersLine->setVisible(lines > 0);
}

void RunPanel::showActiveFilters()
{
    // A scratch RunSettings takes the current audio and subtitle words, so trackRulesText sees the
    // rules just as a run would.
    RunSettings settings;
    for (const RunOptionId id : {RunOptionId::Audio, RunOptionId::Subtitles})
        runOption(id).setText(settings, m_actions.textValue(id));
    const QString text = activeFiltersText(m_options.filterOptions(), m_options.sheets()) +
                         trackRulesText(settings.audioRule, settings.subtitleRule);
    const QFontMetrics metrics = m_filtersLine->fontMetrics();
    // Wrapped into the label's lines, the last cut with an ellipsis if need be.
    QString shown;
    QString rest = text;
    const int width = m_filtersLine->width();
    for (int line = 0; line < 3 && !rest.isEmpty(); ++line) {
        if (line == 2 || metrics.horizontalAdvance(rest) <= width) {
            shown += metrics.elidedText(rest, Qt::ElideRight, width);
            break;
        }
        qsizetype cut = rest.size();
        // lastIndexOf searches backwards from cut − 1 and returns −1 when no earlier space exists,
        // which ends the walk. For example, a too-wide "Crop, Scale 640" first tries up to the
        // space before "640", then the space before "Scale".
        while (cut > 0 && metrics.horizontalAdvance(rest.left(cut)) > width)
            cut = rest.lastIndexOf(u' ', cut - 1);
        // When no space fits, the whole rest goes on this line. Since mid past the end gives an
        // empty string, the loop then stops.
        if (cut <= 0)
            cut = rest.size();
        shown += rest.left(cut) + u'\n';
        // The + 1 skips the space the line broke at.
        rest = rest.mid(cut + 1);
    }
    m_filtersLine->setText(shown);
    // The label may cut the text, so the tooltip and accessible name carry all of it.
    m_filtersLine->setToolTip(text);
    m_filtersLine->setAccessibleName(text);
}

void RunPanel::addQualityChoice()
{
    // Beside Profile, which keeps room for its longest name.
    m_profileCombo->setGeometry(6, 25, 88, 21);
    auto *qualityLabel = new QLabel(tr("Quality:"), this);
    qualityLabel->move(100, 6);
    m_qualityCombo->setObjectName(QStringLiteral("qualityCombo"));
    m_qualityCombo->setAccessibleName(tr("Quality"));
    // Each item's data is the quality's stored word. quality() and setQuality go by that data, not
    // by the shown text.
    for (const Quality quality : QualityWords::all())
        m_qualityCombo->addItem(QualityWords::menu(quality), QualityWords::stored(quality));
    m_qualityCombo->setGeometry(100, 25, 117, 21);
    qualityLabel->setBuddy(m_qualityCombo);
    // The combo is enabled only for profiles that take a quality, and its tooltip says why when it
    // is not. This runs now and at every profile change.
    const auto follow = [this] {
        const bool takes = profileTakesQuality(profile());
        m_qualityCombo->setEnabled(takes);
        m_qualityCombo->setToolTip(
            takes ? tr("High keeps the most detail, Small File makes the smallest files; "
                       "Profile Default leaves the encoder's own settings.")
                  : tr("%1 files are made the same at every quality.").arg(profile().name()));
    };
    connect(m_profileCombo, &QComboBox::currentTextChanged, this, follow);
    follow();
    // Gives the Target Size item its caption and tooltip for the starting size.
    setTargetBytes(m_targetBytes);
    // activated fires only on user picks, not on setCurrentIndex, so setQuality never opens the
    // dialog. Any pick other than Target Size is remembered for a later dismissal.
    connect(m_qualityCombo, &QComboBox::activated, this, [this] {
        if (quality() == Quality::TargetSize)
            askTargetSize();
        else
            m_chosenQuality = quality();
    });
}

void RunPanel::askTargetSize()
{
    bool ok = false;
    const QString text = QInputDialog::getText(
        window(), tr("Target Size"),
        tr("Largest size of each output (25MB, 700KB, 8MiB):"), QLineEdit::Normal,
        targetSizeText(m_targetBytes), &ok);
    // Cancel gives no size and no warning. Only text that was confirmed but cannot be parsed
    // warns.
    const std::optional<qint64> bytes = ok ? parseTargetSize(text) : std::nullopt;
    if (!bytes) {
        if (ok)
            QMessageBox::warning(window(), tr("Target Size"),
                                 tr("\"%1\" is no size. Write it as 25MB, 700KB or 8MiB.")
                                     .arg(text));
        // Goes back to the last quality chosen before Target Size, because a failed ask must not
        // leave Target Size selected.
        setQuality(m_chosenQuality);
        return;
    }
    setTargetBytes(*bytes);
}

void RunPanel::setTargetBytes(qint64 bytes)
{
    // Zero or a negative size falls back to the 25'000'000-byte default.
    m_targetBytes = bytes > 0 ? bytes : kDefaultTargetBytes;
    // The Target Size item is found by its stored data, then its tooltip and its caption, "Target
    // " plus the size and an ellipsis, show the new size.
    const int item = m_qualityCombo->findData(QualityWords::stored(Quality::TargetSize));
    m_qualityCombo->setItemData(item, tr("Each output at most %1, two passes where the "
                                         "encoder takes them")
                                          .arg(targetSizeText(m_targetBytes)),
                                Qt::ToolTipRole);
    m_qualityCombo->setItemText(item, tr("Target %1\u2026").arg(targetSizeText(m_targetBytes)));
}

void RunPanel::attach(BatchRun &run)
{
    m_run = &run;
    connect(m_convertButton, &QPushButton::clicked, &run, &BatchRun::start);
    // Convert stays disabled from runStarted to runFinished. cannotStart only shows a modal error
    // box.
    connect(&run, &BatchRun::runStarted, this, [this] { m_convertButton->setEnabled(false); });
    connect(&run, &BatchRun::runFinished, this, [this] { m_convertButton->setEnabled(true); });
    connect(&run, &BatchRun::cannotStart, this, [this](const QString &message) {
        QMessageBox box(QMessageBox::Critical, tr("ERROR"), message, QMessageBox::Ok, window());
        box.exec();
    });
}

RunSettings RunPanel::runSettings() const
{
    RunSettings s;
    s.destination = m_destination->folder();
    // relativeBase is the home folder, the same folder filterOptions resolves the overlay path
    // against.
    s.relativeBase = QDir::homePath();
    s.profile = profile();
    // Only options with a menu entry are read from the menu. Text options go through their words,
    // and the others through set with the menu's int value. Options with neither keep RunSettings'
    // defaults.
    for (const RunOption &option : runOptions()) {
        if (option.menuText && option.kind == RunOption::Kind::Text)
            option.setText(s, m_actions.textValue(option.id));
        else if (option.menuText && option.set)
            option.set(s, m_actions.value(option.id));
    }
    // Quality, name pattern and target size are set after the loop, so they win over any option
    // that writes the same fields.
    s.quality = quality();
    s.namePattern = m_namePattern;
    s.targetBytes = m_targetBytes;
    return s;
}

FilterOptions RunPanel::filterOptions() const
{
    FilterOptions options = m_options.filterOptions();
    // An empty overlay path is left empty. Any other path goes through expandHome and is then
    // resolved against the home folder.
    if (!options.overlayImageFile.isEmpty())
        options.overlayImageFile =
            resolveFolder(expandHome(options.overlayImageFile), QDir::homePath());
    return options;
}

FilterChain RunPanel::filterChain() const
{
    // Platform::fileExists is handed to buildFilterChain as its file check.
    return buildFilterChain(filterOptions(), &Platform::fileExists);
}

Profile RunPanel::profile() const
{
    // The list holds only profile names.
    return Profile::parse(m_profileCombo->currentText()).value_or(Profile());
}

void RunPanel::setProfile(Profile profile)
{
    m_profileCombo->setCurrentText(profile.name());
}

Quality RunPanel::quality() const
{
    // Data that does not parse gives ProfileDefault.
    return QualityWords::parse(m_qualityCombo->currentData().toString())
        .value_or(Quality::ProfileDefault);
}

void RunPanel::setQuality(Quality quality)
{
    // Target Size is never remembered, so a dismissed size dialog cannot return to Target Size.
    if (quality != Quality::TargetSize)
        m_chosenQuality = quality;
    m_qualityCombo->setCurrentIndex(m_qualityCombo->findData(QualityWords::stored(quality)));
}

void RunPanel::askToStop()
{
    // With no attached run, or none running, Escape does nothing.
    if (!m_run || !m_run->isRunning())
        return;
    // Ended meanwhile: nothing is left to stop.
    const auto answer =
        askWhileRunning(window(), tr("Stop the conversion?"), *m_run, QMessageBox::No);
    // Only Yes stops the run. When the run finishes first, the box answers No by itself.
    if (answer == QMessageBox::Yes && m_run->isRunning())
        m_run->stop();
}
