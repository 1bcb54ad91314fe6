#pragma once

#include "cli/cliinputs.h"

// --preview: a picture of each file instead of its conversion, reported as
// conversions are: status, input and output, one line each. Returns the exit
// code.
int runPreviews(const CliInputs &inputs, double at, bool dryRun);
