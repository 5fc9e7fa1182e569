/*
 * Reads the first worksheet of a chosen workbook into new rows of a ClientDataSet; two entry
 * methods settle the target table and owner, and both end in import(). That builds one rule per
 * usable view column, lets the rule dialog change them and hands the Run to rowLoop(), which
 * appends, fills and posts rows under cached updates. finish() then previews and applies the
 * cache, while a chosen stop applies or cancels it inside rowLoop() without finish(). Failures are
 * thrown as ImportError to the one catch in import(), after which the cache is cancelled and the
 * target read again.
 */
#include "TExcel.h"

#include "ClientDataSet.h"
#include "ExcelTexts.h"
#include "FileRoutines.h"
#include "ImportCellValue.h"
#include "ImportTemplates.h"
#include "KeyText.h"
#include "MessageFormat.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "UserAccountStore.h"

#include "platform/Spreadsheet.h"
#include "platform/SpreadsheetCellName.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Identifier.h"
#include "platform/ado/Recordset.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The message of a cell whose text its field cannot take.
constexpr int BadCellText = 18;

// An error of the running import: its own text, or text 16, and nothing of it is written.
struct ImportError
{
    QString text;
};

// Ends the running import with text 16. The throw unwinds to the catch in import(), so callers
// must run beneath that try block.
[[noreturn]] void fail()
{
    throw ImportError{};
}

[[noreturn]] void failAt(const QString &text)
{
    throw ImportError{text};
}

// Keeps two kinds of nothing apart: no value at all means the text does not fit the kind and ends
// the import, while a null QVariant is passed on, and duplicatesOf() turns it into an IS NULL
// test.
QVariant cellValue(const QString &kind, const QString &text)
{
    const std::optional<QVariant> value = ImportCellValue(kind, text);
    if (!value)
        fail();
    return *value;
}

QString formatted(QString text, const QString &value)
{
    return text.replace(u"%s"_s, value).replace(u"%d"_s, value);
}

} // namespace

// The state of one import, built on the stack by a public method and passed by reference through
// import(), rowLoop() and finish(). Its pointers refer to the caller's objects and are not owned,
// so a Run must not outlive that call.
struct TExcel::Run
{
    ClientDataSet *target = nullptr;
    const QList<ImportViewColumn> *view = nullptr;
    // Null for an import into a grid. When set, the owner test and the fixed columns LID,
    // tMakeDate and cMaker are left out in rowLoop().
    const Callbacks *callbacks = nullptr;
    QString formName;
    QString keyTable;
    QString realTable;
    // Runs in parallel with realTypes: a column's type is found through the index of its name.
    QStringList realColumns;
    QList<qelvo::ado::FieldType> realTypes;
    std::optional<QVariant> ownerKey;
    Spreadsheet book;
    int columnCount = 0;
    int lastRow = 0;
    QList<ImportRule> stored;
    ImportChoices choices;
    QList<ImportRule> uniqueRules;
    // Rows posted and not deleted again, the number shown in the closing message.
    int count = 0;
    // False from the moment a duplicate is cancelled until the end of its turn, so the blank-row
    // step does not delete some other record in its place.
    bool rowKept = true;

