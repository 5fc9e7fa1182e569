#pragma once

#include "DemoRowWriter.h"

#include <QString>
#include <QVariantList>

namespace qelvo::ado {
class Connection;
}

namespace qelvo::db {

// The report catalogue of a demo account set: a report type and one stored standard template
// for every report-type code, the company row the templates show, and for the sheet "YB-0001"
// the rows its reports print (sizes and quantities, size chart, materials, work-up guide,
// fittings of its spec drawing). Rows of the sheet that exist already are kept. All values
// are bound.
class DemoReports
{
public:
    static constexpr const char *SheetNumber = "YB-0001";
    static constexpr const char *CompanyName = "东方制衣有限公司";
    static constexpr const char *CompanyEnglishName = "Dongfang Garments Co., Ltd.";

    explicit DemoReports(ado::Connection &main) : m_writer(main) {}

    // False with the reason in errorText().
    bool fill();
    QString errorText() const { return m_writer.errorText(); }

private:
    bool run(const QString &sql, const QVariantList &values = {}) { return m_writer.run(sql, values); }
    // The first column of the first row; an invalid value when there is none or it failed.
    QVariant first(const QString &sql, const QVariantList &values, bool *ok)
    {
        return m_writer.first(sql, values, ok);
    }
    bool fillCatalogue();
    bool fillCompany();
    bool fillSheet(const QString &sheet);
    bool fillFittings(const QString &file);

    DemoRowWriter m_writer;
    QString m_now;
};

} // namespace qelvo::db
