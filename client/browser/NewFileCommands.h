#pragma once

#include "WorkTask.h"

#include <QString>

#include <functional>
#include <optional>

class ClientDataSet;

// The new-file commands of the data browser: a file of a chosen type (no task), a pattern
// file for a sheet (the sheet becomes the main window's current task once it has no pattern
// file yet). The item's hint names the kind: "Spec" and "WorkUp" (any case) are drawings of
// the drawing program, any other hint is the extension.
class NewFileCommands
{
public:
    // The main window's current task; nullopt clears it.
    std::function<void(const std::optional<WorkTask> &task)> setCurrentTask =
        [](const std::optional<WorkTask> &) {};
    // The client's new-file command for an extension (CreateAndOpenFileOfType).
    std::function<void(const QString &extension)> createFile;

    NewFileCommands();

    static QString ExtensionOfHint(const QString &hint);
    // A type button of the new-file menu.
    void NewFileOfType(const QString &hint);
    // An item under "以此板单新建打版文件" on the sheet list's current row.
    void NewPatternFileForSheet(const ClientDataSet &sheets, const QString &hint);
};
