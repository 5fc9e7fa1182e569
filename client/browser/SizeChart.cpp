/*
 * Builds the size chart in memory from two fixed tables plus five generated columns per size, so a
 * column number is found through its field name. The constructor settles the columns once,
 * setUpHeader then lays the bands over them, and load may run any number of times after that. Each
 * load starts with clear, reads the sizes, shows one value column for each charted size, and then
 * joins measurement lines and their values in memory. The header view passed in must be the one
 * setUpHeader prepared, because load and clear address its bands by position.
 */
#include "SizeChart.h"

#include "BandedHeaderView.h"
#include "GridColumns.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"

using namespace Qt::Literals::StringLiterals;

namespace {

struct FixedColumn
{
    const char *field;
    const char *caption;
    int band;
    bool shown;
};

// The order here is the column order of the model, and band is an index into FixedBands. The 16
// entries take columns 0 to 15, so the group of size 1 starts at column 16 and that of size 2 at
// column 21.
const FixedColumn FixedColumns[] = {
    {"iSerialNo", "序号", 0, true}, {"cType", "尺寸分类", 0, true},   {"cSizeType", "量度", 0, false},
    {"cDesc", "量度要求", 0, true}, {"cPositionCN", "中文", 1, true}, {"cPositionEN", "英文", 1, true},
    {"cUnit", "单位", 2, true},     {"cFb", "标准", 3, true},         {"cFbW", "洗前", 3, true},
    {"cFaW", "洗后", 3, true},      {"cSb", "标准", 4, true},         {"cSbW", "洗前", 4, true},
    {"cSaW", "洗后", 4, true},      {"cTolerance", "+", 5, true},     {"cTolerance_", "-", 5, true},
    {"cGrading", "档差", 5, true},
};

struct FixedBand
{
    const char *caption;
    bool shown;
};

// The size bands are added right after these six, so their number has to stay equal to
// FirstSizeBand.
const FixedBand FixedBands[] = {{"尺寸说明", true},  {"部位", true},      {"基本说明", true},
                                {"初板尺码", false}, {"复板尺码", false}, {"公差/档差", true}};

// The columns of size k, in band order: the measurement, before and after washing, the
// addition and the measuring date.
QStringList sizeChartSizeFields(int k)
{
    // Size 3 gives "3", "cB3", "cA3", "cAdd3" and "tRecDate3"; SizeCaptions runs parallel to this
    // list.
    const QString n = QString::number(k);
    return {n, u"cB"_s + n, u"cA"_s + n, u"cAdd"_s + n, u"tRecDate"_s + n};
}

const char *const SizeCaptions[] = {"", "洗前", "洗后", "", "度量日期"};

// The copied line columns, as the selection names them.
const char *const LineFields[] = {"cSizeType", "cPositionCN", "cPositionEN", "cTolerance",  "cFaW",
                                  "cSb",       "cSaW",        "cSbW",        "cFb",         "cFbW",
                                  "cDesc",     "cType",       "cUnit",       "cTolerance_", "cGrading"};

QString text(const qelvo::ado::Recordset &rows, const char *field)
{
    return rows.field(QString::fromLatin1(field)).toText();
}

} // namespace

// Field names are collected first because everything else is sized and looked up by them: 16 fixed
// columns and 20 times 5 size columns make 116. NameRole keeps the field name even after load
// replaces a visible caption with the size's own text.
SizeChart::SizeChart(QObject *parent) : QObject(parent)
{
    for (const FixedColumn &column : FixedColumns)
        m_fields << QString::fromLatin1(column.field);
    for (int k = 1; k <= ChartedSizes; ++k)
        m_fields << sizeChartSizeFields(k);
    m_model.setColumnCount(int(m_fields.size()));
    for (int column = 0; column < m_fields.size(); ++column)
        m_model.setHeaderData(column, Qt::Horizontal, m_fields.at(column), GridColumns::NameRole);
    int column = 0;
    for (const FixedColumn &fixed : FixedColumns)
        m_model.setHeaderData(column++, Qt::Horizontal, QString::fromUtf8(fixed.caption));
    for (int k = 1; k <= ChartedSizes; ++k)
        for (const char *caption : SizeCaptions) {
            // An empty caption falls back to the field name, so the value column of size 1 reads
            // "1" until load puts the size there.
            const QString shown = QString::fromUtf8(caption);
            m_model.setHeaderData(column, Qt::Horizontal, shown.isEmpty() ? m_fields.at(column) : shown);
            ++column;
        }
}

// A linear search that takes the first match; the callers here pass only names that are in
// m_fields and use the result unchecked.
int SizeChart::column(const QString &field) const
{
    for (int column = 0; column < m_fields.size(); ++column)
        if (m_fields.at(column).compare(field, Qt::CaseInsensitive) == 0)
            return column;
    return -1;
}

void SizeChart::setUpHeader(BandedHeaderView &header) const
{
    for (int band = 0; band < int(std::size(FixedBands)); ++band) {
        QList<int> columns;
        for (int c = 0; c < int(std::size(FixedColumns)); ++c)
            if (FixedColumns[c].band == band)
                columns << c;
        header.addBand(QString::fromUtf8(FixedBands[band].caption), columns, FixedBands[band].shown);
    }
    for (int c = 0; c < int(std::size(FixedColumns)); ++c)
        header.setColumnShown(c, FixedColumns[c].shown);
    header.resizeSection(column(u"iSerialNo"_s), 40);
    // All 25 size bands are added, but those from 21 on get an empty column list, since the model
    // has columns for 20 sizes only. The size columns start hidden, and load later shows just the
    // value column of each charted size.
    for (int k = 1; k <= SizeBands; ++k) {
        QList<int> columns;
        if (k <= ChartedSizes)
            for (const QString &field : sizeChartSizeFields(k))
                columns << column(field);
        header.addBand(QString::number(k), columns, false);
        for (int c : columns)
            header.setColumnShown(c, false);
    }
}

