// The rows of the resource bank: resource classes in JqNormalType under the root "RESType"
// (major classes under the root, minor classes under a major class, a minor class carrying the
// code that prefixes its resources' codes), and the resources in ResBank, one part container
// file each. New rows carry the bank's branch code.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <utility>

class CSQLDataSetBase;

namespace ResourceBankRecords {

// The branch code of every row the bank writes.
QString BranchCode();

// One major class with one of its minor classes (empty minor fields for a major class
// without any).
struct ClassRow
{
    QString majorKey;
    QString majorName;
    QString minorKey;
    QString minorName;
    QString minorCode;
};

// Every major class with each of its minor classes, by major name (then key), then minor name.
QList<ClassRow> ClassTree(CSQLDataSetBase &data);
// The key of the root row, inserted with a key of its own when there is none.
QString RootKey(CSQLDataSetBase &data);
// Inserts a class row under parent; a major class has no code. False when it failed.
bool AddClass(CSQLDataSetBase &data, const QString &key, const QString &parent, const QString &name,
              const QString &code = QString());
// Deletes the resources of the class and then its row.
void DeleteClass(CSQLDataSetBase &data, const QString &classKey);

int CountOfClass(CSQLDataSetBase &data, const QString &classKey);
// The count rows of the class that follow its first skip rows in key order, each written
// into folder as "<code>.qoprt"; the key of each written file's title.
QHash<QString, QString> FetchRows(CSQLDataSetBase &data, const QString &classKey, int skip, int count,
                                  const QString &folder);
bool DeleteResource(CSQLDataSetBase &data, const QString &key);

// One more than the greatest number among the codes that are exactly the class code and three
// digits; 1 when there is none.
int NextResourceNumber(CSQLDataSetBase &data, const QString &classCode);
bool CodeExists(CSQLDataSetBase &data, const QString &code);

// A minor class item's data "key:code" cut at its first ":"; a text without one is all code.
std::pair<QString, QString> SplitItemData(const QString &itemData);

} // namespace ResourceBankRecords
