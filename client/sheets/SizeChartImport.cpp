/*
 * Turns a worksheet into size-chart lines, all or nothing. headerFields first assigns a line field
 * to each describing column, and a header it cannot assign ends the reading at once. The rows are
 * then read to the end, with unusable cells collected instead of stopping at the first. A single
 * collected problem drops the lines read so far and puts the list of problems into the refusal.
 */
#include "SizeChartImport.h"

#include "InchFraction.h"
#include "KeyText.h"

#include "platform/Spreadsheet.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int DescribingColumns = 7;
constexpr int ChartPositions = 25;
// Problems named in one refusal; the rest are counted.
constexpr int NamedProblems = 10;

struct DescribingColumn
{
    QString field;
    QString caption;
    // Captions a worksheet may give the column (compared without spaces and case).
    QStringList captions;
};

// The captions must be written as comparable() leaves them: lower case, no spaces, half-width
// brackets. An entry “Code” would never match. The number of entries has to stay equal to
// DescribingColumns, because headerFields relies on it.
const QList<DescribingColumn> &describingColumns()
{
    static const QList<DescribingColumn> columns{
        {u"cType"_s, u"分类"_s, {u"分类"_s, u"尺寸分类"_s, u"类型"_s, u"type"_s}},
        {u"cSizeType"_s, u"代码"_s, {u"代码"_s, u"量度"_s, u"量度代码"_s, u"编号"_s, u"code"_s}},
        {u"cPositionCN"_s, u"部位"_s, {u"部位"_s, u"中文"_s, u"位置"_s, u"位置(中)"_s, u"部位(中文)"_s}},
        {u"cPositionEN"_s,
         u"Position"_s,
         {u"position"_s, u"英文"_s, u"英文部位"_s, u"位置(英)"_s, u"部位(英文)"_s}},
        {u"cDesc"_s, u"要求"_s, {u"要求"_s, u"量度要求"_s, u"度量要求"_s, u"说明"_s, u"description"_s}},
        {u"cUnit"_s, u"单位"_s, {u"单位"_s, u"unit"_s}},
        {u"cTolerance"_s,
         u"公差"_s,
         {u"公差"_s, u"公差+"_s, u"公差(+)"_s, u"公差(±)"_s, u"+"_s, u"±"_s, u"tolerance"_s}}};
    return columns;
}

// Example: “公差 （+）” becomes “公差(+)”, which is in the list for cTolerance.
QString comparable(QString caption)
{
    caption.replace(u'（', u'(').replace(u'）', u')');
    caption.remove(u' ').remove(u'\t').remove(u'\n');
    return caption.toLower();
}

// The captions come from the table, but the column numbers 1, 7 and 8 are fixed in the text and
// must change together with DescribingColumns.
QString expectedLayout()
{
    QStringList captions;
    for (const DescribingColumn &column : describingColumns())
        captions << u"“%1”"_s.arg(column.caption);
    return u"尺寸表的第1行须是列标题：第1至7列为%1（次序不限），第8列起每列一个尺码，按板单尺码的次序。"_s
        .arg(captions.join(u"、"_s));
}

// The field of each of columns 1–7 by its caption, or the refusal.
std::optional<QStringList> headerFields(Spreadsheet &book, QString &refusal)
{
    QStringList fields;
    for (int column = 1; column <= DescribingColumns; ++column) {
        QString caption;
        book.cell(1, column, caption);
        const QString key = comparable(caption);
        QString field;
        for (const DescribingColumn &candidate : describingColumns())
            if (candidate.captions.contains(key))
                field = candidate.field;
        // Seven columns with seven different known fields mean that each field was found exactly
        // once, so a missing one needs no check of its own.
        if (field.isEmpty() || fields.contains(field)) {
            refusal = expectedLayout() +
                      (caption.trimmed().isEmpty()
                           ? u"第%1列没有标题。"_s.arg(column)
                           : u"第%1列的标题“%2”%3。"_s.arg(QString::number(column), caption.trimmed(),
                                                           field.isEmpty() ? u"不是其中之一"_s : u"重复"_s));
            return std::nullopt;
        }
        fields << field;
    }
    return fields;
}

