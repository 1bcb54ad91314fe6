#pragma once

#include "convert/output/existingoutput.h"
#include "convert/run/finishaction.h"
#include "convert/checks/outputcheck.h"
#include "convert/run/rememberedoptions.h"

#include <memory>

class SettingsStore;

// The one route between the main window and the per-user settings store:
// the remembered options, read at start and written at close, and
// Simultaneous Conversions, Check Outputs and Copy Streams When Possible,
// written as soon as chosen. Without a store nothing is kept.
class WindowMemory
{
public:
    void setStore(std::shared_ptr<SettingsStore> store) { m_store = std::move(store); }
    bool hasStore() const { return m_store != nullptr; }

    RememberedOptions load() const;
    // A store that cannot be written keeps the values for this run only.
    void save(const RememberedOptions &options) const;

    int simultaneousConversions() const;
    void setSimultaneousConversions(int count) const;

    // Quick until another is chosen; an unknown stored value reads as Quick.
    OutputCheck outputCheck() const;
    void setOutputCheck(OutputCheck check) const;

    // Do Nothing or Quit Ambrell; Suspend and Power Off are kept as Do Nothing.
    FinishAction finishAction() const;
    void setFinishAction(FinishAction action) const;
    // Off until switched on.
    bool keepTree() const;
    void setKeepTree(bool keep) const;
    // Number until another is chosen; an unknown stored value reads as Number.
    ExistingOutput existingOutput() const;
    void setExistingOutput(ExistingOutput existing) const;
    // Off until chosen.
    bool copyStreams() const;
    void setCopyStreams(bool on) const;

private:
    std::shared_ptr<SettingsStore> m_store;
};
