#pragma once

#include "convert/format/enumwords.h"

// What the window does once a batch is done.
enum class FinishAction { Nothing, Quit, Suspend, PowerOff };

// "Nothing", "Quit", "Suspend", "PowerOff": the settings' values, read in
// any letter case; in the menu's order.
template <> const QList<EnumWord<FinishAction>> &EnumWords<FinishAction>::rows();
template <> const char *EnumWords<FinishAction>::context();
using FinishActionWords = EnumWords<FinishAction>;

// What the next start offers after `chosen`: the machine is never suspended
// or powered off by a choice someone made days ago and forgot.
FinishAction rememberedFinishAction(FinishAction chosen);

// How a run ended, as far as the action cares.
struct RunEnd
{
    bool stopped = false; // by the user or by closing the window
    int failed = 0;       // entries that ended with an error
};

// Whether `action` follows a run that ended so. A stopped run never: who
// pressed Stop is at the machine and changed their mind about the batch.
// Quit waits for a run without failures, so that the failed files and their
// logs stay in view; Suspend and Power Off go on regardless, since an
// unattended machine should not run all night because one file failed.
bool finishActionFollows(FinishAction action, const RunEnd &end);
