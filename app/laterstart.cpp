/*
 * Reads the command line before the toolkit starts, then offers its files to a window already
 * running, waiting at most kAnswerTimeoutMs for the answer.
 */
#include "laterstart.h"

#include "core/commandlineurls.h"
#include "core/installpaths.h"
#include "platform/applicationservice.h"

namespace LaterStart {

std::optional<QStringList> plainArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        // One argument that may be an option is enough: the whole line then waits for the toolkit
        // to parse it.
        if (argument.startsWith(u'-'))
            return std::nullopt;
        arguments << argument;
    }
    return arguments;
}

bool handedOver(const QStringList &arguments, const QVariantMap &platformData)
{
    QStringList uris;
    for (const QUrl &url : commandLineUrls(arguments))
        uris << url.toString(QUrl::FullyEncoded);
    // Any outcome but Done lets this process open its own window.
    return Platform::handOverToRunningProgram(InstallPaths::appId(), uris, platformData,
                                              kAnswerTimeoutMs) == Platform::HandOver::Done;
}

} // namespace LaterStart
