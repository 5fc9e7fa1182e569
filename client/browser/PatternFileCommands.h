#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class TDataModule2;

// The sheet and pattern-file commands of the data browser that need no window: deleting a
// sheet, copying a pattern file under a new name, deleting a pattern file of the four-grid
// view. Refusals are warnings that stop the user's operation; every write of a command runs in
// one transaction.
class PatternFileCommands
{
public:
    PatternFileCommands(TDataModule2 &data, QStringList formTexts);

    // The delete question (true on Yes) and the main window's WM_TASKS_CHANGED.
    std::function<bool(const QString &question)> confirm = [](const QString &) { return false; };
    std::function<void()> tasksChanged = [] {};

    // The name a pasted copy gets: the trimmed name with the source's extension (its own
    // replaced when it differs, without regard to case). Refuses a name that is not plain.
    QString PastedName(const QString &typed, const QString &sourceExtension) const;
    // Copies the source row under the new name as a new row of the user; the new key.
    QString CopyPatternFile(const QString &sourceKey, const QString &newName);
    // Deletes the user's pattern file: marked deleted, copied into the history, removed; a
    // bound sheet of a "Pattern" file loses its sync state and goes back to pattern state '0'.
    void DeletePatternFile(const QString &key);
    // Sets a red sync state to green on a file (its sheet's progress version becomes its own)
    // or a sheet (its first pattern file's). Nothing happens when the versions agree or the
    // target is empty; true when the row was changed.
    bool IgnoreRedState(const QString &key, bool sheet);
    // The question of IgnoreRedState, titled "忽略红灯同步状态": true to go on.
    std::function<bool(const QString &question)> confirmChange = [](const QString &) { return false; };

    // Deletes the sheet unless it is locked or files of enabled types are bound to it.
    void DeleteSheet(const QString &sheetKey);

private:
    QString formText(int index) const { return m_texts.value(index); }

    TDataModule2 &m_data;
    QStringList m_texts;
};
