/*
 * Prepares, completes and gives up the output of one entry. prepareEntryOutput picks the output
 * path, creates the destination folder, reserves the name through OutputNames (or takes the plain
 * name when replacing) and creates the PartialOutput the encoder writes into; each failure goes
 * into EntryOutput::error instead. When the encoder ends, completeEntryOutput commits the partial
 * output to its reserved name. releaseEntryOutput removes both the partial file and the
 * reservation when the output will not be written.
 */
#include "convert/output/entryoutput.h"

#include "core/filenametext.h"
#include "platform/files.h"

#include <QCoreApplication>

QString destinationFolderError(const QString &folder, const QString &reason)
{
    return QCoreApplication::translate("EntryOutput",
                                       "The destination folder \"%1\" cannot be created: %2.")
        .arg(folder, reason);
}

QString makeDestination(const QString &folder)
{
    QStringList created;
    // `created` lists each folder makeFolders made, so a failure removes just those and leaves
    // folders that were there before.
    const QString reason = Platform::makeFolders(folder, &created);
    if (reason.isEmpty())
        return {};
    // A destination that cannot be made leaves no trace of the attempt.
    Platform::removeCreatedFolders(created);
    return destinationFolderError(folder, reason);
}

QString prepareDestination(const QString &folder, QStringList &removed)
{
    // Out of the box the destination may not exist yet (no desktop folder).
    if (const QString error = makeDestination(folder); !error.isEmpty())
        return error;
    // Leftovers of dead runs are cleared only once the folder is known to exist.
    removed = removeDeadPartialOutputs(folder);
    return {};
}

bool completeEntryOutput(std::optional<PartialOutput> &partial, bool cleanExit, QString &reason,
                         QString &output)
{
    if (!partial || !cleanExit)
        return false;
    // A size of zero or less counts as an empty output.
    if (fileSizeOf(partial->encoderPath()) <= 0) {
        // The playlist of an M3U8 on a full disk ends up so, without a word
        // from the encoder.
        reason = QCoreApplication::translate("EntryOutput", "The output is empty.\n");
        return false;
    }
    if (const QString error = partial->commit(); !error.isEmpty()) {
        reason = QCoreApplication::translate("EntryOutput", "The output cannot be put in place: ") +
                 error + u'\n';
        return false;
    }
    output = partial->outputPath();
    // Reset on success, so releaseEntryOutput does not later remove the committed file as a
    // partial one.
    partial.reset();
    return true;
}

namespace {

std::optional<OutputReservation> replacingReservation(const QString &path)
{
    OutputReservation reservation;
    reservation.path = path;
    reservation.wanted = path;
    reservation.replaces = true; // never a playlist (see decideExisting)
    return reservation;
}

} // namespace

EntryOutput prepareEntryOutput(const QString &input, const QString &destination, Profile profile,
                               bool dryRun, OutputNames &names, bool replaceExisting,
                               const QString &fileName)
{
    EntryOutput out;
    // Without `fileName`, outputPathFor derives the name from the input and the profile.
    out.path = fileName.isEmpty() ? outputPathFor(destination, input, profile)
                                  : destination + u'/' + fileName;
    if (!isFaithfulFileName(input)) {
        out.error =
            QCoreApplication::translate("EntryOutput", "The file name is not valid UTF-8: ") +
            escapeControls(input);
    } else if (dryRun) {
        // A dry run reserves nothing; unless it replaces, it still reports the name uniqueFileName
        // would pick.
        if (!replaceExisting)
            out.path = uniqueFileName(out.path);
    } else if (const QString folderError = makeDestination(destination); !folderError.isEmpty()) {
        out.error = folderError;
    } else {
        QString error;
        // Never the input's own name, even when the input has gone missing.
        out.reservation = replaceExisting
                              ? replacingReservation(out.path)
                              : names.reserve(out.path, error, out.path == input ? 2 : 1);
        if (out.reservation) {
            // The reservation may have settled on another name, such as a numbered one, so the
            // path follows it.
            out.path = out.reservation->path;
            out.partial = PartialOutput::create(*out.reservation, error);
            if (!out.partial)
                out.error = QCoreApplication::translate(
                                "EntryOutput", "The output file \"%1\" cannot be written: %2.")
                                .arg(out.path, error);
        } else {
            out.error = QCoreApplication::translate("EntryOutput",
                                                    "The output file \"%1\" cannot be created: %2.")
                            .arg(out.path, error);
        }
    }
    return out;
}

void releaseEntryOutput(EntryOutput &output)
{
    // The partial file goes first, then the reservation; each is reset, so a second call does
    // nothing.
    if (output.partial)
        output.partial->remove();
    output.partial.reset();
    if (output.reservation)
        output.reservation->removeFiles();
    output.reservation.reset();
}
