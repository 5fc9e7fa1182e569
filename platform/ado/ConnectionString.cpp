/*
 * Reads and writes the text form of a database address. parse() splits the text into pairs and
 * picks the known keys, while fromLibpq() maps libpq words onto the same fields. format() writes
 * the fields back in a form that parse() can read, quoting where needed. host() and port() take
 * the data source apart on demand, so it is stored as one text.
 */
#include "ConnectionString.h"

#include <QMap>
#include <QStringList>

namespace qelvo::ado {

namespace {

// Splits "key=value;key=value" into lower-case keys and values; a value may be quoted with
// " or ' (a doubled quote stands for itself), which lets it hold ; and =.
bool splitPairs(const QString &text, QMap<QString, QString> &pairs, QString *error)
{
    int i = 0;
    const int n = text.size();
    while (i < n) {
        // Skips empty parts, so ";;" and a closing ";" are fine.
        while (i < n && (text[i] == u';' || text[i].isSpace()))
            ++i;
        if (i >= n)
            break;
        const int eq = text.indexOf(u'=', i);
        if (eq < 0) {
            if (error)
                *error = QStringLiteral("Connection string: \"%1\" has no value.").arg(text.mid(i).trimmed());
            return false;
        }
        const QString key = text.mid(i, eq - i).trimmed().toLower();
        i = eq + 1;
        while (i < n && text[i] == u' ')
            ++i;
        QString value;
        if (i < n && (text[i] == u'"' || text[i] == u'\'')) {
            const QChar quote = text[i++];
            bool closed = false;
            while (i < n) {
                if (text[i] == quote) {
                    // Two quotes in a row are one character of the value and do not end it:
                    // "a;b""c" in double quotes gives a;b"c. The other kind of quote needs no
                    // doubling.
                    if (i + 1 < n && text[i + 1] == quote) {
                        value += quote;
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                value += text[i++];
            }
            if (!closed) {
                if (error)
                    *error = QStringLiteral("Connection string: the value of \"%1\" lacks its closing quote.")
                                 .arg(key);
                return false;
            }
        } else {
            // Without quotes the value runs to the next semicolon and may hold an equals sign:
            // Password=a=b gives a=b. Outer spaces are cut off.
            const int semi = text.indexOf(u';', i);
            const int end = semi < 0 ? n : semi;
            value = text.mid(i, end - i).trimmed();
            i = end;
        }
        if (key.isEmpty()) {
            if (error)
                *error = QStringLiteral("Connection string: a value has no key.");
            return false;
        }
        // A key given twice keeps its last value.
        pairs.insert(key, value);
    }
    return true;
}

// The counterpart of splitPairs(): a value with a semicolon, a quote or outer spaces would not
// survive being read back bare. For example a"b;c becomes "a""b;c". An equals sign needs no
// quotes.
QString quoted(const QString &value)
{
    if (!value.contains(u';') && !value.contains(u'"') && !value.contains(u'\'') && value.trimmed() == value)
        return value;
    QString out = value;
    out.replace(u'"', QStringLiteral("\"\""));
    return u'"' + out + u'"';
}

// Leaves provider as it was when the name is unknown. A string without a provider key arrives here
// as an empty name and is refused.
bool providerFromName(const QString &name, Provider &provider)
{
    const QString lower = name.trimmed().toLower();
    if (lower == u"sqlite") {
        provider = Provider::SQLite;
        return true;
    }
    if (lower == u"postgresql") {
        provider = Provider::PostgreSQL;
        return true;
    }
    return false;
}

} // namespace

bool ConnectionString::parse(const QString &text, ConnectionString &out, QString *error)
{
    QMap<QString, QString> pairs;
    if (!splitPairs(text, pairs, error))
        return false;
    // Filled apart from out, which therefore keeps its former content when parsing fails.
    ConnectionString result;
    const QString provider = pairs.value(QStringLiteral("provider"));
    if (!providerFromName(provider, result.m_provider)) {
        if (error)
            *error = QStringLiteral("Unknown database provider \"%1\"; the providers available are %2.")
                         .arg(provider, availableProviders());
        return false;
    }
    result.m_dataSource = pairs.value(QStringLiteral("data source"));
    result.m_catalog = pairs.value(QStringLiteral("initial catalog"));
    result.m_userId = pairs.value(QStringLiteral("user id"));
    result.m_password = pairs.value(QStringLiteral("password"));
    result.m_database = pairs.value(QStringLiteral("database"));
    // Needed by both providers: the folder of the files for SQLite, the host for PostgreSQL. A
    // missing catalog is not an error here.
    if (result.m_dataSource.isEmpty()) {
        if (error)
            *error = QStringLiteral("Connection string: \"Data Source\" is missing.");
        return false;
    }
    out = result;
    return true;
}

// Splits at spaces and knows no quoting, so a value cannot contain a space. The catalog stays
// empty, to be set with setCatalog().
bool ConnectionString::fromLibpq(const QString &text, ConnectionString &out, QString *error)
{
    QMap<QString, QString> pairs;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        const int eq = word.indexOf(u'=');
        // Refuses a word without an equals sign and also one that starts with it, which has no
        // key. Later equals signs belong to the value.
        if (eq <= 0) {
            if (error)
                *error = QStringLiteral("PostgreSQL connection text: \"%1\" is not key=value.").arg(word);
            return false;
        }
        pairs.insert(word.left(eq).toLower(), word.mid(eq + 1));
    }
    ConnectionString result;
    result.m_provider = Provider::PostgreSQL;
    // Host and port are joined into the one data source field: host=db port=5433 becomes
    // "db:5433", which host() and port() split again.
    result.m_dataSource = pairs.value(QStringLiteral("host"), QStringLiteral("localhost"));
    if (pairs.contains(QStringLiteral("port")))
        result.m_dataSource += u':' + pairs.value(QStringLiteral("port"));
    result.m_database = pairs.value(QStringLiteral("dbname"));
    result.m_userId = pairs.value(QStringLiteral("user"));
    result.m_password = pairs.value(QStringLiteral("password"));
    out = result;
    return true;
}

QString ConnectionString::providerName(Provider provider)
{
    return provider == Provider::SQLite ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL");
}

QString ConnectionString::availableProviders()
{
    return QStringLiteral("SQLite and PostgreSQL");
}

QString ConnectionString::database() const
{
    // The default is put in on reading only; format() looks at the field itself and leaves the
    // database out when none was set.
    return m_database.isEmpty() ? QString::fromLatin1(defaultPostgresDatabase) : m_database;
}

QString ConnectionString::host() const
{
    // "db:5433" gives "db"; without a colon the whole text is the host. A SQLite folder may
    // contain a colon too, so this is meant for PostgreSQL sources.
    const int colon = m_dataSource.lastIndexOf(u':');
    return colon < 0 ? m_dataSource : m_dataSource.left(colon);
}

int ConnectionString::port() const
{
    const int colon = m_dataSource.lastIndexOf(u':');
    // A port that is not a number also gives 0, which configurePostgres() treats as not given.
    return colon < 0 ? 0 : m_dataSource.mid(colon + 1).toInt();
}

QString ConnectionString::toString() const
{
    return format(true);
}

QString ConnectionString::toDisplayString() const
{
    return format(false);
}

// Provider and data source are written even when empty, the rest only when set. Each part ends
// with a semicolon, so parts can be left out freely. The database is written for PostgreSQL alone.
QString ConnectionString::format(bool withPassword) const
{
    QString text =
        QStringLiteral("Provider=%1;Data Source=%2;").arg(providerName(m_provider), quoted(m_dataSource));
    if (!m_catalog.isEmpty())
        text += QStringLiteral("Initial Catalog=%1;").arg(quoted(m_catalog));
    if (m_provider == Provider::PostgreSQL && !m_database.isEmpty())
        text += QStringLiteral("Database=%1;").arg(quoted(m_database));
    if (!m_userId.isEmpty())
        text += QStringLiteral("User ID=%1;").arg(quoted(m_userId));
    // The one place where the password enters the text; toDisplayString() passes false to keep it
    // out.
    if (withPassword && !m_password.isEmpty())
        text += QStringLiteral("Password=%1;").arg(quoted(m_password));
    return text;
}

} // namespace qelvo::ado
