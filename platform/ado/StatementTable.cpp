/*
 * Judges from tokens, without a full parse, whether a selection reads one plain table. tokenize
 * gives each token its depth in parentheses, and analyse looks for disqualifying words at depth 0
 * only, so those inside a subquery do not count. It then takes the name after the first FROM,
 * looks past an alias for a second table and has readColumnList sort the column list. The offset
 * of FROM is kept for withColumns, which must be given the same text again.
 */
#include "StatementTable.h"

#include "Identifier.h"

#include <QList>

namespace qelvo::ado {

namespace {

// Words and single punctuation marks with their place in the statement and their depth in
// parentheses; a quoted text is one token.
struct Token
{
    QString text;
    int depth = 0;
    qsizetype at = 0;
};

bool isWordChar(QChar c)
{
    // Dots and brackets belong to the word, so "pic.Photo" and "[dbo].[Photo]" are one token each,
    // while "f.*" becomes "f." and "*".
    return c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'[' || c == u']';
}

QList<Token> tokenize(const QString &sql)
{
    QList<Token> tokens;
    int depth = 0;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'\'' || c == u'"') {
            // All quoted texts become the same token, so a FROM or a comma inside quotes is never
            // taken for syntax. An unclosed quote runs to the end of the statement.
            const qsizetype end = sql.indexOf(c, i + 1);
            tokens.append({QStringLiteral("''"), depth, i});
            i = end < 0 ? n : end + 1;
        } else if (c == u'(') {
            // Both parentheses carry the depth outside them: in "(a)" the marks have depth 0 and
            // the a has depth 1.
            tokens.append({QString(c), depth++, i});
            ++i;
        } else if (c == u')') {
            tokens.append({QString(c), --depth, i});
            ++i;
        } else if (isWordChar(c)) {
            const qsizetype start = i;
            while (i < n && isWordChar(sql[i]))
                ++i;
            tokens.append({sql.mid(start, i - start), depth, start});
        } else {
            tokens.append({QString(c), depth, i});
            ++i;
        }
    }
    return tokens;
}

bool is(const Token &token, const char *word)
{
    return token.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// Compares the name alone; a column may be called Total, so the caller also looks for the "("
// after it.
bool isAggregate(const Token &token)
{
    for (const char *name : {"COUNT",
                             "SUM",
                             "AVG",
                             "MIN",
                             "MAX",
                             "TOTAL",
                             "GROUP_CONCAT",
                             "STRING_AGG",
                             "ARRAY_AGG",
                             "JSON_AGG",
                             "JSONB_AGG",
                             "JSON_GROUP_ARRAY",
                             "JSON_GROUP_OBJECT",
                             "BOOL_AND",
                             "BOOL_OR",
                             "EVERY",
                             "BIT_AND",
                             "BIT_OR",
                             "STDDEV",
                             "VARIANCE"}) {
        if (is(token, name))
            return true;
    }
    return false;
}

// Clears the table so that an empty name and a reason go together; flags already found are kept.
StatementTable::Selection refused(StatementTable::Selection selection, const QString &reason)
{
    selection.table.clear();
    selection.error = reason;
    return selection;
}

// The column list between SELECT and FROM: stars, aggregates and the bare column names.
void readColumnList(const QList<Token> &tokens, qsizetype from, StatementTable::Selection &selection)
{
    QList<Token> item;
    // Closes one entry of the list. A single word is a bare column, "f.cName" being noted as
    // cName; an entry with an alias or an expression has more tokens and is not noted. A star
    // counts alone or after "f.", but COUNT(*) ends in ")" and does not.
    const auto endItem = [&] {
        if (item.size() == 1 && Identifier::isQualifiedName(item[0].text)) {
            const QString &word = item[0].text;
            selection.columns << word.mid(word.lastIndexOf(u'.') + 1);
        }
        if (!item.isEmpty() && item.last().text == u"*" &&
            (item.size() == 1 || (item.size() == 2 && item[0].text.endsWith(u'.'))))
            selection.selectsAll = true;
        item.clear();
    };
    // Starts at 1 because token 0 is SELECT.
    for (qsizetype i = 1; i < from; ++i) {
        const Token &token = tokens[i];
        if (isAggregate(token) && i + 1 < from && tokens[i + 1].text == u"(")
            selection.aggregates = true;
        // Commas inside parentheses do not split: "COALESCE(a, b), c" is two entries, of which
        // only c is a bare column.
        if (token.depth == 0 && token.text == u",")
            endItem();
        else
            item.append(token);
    }
    // The last entry has no comma after it to close it.
    endItem();
}

} // namespace

StatementTable::Selection StatementTable::analyse(const QString &sql)
{
    Selection selection;
    const QList<Token> tokens = tokenize(sql);
    if (tokens.isEmpty() || !is(tokens.first(), "SELECT"))
        return refused(selection, QStringLiteral("only a selection can be written back"));
    if (tokens.size() > 1 && is(tokens[1], "DISTINCT"))
        return refused(selection, QStringLiteral("a DISTINCT selection cannot be written back"));
    qsizetype from = -1;
    // Runs through the whole statement, since GROUP or UNION can follow the table. Only the first
    // FROM at depth 0 is kept.
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const Token &token = tokens[i];
        if (token.depth != 0)
            continue;
        for (const char *word : {"JOIN", "UNION", "INTERSECT", "EXCEPT", "GROUP"}) {
            if (is(token, word))
                return refused(
                    selection,
                    QStringLiteral("a selection with %1 cannot be written back").arg(QLatin1String(word)));
        }
        if (is(token, "HAVING"))
            selection.aggregates = true;
        if (from < 0 && is(token, "FROM"))
            from = i;
    }
    if (from < 0 || from + 1 >= tokens.size())
        return refused(selection, QStringLiteral("the selection names no table"));
    const QString table = tokens[from + 1].text;
    if (!Identifier::isQualifiedName(table))
        return refused(selection, QStringLiteral("\"%1\" is not a plain table name").arg(table));
    // Steps over an alias, so that the comma in "FROM A AS x, B" or "FROM A x, B" is the next
    // token. WHERE, ORDER and LIMIT would pass as names too and must not be skipped as one.
    qsizetype next = from + 2;
    if (next < tokens.size() && is(tokens[next], "AS"))
        next += 2;
    else if (next < tokens.size() && Identifier::isName(tokens[next].text) &&
             !(is(tokens[next], "WHERE") || is(tokens[next], "ORDER") || is(tokens[next], "LIMIT")))
        ++next;
    if (next < tokens.size() && tokens[next].depth == 0 && tokens[next].text == u",")
        return refused(selection, QStringLiteral("a selection from several tables cannot be written back"));
    selection.table = table;
    // An offset in the text, whereas from is an index into the tokens. It is set only once the
    // selection qualifies and is -1 for a refused one.
    selection.fromAt = tokens[from].at;
    readColumnList(tokens, from, selection);
    return selection;
}

QString StatementTable::find(const QString &sql, QString *error)
{
    const Selection selection = analyse(sql);
    // A selection that qualifies empties the caller's earlier text.
    if (error)
        *error = selection.error;
    return selection.table;
}

QString StatementTable::withColumns(const QString &sql, const Selection &selection,
                                    const QStringList &columns)
{
    if (selection.fromAt < 0 || columns.isEmpty())
        return sql;
    // With FROM at offset 9, "SELECT a FROM T" and the column LID give "SELECT a , LID FROM T".
    return sql.left(selection.fromAt) + QStringLiteral(", ") + columns.join(QStringLiteral(", ")) + u' ' +
           sql.mid(selection.fromAt);
}

} // namespace qelvo::ado
