#include "ui/runpanel.h"

#include "convert/outputnaming.h"
#include "convert/profile.h"
#include "convert/qualityswitches.h"
#include "platform/programpaths.h"
#include "ui/destinationchooser.h"
#include "ui/fonts.h"
#include "ui/mainactions.h"
#include "ui/optionspanel.h"
#include "ui/runquestion.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

RunPanel::RunPanel(const MainActions &actions, const OptionsPanel &options, QWidget *parent)
    : QWidget(parent), m_actions(actions), m_options(options), m_profileCombo(new QComboBox(this)),
      m_qualityCombo(new QComboBox(this)),
      m_destination(nullptr), m_convertButton(new QPushButton(tr("Convert"), this))
{
    setObjectName(QStringLiteral("runPanel"));
    setFixedWidth(238);
    auto *profileLabel = new QLabel(tr("Profile:"), this);
    profileLabel->move(6, 6);
    m_profileCombo->setObjectName(QStringLiteral("profileCombo"));
    m_profileCombo->setAccessibleName(tr("Profile"));
    m_profileCombo->addItems(Profile::names());
    m_profileCombo->setGeometry(6, 25, 211, 21);
    profileLabel->setBuddy(m_profileCombo);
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
    // A disabled Convert button (a run is on) ignores the key too.
    connect(m_actions.convert, &QAction::triggered, m_convertButton, &QPushButton::click);
    connect(m_actions.stop, &QAction::triggered, this, &RunPanel::askToStop);
}

void RunPanel::addQualityChoice()
{
    // Beside Profile, which keeps room for its longest name.
    m_profileCombo->setGeometry(6, 25, 88, 21);
    auto *qualityLabel = new QLabel(tr("Quality:"), this);
    qualityLabel->move(100, 6);
    m_qualityCombo->setObjectName(QStringLiteral("qualityCombo"));
    m_qualityCombo->setAccessibleName(tr("Quality"));
    const QString names[] = {tr("Profile Default"), tr("High"), tr("Balanced"), tr("Small File")};
    for (const Quality quality : allQualities())
        m_qualityCombo->addItem(names[int(quality)], qualityWord(quality));
    m_qualityCombo->setGeometry(100, 25, 117, 21);
    qualityLabel->setBuddy(m_qualityCombo);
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
}

void RunPanel::attach(BatchRun &run)
{
    m_run = &run;
    connect(m_convertButton, &QPushButton::clicked, &run, &BatchRun::start);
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
    s.relativeBase = QDir::homePath();
    s.profile = profile();
    s.openH264 = m_actions.openH264->isChecked();
    s.showErrors = m_actions.showErrors->isChecked();
    s.jobs = m_actions.simultaneousConversions();
    s.check = m_actions.outputCheck();
    s.quality = quality();
    return s;
}

FilterOptions RunPanel::filterOptions() const
{
    FilterOptions options = m_options.filterOptions();
    if (!options.overlayImageFile.isEmpty())
        options.overlayImageFile =
            resolveFolder(expandHome(options.overlayImageFile), QDir::homePath());
    return options;
}

FilterChain RunPanel::filterChain() const
{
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
    return parseQualityWord(m_qualityCombo->currentData().toString())
        .value_or(Quality::ProfileDefault);
}

void RunPanel::setQuality(Quality quality)
{
    m_qualityCombo->setCurrentIndex(m_qualityCombo->findData(qualityWord(quality)));
}

void RunPanel::askToStop()
{
    if (!m_run || !m_run->isRunning())
        return;
    // Ended meanwhile: nothing is left to stop.
    const auto answer = askWhileRunning(window(), tr("Stop the conversion?"), *m_run,
                                        QMessageBox::No);
    if (answer == QMessageBox::Yes && m_run->isRunning())
        m_run->stop();
}
