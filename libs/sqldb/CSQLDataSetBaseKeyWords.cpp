// The key word table TBX_KeyWords: the drawing program's ready-made label texts by group.
#include "CSQLDataSetBase.h"

#include "platform/ado/Identifier.h"

#include <QComboBox>
#include <QListWidget>

namespace {

// Used by AddKeyWord; the queries below spell the table name out in their own text.
const QString keyWords = QStringLiteral("TBX_KeyWords");

// The condition on the maker when the flag asks for one.
QString makerCondition(int byMaker, const QString &maker, QVariantList &values)
{
    // The value is appended only together with its placeholder, so the list and the question marks
    // in the SQL stay equal in number. An empty result means no restriction.
    if (!byMaker)
        return QString();
    values << maker;
    return QStringLiteral("cMaker = ?");
}

} // namespace

void CSQLDataSetBase::ShowListBoxInfo(QListWidget &listBox, QString group, QString column, int byMaker,
                                      QString maker)
{
    // The group is put in first because its placeholder comes first; makerCondition appends the
    // maker after it, matching the AND part.
    QVariantList values{group};
    QString sql = QStringLiteral("SELECT * FROM TBX_KeyWords WHERE GroupName = ?");
    if (const QString byOwner = makerCondition(byMaker, maker, values); !byOwner.isEmpty())
        sql += QStringLiteral(" AND ") + byOwner;
    // The texts are fetched in full before the list box is touched, so a failed query leaves the
    // old items on show.
    QStringList texts;
    if (!FillList(sql + QStringLiteral(" ORDER BY iSerialNo"), values, column, texts))
        return;
    // Each item at the end, so that a sorting list box keeps the order of the selection.
    const bool sorting = listBox.isSortingEnabled();
    listBox.setSortingEnabled(false);
    listBox.clear();
    for (const QString &text : std::as_const(texts))
        listBox.insertItem(listBox.count(), text);
    listBox.setSortingEnabled(sorting);
}

void CSQLDataSetBase::ShowGpName(QComboBox &comboBox, QString column, int byMaker, QString maker)
{
    // A column name can't be bound as a parameter and has to go into the SQL text, so it must pass
    // this check before the query is built.
    if (!qelvo::ado::Identifier::isName(column)) {
        OperationReport::formA(QStringLiteral("ShowGpName"))
            .show(QStringLiteral("\"%1\" is not a column name.").arg(column));
        return;
    }
    // Each value once, in the order of its first row.
    QVariantList values;
    QString sql = QStringLiteral("SELECT %1 FROM TBX_KeyWords").arg(column);
    if (const QString byOwner = makerCondition(byMaker, maker, values); !byOwner.isEmpty())
        sql += QStringLiteral(" WHERE ") + byOwner;
    // Grouping gives each value once, and the lowest iSerialNo of the group sets its place: A at
    // 5, B at 2 and A at 1 give A, then B.
    sql += QStringLiteral(" GROUP BY %1 ORDER BY MIN(iSerialNo)").arg(column);
    QStringList texts;
    if (!FillList(sql, values, column, texts))
        return;
    comboBox.clear();
    for (const QString &text : std::as_const(texts))
        comboBox.insertItem(comboBox.count(), text);
}

// Gives no iSerialNo, the column by which the lists above are ordered; its value is left to the
// table.
void CSQLDataSetBase::AddKeyWord(QString group, QString keyWord, QString maker)
{
    RowValues values;
    values.text(QStringLiteral("GroupName"), group)
        .text(QStringLiteral("SubName"), keyWord)
        .text(QStringLiteral("cMaker"), maker);
    AddTableRow(keyWords, values, OperationReport::formA(QStringLiteral("AddKeyWord")));
}

// Changes one row, the one with the lowest iSerialNo of the group. With rows at 3, 7 and 9 the row
// at 3 gets the new names and the other two keep the old group.
void CSQLDataSetBase::EditGPAndSubName(QString group, QString groupName, QString subName)
{
    RowValues values;
    values.text(QStringLiteral("GroupName"), groupName).text(QStringLiteral("SubName"), subName);
    EditFirstRow(QStringLiteral("SELECT * FROM TBX_KeyWords WHERE GroupName = ? ORDER BY iSerialNo"),
                 QVariantList{group}, values, OperationReport::formA(QStringLiteral("EditGPAndSubName")),
                 false);
}
