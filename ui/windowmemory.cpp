/*
 * Connects the window's settings to the store. load and save go through OptionsMemory with one
 * callback per named value. m_stored mirrors the text last read or written for each name, so save
 * writes only names whose text differs. Single run options are read and written one at a time in
 * the Settings group, as an integer, a choice's stored word or words. Without a store, or for an
 * option with no settingsKey, reads give the default and writes are dropped.
 */
#include "ui/windowmemory.h"

#include "online/settingsstore.h"

namespace {
// Beside the update check's values, as it has always been stored.
const QString kSettings = QStringLiteral("Settings");
} // namespace

RememberedOptions WindowMemory::load() const
{
    if (!m_store)
        return RememberedOptions::defaults();
    const QString group = OptionsMemory::group();
    return OptionsMemory::load([this, &group](const QString &name) {
        // Each text read is recorded, empty ones too, so the next save compares against what the
        // store held.
        const QString text = m_store->readString(group, name, QString());
        m_stored.insert(name, text);
        return text;
    });
}

void WindowMemory::save(const RememberedOptions &options) const
{
    if (!m_store)
        return;
    const QString group = OptionsMemory::group();
    OptionsMemory::save(options, [this, &group](const QString &name, const QString &text) {
        const auto stored = m_stored.constFind(name);
        // A recorded null text never matches, so that name is written on the next save; an equal
        // non-null text is skipped.
        if (stored != m_stored.constEnd() && !stored->isNull() && *stored == text)
            return;
        m_store->writeString(group, name, text);
        m_stored.insert(name, text);
    });
}

bool WindowMemory::keeps(const RunOption &option)
{
    return option.settingsKey != nullptr;
}

int WindowMemory::value(const RunOption &option) const
{
    const int fallback = option.defaultValue();
    if (!m_store || !keeps(option))
        return fallback;
    const QString key = QLatin1String(option.settingsKey);
    int value = fallback;
    switch (option.kind) {
    case RunOption::Kind::Flag:
        // Any nonzero stored integer reads as 1, so a flag is always 0 or 1.
        value = m_store->readInteger(kSettings, key, fallback) != 0 ? 1 : 0;
        break;
    case RunOption::Kind::Count:
        value = m_store->readInteger(kSettings, key, fallback);
        break;
    case RunOption::Kind::Choice:
        // A stored word that parse rejects, or an empty one, gives the default.
        value = option.choices()
                    .parse(m_store->readString(kSettings, key, QString()))
                    .value_or(fallback);
        break;
    case RunOption::Kind::Text:
        break;
    }
    // A hand-edited value is no more kept than a chosen one.
    return option.kept ? option.kept(value) : value;
}

QString WindowMemory::text(const RunOption &option) const
{
    const QString fallback = option.defaultText();
    if (!m_store || !keeps(option))
        return fallback;
    const QString kept =
        m_store->readString(kSettings, QLatin1String(option.settingsKey), fallback);
    // The stored words are set into a throwaway RunSettings and read back, so a valid rule returns
    // in the option's own form and an invalid one gives the default.
    RunSettings check;
    // A hand-edited rule that is none is no rule.
    return option.setText(check, kept) ? option.getText(check) : fallback;
}

void WindowMemory::setText(const RunOption &option, const QString &words) const
{
    if (m_store && keeps(option))
        m_store->writeString(kSettings, QLatin1String(option.settingsKey), words);
}

void WindowMemory::setValue(const RunOption &option, int value) const
{
    if (!m_store || !keeps(option))
        return;
    const QString key = QLatin1String(option.settingsKey);
    // The same kept filter that value() applies on reading runs before writing, so the stored
    // value is already a kept one.
    if (option.kept)
        value = option.kept(value);
    if (option.kind == RunOption::Kind::Choice)
        m_store->writeString(kSettings, key, option.choices().stored(value));
    else
        m_store->writeInteger(kSettings, key, value);
}
