#pragma once

#include "SqlFragment.h"

#include <QDate>
#include <QString>

namespace qelvo::ado {
class Dialect;
}

// The statements of the four-grid view. Every typed or stored value is a named parameter;
// the conditions carry the alias "a." that the four-grid condition keeps.
class FourGridQueries
{
public:
    // The query bar of the sheet cards as the user left it; a null date is an empty box.
    struct QueryBar
    {
        bool customer = false;
        QString customerText;
        bool exact = false;
        bool makeDate = false;
        QDate from;
        bool to = false;
        QDate until;
    };

    // Category, series and style number of every sheet, null read as empty, grouped and
    // ordered by the three.
    static QString styleTreeStatement();
    // The customers offered by the query bar: at most 20 distinct names.
    static QString customerListStatement(const qelvo::ado::Dialect &dialect);

    static SqlFragment CustomerCondition(const QueryBar &bar);
    static SqlFragment MakeDateCondition(const QueryBar &bar);
    // The sheets of a category, and of its series when one is given (null read as empty).
    static SqlFragment styleCondition(const QString &category, const QString *series);

    // The sheets of one style with the style picture (TMID, iPicture).
    static SqlFragment styleSheets(const QString &category, const QString &series, const QString &styleNo);
    // The process drawings and the pattern files of a style under a further condition.
    static SqlFragment processDrawings(const SqlFragment &condition);
    static SqlFragment patternFiles(const SqlFragment &condition);
    // The conditions the sheet row passes to the two above.
    static SqlFragment drawingsOfSheet(const QString &sheetKey);
    static SqlFragment patternsOfSheet(const QString &sheetKey, const QString &styleNo);
    // The sheet's pictures and its accompanying pieces with their thumbnails.
    static SqlFragment sheetPictures(const QString &sheetKey);
    static SqlFragment accompanyingPieces(const QString &sheetKey);
};
