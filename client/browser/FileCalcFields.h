#pragma once

#include <QStringList>
#include <QVariant>

// The calculated display values of a file-list row, by its file type (cFileType_, compared
// without regard to case): cutting tables and pattern-file lists of markers, grading and
// print state and the sample confirmation of pattern and grading files. Null where the
// type has none.
struct FileCalcFields
{
    QVariant CuttingTable_;
    QVariant PatternFileLst_;
    QVariant GradingFile_;
    QVariant OutputPrint;
    QVariant cConfirmState_;

    static const QStringList &names();
    static FileCalcFields of(const QString &fileType, bool printed, const QVariant &confirmState);
    // The word a calculated column shows for its value: the sample state "0" "未确认", "1"
    // "样品确认", "2" "CAD文件异样"; the print state "Print" "打印", "NotPrint" "不打印"; the link
    // columns their caption ("放码", "床次管理", "版型排料辅助"). Null (a row of another file
    // type) shows nothing; other columns show their value.
    static QVariant shownWord(const QString &field, const QVariant &value);
    QVariant value(int index) const;
};
