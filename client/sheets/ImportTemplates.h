#pragma once

#include "ImportRule.h"

#include <QList>
#include <QString>

#include <functional>

namespace qelvo::ado {
class Connection;
}

// The stored templates of spreadsheet import rules (table QoDoExcelInput). A target's
// templates are numbered 0, 1, 2 … without gaps, and that number is the template's place in
// every list of them; number 0 is the default template every import starts from. Saving
// under an existing name replaces that template and moves it to the end; a save and a
// delete each run in one transaction, so a failure leaves the templates as they were.
namespace ImportTemplates {

struct TemplateName
{
    QString name;
    int number = 0;
};

QList<TemplateName> ListTemplates(qelvo::ado::Connection &connection, const QString &formName,
                                  const QString &tableName);
QList<ImportRule> LoadTemplateRules(qelvo::ado::Connection &connection, const QString &formName,
                                    const QString &tableName, int number);
QList<ImportRule> LoadDefaultTemplate(qelvo::ado::Connection &connection, const QString &formName,
                                      const QString &tableName);
// The rules of the template that take part in the duplicate test.
QList<ImportRule> LoadUniqueRules(qelvo::ado::Connection &connection, const QString &formName,
                                  const QString &tableName, int number);

enum class SaveResult
{
    Saved,
    Cancelled,
    Failed
};
// Stores the rows as the template `name` of their target (the first row's form and table).
// When the target has a template of that name, askOverwrite decides; false changes nothing.
SaveResult SaveTemplate(qelvo::ado::Connection &connection, const QList<ImportRule> &rows,
                        const QString &name, const std::function<bool()> &askOverwrite);
bool DeleteTemplate(qelvo::ado::Connection &connection, const QString &formName, const QString &tableName,
                    int number);

} // namespace ImportTemplates