    bool withCallbacks() const { return callbacks != nullptr; }
    // The real table's own spelling of a column, empty when it has none of that name.
    QString realColumn(const QString &name) const
    {
        for (const QString &column : realColumns)
            if (column.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
                return column;
        return {};
    }
    void step(const StepEvent &event, int rowOrCount)
    {
        // rowOrCount is the current row for the two row events and the last row of the sheet for
        // the others.
        if (callbacks && event)
            event(book, columnCount, rowOrCount);
    }
};

TExcel::TExcel(TDataModule2 &data, TSysMgr &sys, Hooks hooks)
    : m_data(data), m_sys(sys), m_hooks(std::move(hooks))
{
    // The built-in texts are set first and then handed to the language lookup. Messages are picked
    // by position, so the order of the list must not change.
    Ary_Txt = ExcelTexts();
    m_data.formLanguage().SetLanguagestr(Ary_Txt, int(Ary_Txt.size()), u"TExcel"_s);
}

namespace {

// The table part of a grid's statement: after the first " from", up to the first "where".
QString tablePart(const QString &statement)
{
    const qsizetype from = statement.indexOf(u" from"_s, 0, Qt::CaseInsensitive);
    if (from < 0)
        return {};
    const qsizetype start = from + 5;
    const qsizetype where = statement.indexOf(u"where"_s, start, Qt::CaseInsensitive);
    // Without a where clause the length -1 takes the rest of the statement. "SELECT * FROM A WHERE
    // x = 1" gives " A ", which bareTable() trims.
    return statement.mid(start, where < 0 ? -1 : where - start);
}

// A table name as the imports pass it ("[Brisk].dbo.JqTemplete ") without its catalog words.
QString bareTable(QString name)
{
    name = name.trimmed();
    const qsizetype dbo = name.indexOf(u".dbo."_s, 0, Qt::CaseInsensitive);
    // The cut applies to names that begin with a bracketed catalog. In "[Db].dbo.T1" the marker is
    // found at 4, so the text from position 9 is kept: T1.
    if (name.startsWith(u'[') && dbo > 0)
        name = name.mid(dbo + 5);
    return name;
}

// The grid's owner key: the value bound to "LID = ?" (or written "LID = '…'"); none when the
// statement selects no owner.
std::optional<QVariant> ownerKeyOf(const ClientDataSet &target)
{
    QString compact = target.statement();
    compact.remove(u' ').remove(u'\n').remove(u'\t').remove(u'\r');
    // "LID=" as a name of its own, not the end of a longer one ("OLID=").
    qsizetype at = compact.indexOf(u"LID="_s, 0, Qt::CaseInsensitive);
    while (at > 0 && (compact.at(at - 1).isLetterOrNumber() || compact.at(at - 1) == u'_'))
        at = compact.indexOf(u"LID="_s, at + 1, Qt::CaseInsensitive);
    if (at < 0)
        return std::nullopt;
    const qsizetype value = at + 4;
    if (compact.mid(value, 1) == u"?") {
        // Positional values are matched by counting the markers before this one: in "a = ? AND
        // b.LID = ?" one precedes it, so the value at index 1 is taken. An index past the bound
        // values gives no owner.
        const qsizetype index = compact.left(value).count(u'?');
        const QVariantList &bound = target.statementParameters().positional;
        return index < bound.size() ? std::optional<QVariant>(bound.at(index)) : std::nullopt;
    }
    if (compact.mid(value, 1) == u"'") {
        const qsizetype end = compact.indexOf(u'\'', value + 1);
        return end < 0 ? std::nullopt : std::optional<QVariant>(compact.mid(value + 1, end - value - 1));
    }
    if (compact.mid(value, 1) == u":") {
        qsizetype end = value + 1;
        while (end < compact.size() && (compact.at(end).isLetterOrNumber() || compact.at(end) == u'_'))
            ++end;
        // The name keeps its colon here, since the named values are looked up first as ":lid" and
        // then as "lid".
        const QString name = compact.mid(value, end - value);
        const QVariantMap &named = target.statementParameters().named;
        if (named.contains(name))
            return named.value(name);
        if (named.contains(name.mid(1)))
            return named.value(name.mid(1));
    }
    return std::nullopt;
}

} // namespace

// Refuses before a file is asked for when there is no master row to own the imported rows. The
// target's statement supplies the table; dataSetName serves as part of the rule key.
void TExcel::ImportToGrid(ClientDataSet &target, const QList<ImportViewColumn> &view, const QString &formName,
                          const QString &dataSetName, const ClientDataSet &master)
{
    if (!master.isActive()) {
        m_sys.WarningMSNPop(Ary_Txt.value(0));
        return;
    }
    if (master.isEmpty()) {
        m_sys.WarningMSNPop(Ary_Txt.value(1));
        return;
    }
    Run run;
    run.target = &target;
    run.view = &view;
    run.formName = formName;
    run.keyTable = dataSetName;
    const QString part = tablePart(target.statement());
    // A comma means several tables, so there is no single one to test for duplicates.
    if (part.contains(u',')) {
        m_sys.WarningMSNPop(Ary_Txt.value(2));
        return;
    }
    run.realTable = bareTable(part);
    run.ownerKey = ownerKeyOf(target);
    // Without an owner from the statement, the master's current row gives its MID, which rowLoop()
    // writes as LID.
    if (!run.ownerKey)
        run.ownerKey = master.field(u"MID"_s).value();
    import(run);
}

// Sets no ownerKey, so LID is neither filled nor tested. The table text is used twice: unchanged
// as part of the rule key, and without its catalog as the table that is queried.
void TExcel::ImportWithCallbacks(const QList<ImportViewColumn> &view, ClientDataSet &target,
                                 const Callbacks &callbacks, const QString &tableText,
                                 const QString &formName)
{
    Run run;
    run.target = &target;
    run.view = &view;
    run.callbacks = &callbacks;
    run.formName = formName;
    run.keyTable = tableText;
    run.realTable = bareTable(tableText);
    import(run);
}

// The common path of both imports. Steps before the cached updates are switched on may simply
// return; after that, control must reach the three calls at the end, so refusals inside the try
// block are nested conditions or throws.
void TExcel::import(Run &run)
{
    qelvo::ado::Connection &connection = m_data.ADOConnection1();
    // The table the statement or the caller names must be a table of the main catalog: its
    // name never becomes part of a statement otherwise.
    if (!qelvo::ado::Identifier::isQualifiedName(run.realTable) ||
        !connection.tableInfo(run.realTable).exists()) {
        m_sys.WarningMSNPop(Ary_Txt.value(2));
        return;
    }
    const QString path = m_hooks.chooseFile ? m_hooks.chooseFile() : QString();
    if (path.isEmpty())
        return;
    if (IsFileLocked(path)) {
        m_sys.WarningMSNPop(Ary_Txt.value(3));
        return;
    }
    ClientDataSet &target = *run.target;
    // From here on posted rows wait in the cache, so a failure halfway can drop all of them and
    // leave the table as it was.
    target.setCachedUpdates(true);
    try {
        if (!run.book.open(path) || !run.book.activate(1))
            fail();
        if (!run.book.notice().isEmpty())
            m_sys.WarningMSNPop(run.book.notice());
        run.columnCount = run.book.usedColumns();
        run.lastRow = run.book.usedRows();
        qelvo::ado::Recordset columns(connection);
        // The condition is never true, so the query delivers the column names and types without a
        // row.
        if (!columns.open(u"SELECT * FROM "_s + run.realTable + u" WHERE 1 = 0"_s))
            fail();
        for (int i = 0; i < columns.fieldCount(); ++i) {
            run.realColumns << columns.fieldName(i);
            run.realTypes << columns.fieldType(i);
        }
        ImportRuleSetup setup;
        setup.book = &run.book;
        setup.columnCount = run.columnCount;
        run.stored = ImportTemplates::LoadDefaultTemplate(connection, run.formName, run.keyTable);
        // Counts the columns that take part, not those of the view: with three columns of which
        // the second is hidden, the third gets position 1 and so the second stored rule.
        int position = 0;
        for (const ImportViewColumn &column : *run.view) {
            if (!column.visible || !column.customizable || column.fieldName.isEmpty())
                continue;
            const QString real = run.realColumn(column.fieldName);
            if (real.isEmpty()) {
                setup.omittedFields << column.caption;
                continue;
            }
            // Fields the stored template does not map (all of them without one) start unmapped.
            const bool stored = position < run.stored.size();
            const ImportRule from = stored ? run.stored.at(position) : ImportRule{};
            ImportRule rule = from;
            rule.formName = run.formName;
            rule.tableName = run.keyTable;
            rule.fieldName = column.fieldName;
            rule.chineseFieldName = column.caption;
            QStringList headers;
            // Headers are read anew for each rule because headerRow() belongs to the rule and may
            // differ between them. Columns count from 1 in the sheet and from 0 in the list.
            for (int c = 1; c <= run.columnCount; ++c) {
                QString text;
                run.book.cell(rule.headerRow(), c, text);
                headers << text;
            }
            const int index = stored && !headers.isEmpty() ? from.headerIndex(int(headers.size())) : -1;
            if (index < 0) {
                rule.leaveUnmapped();
            } else {
                rule.excelField = headers.at(index);
                rule.excelColumnIndex = QString::number(index);
            }
            rule.serialNo = position++;
            // The kind follows the table's present column type and replaces what the template had
            // stored.
            rule.fieldType = ImportFieldKind(run.realTypes.value(run.realColumns.indexOf(real)));
            setup.rules << rule;
        }
        run.choices.rules = setup.rules;
        const bool accepted = m_hooks.ruleDialog && m_hooks.ruleDialog(setup, run.choices);
        // Fires after a cancelled dialog as well, so a callback cannot take it as a sign that rows
        // will follow.
        run.step(run.callbacks ? run.callbacks->OnRulesClosed : StepEvent(), run.lastRow);
        if (accepted) {
            // Loaded after the dialog because the chosen template is known only then. An import
            // with callbacks goes by the model number of the default template instead of the
            // user's choice.
            if (!run.stored.isEmpty())
                run.uniqueRules = ImportTemplates::LoadUniqueRules(
                    connection, run.formName, run.keyTable,
                    run.withCallbacks() ? run.stored.first().modelNo : run.choices.chosenTemplate);
            bool ok = false;
            // The start row arrives as typed text; an empty or non-numeric one ends the import
            // with text 16.
            const int startRow = run.choices.startRow.trimmed().toInt(&ok);
            if (!ok)
                fail();
            // With one used row and start row 2 there is nothing to read. An import with callbacks
            // still goes through finish(), so its closing callbacks get their turn.
            if (run.lastRow < startRow) {
                m_sys.WarningMSNPop(Ary_Txt.value(5));
                if (run.withCallbacks())
                    finish(run);
            } else {
                rowLoop(run);
            }
        }
    } catch (const ImportError &error) {
        m_sys.WarningMSNPop(error.text.isEmpty() ? Ary_Txt.value(16) : error.text);
    }
    // Reached after success, refusal and an ImportError alike. The cancel comes before cached mode
    // is left, and the new query shows the grid what the table really holds.
    target.cancelUpdates();
    target.setCachedUpdates(false);
    target.requery();
}

namespace {

// The rows of the real table that the spreadsheet row repeats, by the no-duplicate rules
// (and the owner): each stored field name must be a column of the table, every cell a bound
// value of the column's kind.
std::unique_ptr<QSqlQuery> duplicatesOf(qelvo::ado::Connection &connection, const QString &table,
                                        const QStringList &columns, const std::optional<QVariant> &owner,
                                        const QList<ImportRule> &rules, Spreadsheet &book, int row)
{
    // A stored field name enters the statement only if it matches a column of the table, and then
    // in the table's own spelling.
    auto columnOf = [&](const QString &name) {
        for (const QString &column : columns)
            if (column.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
                return column;
        fail();
    };
    QString sql = u"SELECT * FROM "_s + table + u" WHERE 1 = 1"_s;
    QVariantList values;
    const bool hasOwner = std::any_of(columns.cbegin(), columns.cend(), [](const QString &column) {
        return column.compare(u"LID"_s, Qt::CaseInsensitive) == 0;
    });
    if (owner && hasOwner) {
        sql += u" AND LID = ?"_s;
        values << *owner;
    }
    for (const ImportRule &rule : rules) {
        // A field the import leaves out tells no duplicate.
        if (rule.unmapped())
            continue;
        bool ok = false;
        // The stored index counts from 0 and the sheet from 1, so "2" reads column 3.
        const int column = rule.excelColumnIndex.trimmed().toInt(&ok) + 1;
        QString text;
        if (!ok || !book.cell(row, column, text))
            fail();
        const QString kind = rule.fieldType;
        if (kind == u"Image" || kind.isEmpty())
            continue;
        const QString name = columnOf(rule.fieldName);
        if (kind == u"String") {
            // COALESCE lets an empty cell match a NULL field as well as an empty text.
            sql += u" AND COALESCE(%1, '') = ?"_s.arg(name);
            values << text;
        } else if (kind == u"DateTime") {
            // An empty date becomes IS NULL and binds nothing, which keeps markers and values in
            // step.
            const QVariant moment = cellValue(kind, text);
            sql += moment.isNull() ? u" AND %1 IS NULL"_s.arg(name) : u" AND %1 = ?"_s.arg(name);
            if (!moment.isNull())
                values << moment;
        } else if (kind == u"Boolean") {
            // Anything but a blank or NO counts as true: " no " gives 0 and "Yes" gives 1. A NULL
            // field is compared as 0.
            const QString upper = text.trimmed().toUpper();
            sql += u" AND COALESCE(%1, 0) = ?"_s.arg(name);
            values << ((!upper.isEmpty() && upper != u"NO") ? 1 : 0);
        } else {
            // A blank number matches the rows whose field is blank.
            const QVariant number = cellValue(kind, text);
            sql += number.isNull() ? u" AND %1 IS NULL"_s.arg(name) : u" AND COALESCE(%1, 0) = ?"_s.arg(name);
            if (!number.isNull())
                values << number;
        }
    }
    auto query = connection.select(sql, values);
    if (!query)
        fail();
    return query;
}

} // namespace

// Turns the sheet rows one by one into posted, still cached rows. The order within a row matters:
// append, fixed columns, duplicate test, rule values, post, blank test. A skipped duplicate leaves
// before its cells are written to the target, while a blank row is recognised after posting and
// deleted again.
void TExcel::rowLoop(Run &run)
{
    ClientDataSet &target = *run.target;
    qelvo::ado::Connection &connection = m_data.ADOConnection1();
    const ImportChoices &choices = run.choices;
    const int startRow = choices.startRow.trimmed().toInt();
    // Marks are saved to the workbook at once, so they stay in the file even if the imported rows
    // are later discarded. A book that cannot be marked is passed over silently.
    auto mark = [&](int row, std::optional<quint32> font, const QString &comment, bool fill) {
        if (!run.book.canMark())
            return;
        if (font)
            run.book.setRowFontColor(row, *font);
        if (fill)
            run.book.setRowFill(row, 4);
        if (!comment.isEmpty()) {
            run.book.deleteComment(row, 1);
            run.book.addComment(row, 1, comment);
        }
        if (!run.book.save())
            fail();
    };
    // A stop: write or discard what was read, and say so.
    auto stop = [&](ImportChoices::StopAction action, int writtenText, int restoredText) {
        // The two restoring actions throw away the whole cache, including good rows read earlier;
        // the others write it. Neither way leads through finish(), so there is no preview and no
        // commit callback.
        const bool restore = action == ImportChoices::StopAction::Restore ||
                             action == ImportChoices::StopAction::MarkAndRestore;
        if (restore) {
            target.cancelUpdates();
            m_sys.SuccessMSNPop(Ary_Txt.value(restoredText));
            return;
        }
        if (!target.applyUpdates())
            fail();
        m_sys.SuccessMSNPop(formatted(Ary_Txt.value(writtenText), QString::number(run.count)));
    };
    auto marks = [](ImportChoices::StopAction action) {
        return action == ImportChoices::StopAction::Mark ||
               action == ImportChoices::StopAction::MarkAndRestore;
    };
    for (int row = startRow; row <= run.lastRow; ++row) {
        if (!target.append())
            fail();
        if (run.withCallbacks() && target.hasField(u"cBranchCode"_s))
            target.setFieldValue(u"cBranchCode"_s, QString::fromLatin1(UserAccountStore::DefaultBranchCode));
        run.step(run.callbacks ? run.callbacks->OnRowAppended : StepEvent(), row);
        // The fixed columns, once before the rules (a rule on one of them wins).
        if (!target.hasField(u"MID"_s))
            fail();
        target.setFieldValue(u"MID"_s, NewGuidText());
        if (!run.withCallbacks()) {
            if (target.hasField(u"LID"_s))
                target.setFieldValue(u"LID"_s, run.ownerKey.value_or(QVariant()));
            if (target.hasField(u"tMakeDate"_s))
                target.setFieldValue(u"tMakeDate"_s, QDateTime(QDate::currentDate(), QTime(0, 0)));
            if (target.hasField(u"cBranchCode"_s))
                target.setFieldValue(u"cBranchCode"_s,
                                     QString::fromLatin1(UserAccountStore::DefaultBranchCode));
            if (target.hasField(u"cMaker"_s))
                target.setFieldValue(u"cMaker"_s, m_data.cUserCode);
        }
        // Collects the trimmed texts of the mapped cells; if it is still empty after the rules,
        // the row counts as blank.
        QString blankTest;
        bool dropped = false;
        for (qsizetype i = 0; i < choices.rules.size() && !dropped; ++i) {
            const ImportRule &rule = choices.rules.at(i);
            if (i == 0) {
                // Runs once per row, in the first turn of the loop, against the stored table: rows
                // already read from this sheet are still cached and are not found.
                const auto found = duplicatesOf(connection, run.realTable, run.realColumns,
                                                run.withCallbacks() ? std::nullopt : run.ownerKey,
                                                run.uniqueRules, run.book, row);
                if (found->next()) {
                    if (choices.duplicates == ImportChoices::Duplicates::ImportAll) {
                        // The found rows are read only for the audit and issue checks.
                        QList<QSqlRecord> duplicates;
                        if (choices.importAllCheck != ImportChoices::ImportAllCheck::None) {
                            // next() already stands on the first duplicate, hence the test at the
                            // end of the loop.
                            do
                                duplicates << found->record();
                            while (found->next());
                        }
                        const QString word = checkWord(run, duplicates);
                        // An empty word means that no check applies and the duplicate is imported
                        // without a question. Cancel drops just this row.
                        if (!word.isEmpty() && !m_hooks.askOkCancel(formatted(Ary_Txt.value(9), word))) {
                            target.cancel();
                            run.rowKept = false;
                            dropped = true;
                        }
                    } else if (choices.duplicates == ImportChoices::Duplicates::Skip) {
                        target.cancel();
                        run.rowKept = false;
                        dropped = true;
                        if (choices.markSkippedDuplicates)
                            mark(row, 16711680u, Ary_Txt.value(10), false);
                    } else {
                        // The appended row is cancelled before the stop, so it is not among the
                        // rows stop() writes and counts.
                        target.cancel();
                        if (marks(choices.duplicateStop))
                            mark(row, 255u, Ary_Txt.value(11), false);
                        stop(choices.duplicateStop, 12, 17);
                        return;
                    }
                }
                if (dropped)
                    break;
            }
            if (rule.unmapped())
                continue;
            bool ok = false;
            const int column = rule.excelColumnIndex.trimmed().toInt(&ok) + 1;
            QString text;
            if (!ok || !run.book.cell(row, column, text))
                fail();
            const std::optional<QVariant> value = ImportCellValue(rule.fieldType, text);
            // A text that does not convert and a value the field refuses both end the whole
            // import, with a message that names the cell.
            if (!value || !target.setFieldValue(rule.fieldName, *value))
                failAt(FormatMessage(Ary_Txt.value(BadCellText),
                                     {SpreadsheetCellName(row, column), rule.chineseFieldName, text}));
            blankTest += text.trimmed();
        }
        // A cancelled row has left the insert state, so it is neither posted nor counted.
        if (target.state() == ClientDataSet::State::Insert) {
            run.step(run.callbacks ? run.callbacks->OnRowFilled : StepEvent(), row);
            if (!target.post())
                fail();
            ++run.count;
        }
        // A blank row that is skipped or stops the import is taken back from the count: for rows 2
        // to 4 with a blank row 3 it goes 1, 2, 1, 2.
        if (blankTest.isEmpty() && run.rowKept) {
            if (choices.blanks == ImportChoices::Blanks::Skip) {
                if (!target.deleteRecord())
                    fail();
                --run.count;
                if (choices.markSkippedBlanks)
                    mark(row, std::nullopt, QString(), true);
            } else if (choices.blanks == ImportChoices::Blanks::Stop) {
                if (!target.deleteRecord())
                    fail();
                --run.count;
                if (marks(choices.blankStop))
                    mark(row, std::nullopt, QString(), true);
                stop(choices.blankStop, 13, 14);
                return;
            }
        }
        run.rowKept = true;
    }
    finish(run);
}

// Decides whether importing these duplicates needs a question and returns the word to put in it. A
// table without the audit or issue column cannot meet the check on that column.
QString TExcel::checkWord(const Run &run, const QList<QSqlRecord> &duplicates) const
{
    using Check = ImportChoices::ImportAllCheck;
    const bool hasAudit = !run.realColumn(u"cAuditMan"_s).isEmpty();
    const bool hasIssue = !run.realColumn(u"bIssuanced"_s).isEmpty();
    auto audited = [&](const QSqlRecord &r) {
        return !r.value(u"cAuditMan"_s).toString().trimmed().isEmpty();
    };
    auto issued = [&](const QSqlRecord &r) { return r.value(u"bIssuanced"_s).toInt() == 1; };
    auto any = [&](auto test) { return std::any_of(duplicates.cbegin(), duplicates.cend(), test); };
    switch (run.choices.importAllCheck) {
    case Check::None:
        return {};
    case Check::Audited:
        return hasAudit && any(audited) ? Ary_Txt.value(6) : QString();
    case Check::Issued:
        return hasIssue && any(issued) ? Ary_Txt.value(7) : QString();
    // One audited duplicate and another issued one give texts 6 and 7 joined here. The check below
    // wants both in the same record and gives nothing for that pair.
    case Check::AuditedOrIssued: {
        QString word;
        if (hasAudit && any(audited))
            word += Ary_Txt.value(6);
        if (hasIssue && any(issued))
            word += Ary_Txt.value(7);
        return word;
    }
    case Check::AuditedAndIssued:
        return hasAudit && hasIssue && any([&](const QSqlRecord &r) { return audited(r) && issued(r); })
                   ? Ary_Txt.value(8)
                   : QString();
    }
    return {};
}

bool TExcel::finish(Run &run)
{
    ClientDataSet &target = *run.target;
    // A preview that is asked for but has no hook counts as refused.
    if (run.choices.preview && !(m_hooks.preview && m_hooks.preview(target))) {
        target.cancelUpdates();
        // OnImportFinished fires after a refusal too, whereas the commit callbacks do not.
        run.step(run.callbacks ? run.callbacks->OnImportFinished : StepEvent(), run.lastRow);
        return false;
    }
    if (run.callbacks && run.callbacks->OnBeforeCommit)
        run.callbacks->OnBeforeCommit();
    if (!target.applyUpdates())
        fail();
    if (run.callbacks && run.callbacks->OnAfterCommit)
        run.callbacks->OnAfterCommit();
    run.step(run.callbacks ? run.callbacks->OnImportFinished : StepEvent(), run.lastRow);
    m_sys.SuccessMSNPop(formatted(Ary_Txt.value(15), QString::number(run.count)));
    return true;
}
