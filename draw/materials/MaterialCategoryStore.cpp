/*
 * Builds and runs the statements on the category table and on the materials filed under a
 * category. Materials refer to a category by the names along its path, not by its key, so renaming
 * or deleting one has to find them by comparing up to three name columns. The helpers build a
 * condition and append its bound values in the same step, which keeps placeholders and values in
 * the same order. Changes that span several tables run in one write transaction, where returning
 * false from the lambda gives the whole change up.
 */
#include "MaterialCategoryStore.h"

#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/BoundText.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "platform/ado/RecordVersions.h"
#include "platform/ado/ScopedTransaction.h"

namespace {

// The index is the level in the path: 0 big, 1 middle, 2 small.
const char *const PathColumns[] = {"cBigType", "cMiddleType", "cSmallType"};

// "cBigType = ? AND cMiddleType = ?…" for the levels of the path, with the names appended.
QString PathCondition(const QStringList &path, QVariantList &values)
{
    // The path {A, B} gives "cBigType = ? AND cMiddleType = ?" and appends A, B. The small type is
    // then left open, so materials filed deeper down match as well. Names past the third are
    // ignored, and an empty path gives an empty condition.
    QStringList terms;
    for (int level = 0; level < 3 && level < path.size(); ++level) {
        terms << QStringLiteral("%1 = ?").arg(QLatin1String(PathColumns[level]));
        values << BoundText(path[level]);
    }
    return terms.join(QStringLiteral(" AND "));
}

// The selection of the materials of the deletion, with its bound values appended.
QString DeletedMaterials(const MaterialCategoryStore::Deletion &deletion, QVariantList &values)
{
    // The maker's value is appended before the path names because its term comes first. With
    // everyMaker set and an empty path no term is left and every material is selected, so the path
    // alone then limits what is deleted.
    QStringList terms;
    if (!deletion.everyMaker) {
        terms << QStringLiteral("COALESCE(cMaker, '') = ?");
        values << BoundText(deletion.maker);
    }
    const QString path = PathCondition(deletion.path, values);
    if (!path.isEmpty())
        terms << path;
    return QStringLiteral("SELECT MID FROM JqMaterial WHERE ") +
           (terms.isEmpty() ? QStringLiteral("1 = 1") : terms.join(QStringLiteral(" AND ")));
}

} // namespace

// When the query returns false, category is left untouched.
bool MaterialCategoryStore::Read(const QString &mid, MaterialCategory &category)
{
    if (!m_data.ExecSql(
            QStringLiteral("SELECT MID, cSerialNo, cTypeNo, cTypeName, cUnit, cType, cDescription, "
                           "cParentCode, cMatNoRule FROM JqMaterialType WHERE MID = ?"),
            SqlParameters(QVariantList{mid})))
        return false;
    category.mid = m_data.GetFieldValue(QStringLiteral("MID"));
    category.serialNo = m_data.GetFieldValue(QStringLiteral("cSerialNo"));
    category.typeNo = m_data.GetFieldValue(QStringLiteral("cTypeNo"));
    category.typeName = m_data.GetFieldValue(QStringLiteral("cTypeName"));
    category.unit = m_data.GetFieldValue(QStringLiteral("cUnit"));
    category.type = m_data.GetFieldValue(QStringLiteral("cType"));
    category.description = m_data.GetFieldValue(QStringLiteral("cDescription"));
    category.parentCode = m_data.GetFieldValue(QStringLiteral("cParentCode"));
    category.matNoRule = m_data.GetFieldValue(QStringLiteral("cMatNoRule"));
    m_data.Close();
    return true;
}

QString MaterialCategoryStore::Insert(const MaterialCategory &category, const QString &branchCode)
{
    // The key is made here rather than by the database, so it can be returned without reading the
    // row back.
    const QString mid = AfxGuidToString();
    // DeleteSql serves for inserts and updates too, not just for deletes.
    const bool stored = m_data.DeleteSql(
        QStringLiteral("INSERT INTO JqMaterialType (MID, cBranchCode, cSerialNo, cTypeNo, cTypeName, cUnit, "
                       "cType, cDescription, cParentCode) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        SqlParameters(QVariantList{mid, branchCode, category.serialNo, category.typeNo, category.typeName,
                                   category.unit, category.type, category.description,
                                   BoundText(category.parentCode)}));
    return stored ? mid : QString();
}

bool MaterialCategoryStore::Update(const MaterialCategory &category)
{
    return m_data.DeleteSql(
        QStringLiteral(
            "UPDATE JqMaterialType SET cTypeNo = ?, cTypeName = ?, cUnit = ?, cType = ? WHERE MID = ?"),
        SqlParameters(
            QVariantList{category.typeNo, category.typeName, category.unit, category.type, category.mid}));
}

// The path must hold the names as they were before the rename, since the materials still carry
// them.
bool MaterialCategoryStore::UpdateRenamingMaterials(const MaterialCategory &category, const QStringList &path,
                                                    const QString &user)
{
    if (!m_data.m_pConnection)
        return false;
    return ScopedTransaction::Run(*m_data.m_pConnection, ScopedTransaction::Write, [&] {
        if (!Update(category))
            return false;
        // The category row is already updated here; returning true keeps that change without
        // renaming any material.
        if (path.isEmpty() || path.size() > 3)
            return true;
        // The new name goes first because SET precedes WHERE. Renaming B to C on the path {A, B}
        // binds C, A, B: cMiddleType becomes C where cBigType is A and cMiddleType is B. The stamp
        // query has no SET, so it takes the values from the second on. The stamps must be raised
        // before the update, as afterwards the condition no longer finds the renamed materials.
        QVariantList values{BoundText(category.typeName)};
        const QString condition = PathCondition(path, values);
        // The renamed level is a column the material editor saves: its open editors are refused.
        return qelvo::ado::RecordVersions::RaiseAnyOf(
                   *m_data.m_pConnection, QStringLiteral("JqMaterial"),
                   QStringLiteral("SELECT MID AS RecordKey FROM JqMaterial WHERE ") + condition,
                   values.mid(1), user) &&
               m_data.DeleteSql(QStringLiteral("UPDATE JqMaterial SET %1 = ? WHERE %2")
                                    .arg(QLatin1String(PathColumns[path.size() - 1]), condition),
                                SqlParameters(values));
    });
}

