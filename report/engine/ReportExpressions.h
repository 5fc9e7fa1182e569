#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

class ReportData;

// The expressions in a memo's text: [ds."field"] (the value in the data set's current row),
// [<ds."a">+<ds."b">…] (the sum of numbers; NULL and empty count 0), [Date], [Page#] and
// [TotalPages#]. Names ignore case; an expression that names nothing known prints empty and
// is kept in warnings().
class ReportExpressions
{
public:
    explicit ReportExpressions(const ReportData &data) : m_data(data) {}

    // The row a data set's fields are read from: the row its band prints, else the first.
    void setCurrentRow(const QString &dataSet, int row) { m_rows.insert(dataSet.toLower(), row); }
    // The current rows of every data set at once, keyed by the lower-case data-set name.
    void setCurrentRows(const QHash<QString, int> &rows) { m_rows = rows; }
    void setPage(int page, int totalPages)
    {
        m_page = page;
        m_totalPages = totalPages;
    }
    void setDate(const QDate &date) { m_date = date; }

    QString evaluate(const QString &text);
    // The value of one expression without its brackets.
    QString value(const QString &expression);
    // A field's value as a variant (pictures read their blobs this way); invalid when unknown.
    QVariant fieldValue(const QString &reference);

    QStringList warnings() const { return m_warnings; }
    // A date as reports print it: in the user's short date format.
    static QString dateText(const QDate &date);

private:
    void warn(const QString &expression);

    const ReportData &m_data;
    QHash<QString, int> m_rows;
    int m_page = 1;
    int m_totalPages = 1;
    QDate m_date = QDate::currentDate();
    QStringList m_warnings;
};
