// The statements on the material category table: read, insert and edit one category, the
// sibling checks of the category dialog, and deleting a category with its subtree and the
// signed-on user's materials filed under it.
#pragma once

#include "MaterialCategory.h"

#include <QStringList>

class CSQLDataSetBase;

class MaterialCategoryStore
{
public:
    explicit MaterialCategoryStore(CSQLDataSetBase &data) : m_data(data) {}

    bool Read(const QString &mid, MaterialCategory &category);
    // Inserts the category under a new key with the branch code; the new key, "" after a failure.
    QString Insert(const MaterialCategory &category, const QString &branchCode);
    // Writes code, name, unit and kind text of the category with that key.
    bool Update(const MaterialCategory &category);
    // The same write, and the materials filed under the category's path (big, middle, small;
    // empty below its level) take the new name at its level, in one transaction. A path of
    // another length renames no material. The renamed materials' edit stamps are raised as
    // user. False (nothing written) after a failure.
    bool UpdateRenamingMaterials(const MaterialCategory &category, const QStringList &path,
                                 const QString &user);
    // Materials of every maker, flag and state filed under the path; -1 after a failure.
    int CountPathMaterials(const QStringList &path);
    // Deletes the one category row with that key.
    bool DeleteOne(const QString &mid);
    // Categories under the parent (empty: top level, a null parent counting as empty), other
    // than exceptKey, whose code (name) equals the text.
    int CountSiblingCodes(const QString &parent, const QString &code, const QString &exceptKey);
    int CountSiblingNames(const QString &parent, const QString &name, const QString &exceptKey);

    // The names of a category's path (big, middle, small; empty below its level) select its
    // materials; only those made by the maker are deleted.
    struct Deletion
    {
        QStringList path;
        QString maker;
        // The keys of the category and every category below it.
        QStringList categories;
        // Every maker's materials, not only the maker's.
        bool everyMaker = false;
    };
    // Deletes the materials' supplier rows and pictures, the materials and the categories in
    // one transaction; pictures counts the deleted pictures. False (every row kept) after a failure.
    bool Delete(const Deletion &deletion, int &pictures);

private:
    int CountSiblings(const QString &column, const QString &parent, const QString &text,
                      const QString &exceptKey);

    CSQLDataSetBase &m_data;
};
