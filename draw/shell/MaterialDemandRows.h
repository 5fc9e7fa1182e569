// The material demand rows (JqNeedMaterial) of one style: the general rows (cMatchColor null
// or 0, one per material) and the colour-matching rows of one cloth colour (cMatchColor 1).
// Every statement runs on the data set it is given, values bound; each returns false after a
// failed statement (the data set reported it).
#pragma once

#include <QString>

class CSQLDataSetBase;
struct StruMatInfo;

class MaterialDemandRows
{
public:
    // user: who writes the rows, named to an editor of them that is refused.
    MaterialDemandRows(CSQLDataSetBase &data, const QString &styleKey, const QString &user);

    // Holds the style for the running write transaction: another connection's writer of the
    // same style waits until it ends. It also raises the rows' edit stamp (the materials tab
    // of the sheet or style they belong to), so an editor that read them before is refused
    // rather than writing over these rows. The first statement of a call.
    bool Lock();
    // Numbers the style's rows 1 … n in the order of their present numbers.
    bool Renumber();

    bool DeleteGeneral(const StruMatInfo &material);
    // A new general row, or one more use of the row there is (fAllNum, null counting as 0).
    bool CountGeneral(const StruMatInfo &material);
    // A new general row without a count unless the material has one.
    bool AddGeneralOnce(const StruMatInfo &material);

    bool DeleteColour(const QString &colorNo, const QString &color);
    // A new colour-matching row unless the material has one; its number counts the style's
    // rows, or with byMaterial those of its material key.
    bool AddColourOnce(const StruMatInfo &material, const QString &colorNo, const QString &color,
                       bool byMaterial);

private:
    bool HasGeneral(const StruMatInfo &material, bool &has);
    bool HasColour(const StruMatInfo &material, const QString &colorNo, const QString &color, bool &has);
    bool Insert(const StruMatInfo &material, const QString &extraColumns, const QString &extraValues,
                const QVariantList &extraParameters, const QString &countFilter,
                const QVariantList &countParameters);

    CSQLDataSetBase &m_data;
    QString m_styleKey;
    QString m_user;
};
