#pragma once

#include "convert/filters/filterchain.h"
#include "convert/format/profile.h"
#include "convert/format/quality.h"
#include "convert/jobs/savedjoblist.h"

#include <QByteArray>
#include <QString>

#include <functional>

// What the main window keeps from one start to the next.
struct RememberedOptions
{
    Profile profile;
    Quality quality = Quality::ProfileDefault;
    qint64 targetBytes = 0; // the size Target Size asked for last; 0: its default
    QString destination; // empty: the desktop folder
    bool openH264 = true;
    bool showErrors = true;
    FilterOptions filters;     // the options panel's values and switches
    QByteArray windowGeometry; // opaque to us; empty: the design size, centred
    QString addFilesFolder;    // where Add Files opened last
    QString addFolderFolder;   // the folder Add Folder picked last
    QString chosenFolder;      // the destination chooser's chosenFolder
    QString namePattern;       // Settings > Output Names; empty: the input's name

    // Every value at its start-up default.
    static RememberedOptions defaults();
};

// Turns the remembered values into named texts and back, for a group of the
// per-user settings store. Reading never fails: a value that is missing, of
// the wrong form or out of range gives its default, one value at a time.
namespace OptionsMemory {

// The store's group for these values, beside the update check's "Settings".
QString group();

// A stored text by name; a null QString when the store has none.
using ReadValue = std::function<QString(const QString &name)>;
using WriteValue = std::function<void(const QString &name, const QString &text)>;

RememberedOptions load(const ReadValue &read);
void save(const RememberedOptions &options, const WriteValue &write);

// The values a run converts with (profile, quality, destination, encoder,
// filters), named as the store names them, for the saved job list.
RunChoiceTexts runChoices(const RememberedOptions &options);
// `options` with the run's values from `choices` over them; the window's own
// (its size, its dialogs' folders) stay. A text that does not read gives the
// value's default, as a stored one does.
RememberedOptions withRunChoices(const RememberedOptions &options, const RunChoiceTexts &choices);

} // namespace OptionsMemory
