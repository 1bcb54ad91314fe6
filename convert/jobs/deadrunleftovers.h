#pragma once

#include "convert/jobs/savedjoblist.h"

#include <QStringList>

// What a run that died left in the folders its running entries wrote into:
// each hidden partial output no live run holds, with the empty name it had
// reserved, is removed; a file of the user's never is. Both choices on the
// restore bar clean up so: the list is taken back or forgotten, the debris
// goes either way. Lists and locks every file of those folders, so it
// belongs off the UI thread. Returns one line per output removed, for the log.
QStringList removeDeadRunLeftovers(const SavedJobList &list);
