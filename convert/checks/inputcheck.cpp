/*
 * Decides whether an entry's input and optional overlay picture may be handed to the encoder,
 * returning a translated refusal sentence or an empty string. The input is checked first, so only
 * its sentence appears when both are refused. Each path goes through escapeControls before it is
 * placed in the text.
 */
#include "convert/checks/inputcheck.h"

#include "core/filenametext.h"
#include "platform/files.h"

#include <QCoreApplication>

namespace {

bool isRefused(const QString &path)
{
    const Platform::EntryKind kind = Platform::kindOf(path);
    return kind == Platform::EntryKind::Folder || kind == Platform::EntryKind::Other;
}

} // namespace

QString refusedInputError(const QString &input, const QString &overlayImage)
{
    if (isRefused(input))
        return QCoreApplication::translate(
                   "InputCheck",
                   "The input \"%1\" is not a regular file (it is a folder, a pipe or "
                   "a device), so it is not converted.")
            .arg(escapeControls(input));
    // An empty overlay path means there is no overlay, so it is never looked up.
    if (!overlayImage.isEmpty() && isRefused(overlayImage))
        return QCoreApplication::translate(
                   "InputCheck",
                   "The overlay picture \"%1\" is not a regular file (it is a folder, "
                   "a pipe or a device), so it is not used.")
            .arg(escapeControls(overlayImage));
    return {};
}
