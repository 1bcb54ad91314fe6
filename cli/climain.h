#pragma once

// ambrell-cli from its arguments to its exit code: help, version, previews,
// a batch run or a watch. `version` is the program's version text.
int runCli(int argc, char **argv, const char *version);
