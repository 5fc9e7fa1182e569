/*
 * Rewrites schema text in a single pass, copying the stretches between the matched words and
 * putting the back end's spelling in place of each word. Replacements are not scanned again, so
 * one that itself contains TEXT stays as written.
 */
#include "DdlWords.h"

#include <QRegularExpression>

#include <utility>

namespace qelvo::ado {

QString DdlWords::apply(const QString &ddl) const
{
    // The word boundaries keep TEXT from matching inside CASETEXT. Each word listed here needs its
    // row in the table below, or it would vanish from the output.
    static const QRegularExpression word(
        QStringLiteral("\\b(TEXT|CASETEXT|BLOB|DATETIME|REAL|FLAG|IDENTITY|NEWID|NOW)\\b"));
    const std::pair<const char *, const QString *> table[] = {
        {"TEXT", &text}, {"CASETEXT", &caseText}, {"BLOB", &blob},   {"DATETIME", &dateTime}, {"REAL", &real},
        {"FLAG", &flag}, {"IDENTITY", &identity}, {"NEWID", &newId}, {"NOW", &now},
    };
    QString out;
    out.reserve(ddl.size() * 2);
    qsizetype last = 0;
    auto it = word.globalMatch(ddl);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(ddl).mid(last, match.capturedStart() - last);
        for (const auto &[name, replacement] : table) {
            if (match.capturedView() == QLatin1String(name)) {
                out += *replacement;
                break;
            }
        }
        last = match.capturedEnd();
    }
    out += QStringView(ddl).mid(last);
    return out;
}

} // namespace qelvo::ado
