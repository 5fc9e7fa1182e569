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
    // The word the sample state column shows for a stored code: "0" "未确认", "1" "样品确认",
    // "2" "CAD文件异样"; null (no pattern file) shows nothing.
    static QVariant confirmStateWord(const QVariant &state);
    QVariant value(int index) const;
};
