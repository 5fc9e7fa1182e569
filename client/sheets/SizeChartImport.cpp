#include "SizeChartImport.h"

#include "KeyText.h"

#include "platform/Spreadsheet.h"

using namespace Qt::StringLiterals;

QList<QVariantMap> ReadChartLines(Spreadsheet &book, int sizeCount, int lastNumber)
{
    static const QStringList fields{u"cType"_s, u"cSizeType"_s, u"cPositionCN"_s, u"cPositionEN"_s,
                                    u"cDesc"_s, u"cUnit"_s,     u"cTolerance"_s};
    const int sizes = qBound(0, sizeCount, 25);
    QList<QVariantMap> lines;
    for (int row = 2; row <= book.usedRows(); ++row) {
        QVariantMap line;
        bool described = false;
        for (int column = 1; column <= int(fields.size()); ++column) {
            QString text;
            book.cell(row, column, text);
            described = described || !text.trimmed().isEmpty();
            line.insert(fields.at(column - 1), text);
        }
        if (!described)
            continue;
        for (int position = 1; position <= sizes; ++position) {
            QString text;
            book.cell(row, int(fields.size()) + position, text);
            line.insert(QString::number(position), text);
        }
        line.insert(u"MID"_s, NewGuidText());
        line.insert(u"iSerialNo"_s, lastNumber + int(lines.size()) + 1);
        lines << line;
    }
    return lines;
}
