#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace qelvo::ado {
class Connection;
}

namespace qelvo::db {

// Writes the demo account set's rows on one connection and keeps the first failure's text.
// Every value is bound.
class DemoRowWriter
{
public:
    // The branch the demo account set's rows belong to.
    static constexpr const char *Branch = "{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}";

    explicit DemoRowWriter(ado::Connection &main) : m_main(main) {}

    // A new key in the form the programs give their rows.
    static QString newKey();

    bool run(const QString &sql, const QVariantList &values = {});
    // The first column of the first row; an invalid value when there is none. *ok is false
    // when the selection failed.
    QVariant first(const QString &sql, const QVariantList &values, bool *ok);
    // Every row of a selection, its columns in order; *ok is false when the selection failed.
    QList<QVariantList> rows(const QString &sql, const QVariantList &values, bool *ok);
    // The server's time as the programs store it; empty (and a failure) when it cannot be read.
    QString now();
    // The picture catalog's picture table, qualified for this connection.
    static QString picturesTable();

    QString errorText() const { return m_errorText; }

private:
    ado::Connection &m_main;
    QString m_errorText;
    QString m_now;
};

} // namespace qelvo::db
