#include "ToolSettingsStore.h"

void ToolSettingsStore::Load(const QList<ToolSettingsEntry> &entries, const ToolSettingsFile &file)
{
    for (const ToolSettingsEntry &entry : entries) {
        std::shared_ptr<void> record = entry.make();
        entry.load(file, record.get());
        m_records[entry.type] = std::move(record);
    }
}

void ToolSettingsStore::Save(const QList<ToolSettingsEntry> &entries, ToolSettingsFile &file)
{
    for (const ToolSettingsEntry &entry : entries) {
        std::shared_ptr<void> &slot = m_records[entry.type];
        if (!slot)
            slot = entry.make();
        entry.save(slot.get(), file);
    }
}
