#pragma once

#include "ImportChoices.h"

#include <QString>
#include <QStringList>

#include <functional>

class ClientDataSet;
class QSqlRecord;
class Spreadsheet;
class TDataModule2;
class TSysMgr;

// The client's engine for importing spreadsheet rows into a data set: the rules of a target
// are built from the grid view's columns and the stored default template, the user maps and
// chooses in the rule dialog, then the first worksheet's rows from the start row become new
// rows of the target, cached and written in one transaction at the end (optionally after a
// preview). Duplicates (by the stored no-duplicate rules) and blank rows are imported,
// skipped or stop the import, as chosen; skipped and stop rows of an .xlsx can be marked.
// The dialogs and questions are hooks, so tests answer them.
class TExcel
{
public:
    struct Hooks
    {
        // The workbook to import; empty when the file dialog is cancelled.
        std::function<QString()> chooseFile;
        // The rule dialog; false when it is not closed with its OK.
        std::function<bool(const ImportRuleSetup &setup, ImportChoices &choices)> ruleDialog;
        // The preview of the rows to write; true for "确定导入".
        std::function<bool(ClientDataSet &target)> preview;
        // A question with OK and Cancel; true for OK.
        std::function<bool(const QString &text)> askOkCancel;
    };
    using StepEvent = std::function<void(Spreadsheet &book, int columnCount, int rowOrCount)>;
    struct Callbacks
    {
        StepEvent OnRulesClosed;
        StepEvent OnRowAppended;
        StepEvent OnImportFinished;
        StepEvent OnRowFilled;
        std::function<void()> OnAfterCommit;
        std::function<void()> OnBeforeCommit;
    };

    TExcel(TDataModule2 &data, TSysMgr &sys, Hooks hooks);

    // Into the data set behind a grid view whose rows belong to the master's current row; the
    // rules are those of (form name, data set name).
    void ImportToGrid(ClientDataSet &target, const QList<ImportViewColumn> &view, const QString &formName,
                      const QString &dataSetName, const ClientDataSet &master);
    // Into a data set the caller names with its rule key (form name, table text); the table
    // text also names the table the duplicate test reads.
    void ImportWithCallbacks(const QList<ImportViewColumn> &view, ClientDataSet &target,
                             const Callbacks &callbacks, const QString &tableText, const QString &formName);

    QStringList Ary_Txt;

private:
    struct Run;
    void import(Run &run);
    void rowLoop(Run &run);
    bool finish(Run &run);
    // The word of the question before importing a duplicate that is audited or published
    // (empty: no question).
    QString checkWord(const Run &run, const QList<QSqlRecord> &duplicates) const;

    TDataModule2 &m_data;
    TSysMgr &m_sys;
    Hooks m_hooks;
};
