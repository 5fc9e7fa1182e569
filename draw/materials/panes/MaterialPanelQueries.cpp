/*
 * Builds the panel's queries as text plus bound values and, apart from Count, never touches the
 * database. MaterialPictures makes a fragment that starts at FROM; FittingPictures narrows it to
 * one fastener part, and Counted or Paged then puts the select list in front. Placeholders are
 * positional, so each piece of SQL with a question mark has to be appended in the same order as
 * its value. A new condition belongs in the shared fragment, since adding it to the count or the
 * page alone would make the pager disagree with its rows.
 */
#include "MaterialPanelQueries.h"

#include "libs/sqldb/CSQLDataSetBase.h"

MaterialCondition MaterialCondition::Category(const QString &big, const QString &middle, const QString &small)
{
    // A small name without a middle one is refused, not widened: ("A", "", "C") gives kind None,
    // while ("A", "", "") selects the whole big type.
    if (big.isEmpty() || (middle.isEmpty() && !small.isEmpty()))
        return {};
    return {Kind::Category, big, middle, small};
}

namespace MaterialPanelQueries {

namespace {

// The fastener groups' rows of TBX_Fittings (alias f).
const QString FastenerRows =
    QStringLiteral("COALESCE(f.cKind, '') = 'Draw' AND COALESCE(f.cType, '') IN ('Fitting', '')");

// Picture rows (alias a) of materials (alias b), with the theme and the condition.
PanelStatement MaterialPictures(const MaterialCondition &condition, const QString &themeKey, bool themeFilter)
{
    PanelStatement statement;
    statement.sql = QStringLiteral("FROM jqerppictur.JqPicture a JOIN JqMaterial b ON a.LID = b.MID "
                                   "WHERE a.iPicture IS NOT NULL");
    if (themeFilter) {
        // The theme test precedes the category tests in the text, so the theme key is bound first.
        statement.sql += QStringLiteral(" AND COALESCE(b.cPrintType, '') = 'Hardware' AND b.MID IN (SELECT "
                                        "p.TID FROM FashionThemePlate p WHERE p.LID = ? AND p.cType = "
                                        "'Material')");
        statement.values << themeKey;
    }
    if (condition.kind == MaterialCondition::Kind::Category) {
        statement.sql += QStringLiteral(" AND b.cBigType = ?");
        statement.values << condition.big;
        if (!condition.middle.isEmpty()) {
            statement.sql += QStringLiteral(" AND b.cMiddleType = ?");
            statement.values << condition.middle;
        }
        if (!condition.small.isEmpty()) {
            statement.sql += QStringLiteral(" AND b.cSmallType = ?");
            statement.values << condition.small;
        }
    }
    return statement;
}

// The material columns a picture's tip shows, with the colour of the lowest key among those
// of the material's colour number and its Pantone series.
const QString MaterialColumns = QStringLiteral(
    "a.MID, a.iPicture, b.MID AS cMaterialMID, b.cMaterialName, b.cMaterialNo, b.cUnit, b.cLength, "
    "b.cThickness, b.cKWeight, b.cColor, b.cSetupMode, b.cBigType, b.cMiddleType, b.cSmallType, "
    "(SELECT c.cNewPantoneNo FROM JqBasicColor c WHERE c.cColorNo = b.cColorNo ORDER BY c.MID LIMIT 1) "
    "AS cNewPantoneNo, "
    "(SELECT t.cTypeName FROM JqNormalType t WHERE t.MID = (SELECT c.cPantoneSeriesMID FROM JqBasicColor c "
    "WHERE c.cColorNo = b.cColorNo ORDER BY c.MID LIMIT 1)) AS cTypeName");

// The first binding (lowest key) of the material to a fastener part: its part and group.
QString FirstBinding(const QString &column, const QString &as)
{
    // The part and the group are fetched by two separate subqueries. They describe the same
    // binding only because both use this filter and this order, so a change to either must reach
    // both columns.
    return QStringLiteral(
               "(SELECT %1 FROM JqComplexMat l JOIN TBX_Fittings f ON f.MID = l.LID WHERE "
               "l.cMaterialMID = b.MID AND l.cName IS NOT NULL AND %2 ORDER BY l.MID LIMIT 1) AS %3")
        .arg(column, FastenerRows, as);
}

PanelStatement Counted(PanelStatement selection)
{
    selection.sql = QStringLiteral("SELECT COUNT(*) AS num ") + selection.sql;
    return selection;
}

// Pages count from 0: page 2 of 12 rows binds LIMIT 12 OFFSET 24. The fixed order by key keeps a
// picture from moving between pages, and the two values go last because their placeholders end the
// statement.
PanelStatement Paged(PanelStatement selection, const QString &columns, int page, int pageSize)
{
    selection.sql = QStringLiteral("SELECT ") + columns + QLatin1Char(' ') + selection.sql +
                    QStringLiteral(" ORDER BY a.MID LIMIT ? OFFSET ?");
    selection.values << pageSize << page * pageSize;
    return selection;
}

PanelStatement FittingPictures(const QString &group, const QString &part, const QString &themeKey,
                               bool themeFilter)
{
    PanelStatement statement = MaterialPictures(MaterialCondition::All(), themeKey, themeFilter);
    // The bindings are tested with IN, not joined, so a material bound several times to the same
    // part still gives each of its pictures once.
    statement.sql +=
        QStringLiteral(" AND b.MID IN (SELECT l.cMaterialMID FROM JqComplexMat l JOIN TBX_Fittings f "
                       "ON f.MID = l.LID WHERE ") +
        FastenerRows + QStringLiteral(" AND f.cName = ? AND l.cName = ?)");
    statement.values << group << part;
    return statement;
}

} // namespace

int LastPage(int count, int pageSize)
{
    // With 12 a page, 24 rows give 24 / 12 = 2, less one for the exact multiple, so 1; 25 rows
    // give 2 and 0 rows give 0. The size must not be zero.
    const int last = count / pageSize;
    return count > 0 && count % pageSize == 0 ? last - 1 : last;
}

PanelStatement CountMaterialPictures(const MaterialCondition &condition, const QString &themeKey,
                                     bool themeFilter)
{
    return Counted(MaterialPictures(condition, themeKey, themeFilter));
}

PanelStatement MaterialPicturePage(const MaterialCondition &condition, const QString &themeKey,
                                   bool themeFilter, int page, int pageSize)
{
    // The binding columns are added here only; FittingPicturePage leaves them out, its group and
    // part being the caller's own arguments.
    return Paged(MaterialPictures(condition, themeKey, themeFilter),
                 MaterialColumns + QStringLiteral(", ") +
                     FirstBinding(QStringLiteral("l.cName"), QStringLiteral("cPartName")) +
                     QStringLiteral(", ") +
                     FirstBinding(QStringLiteral("f.cName"), QStringLiteral("cContainerName")),
                 page, pageSize);
}

PanelStatement CountFittingPictures(const QString &group, const QString &part, const QString &themeKey,
                                    bool themeFilter)
{
    return Counted(FittingPictures(group, part, themeKey, themeFilter));
}

PanelStatement FittingPicturePage(const QString &group, const QString &part, const QString &themeKey,
                                  bool themeFilter, int page, int pageSize)
{
    return Paged(FittingPictures(group, part, themeKey, themeFilter), MaterialColumns, page, pageSize);
}

int Count(CSQLDataSetBase &data, const PanelStatement &statement)
{
    return data.GetDBRecordNum(statement.sql, SqlParameters(statement.values));
}

} // namespace MaterialPanelQueries
