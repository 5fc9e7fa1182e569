#pragma once

#include "ImportRule.h"

#include <QList>
#include <QString>
#include <QStringList>

class Spreadsheet;

// A column of the grid view an import offers: its caption, the field it shows, and whether
// it is shown and offered for customization.
struct ImportViewColumn
{
    QString caption;
    QString fieldName;
    bool visible = true;
    bool customizable = true;
};

// What the rule dialog starts from: the opened worksheet, its used column count, the rules
// built for the target's importable columns and the captions of the columns left out.
struct ImportRuleSetup
{
    Spreadsheet *book = nullptr;
    int columnCount = 0;
    QList<ImportRule> rules;
    QStringList omittedFields;
    QStringList pictureFields;
};

// What the user chose in the rule dialog.
struct ImportChoices
{
    enum class Duplicates
    {
        ImportAll,
        Skip,
        Stop
    };
    enum class ImportAllCheck
    {
        None,
        Audited,
        Issued,
        AuditedOrIssued,
        AuditedAndIssued
    };
    enum class Blanks
    {
        Import,
        Skip,
        Stop
    };
    enum class StopAction
    {
        Nothing,
        Restore,
        Mark,
        MarkAndRestore
    };

    QList<ImportRule> rules;
    QString startRow = QStringLiteral("2");
    // The template chosen in the dialog's chooser, -1 for none.
    int chosenTemplate = -1;
    Duplicates duplicates = Duplicates::ImportAll;
    ImportAllCheck importAllCheck = ImportAllCheck::None;
    bool markSkippedDuplicates = false;
    StopAction duplicateStop = StopAction::Nothing;
    Blanks blanks = Blanks::Import;
    bool markSkippedBlanks = false;
    StopAction blankStop = StopAction::Nothing;
    bool preview = false;
};
