#include "ImportTemplates.h"

#include "platform/ado/Connection.h"
#include "platform/ado/ScopedTransaction.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace ImportTemplates {

namespace {

const QString kColumns = u"cFormName, cTableName, cFieldName, cChineseFieldName, cExcelField, iStartRow, "
                         u"cExcelColumnIndex, iSerialNo, IsDistinct, cFieldType, cModelName, iModelNo, MD5"_s;

QList<ImportRule> readRules(qelvo::ado::Connection &connection, const QString &condition,
                            const QVariantList &values)
{
    QList<ImportRule> rules;
    const auto query = connection.select(u"SELECT "_s + kColumns +
                                             u" FROM QoDoExcelInput WHERE cFormName = ? "
                                             u"AND cTableName = ? AND "_s +
                                             condition + u" ORDER BY iSerialNo"_s,
                                         values);
    if (!query)
        return rules;
    while (query->next()) {
        auto text = [&](int column) { return query->value(column).toString(); };
        auto number = [&](int column) { return query->value(column).toInt(); };
        rules << ImportRule{text(0),   text(1),        text(2), text(3),  text(4),    number(5), text(6),
                            number(7), number(8) != 0, text(9), text(10), number(11), text(12)};
    }
    return rules;
}

bool run(qelvo::ado::Connection &connection, const QString &sql, const QVariantList &values)
{
    return connection.execute(sql, values) >= 0;
}

// Removes a target's template and closes the gap its number leaves.
bool removeTemplate(qelvo::ado::Connection &connection, const QString &formName, const QString &tableName,
                    const QString &condition, const QVariant &key, int number)
{
    return run(connection,
               u"DELETE FROM QoDoExcelInput WHERE cFormName = ? AND cTableName = ? AND "_s + condition,
               {formName, tableName, key}) &&
           run(connection,
               u"UPDATE QoDoExcelInput SET iModelNo = iModelNo - 1 WHERE cFormName = ? AND cTableName = ? "
               u"AND iModelNo > ?"_s,
               {formName, tableName, number});
}

} // namespace

QList<TemplateName> ListTemplates(qelvo::ado::Connection &connection, const QString &formName,
                                  const QString &tableName)
{
    QList<TemplateName> names;
    const auto query =
        connection.select(u"SELECT DISTINCT cModelName, COALESCE(iModelNo, 0) FROM QoDoExcelInput "
                          u"WHERE cFormName = ? AND cTableName = ? ORDER BY 2, 1"_s,
                          QVariantList{formName, tableName});
    while (query && query->next())
        names << TemplateName{query->value(0).toString(), query->value(1).toInt()};
    return names;
}

QList<ImportRule> LoadTemplateRules(qelvo::ado::Connection &connection, const QString &formName,
                                    const QString &tableName, int number)
{
    return readRules(connection, u"iModelNo = ?"_s, {formName, tableName, number});
}

QList<ImportRule> LoadDefaultTemplate(qelvo::ado::Connection &connection, const QString &formName,
                                      const QString &tableName)
{
    return readRules(connection, u"COALESCE(iModelNo, 0) = 0"_s, {formName, tableName});
}

QList<ImportRule> LoadUniqueRules(qelvo::ado::Connection &connection, const QString &formName,
                                  const QString &tableName, int number)
{
    return readRules(connection, u"iModelNo = ? AND COALESCE(IsDistinct, 0) <> 0"_s,
                     {formName, tableName, number});
}

SaveResult SaveTemplate(qelvo::ado::Connection &connection, const QList<ImportRule> &rows,
                        const QString &name, const std::function<bool()> &askOverwrite)
{
    if (rows.isEmpty())
        return SaveResult::Failed;
    const QString formName = rows.first().formName;
    const QString tableName = rows.first().tableName;
    const auto existing =
        connection.select(u"SELECT COALESCE(iModelNo, 0) FROM QoDoExcelInput WHERE cFormName = ? "
                          u"AND cTableName = ? AND cModelName = ? ORDER BY iSerialNo"_s,
                          QVariantList{formName, tableName, name});
    if (!existing)
        return SaveResult::Failed;
    const bool replacing = existing->next();
    const int oldNumber = replacing ? existing->value(0).toInt() : -1;
    if (replacing && !askOverwrite())
        return SaveResult::Cancelled;
    const bool saved = ScopedTransaction::Run(connection, ScopedTransaction::Write, [&] {
        if (replacing &&
            !removeTemplate(connection, formName, tableName, u"cModelName = ?"_s, name, oldNumber))
            return false;
        const QVariant highest = connection.scalar(
            u"SELECT MAX(COALESCE(iModelNo, 0)) FROM QoDoExcelInput WHERE cFormName = ? AND cTableName = ?"_s,
            QVariantList{formName, tableName});
        const int number = highest.isNull() ? 0 : highest.toInt() + 1;
        for (const ImportRule &rule : rows)
            if (!run(
                    connection,
                    u"INSERT INTO QoDoExcelInput (cFormName, cTableName, cFieldName, cChineseFieldName, "
                    u"cExcelField, "
                    u"iStartRow, cExcelColumnIndex, iSerialNo, IsDistinct, cFieldType, cModelName, iModelNo) "
                    u"VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                    {rule.formName, rule.tableName, rule.fieldName, rule.chineseFieldName, rule.excelField,
                     rule.startRow, rule.excelColumnIndex, rule.serialNo, rule.distinct ? 1 : 0,
                     rule.fieldType, name, number}))
                return false;
        return true;
    });
    return saved ? SaveResult::Saved : SaveResult::Failed;
}

bool DeleteTemplate(qelvo::ado::Connection &connection, const QString &formName, const QString &tableName,
                    int number)
{
    return ScopedTransaction::Run(connection, ScopedTransaction::Write, [&] {
        return removeTemplate(connection, formName, tableName, u"iModelNo = ?"_s, number, number);
    });
}

} // namespace ImportTemplates
