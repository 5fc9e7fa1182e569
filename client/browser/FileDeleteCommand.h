#pragma once

#include <QList>
#include <QString>

struct RowCommandContext;

// The file list's delete (btn_Del): the selected files that are the user's own and not
// locked are marked, copied whole into TBX_File_Slave and deleted; the sheets they were
// bound to lose their sync state and get a log row each. Every write runs in one
// transaction, so a failure part way keeps every file where it was.
class FileDeleteCommand
{
public:
    struct SelectedFile
    {
        QString key;
        QString name;
    };

    explicit FileDeleteCommand(RowCommandContext &context);

    // DeleteSelectedFiles, on the selected rows of the file list's active view.
    void DeleteSelectedFiles(const QList<SelectedFile> &selected);

private:
    RowCommandContext &m_context;
};
