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
    // The shell's two-button question (ShowInformation): 1 on OK, 0 for another answer; a
    // cancel stops the command.
    std::function<int(const QString &caption, const QString &text)> ask;
    // The sheet's drawing of the kind opened, made when it has none (OpenOrCreateDrawingFile).
    std::function<void(const QString &sheetKey, const QString &kind)> openSheetDrawing;

    NewFileCommands();

    static QString ExtensionOfHint(const QString &hint);
    // A type button of the new-file menu.
    void NewFileOfType(const QString &hint);
    // A new drawing file of the drawing program's kind without sheet.
    void NewDrawingClick();
    // An item under "以此板单新建打版文件" on the sheet list's current row.
    void NewPatternFileForSheet(const ClientDataSet &sheets, const QString &hint);
    // A new-file button of the four-grid drop-down over the four-grid sheet: the drawing
    // buttons (hints "Spec", "WorkUp") offer the sheet's drawing, the type buttons of
    // "版型开发" (typeMenu its caption) a pattern file bound to the sheet; declined, a file
    // of the kind without sheet.
    void NewFileInFourGrid(const ClientDataSet &sheet, const QString &caption, const QString &hint,
                           const QString &typeMenu);
};
