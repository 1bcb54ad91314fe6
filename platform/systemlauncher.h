#pragma once

#include "platform/processlauncher.h"

namespace Platform {

// Runs real programs through QProcess. Children die with this program, however
// it dies, and read an empty standard input.
class SystemLauncher final : public ProcessLauncher
{
public:
    SystemLauncher() = default;
    Q_DISABLE_COPY_MOVE(SystemLauncher)

    LaunchedProcess *launch(const QString &program, const QStringList &arguments,
                            const LaunchOptions &options, QObject *parent) override;
};

// The one shared by everyone who does not need another; it keeps no state.
ProcessLauncher &systemLauncher();

} // namespace Platform