// Band index and size number differ by an offset: size 1 is band 6 and size 25 is band 30. The
// error text is left alone, so load resets it separately.
void SizeChart::clear(BandedHeaderView &header)
{
    for (int k = 1; k <= SizeBands; ++k)
        header.setBandVisible(FirstSizeBand + k - 1, false);
    for (int k = 1; k <= ChartedSizes; ++k)
        header.setColumnShown(column(QString::number(k)), false);
    m_model.removeRows(0, m_model.rowCount());
    m_sizes.clear();
}

// Counts every size that was read, not the charted ones: with 23 sizes the note names 23 and 20,
// with exactly 20 it is empty.
QString SizeChart::note() const
{
    if (m_sizes.size() <= ChartedSizes)
        return {};
    return u"该板单共有 %1 个尺码，尺寸表只显示前 %2 个。"_s.arg(m_sizes.size()).arg(ChartedSizes);
}

bool SizeChart::load(qelvo::ado::Connection &connection, const QString &sheetKey, BandedHeaderView &header)
{
    clear(header);
    m_errorText.clear();
    qelvo::ado::Recordset sizes(connection);
    if (!sizes.open(u"SELECT cSize FROM JqStyleSize WHERE LID = ? ORDER BY iSerialNo"_s,
                    QVariantList{sheetKey})) {
        m_errorText = sizes.errorText();
        return false;
    }
    for (bool more = sizes.moveFirst(); more && !sizes.isEof(); more = sizes.moveNext())
        m_sizes << sizes.field(u"cSize"_s).toText();
    // With 23 sizes read this is 20, with 4 it is 4; later loops stop here, so they never ask for
    // a column that does not exist.
    const int charted = int(std::min<qsizetype>(m_sizes.size(), ChartedSizes));
    for (int k = 1; k <= charted; ++k) {
        const int value = column(QString::number(k));
        header.setColumnShown(value, true);
        header.resizeSection(value, SizeColumnWidth);
        m_model.setHeaderData(value, Qt::Horizontal, m_sizes.at(k - 1));
        header.setBandVisible(FirstSizeBand + k - 1, true);
    }

    qelvo::ado::Recordset lines(connection);
    if (!lines.open(u"SELECT DISTINCT iSerialNo, cSizeType, cPositionCN, cType, cPositionEN, cTolerance, "
                    "cTolerance_, cDesc, cFaW, cSb, cSaW, cSbW, cFb, cFbW, cUnit, cGrading FROM JqMeasure "
                    "WHERE LID = ? ORDER BY iSerialNo, cSizeType, cPositionCN, cPositionEN"_s,
                    QVariantList{sheetKey})) {
        m_errorText = lines.errorText();
        return false;
    }
    // A sheet without lines is a success: its size columns stay visible over an empty chart.
    if (lines.recordCount() == 0)
        return true;
    // The values are read once for the whole sheet and filtered per line below, which saves a
    // query for every row.
    qelvo::ado::Recordset values(connection);
    if (!values.open(u"SELECT DISTINCT iSerialNo, cSize, fNum, cBTemp, cATemp, tRecDate, cType, cSizeType, "
                     "cPositionCN FROM JqMeasure WHERE LID = ?"_s,
                     QVariantList{sheetKey})) {
        m_errorText = values.errorText();
        return false;
    }
    for (bool more = lines.moveFirst(); more && !lines.isEof(); more = lines.moveNext()) {
        const int row = m_model.rowCount();
        m_model.insertRow(row);
        // The chart numbers its rows from 1 without gaps, whatever number is stored. The stored
        // one still serves for matching below, so the two must not be mixed up.
        m_model.setData(m_model.index(row, column(u"iSerialNo"_s)), row + 1);
        for (const char *field : LineFields)
            m_model.setData(m_model.index(row, column(QString::fromLatin1(field))), text(lines, field));
        // The values belong to the line by its stored number, size type and position.
        const QString serialNo = text(lines, "iSerialNo");
        const QString sizeType = text(lines, "cSizeType");
        const QString position = text(lines, "cPositionCN");
        // The filter holds references to the three texts of this pass, so it has to be cleared
        // before they go out of scope at the end of the loop body.
        values.setFilter([&](const qelvo::ado::Recordset &value) {
            return text(value, "iSerialNo") == serialNo && text(value, "cSizeType") == sizeType &&
                   text(value, "cPositionCN") == position;
        });
        for (bool any = values.moveFirst(); any && !values.isEof(); any = values.moveNext()) {
            const QString size = text(values, "cSize");
            for (int k = 1; k <= charted; ++k) {
                // A value whose size is beyond the charted ones or not in the size list matches
                // nothing and is skipped. If two sizes have the same text, the first column takes
                // the value.
                if (m_sizes.at(k - 1).compare(size, Qt::CaseInsensitive) != 0)
                    continue;
                const QString n = QString::number(k);
                m_model.setData(m_model.index(row, column(n)), values.field(u"fNum"_s).value());
                m_model.setData(m_model.index(row, column(u"cB"_s + n)), text(values, "cBTemp"));
                m_model.setData(m_model.index(row, column(u"cA"_s + n)), text(values, "cATemp"));
                m_model.setData(m_model.index(row, column(u"tRecDate"_s + n)),
                                values.field(u"tRecDate"_s).value());
                break;
            }
        }
        values.clearFilter();
    }
    return true;
}
