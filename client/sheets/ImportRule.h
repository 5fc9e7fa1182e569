#pragma once

#include <QString>

// One spreadsheet import rule: which spreadsheet column (by its header) fills which field of
// a target (form and data set names), within a named and numbered template of that target.
struct ImportRule
{
    QString formName;
    QString tableName;
    QString fieldName;
    QString chineseFieldName;
    QString excelField;
    int startRow = 0;
    QString excelColumnIndex;
    int serialNo = 0;
    bool distinct = false;
    QString fieldType;
    QString modelName;
    int modelNo = 0;
    QString md5;

    // The header row the rule's headers are read from (an empty or 0 start row is row 1).
    int headerRow() const { return startRow > 0 ? startRow : 1; }
    // The header position the rule chooses among `headerCount` headers (the first when the
    // stored position is not among them); -1 for a rule stored without a column.
    int headerIndex(int headerCount) const;
    // The field takes no column: it is left out of the import.
    bool unmapped() const { return excelColumnIndex.trimmed().toInt() < 0; }
    void leaveUnmapped()
    {
        excelField.clear();
        excelColumnIndex = QStringLiteral("-1");
    }
};
