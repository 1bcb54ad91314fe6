#pragma once

#include "convert/run/rememberedoptions.h"
#include "convert/run/runoptions.h"

#include <QHash>
#include <QString>

#include <memory>

class SettingsStore;

// The one route between the main window and the per-user settings store:
// the remembered options, read at start and written at close, and the run
// options kept in the "Settings" group (runOptions()), written as soon as
// chosen. Without a store nothing is kept.
class WindowMemory
{
public:
    void setStore(std::shared_ptr<SettingsStore> store)
    {
        m_store = std::move(store);
        m_stored.clear();
    }
    bool hasStore() const { return m_store != nullptr; }

    RememberedOptions load() const;
    // A store that cannot be written keeps the values for this run only.
    // Only values that changed since the last load or save are written: the
    // window saves after every change.
    void save(const RememberedOptions &options) const;

    // Whether the option is kept here, as soon as it is chosen.
    static bool keeps(const RunOption &option);
    // The option's stored value; its default when nothing is stored or the
    // stored text is not one of its values.
    int value(const RunOption &option) const;
    void setValue(const RunOption &option, int value) const;
    // A Text option's words, kept as written.
    QString text(const RunOption &option) const;
    void setText(const RunOption &option, const QString &words) const;

private:
    std::shared_ptr<SettingsStore> m_store;
    mutable QHash<QString, QString> m_stored; // the group's texts as the store holds them
};
