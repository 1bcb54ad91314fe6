#pragma once

#include "convert/outputnames.h"
#include "convert/outputnaming.h"
#include "convert/profile.h"

#include <QString>

#include <optional>

// Where one entry's output goes, decided when the entry starts.
struct EntryOutput
{
    QString path;
    // Held from the start on, so no other run or entry can write the name.
    std::optional<OutputReservation> reservation;
    QString error; // why the entry cannot be converted at all
};

// The message for a destination folder that cannot be created.
QString destinationFolderError(const QString &folder, const QString &reason);

// Creates the destination folder and reserves the output's name; a dry run
// only finds the name that would be used.
EntryOutput prepareEntryOutput(const QString &input, const QString &destination, Profile profile,
                               bool dryRun, OutputNames &names);
