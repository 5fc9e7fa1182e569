/*
 * Builds DXF input as flat lists of lines in which a group code and its value alternate. Records
 * are joined into a block and blocks into a file, and only that last step turns the lines into
 * bytes. Codes and values are told apart by position alone, so each list must keep an even number
 * of entries.
 */
#include "CutPartDxfText.h"

#include "DxfTestFiles.h"

namespace CutPartDxf {

namespace {

// Seventeen significant digits let a double survive the trip through text exactly; 0.1 is written
// as 0.10000000000000001.
QString Real(double value)
{
    return QString::number(value, 'g', 17);
}

} // namespace

QStringList Point(const QString &layer, double x, double y)
{
    return {QStringLiteral("0"),  QStringLiteral("POINT"),
            QStringLiteral("8"),  layer,
            QStringLiteral("10"), Real(x),
            QStringLiteral("20"), Real(y)};
}

// Code 66 announces the VERTEX records and SEQEND closes them, so both are written even when there
// are no vertices. The flags go out as code 70, where bit 1 marks a closed polyline.
QStringList Polyline(const QString &layer, int flags, const QList<QPointF> &vertices)
{
    QStringList lines{
        QStringLiteral("0"),  QStringLiteral("POLYLINE"), QStringLiteral("8"),  layer,
        QStringLiteral("66"), QStringLiteral("1"),        QStringLiteral("70"), QString::number(flags)};
    for (const QPointF &v : vertices) {
        lines +=
            {QStringLiteral("0"), QStringLiteral("VERTEX"), QStringLiteral("8"), layer, QStringLiteral("10"),
             Real(v.x()),         QStringLiteral("20"),     Real(v.y())};
    }
    return lines + QStringList{QStringLiteral("0"), QStringLiteral("SEQEND")};
}

QStringList Line(const QString &layer, QPointF start, QPointF end)
{
    return {QStringLiteral("0"),  QStringLiteral("LINE"), QStringLiteral("8"),  layer,
            QStringLiteral("10"), Real(start.x()),        QStringLiteral("20"), Real(start.y()),
            QStringLiteral("11"), Real(end.x()),          QStringLiteral("21"), Real(end.y())};
}

// Code 50 holds the angle in degrees, and code 1 the text itself.
QStringList Text(const QString &layer, double x, double y, double height, double angle, const QString &text)
{
    return {QStringLiteral("0"),  QStringLiteral("TEXT"),
            QStringLiteral("8"),  layer,
            QStringLiteral("10"), Real(x),
            QStringLiteral("20"), Real(y),
            QStringLiteral("40"), Real(height),
            QStringLiteral("50"), Real(angle),
            QStringLiteral("1"),  text};
}

// The records go between the header and ENDBLK as they are, so each must be complete, a polyline
// with its SEQEND. The block's base point is fixed at (0, 0), which leaves the coordinates
// unshifted.
QStringList Block(const QString &name, const QStringList &records)
{
    return QStringList{QStringLiteral("0"),  QStringLiteral("BLOCK"), QStringLiteral("8"),
                       QStringLiteral("0"),  QStringLiteral("2"),     name,
                       QStringLiteral("70"), QStringLiteral("0"),     QStringLiteral("10"),
                       QStringLiteral("0"),  QStringLiteral("20"),    QStringLiteral("0")} +
           records + QStringList{QStringLiteral("0"), QStringLiteral("ENDBLK")};
}

// BLOCKS is the only section: there is no header and no INSERT. An empty list still gives a
// well-formed, empty section.
QByteArray File(const QList<QStringList> &blocks)
{
    QStringList lines{QStringLiteral("0"), QStringLiteral("SECTION"), QStringLiteral("2"),
                      QStringLiteral("BLOCKS")};
    for (const QStringList &block : blocks)
        lines += block;
    lines += {QStringLiteral("0"), QStringLiteral("ENDSEC"), QStringLiteral("0"), QStringLiteral("EOF")};
    return DxfLines(lines);
}

} // namespace CutPartDxf
