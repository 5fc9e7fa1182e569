/*
 * Turns an import rule into rows of QoTempleteInput and back. A rule takes one row per field
 * mapping and the block settings are repeated in those rows, so a load reads the settings from the
 * first row and gathers the mappings from the whole result. blockColumns fixes the order of the
 * setting columns; blockValues and readRule walk the blocks in that same order, so a change to one
 * needs the same change in the other two.
 */
#include "TempleteInputRules.h"

#include "platform/ado/Connection.h"
#include "platform/ado/Parameters.h"
#include "platform/ado/ScopedTransaction.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace TempleteInputRules {

namespace {

// The block columns in statement order: per block start row, end row, start column, end
// column, with AllRows after the main block's.
QStringList blockColumns()
{
    // Seven blocks give 7 × 4 + 1 = 29 names: the main block's take places 0 to 3, AllRows is 4
    // and Size_StartRow is 5.
    QStringList columns;
    for (int which = 0; which < TempleteInputRule::BlockCount; ++which) {
        const QString prefix = TempleteInputRule::prefix(TempleteInputRule::Block(which));
        columns << prefix + u"_StartRow"_s << prefix + u"_EndRow"_s << prefix + u"_StartColumn"_s
                << prefix + u"_EndColumn"_s;
        if (which == TempleteInputRule::Main)
            columns << u"AllRows"_s;
    }
    return columns;
}

// Must match blockColumns place for place. A column that is not chosen (-1) is stored as empty
// text, column "A" as "0"; readRule turns text that is no number back into -1.
QVariantList blockValues(const TempleteInputRule &rule)
{
    QVariantList values;
    const auto column = [](int index) { return index < 0 ? QString() : QString::number(index); };
    for (int which = 0; which < TempleteInputRule::BlockCount; ++which) {
        const TempleteBlock &block = rule.blocks.at(which);
        values << block.startRow << block.endRow << column(block.startColumn) << column(block.endColumn);
        if (which == TempleteInputRule::Main)
            values << rule.allRows;
    }
    return values;
}

// The condition goes into the SQL text as it stands, so callers pass fixed text and bind the name
// or mark through values. A failed query and an empty result both give no rule.
std::optional<TempleteInputRule> readRule(qelvo::ado::Connection &connection, const QString &condition,
                                          const QVariantList &values)
{
    const QStringList blocks = blockColumns();
    const auto query = connection.select(
        u"SELECT ModelName, SheetName, iLastTime, iSerialNo, ExcelField, FieldName, FieldValue, "_s +
            blocks.join(u", "_s) + u" FROM QoTempleteInput WHERE "_s + condition + u" ORDER BY iSerialNo"_s,
        values);
    if (!query || !query->next())
        return std::nullopt;
    TempleteInputRule rule;
    rule.modelName = query->value(0).toString();
    rule.sheetName = query->value(1).toString();
    rule.last = query->value(2).toString() == u"Last"_s;
    // Seven columns stand before the block settings in the SELECT, so AllRows is value 7 + 4 = 11.
    constexpr int firstBlock = 7;
    const auto text = [&](int column) { return query->value(firstBlock + column).toString(); };
    const auto index = [&](int column) {
        bool ok = false;
        const int number = text(column).trimmed().toInt(&ok);
        return ok ? number : -1;
    };
    int column = 0;
    for (int which = 0; which < TempleteInputRule::BlockCount; ++which) {
        TempleteBlock &block = rule.blocks.at(which);
        block.startRow = text(column++);
        block.endRow = text(column++);
        block.startColumn = index(column++);
        block.endColumn = index(column++);
        if (which == TempleteInputRule::Main)
            rule.allRows = text(column++);
    }
    // The test above already moved to the first row, so the loop takes that row before asking for
    // the next; a plain while would lose the first mapping.
    do {
        rule.fields << TempleteFieldMapping{query->value(3).toInt(), query->value(4).toString(),
                                            query->value(5).toString(), query->value(6).toString()};
    } while (query->next());
    return rule;
}

} // namespace

QStringList RuleNames(qelvo::ado::Connection &connection)
{
    QStringList names;
    const auto query = connection.select(u"SELECT DISTINCT ModelName FROM QoTempleteInput"_s);
    while (query && query->next())
        names << query->value(0).toString();
    return names;
}

std::optional<TempleteInputRule> LoadRule(qelvo::ado::Connection &connection, const QString &name)
{
    return readRule(connection, u"ModelName = ?"_s, {name});
}

std::optional<TempleteInputRule> LoadLastRule(qelvo::ado::Connection &connection)
{
    return readRule(connection, u"iLastTime = ?"_s, {u"Last"_s});
}

bool SaveRule(qelvo::ado::Connection &connection, const TempleteInputRule &rule, bool markLast)
{
    return ScopedTransaction::Run(connection, ScopedTransaction::Write, [&] {
        // Removing the old rows first keeps mappings the rule no longer has from staying behind. A
        // rule without mappings leaves no row under its name.
        if (connection.execute(u"DELETE FROM QoTempleteInput WHERE ModelName = ?"_s,
                               QVariantList{rule.modelName}) < 0)
            return false;
        // Runs over the whole table before the new rows go in, because LoadLastRule filters by the
        // mark alone and would mix the rows of two marked rules.
        if (markLast &&
            connection.execute(u"UPDATE QoTempleteInput SET iLastTime = ?"_s, QVariantList{QString()}) < 0)
            return false;
        const QStringList columns =
            QStringList{u"iSerialNo"_s,  u"ExcelField"_s, u"FieldName"_s, u"FieldX"_s,   u"FieldY"_s,
                        u"FieldValue"_s, u"ModelName"_s,  u"SheetName"_s, u"iLastTime"_s} +
            blockColumns();
        const QString insert = u"INSERT INTO QoTempleteInput (%1) VALUES (%2)"_s.arg(
            columns.join(u", "_s), qelvo::ado::Placeholders(columns.size()));
        const QVariantList settings = blockValues(rule);
        for (const TempleteFieldMapping &field : rule.fields) {
            // Nine values in the order of the nine columns named above, then the 29 block
            // settings, for 38 placeholders.
            QVariantList values{field.serialNo,
                                field.excelField,
                                field.fieldName,
                                QString(),
                                QString(),
                                field.fieldValue,
                                rule.modelName,
                                rule.sheetName,
                                markLast ? QVariant(u"Last"_s) : QVariant(QMetaType(QMetaType::QString))};
            values << settings;
            if (connection.execute(insert, values) < 0)
                return false;
        }
        return true;
    });
}

bool DeleteRule(qelvo::ado::Connection &connection, const QString &name)
{
    return connection.execute(u"DELETE FROM QoTempleteInput WHERE ModelName = ?"_s, QVariantList{name}) >= 0;
}

} // namespace TempleteInputRules
