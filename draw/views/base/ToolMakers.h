// The program's tool objects by run-time class name. Each library that owns tools adds its
// makers once at start-up through its RegisterTools; the tool views make their members here.
// A name without a maker is a tool whose engine is not built yet (the views' seam list). The
// libraries add their tools' settings records here too, with how each is read and written, and
// what the user presses to run each tool, from which the frame builds its tool switch, palette,
// pictures and keys.
#pragma once

#include "CZqToolObject.h"
#include "ToolCallTrace.h"
#include "ToolEntry.h"
#include "ToolFacts.h"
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

    // Adds the maker of a class with what the class declares of itself; false (nothing changed)
    // when the class has one already. The two below are false too when the number of the
    // class's entry is taken (the maker stays).
    bool Add(const QString &toolClass, Maker maker, ToolFacts facts = {});
    // The maker of a tool that needs nothing but its default constructor. A class with a static
    // PressEntry() is a tool the user presses: these two add its entry with its maker.
    template <class Tool> bool Add(const QString &toolClass, ToolFacts facts = {})
    {
        return Add(
                   toolClass, [](ToolCallTrace *) { return std::make_unique<Tool>(); }, facts) &&
               AddPressEntryOf<Tool>();
    }
    // The maker of a tool constructed with the view's trace.
    template <class Tool> bool AddTraced(const QString &toolClass, ToolFacts facts = {})
    {
        return Add(
                   toolClass, [](ToolCallTrace *trace) { return std::make_unique<Tool>(trace); }, facts) &&
               AddPressEntryOf<Tool>();
    }

    bool Has(const QString &toolClass) const { return m_makers.contains(toolClass); }
    // What a registered class declared; null for a class without a maker.
    const ToolFacts *Facts(const QString &toolClass) const;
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

    // Adds what the user presses to run a tool; its cells and commands without a tool of their
    // own take the tool's number. False (nothing changed) when a tool of that number is registered already.
    bool AddEntry(ToolEntry entry);
    // The pressed tools in the order of their numbers, those without a switch (-1) first.
    const QList<ToolEntry> &Entries() const { return m_entries; }

private:
    template <class Tool> bool AddPressEntryOf()
    {
        if constexpr (requires { Tool::PressEntry(); })
            return AddEntry(Tool::PressEntry());
        return true;
    }

    QHash<QString, Maker> m_makers;
    QHash<QString, ToolFacts> m_facts;
    QList<ToolEntry> m_entries;
    QList<ToolSettingsEntry> m_settings;
};
