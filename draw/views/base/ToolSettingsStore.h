// The tools' own settings records, one of each type, as the host holds them. A record lives in
// its tool's folder; its library's RegisterTools adds how it is read from and written to the
// program's settings file (ToolMakers::AddSettings). A record that was never read is its
// defaults.
#pragma once

#include "ToolSettingsFile.h"

#include <QList>

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

// How one record type is made, read and written.
struct ToolSettingsEntry
{
    std::type_index type;
    std::function<std::shared_ptr<void>()> make;
    std::function<void(const ToolSettingsFile &, void *)> load;
    std::function<void(const void *, ToolSettingsFile &)> save;
};

class ToolSettingsStore
{
public:
    template <class Record> Record &Get()
    {
        std::shared_ptr<void> &slot = m_records[std::type_index(typeid(Record))];
        if (!slot)
            slot = std::make_shared<Record>();
        return *static_cast<Record *>(slot.get());
    }
    // Every registered record anew from the file: its defaults, then what the file holds.
    void Load(const QList<ToolSettingsEntry> &entries, const ToolSettingsFile &file);
    // Every registered record to the file, in registration order.
    void Save(const QList<ToolSettingsEntry> &entries, ToolSettingsFile &file);

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_records;
};
