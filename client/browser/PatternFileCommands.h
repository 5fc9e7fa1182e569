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
    // The shell's confirming prompt with its title: true on OK.
    std::function<bool(const QString &question, const QString &title)> confirmPrompt =
        [](const QString &, const QString &) { return false; };

    // Deletes the sheet unless it is locked or files of enabled types are bound to it.
    void DeleteSheet(const QString &sheetKey);

    // How a paste of a copied sheet or pattern file ended.
    enum class Paste
    {
        SourceGone, // warned; the window forgets its copy source
        Cancelled,
        Done,
    };
    struct PastedSheet
    {
        Paste outcome = Paste::Cancelled;
        QString key; // the new sheet
        QString styleType;
        QString styleSeries;
        QString styleNo;
    };
    // Pastes the copied sheet as a new one: the sheet-details page prefilled from the source,
    // then CopyTemplateSheet with the page's numbers and sizes. A failed copy warns (form text
    // 24) and ends Cancelled.
    PastedSheet PasteSheet(const QString &copiedKey);
    // Pastes the copied pattern file under the name typed on the design-file page: a ".prj"
    // source asks (titled by the menu item's hint) whether to open it for a save-as (OK) or to
    // copy the row (Cancel); every other file is copied.
    Paste PastePatternFile(const QString &copiedKey, const QString &hint);
    // Writes the source's file and picture under the new name into the program folder's
    // "TempFolder/" while that folder is off the disk watchers, then opens the file there.
    void OpenForSaveAs(const QString &sourceKey, const QString &newName);
    // The shell's open of a local file (the desktop's program for it).
    std::function<void(const QString &path)> openDocument;

private:
    QString formText(int index) const { return m_texts.value(index); }

    TDataModule2 &m_data;
    QStringList m_texts;
};
