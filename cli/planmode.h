#pragma once

#include "cli/cliinputs.h"

// The command line's side of a plan: --plan writes it from the inputs,
// --task runs one task, --status and --finish read where it stands. Each
// returns the exit code.
int writePlanCommand(const CliOptions &options, const CliInputs &inputs);
int runTaskCommand(const CliOptions &options);
int planStatusCommand(const CliOptions &options);
int finishPlanCommand(const CliOptions &options);