std::optional<double> measureOf(const QString &text, bool inchMode)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || !IsMeasureText(trimmed, inchMode))
        return std::nullopt;
    bool number = false;
    const double value = trimmed.toDouble(&number);
    return number ? value : FractionTextToFloat(trimmed);
}

} // namespace

SizeChartReading ReadChartLines(Spreadsheet &book, const QStringList &sizes, int lastNumber, bool inchMode)
{
    SizeChartReading reading;
    const std::optional<QStringList> fields = headerFields(book, reading.refusal);
    if (!fields)
        return reading;
    // Sizes past the limit are not read: 30 sizes give 25 positions, in columns 8 to 32.
    const int positions = qBound(0, int(sizes.size()), ChartPositions);
    QStringList problems;
    int moreProblems = 0;
    // With 13 problems, ten are named and the refusal ends with a count of 3 more.
    const auto name = [&](const QString &problem) {
        if (problems.size() < NamedProblems)
            problems << problem;
        else
            ++moreProblems;
    };
    for (int row = 2; row <= book.usedRows(); ++row) {
        QVariantMap line;
        bool described = false;
        for (int column = 1; column <= DescribingColumns; ++column) {
            QString text;
            book.cell(row, column, text);
            described = described || !text.trimmed().isEmpty();
            line.insert(fields->at(column - 1), text);
        }
        if (!described)
            continue;
        // Stays empty when no size cell of the row gives a measure; the tolerance check is then
        // skipped.
        std::optional<double> smallest;
        for (int position = 1; position <= positions; ++position) {
            const int column = DescribingColumns + position;
            QString text;
            book.cell(row, column, text);
            // Stored before the blank test, so each position read has its field in the line, if
            // only as an empty text.
            line.insert(QString::number(position), text);
            if (text.trimmed().isEmpty())
                continue;
            const std::optional<double> measure = measureOf(text, inchMode);
            if (!measure)
                name(u"第%1行第%2列（尺码%3）“%4”不是尺寸"_s.arg(
                    QString::number(row), QString::number(column), sizes.at(position - 1), text.trimmed()));
            else if (!smallest || *measure < *smallest)
                smallest = measure;
        }
        // “±0.5” and “+0.5” are both tested as 0.5. Only this copy loses its sign; the line keeps
        // the text as read.
        QString tolerance = line.value(u"cTolerance"_s).toString().trimmed();
        if (tolerance.startsWith(u'±') || tolerance.startsWith(u'+'))
            tolerance.remove(0, 1);
        const std::optional<double> toleranceValue = measureOf(tolerance, inchMode);
        // With sizes 60 and 62 a tolerance of 61 is a problem, as it exceeds 60; a tolerance equal
        // to the smallest size passes.
        if (toleranceValue && smallest && qAbs(*toleranceValue) > *smallest)
            name(u"第%1行的公差“%2”大于其尺寸（最小为%3）"_s.arg(QString::number(row), tolerance,
                                                                 QString::number(*smallest)));
        line.insert(u"MID"_s, NewGuidText());
        // Counts lines, not worksheet rows: with lastNumber 4 the first line gets 5 and the next
        // 6, even if a skipped row lies between them.
        line.insert(u"iSerialNo"_s, lastNumber + int(reading.lines.size()) + 1);
        reading.lines << line;
    }
    if (!problems.isEmpty()) {
        reading.lines.clear();
        reading.refusal = u"以下单元格不能存入尺寸表，未导入任何行：\n"_s + problems.join(u"\n"_s);
        if (moreProblems > 0)
            reading.refusal += u"\n……另有%1处"_s.arg(moreProblems);
    }
    return reading;
}
