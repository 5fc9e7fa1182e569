// The selections of the materials panel's pages as statements with bound values: the
// material pictures of a category or a theme, and the pictures of the materials bound to one
// fastener part. A count and a page of the same pager run over the same selection, so they
// agree; each picture row is listed once.
#pragma once

#include <QString>
#include <QVariantList>

class CSQLDataSetBase;

// The panel's condition on material rows: none yet (nothing is queried), every row (" 1=1 "),
// or the rows of a category path given by its names.
struct MaterialCondition
{
    enum class Kind
    {
        None,
        All,
        Category
    };

    static MaterialCondition All() { return {Kind::All, {}, {}, {}}; }
    // Big alone, big and middle, or all three names; nothing else gives a condition.
    static MaterialCondition Category(const QString &big, const QString &middle, const QString &small);

    bool IsEmpty() const { return kind == Kind::None; }
    bool operator==(const MaterialCondition &other) const = default;

    Kind kind = Kind::None;
    QString big, middle, small;
};

// A statement and the values it binds.
struct PanelStatement
{
    QString sql;
    QVariantList values;
};

namespace MaterialPanelQueries {

// Last page index of a count: count / size, one less when a positive multiple of size.
int LastPage(int count, int pageSize);
// The material pictures (catalog rows with a picture) of the materials that meet the
// condition, and, with a theme key, that are hardware on the theme's plate.
PanelStatement CountMaterialPictures(const MaterialCondition &condition, const QString &themeKey,
                                     bool themeFilter);
PanelStatement MaterialPicturePage(const MaterialCondition &condition, const QString &themeKey,
                                   bool themeFilter, int page, int pageSize);
// The pictures of the materials bound to the part of the fastener group.
PanelStatement CountFittingPictures(const QString &group, const QString &part, const QString &themeKey,
                                    bool themeFilter);
PanelStatement FittingPicturePage(const QString &group, const QString &part, const QString &themeKey,
                                  bool themeFilter, int page, int pageSize);
// The number a counting statement gives (column "num"); 0 after a reported failure.
int Count(CSQLDataSetBase &data, const PanelStatement &statement);

} // namespace MaterialPanelQueries
