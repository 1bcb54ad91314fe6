#include "ui/windowmemory.h"

#include "convert/output/existingoutput.h"
#include "online/settingsstore.h"

namespace {
// Beside the update check's values, as it has always been stored.
const QString kSettings = QStringLiteral("Settings");
const QString kSimultaneous = QStringLiteral("SimultaneousConversions");
const QString kCheckOutputs = QStringLiteral("CheckOutputs");
const QString kWhenFinished = QStringLiteral("WhenFinished");
const QString kKeepTree = QStringLiteral("KeepFolderStructure");
const QString kExisting = QStringLiteral("WhenOutputExists");
const QString kCopyStreams = QStringLiteral("CopyStreams");
} // namespace

RememberedOptions WindowMemory::load() const
{
    if (!m_store)
        return RememberedOptions::defaults();
    const QString group = OptionsMemory::group();
    return OptionsMemory::load([this, &group](const QString &name) {
        return m_store->readString(group, name, QString());
    });
}

void WindowMemory::save(const RememberedOptions &options) const
{
    if (!m_store)
        return;
    const QString group = OptionsMemory::group();
    OptionsMemory::save(options, [this, &group](const QString &name, const QString &text) {
        m_store->writeString(group, name, text);
    });
}

int WindowMemory::simultaneousConversions() const
{
    return m_store ? m_store->readInteger(kSettings, kSimultaneous, 1) : 1;
}

void WindowMemory::setSimultaneousConversions(int count) const
{
    if (m_store)
        m_store->writeInteger(kSettings, kSimultaneous, count);
}

OutputCheck WindowMemory::outputCheck() const
{
    if (!m_store)
        return OutputCheck::Quick;
    return parseOutputCheck(m_store->readString(kSettings, kCheckOutputs, QString()))
        .value_or(OutputCheck::Quick);
}

void WindowMemory::setOutputCheck(OutputCheck check) const
{
    if (m_store)
        m_store->writeString(kSettings, kCheckOutputs, outputCheckName(check));
}

FinishAction WindowMemory::finishAction() const
{
    if (!m_store)
        return FinishAction::Nothing;
    // A hand-edited "Suspend" is no more kept than a chosen one.
    return rememberedFinishAction(
        parseFinishAction(m_store->readString(kSettings, kWhenFinished, QString()))
            .value_or(FinishAction::Nothing));
}

void WindowMemory::setFinishAction(FinishAction action) const
{
    if (m_store)
        m_store->writeString(kSettings, kWhenFinished,
                             finishActionName(rememberedFinishAction(action)));
}

bool WindowMemory::keepTree() const
{
    return m_store && m_store->readInteger(kSettings, kKeepTree, 0) != 0;
}

void WindowMemory::setKeepTree(bool keep) const
{
    if (m_store)
        m_store->writeInteger(kSettings, kKeepTree, keep ? 1 : 0);
}

ExistingOutput WindowMemory::existingOutput() const
{
    if (!m_store)
        return ExistingOutput::Number;
    return parseExistingOutput(m_store->readString(kSettings, kExisting, QString()))
        .value_or(ExistingOutput::Number);
}

void WindowMemory::setExistingOutput(ExistingOutput existing) const
{
    if (m_store)
        m_store->writeString(kSettings, kExisting, existingOutputName(existing));
}

bool WindowMemory::copyStreams() const
{
    return m_store && m_store->readInteger(kSettings, kCopyStreams, 0) == 1;
}

void WindowMemory::setCopyStreams(bool on) const
{
    if (m_store)
        m_store->writeInteger(kSettings, kCopyStreams, on ? 1 : 0);
}
