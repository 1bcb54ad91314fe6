// ambrell-cli: the batch converter without a window, for scripts and servers.
#include "cli/climain.h"
#include "cli/reportlines.h"

int main(int argc, char **argv)
{
    // Checked once the program is done with standard output.
    return withReportChecked(runCli(argc, argv, AMBRELL_VERSION));
}
