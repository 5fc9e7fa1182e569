#pragma once

#include <QString>

struct RowCommandContext;

// The file list's rename (dxBarBtn_ReName): asks for the new name until the user gives a
// usable one or cancels, then renames the file and its history rows in one transaction.
class FileRenameCommand
{
public:
    explicit FileRenameCommand(RowCommandContext &context);

    // dxBarBtn_ReNameClick on the current row: its key, stored name and extension; an
    // empty key stands for an empty list.
    void Rename(const QString &key, const QString &fileName, const QString &extension);
    // One round of the question; true when the command is done.
    bool AskNewFileName(const QString &key, const QString &fileName, const QString &extension);

private:
    RowCommandContext &m_context;
};
