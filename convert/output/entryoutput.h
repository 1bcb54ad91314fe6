#pragma once

#include "convert/output/outputnames.h"
#include "convert/output/outputnaming.h"
#include "convert/output/partialoutput.h"
#include "convert/format/profile.h"

#include <QString>

#include <optional>

// Where one entry's output goes, decided when the entry starts.
struct EntryOutput
{
    QString path;
    // Held from the start on, so no other run or entry can write the name.
    std::optional<OutputReservation> reservation;
    // Where the encoder writes until the output is complete.
    std::optional<PartialOutput> partial;
    QString error; // why the entry cannot be converted at all
};

// The message for a destination folder that cannot be created.
QString destinationFolderError(const QString &folder, const QString &reason);

// Creates `folder` with its missing parents. Empty, or the message; on
// failure the folders it made are removed again (those still empty).
QString makeDestination(const QString &folder);

// Creates the destination folder of a run and removes what runs that died
// left in it (`removed`: lines for the log). Empty, or why the run cannot start.
QString prepareDestination(const QString &folder, QStringList &removed);

// Moves a complete output (the encoder ended cleanly and wrote something)
// over its reserved name; false when there is none. `reason` is set when the
// output was complete yet could not be put in place; `output` becomes the
// name it went to (a playlist may have had to move on to another).
bool completeEntryOutput(std::optional<PartialOutput> &partial, bool cleanExit, QString &reason,
                         QString &output);

// Creates the destination folder and reserves the output's name; a dry run
// only finds the name that would be used. With `replaceExisting` the output
// takes the plain name, whose file stays as it is until the output is complete.
// `fileName`, when given, is the output's name instead of the input's.
EntryOutput prepareEntryOutput(const QString &input, const QString &destination, Profile profile,
                               bool dryRun, OutputNames &names, bool replaceExisting = false,
                               const QString &fileName = QString());

// Gives up a prepared output that is not written after all: its hidden file
// and its reserved name go.
void releaseEntryOutput(EntryOutput &output);
