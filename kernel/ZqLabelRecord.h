// A row of a layer's label table: the id of the label's text element, the label's name and its
// deleted mark. The table lives with the layer for the session; drawing files and undo steps do
// not hold it.
#pragma once

#include <QList>
#include <QString>

struct ZqLabelRecord
{
    int textId = -1;
    QString name;
    int deleted = 0;
};

// The names of the records whose number is in candidates, in the table's order; the records
// not marked deleted are numbered 0, 1, 2 and so on.
QStringList LabelRecordNames(const QList<ZqLabelRecord> &table, const QList<int> &candidates);
// The number that LabelRecordNames gives the record at a position; -1 for a deleted record or a
// position outside the table.
int LabelRecordNumber(const QList<ZqLabelRecord> &table, int position);