int MaterialCategoryStore::CountPathMaterials(const QStringList &path)
{
    if (path.isEmpty() || path.size() > 3)
        return 0;
    QVariantList values;
    const QString condition = PathCondition(path, values);
    // An error left by an earlier statement would otherwise be taken for a failure of this count.
    m_data.m_bError = 0;
    const int count = m_data.GetDBRecordNum(
        QStringLiteral("SELECT COUNT(*) AS num FROM JqMaterial WHERE ") + condition, SqlParameters(values));
    return m_data.m_bError ? -1 : count;
}

bool MaterialCategoryStore::DeleteOne(const QString &mid)
{
    return m_data.DeleteSql(QStringLiteral("DELETE FROM JqMaterialType WHERE MID = ?"),
                            SqlParameters(QVariantList{mid}));
}

// A column name cannot be bound as a parameter, so it is put into the text; callers must pass a
// fixed name, as the two below do. With exceptKey set, a category being edited does not count
// itself: keeping its own code gives 0 unless a sibling has it too.
int MaterialCategoryStore::CountSiblings(const QString &column, const QString &parent, const QString &text,
                                         const QString &exceptKey)
{
    QString sql =
        QStringLiteral("SELECT COUNT(*) AS num FROM JqMaterialType WHERE COALESCE(cParentCode, '') = ? "
                       "AND %1 = ?")
            .arg(column);
    QVariantList values{BoundText(parent), BoundText(text)};
    if (!exceptKey.isEmpty()) {
        sql += QStringLiteral(" AND MID <> ?");
        values << exceptKey;
    }
    return m_data.GetDBRecordNum(sql, SqlParameters(values));
}

int MaterialCategoryStore::CountSiblingCodes(const QString &parent, const QString &code,
                                             const QString &exceptKey)
{
    return CountSiblings(QStringLiteral("cTypeNo"), parent, code, exceptKey);
}

int MaterialCategoryStore::CountSiblingNames(const QString &parent, const QString &name,
                                             const QString &exceptKey)
{
    return CountSiblings(QStringLiteral("cTypeName"), parent, name, exceptKey);
}

bool MaterialCategoryStore::Delete(const Deletion &deletion, int &pictures)
{
    pictures = 0;
    if (!m_data.m_pConnection)
        return false;
    // Supplier rows and pictures are found through a subselect on the materials, so they must be
    // deleted while the materials still exist.
    return ScopedTransaction::Run(*m_data.m_pConnection, ScopedTransaction::Write, [&] {
        QVariantList values;
        const QString materials = DeletedMaterials(deletion, values);
        if (!m_data.DeleteSql(
                QStringLiteral("DELETE FROM JqSupplierMaterial WHERE LID IN (%1)").arg(materials),
                SqlParameters(values)))
            return false;
        // The count and the delete share this text and the same values, so the number reported is
        // that of the rows deleted. Rows without picture data are neither counted nor removed.
        const QString pictureRows =
            QStringLiteral(" FROM jqerppictur.JqPicture WHERE iPicture IS NOT NULL AND LID IN (%1)")
                .arg(materials);
        // Cleared so that the check below sees only an error of this count.
        m_data.m_bError = 0;
        pictures = m_data.GetDBRecordNum(QStringLiteral("SELECT COUNT(*) AS num") + pictureRows,
                                         SqlParameters(values));
        m_data.Close();
        if (m_data.m_bError)
            return false;
        if (pictures > 0 && !m_data.DeleteSql(QStringLiteral("DELETE") + pictureRows, SqlParameters(values)))
            return false;
        QVariantList direct;
        QString materialCondition = DeletedMaterials(deletion, direct);
        // Cuts the selection down to its condition, from " WHERE " on, so that the stamp query and
        // the delete filter JqMaterial directly by the same terms. The values are collected afresh
        // in direct to match.
        materialCondition = materialCondition.mid(materialCondition.indexOf(QStringLiteral(" WHERE ")));
        // An editor that has one of them open is refused rather than saving a deleted material.
        if (!qelvo::ado::RecordVersions::RaiseAnyOf(
                *m_data.m_pConnection, QStringLiteral("JqMaterial"),
                QStringLiteral("SELECT MID AS RecordKey FROM JqMaterial") + materialCondition, direct,
                deletion.maker) ||
            !m_data.DeleteSql(QStringLiteral("DELETE FROM JqMaterial") + materialCondition,
                              SqlParameters(direct)))
            return false;
        // Goes by key, so the order of the list does not matter. One failure gives up everything
        // deleted above as well.
        for (const QString &category : deletion.categories)
            if (!m_data.DeleteSql(QStringLiteral("DELETE FROM JqMaterialType WHERE MID = ?"),
                                  SqlParameters(QVariantList{category})))
                return false;
        return true;
    });
}
