/*
 * Numbers the rows of a label table by counting only those not deleted, so a number is a rank and
 * not a position. For rows a, b (deleted), c, position 2 has number 1.
 */
#include "ZqLabelRecord.h"

QStringList LabelRecordNames(const QList<ZqLabelRecord> &table, const QList<int> &candidates)
{
    QStringList names;
    int number = 0;
    for (const ZqLabelRecord &record : table) {
        if (record.deleted)
            continue;
        // A candidate listed twice still adds its name once.
        if (candidates.contains(number))
            names << record.name;
        ++number;
    }
    return names;
}

int LabelRecordNumber(const QList<ZqLabelRecord> &table, int position)
{
    if (position < 0 || position >= table.size() || table.at(position).deleted)
        return -1;
    int number = 0;
    for (int i = 0; i < position; ++i)
        if (!table.at(i).deleted)
            ++number;
    return number;
}
