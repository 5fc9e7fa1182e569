#pragma once

#include "SqlFragment.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class BrowserQueries;

// The conditions of the data browser's lists, built from clauses whose values are named
// parameters: the navigation links of the file and sheet lists, the checked extensions,
// the own-data box, the category tree and the past messages. Sheet clauses carry the
// alias "a." of the joined select; the counting condition is the same text without it.
class BrowserFilters
{
public:
    // Form texts of the grouping box.
    static constexpr int ByTimeText = 188;
    static constexpr int ByEventText = 189;
    // The grouping columns of a list shown without groups.
    static const QString NoGroups;

    struct FileFilter
    {
        SqlFragment filter;   // without alias, the grouping columns' values included
        QString groupColumns; // ", ... as cGroup1, ... as cGroup2", without alias
        int groupCaption = ByTimeText;
    };
    struct SheetFilter
    {
        SqlFragment aliased; // with "a."
        SqlFragment plain;   // the same without alias
        QString groupColumns;
        int groupCaption = ByTimeText;
    };

    BrowserFilters(BrowserQueries &queries, const QString &userCode);

    // A navigation link of the file list (0, 1, 2, 4, 5, 6, 10, 11); std::nullopt for the
    // links that change no list, or when the server's date cannot be read.
    std::optional<FileFilter> fileLink(int link, const QStringList &checkedExtensions, bool ownData);
    // A navigation link of the sheet list; seesAll by the system flag "b12" or the rights.
    std::optional<SheetFilter> sheetLink(int link, bool seesAll, bool ownData);
    // The category (class, and series when not empty) on the file list under the last
    // link's condition, and on the sheet list.
    std::optional<FileFilter> fileCategory(const SqlFragment &lastLinkFilter, const QString &styleClass,
                                           const QString &series);
    std::optional<SheetFilter> sheetCategory(bool seesAll, const QString &styleClass, const QString &series);

    // The extension of a check-list item: its text between the first "(" and the next ")",
    // without blanks; empty when it has none.
    static QString extensionOfItem(const QString &itemText);
    // cFileExt one of the extensions; empty when there are none.
    static SqlFragment extensionsCondition(const QStringList &extensions);
    // " and <expression> in (...)" with the values bound as parameterPrefix0, 1, ...; empty
    // when there are none.
    static SqlFragment inCondition(const QString &expression, const QStringList &values,
                                   const QString &parameterPrefix);
    // The fragments one after the other; std::nullopt (and the name in error) when one
    // parameter name has two values.
    static std::optional<SqlFragment> join(const QList<SqlFragment> &parts, QString *error = nullptr);

    // Every row below the root "款式" (catalogue 29) of JqNormalType, the root excluded,
    // ordered by PreMID, iSerialNo, cTypeName; the root's name is the parameter rootName.
    static QString categoryTreeStatement();
    // The receiver's messages of the side ("Plate" or "Template") made before today (tag
    // 0), within the three (1) or seven (2) days before today, newest first.
    static SqlFragment pastMessages(int tag, const QString &side, const QString &receiver,
                                    const QDate &today);

    QString errorText() const { return m_errorText; }

private:
    SqlFragment own(const QString &column) const;
    SqlFragment ownSheets() const;

    BrowserQueries &m_queries;
    QString m_userCode;
    QString m_errorText;
};
