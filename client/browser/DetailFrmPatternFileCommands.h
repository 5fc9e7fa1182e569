#pragma once

#include "NewFileCommands.h"
#include "PatternFileCommands.h"

#include <QObject>

class TDetailFrm;

// Connects the sheet delete of btn_Del (sheet list), btn_Edit, "忽略红灯状态" of the file and
// sheet menus and the new-file items (BarPop_New_CAD, the items under N10) to the commands,
// with the window's refresh and return to the row.
class DetailFrmPatternFileCommands final : public QObject
{
    Q_OBJECT
public:
    DetailFrmPatternFileCommands(TDetailFrm &window, TDataModule2 &data);

    PatternFileCommands &commands() { return m_commands; }
    NewFileCommands &newFiles() { return m_newFiles; }

    // The edit command: the selected file in function 1, the sheet in function 2 (then the
    // window's refresh), the four-grid sheet in function 3.
    void EditCurrent();
    // The paste items of the four-grid menus, which keep the copy sources: the new sheet shows
    // in the refreshed window with its style node selected, a pasted pattern file in the
    // style's files. False when the source is gone (the menu forgets it).
    bool PasteSheet(const QString &copiedKey);
    bool PastePatternFile(const QString &copiedKey, const QString &hint);

private:
    TDetailFrm &m_window;
    PatternFileCommands m_commands;
    NewFileCommands m_newFiles;
};
