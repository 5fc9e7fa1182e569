/*
 * Converts between stored rows, one per line and size, and lines that hold their sizes side by
 * side. BuildLines places a row's values by its size name, RowsOfLines goes back by position, and
 * both stop at MaxSizes. The order of the sizes list therefore decides what field "1" or "2"
 * means, and the same list has to be used in both directions. The numbers given by Renumber matter
 * beyond display, as BuildLines matches rows to lines by them.
 */
#include "SizeChartLines.h"

#include <QDateTime>

using namespace Qt::Literals::StringLiterals;

namespace SizeChartLines {

const QStringList &LineFields()
{
    static const QStringList fields{u"cSizeType"_s,  u"cPositionCN"_s, u"cType"_s,   u"cPositionEN"_s,
                                    u"cTolerance"_s, u"cTolerance_"_s, u"cDesc"_s,   u"cFaW"_s,
                                    u"cSb"_s,        u"cSaW"_s,        u"cSbW"_s,    u"cFb"_s,
                                    u"cFbW"_s,       u"cUnit"_s,       u"cGrading"_s};
    return fields;
}

const QStringList &ValueFields()
{
    static const QStringList fields{u"iSerialNo"_s, u"cSize"_s,      u"fNum"_s,  u"cBTemp"_s,
                                    u"cATemp"_s,    u"tRecDate"_s,   u"cType"_s, u"cAddNum"_s,
                                    u"cSizeType"_s, u"cPositionCN"_s};
    return fields;
}

namespace {

QString textOf(const QVariantMap &row, const QString &field)
{
    return row.value(field).toString();
}

// The number keeps two lines with equal code and position apart. A missing field counts as 0 or
// empty text, so it matches another missing one.
bool sameLine(const QVariantMap &value, const QVariantMap &line)
{
    return value.value(u"iSerialNo"_s).toInt() == line.value(u"iSerialNo"_s).toInt() &&
           textOf(value, u"cSizeType"_s) == textOf(line, u"cSizeType"_s) &&
           textOf(value, u"cPositionCN"_s) == textOf(line, u"cPositionCN"_s);
}

} // namespace

QList<QVariantMap> BuildLines(const QStringList &sizes, const QList<QVariantMap> &lineRows,
                              const QList<QVariantMap> &valueRows)
{
    QList<QVariantMap> lines;
    const int used = int(qMin<qsizetype>(sizes.size(), MaxSizes));
    for (const QVariantMap &stored : lineRows) {
        QVariantMap line;
        for (const QString &field : LineFields())
            line.insert(field, textOf(stored, field));
        for (const QVariantMap &value : valueRows) {
            // Compared with the stored row, because the new line has no iSerialNo until Renumber
            // runs.
            if (!sameLine(value, stored))
                continue;
            const QString size = textOf(value, u"cSize"_s);
            for (int i = 1; i <= used; ++i) {
                // With sizes S, M, L a row of size “m” fills 2, cB2, cA2, tRecDate2 and cAdd2. The
                // break leaves a later size of the same name unfilled.
                if (sizes.at(i - 1).compare(size, Qt::CaseInsensitive) != 0)
                    continue;
                const QString n = QString::number(i);
                line.insert(n, textOf(value, u"fNum"_s));
                line.insert(u"cB"_s + n, textOf(value, u"cBTemp"_s));
                line.insert(u"cA"_s + n, textOf(value, u"cATemp"_s));
                // Only the date is kept in the line; a time of day is dropped.
                const QDateTime date = value.value(u"tRecDate"_s).toDateTime();
                line.insert(u"tRecDate"_s + n,
                            date.isValid() ? date.date().toString(Qt::ISODate) : QString());
                line.insert(u"cAdd"_s + n, textOf(value, u"cAddNum"_s));
                break;
            }
        }
        lines << line;
    }
    // Must follow the matching, which needs the stored numbers; stored 3, 7, 9 become 1, 2, 3.
    Renumber(lines);
    return lines;
}

QList<QVariantMap> RowsOfLines(const QList<QVariantMap> &lines, const QStringList &sizes,
                               const QString &sheetKey, const QString &branchCode, bool afterWashing)
{
    QList<QVariantMap> rows;
    const int used = int(qMin<qsizetype>(sizes.size(), MaxSizes));
    for (const QVariantMap &line : lines) {
        for (int i = 1; i <= used; ++i) {
            const QString n = QString::number(i);
            // A size without a value gets its row too, with empty texts: two lines and three sizes
            // give six rows.
            QVariantMap row{{u"LID"_s, sheetKey},
                            {u"cBranchCode"_s, branchCode},
                            {u"iSerialNo"_s, line.value(u"iSerialNo"_s).toInt()},
                            {u"cSize"_s, sizes.at(i - 1)},
                            {u"fNum"_s, textOf(line, n)},
                            {u"cBTemp"_s, textOf(line, u"cB"_s + n)},
                            {u"cATemp"_s, textOf(line, u"cA"_s + n)},
                            {u"cAddNum"_s, textOf(line, u"cAdd"_s + n)}};
            // LineFields() shares no name with the fields set above; one added there would
            // overwrite the value of this size.
            for (const QString &field : LineFields())
                row.insert(field, textOf(line, field));
            const QString date = textOf(line, u"tRecDate"_s + n).trimmed();
            QDateTime when = QDateTime::fromString(date, Qt::ISODate);
            if (!when.isValid())
                when = QDateTime(QDate::fromString(date, Qt::ISODate), QTime(0, 0));
            row.insert(u"tRecDate"_s, when.isValid() ? QVariant(when) : QVariant());
            // Rows of the other side lack this field altogether instead of carrying 0.
            if (afterWashing)
                row.insert(u"bBeforeOrAfter"_s, 1);
            rows << row;
        }
    }
    return rows;
}

void Renumber(QList<QVariantMap> &lines)
{
    for (int i = 0; i < lines.size(); ++i)
        lines[i].insert(u"iSerialNo"_s, i + 1);
}

} // namespace SizeChartLines
