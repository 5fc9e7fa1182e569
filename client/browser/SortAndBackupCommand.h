#pragma once

#include <QString>

#include <functional>

class QWidget;
class TSortAndBackupFrm;
struct RowCommandContext;

// "版本导航" of the data browser: the checks on the current file (there, not locked, the
// user's own), then the progress-and-backup dialog over it, in its backup-only form while
// progress versions are not in use (system flag "b13" clear), where a file whose state is
// backed up already is refused first. After OK the window refreshes and runs its row handler.
class SortAndBackupCommand
{
public:
    explicit SortAndBackupCommand(RowCommandContext &context);

    void Run(const QString &fileKey, QWidget *parent);

    // Shows the dialog modally; true after OK (replaced in tests).
    std::function<bool(TSortAndBackupFrm &dialog)> showDialog;

private:
    RowCommandContext &m_context;
};
