// The program's tool objects by run-time class name. Each library that owns tools adds its
// makers once at start-up through its RegisterTools; the tool views make their members here.
// A name without a maker is a tool whose engine is not built yet (the views' seam list). The
// libraries add their tools' settings records here too, with how each is read and written.
#pragma once

#include "CZqToolObject.h"
#include "ToolCallTrace.h"
#include "ToolSettingsStore.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ToolMakers
{
public:
    // Makes a fresh tool; the trace is the making view's, for the tools that log their calls.
    using Maker = std::function<std::unique_ptr<CZqToolObject>(ToolCallTrace *trace)>;

    // Adds the maker of a class; false (nothing changed) when the class has one already.
    bool Add(const QString &toolClass, Maker maker);
    // The maker of a tool that needs nothing but its default constructor.
    template <class Tool> bool Add(const QString &toolClass)
    {
        return Add(toolClass, [](ToolCallTrace *) { return std::make_unique<Tool>(); });
    }
    // The maker of a tool constructed with the view's trace.
    template <class Tool> bool AddTraced(const QString &toolClass)
    {
        return Add(toolClass, [](ToolCallTrace *trace) { return std::make_unique<Tool>(trace); });
    }

    bool Has(const QString &toolClass) const { return m_makers.contains(toolClass); }
    // A new tool of the class; null when the class has no maker.
    std::unique_ptr<CZqToolObject> Make(const QString &toolClass, ToolCallTrace *trace = nullptr) const;
    // The registered class names, sorted.
    QStringList Names() const;

    // A settings record of a tool, read from and written to the program's settings file by
    // these two; a type added twice keeps its first pair.
    template <class Record>
    void AddSettings(void (*load)(const ToolSettingsFile &, Record &),
                     void (*save)(const Record &, ToolSettingsFile &))
    {
        const std::type_index type(typeid(Record));
        for (const ToolSettingsEntry &entry : m_settings)
            if (entry.type == type)
                return;
        m_settings.append({type, [] { return std::shared_ptr<void>(std::make_shared<Record>()); },
                           [load](const ToolSettingsFile &file, void *record) {
                               load(file, *static_cast<Record *>(record));
                           },
                           [save](const void *record, ToolSettingsFile &file) {
                               save(*static_cast<const Record *>(record), file);
                           }});
    }
    // The settings records in the order they were added.
    const QList<ToolSettingsEntry> &Settings() const { return m_settings; }

private:
    QHash<QString, Maker> m_makers;
    QList<ToolSettingsEntry> m_settings;
};
