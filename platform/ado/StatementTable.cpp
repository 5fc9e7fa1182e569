#include "StatementTable.h"

#include "Identifier.h"

#include <QStringList>

namespace qelvo::ado {

namespace {

// Words and single punctuation marks outside quotes and parentheses, upper-cased words
// kept beside their spelling.
struct Token
{
    QString text;
    int depth = 0;
};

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
            const qsizetype end = sql.indexOf(c, i + 1);
            i = end < 0 ? n : end + 1;
            tokens.append({QStringLiteral("''"), depth});
        } else if (c == u'(') {
            tokens.append({QString(c), depth++});
            ++i;
        } else if (c == u')') {
            tokens.append({QString(c), --depth});
            ++i;
        } else if (c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'[' || c == u']') {
            const qsizetype start = i;
            while (i < n && (sql[i].isLetterOrNumber() || sql[i] == u'_' || sql[i] == u'.' ||
                             sql[i] == u'[' || sql[i] == u']'))
                ++i;
            tokens.append({sql.mid(start, i - start), depth});
        } else {
            tokens.append({QString(c), depth});
            ++i;
        }
    }
    return tokens;
}

bool is(const Token &token, const char *word)
{
    return token.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace

QString StatementTable::find(const QString &sql, QString *error)
{
    const QList<Token> tokens = tokenize(sql);
    if (tokens.isEmpty() || !is(tokens.first(), "SELECT")) {
        fail(error, QStringLiteral("only a selection can be written back"));
        return {};
    }
    if (tokens.size() > 1 && is(tokens[1], "DISTINCT")) {
        fail(error, QStringLiteral("a DISTINCT selection cannot be written back"));
        return {};
    }
    qsizetype from = -1;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const Token &token = tokens[i];
        if (token.depth != 0)
            continue;
        for (const char *word : {"JOIN", "UNION", "INTERSECT", "EXCEPT", "GROUP"}) {
            if (is(token, word)) {
                fail(error,
                     QStringLiteral("a selection with %1 cannot be written back").arg(QLatin1String(word)));
                return {};
            }
        }
        if (from < 0 && is(token, "FROM"))
            from = i;
    }
    if (from < 0 || from + 1 >= tokens.size()) {
        fail(error, QStringLiteral("the selection names no table"));
        return {};
    }
    const QString table = tokens[from + 1].text;
    if (!Identifier::isQualifiedName(table)) {
        fail(error, QStringLiteral("\"%1\" is not a plain table name").arg(table));
        return {};
    }
    qsizetype next = from + 2;
    if (next < tokens.size() && is(tokens[next], "AS"))
        next += 2;
    else if (next < tokens.size() && Identifier::isName(tokens[next].text) &&
             !(is(tokens[next], "WHERE") || is(tokens[next], "ORDER") || is(tokens[next], "LIMIT")))
        ++next;
    if (next < tokens.size() && tokens[next].depth == 0 && tokens[next].text == u",") {
        fail(error, QStringLiteral("a selection from several tables cannot be written back"));
        return {};
    }
    return table;
}

} // namespace qelvo::ado
