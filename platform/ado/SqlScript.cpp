/*
 * Cuts a script into statements in one pass, gathering characters in a buffer that a ';' outside
 * quotes and comments empties; the last statement needs no ';'.
 */
#include "SqlScript.h"

namespace qelvo::ado {

QStringList SqlScript::split(const QString &text)
{
    QStringList statements;
    QString current;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'-' && i + 1 < n && text[i + 1] == u'-') {
            while (i < n && text[i] != u'\n')
                ++i;
            // Keeps the words around a comment apart: "a--x", newline, "b" must not become "ab".
            current += u'\n';
            continue;
        }
        if (c == u'\'' || c == u'"') {
            current += c;
            // A doubled quote closes the text and at once reopens it, so 'it''s; x' stays whole.
            for (++i; i < n; ++i) {
                current += text[i];
                if (text[i] == c)
                    break;
            }
            continue;
        }
        if (c == u';') {
            if (!current.trimmed().isEmpty())
                statements << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

} // namespace qelvo::ado
