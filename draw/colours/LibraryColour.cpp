/*
 * Reads and writes the rows of JqBasicColor and finds or makes the root category of the Pantone
 * series. A caller takes ReadStamps first, then ReadAll, and hands a colour's stamp back with its
 * edit or delete. Both of those go through WriteOverStamp, which claims the stamp and runs the
 * plain Update or Delete in one transaction. The methods share one data set, whose m_bError tells
 * a failed query from an empty one.
 */
#include "LibraryColour.h"

#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/BoundText.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "platform/ado/ScopedTransaction.h"

namespace {

const QString kStampKind = QStringLiteral("JqBasicColor");
const QString kSeriesRootName = QStringLiteral("色系");
// Starts at FROM so that the count and the key lookup in GetPantoneRootMID test the same rows. A
// root has a PreMID that is NULL or empty.
const QString kRootCondition =
    QStringLiteral(" FROM JqNormalType WHERE cTypeName = ? AND COALESCE(PreMID, '') = ''");

// The order must match the column lists in Insert and Update, with iColType last. The key is left
// out because Insert binds it first and Update binds it last, for its WHERE.
QVariantList EditedValues(const LibraryColour &colour)
{
    return {BoundText(colour.colorNo),      BoundText(colour.name),         BoundText(colour.nameEN),
            BoundText(colour.newPantoneNo), BoundText(colour.oldPantoneNo), BoundText(colour.hsl),
            BoundText(colour.rgb),          BoundText(colour.cmyk),         BoundText(colour.colorSystem),
            qint64(colour.colour)};
}

} // namespace

bool LibraryColourStore::ReadAll(QVector<LibraryColour> &colours)
{
    colours.clear();
    const bool rows = m_data.ExecSql(
        QStringLiteral("SELECT iSerialNo, cColorNo, cColor, cColorEN, cNewPantoneNo, cOldPantoneNo, "
                       "iColType, cHSL, cRGB, cCMYK, cColorSystem, bSelected, MID FROM JqBasicColor"));
    if (m_data.m_bError)
        return false;
    // ExecSql also gives false when there are no rows, so m_bError is tested first: an empty table
    // returns true with an empty list.
    if (!rows)
        return true;
    for (; !m_data.IsEof(); m_data.MoveNext()) {
        LibraryColour colour;
        colour.serialNo = m_data.GetFieldValueN(QStringLiteral("iSerialNo"));
        colour.colorNo = m_data.GetFieldValue(QStringLiteral("cColorNo"));
        colour.name = m_data.GetFieldValue(QStringLiteral("cColor"));
        colour.nameEN = m_data.GetFieldValue(QStringLiteral("cColorEN"));
        colour.newPantoneNo = m_data.GetFieldValue(QStringLiteral("cNewPantoneNo"));
        colour.oldPantoneNo = m_data.GetFieldValue(QStringLiteral("cOldPantoneNo"));
        colour.colour = COLORREF(m_data.GetFieldValueN(QStringLiteral("iColType")));
        colour.hsl = m_data.GetFieldValue(QStringLiteral("cHSL"));
        colour.rgb = m_data.GetFieldValue(QStringLiteral("cRGB"));
        colour.cmyk = m_data.GetFieldValue(QStringLiteral("cCMYK"));
        colour.colorSystem = m_data.GetFieldValue(QStringLiteral("cColorSystem"));
        colour.mid = m_data.GetFieldValue(QStringLiteral("MID"));
        colours.append(colour);
    }
    m_data.Close();
    return true;
}

bool LibraryColourStore::Insert(const LibraryColour &colour)
{
    QVariantList values{colour.mid};
    values << EditedValues(colour);
    // DeleteSql runs inserts and updates here as well as deletes.
    return m_data.DeleteSql(
        QStringLiteral(
            "INSERT INTO JqBasicColor (MID, cColorNo, cColor, cColorEN, cNewPantoneNo, cOldPantoneNo, "
            "cHSL, cRGB, cCMYK, cColorSystem, iColType) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        SqlParameters(values));
}

bool LibraryColourStore::Update(const LibraryColour &colour)
{
    QVariantList values = EditedValues(colour);
    values << colour.mid;
    return m_data.DeleteSql(
        QStringLiteral("UPDATE JqBasicColor SET cColorNo = ?, cColor = ?, cColorEN = ?, cNewPantoneNo = ?, "
                       "cOldPantoneNo = ?, cHSL = ?, cRGB = ?, cCMYK = ?, cColorSystem = ?, iColType = ? "
                       "WHERE MID = ?"),
        SqlParameters(values));
}

// Reading the stamps before the colours errs on the strict side: a save in between leaves an old
// stamp beside new values, and the next edit is refused. The other way round, old values would
// carry a new stamp and could overwrite that save unnoticed.
QHash<QString, qelvo::ado::RecordStamp> LibraryColourStore::ReadStamps()
{
    if (!m_data.m_pConnection)
        return {};
    return qelvo::ado::RecordVersions::ReadKind(*m_data.m_pConnection, kStampKind);
}

bool LibraryColourStore::UpdateOverStamp(const LibraryColour &colour, qelvo::ado::RecordStamp &stamp,
                                         const QString &user, QString &refusal)
{
    return WriteOverStamp(
        colour.mid, stamp, user,
        QStringLiteral("本次保存未写入。\r\n列表已显示对方保存的内容,您的输入仍在编辑栏中。"), refusal,
        [this, &colour] { return Update(colour); });
}

bool LibraryColourStore::DeleteOverStamp(const QString &mid, qelvo::ado::RecordStamp &stamp,
                                         const QString &user, QString &refusal)
{
    return WriteOverStamp(mid, stamp, user, QStringLiteral("本次删除未执行。\r\n列表已显示对方保存的内容。"),
                          refusal, [this, &mid] { return Delete(mid); });
}

bool LibraryColourStore::WriteOverStamp(const QString &mid, qelvo::ado::RecordStamp &stamp,
                                        const QString &user, const QString &action, QString &refusal,
                                        const std::function<bool()> &write)
{
    namespace versions = qelvo::ado::RecordVersions;
    // Cleared first, so false with an empty refusal means something other than another user's
    // save, such as a missing connection.
    refusal.clear();
    if (!m_data.m_pConnection)
        return false;
    qelvo::ado::Connection &connection = *m_data.m_pConnection;
    // The claim works on a copy, and the caller's stamp takes the raised value only after the
    // transaction succeeded. After a failure the stamp is still the one the colour was read with.
    qelvo::ado::RecordStamp raised = stamp;
    const bool written = ScopedTransaction::Run(connection, ScopedTransaction::Write, [&] {
        qelvo::ado::RecordStamp savedBy;
        const versions::Raise result = versions::Claim(connection, kStampKind, mid, raised, user, savedBy);
        if (result == versions::Raise::Refused)
            refusal = versions::SavedByOtherText(QStringLiteral("颜色"), savedBy) + action;
        // The write runs only after the claim went through, so a refused edit does not touch
        // JqBasicColor.
        return result == versions::Raise::Written && write();
    });
    if (!written)
        return false;
    stamp = raised;
    return true;
}

bool LibraryColourStore::Delete(const QString &mid)
{
    return m_data.DeleteSql(QStringLiteral("DELETE FROM JqBasicColor WHERE MID = ?"),
                            SqlParameters(QVariantList{mid}));
}

QString GetPantoneRootMID(CSQLDataSetBase &data, const QString &branchCode)
{
    const SqlParameters name(QVariantList{kSeriesRootName});
    // The insert needs a count of 0 that did not come from a failed query, or an error could add a
    // second root. The new row leaves PreMID out, and the condition's COALESCE accepts the NULL.
    if (data.GetDBRecordNum(QStringLiteral("SELECT COUNT(*) AS num") + kRootCondition, name) == 0 &&
        !data.m_bError)
        data.DeleteSql(
            QStringLiteral("INSERT INTO JqNormalType (MID, cBranchCode, cTypeName) VALUES (?, ?, ?)"),
            SqlParameters(QVariantList{AfxGuidToString(), BoundText(branchCode), kSeriesRootName}));
    QString root;
    // This lookup decides whether there is a root, also after an insert. With several roots the
    // lowest key is taken, so repeated calls agree.
    if (data.ExecSql(QStringLiteral("SELECT MID") + kRootCondition + QStringLiteral(" ORDER BY MID"), name))
        root = data.GetFieldValue(QStringLiteral("MID"));
    data.Close();
    if (root.isEmpty())
        AfxShowMessageBox(QString(), QStringLiteral("Pantone Series error!"), MB_OK);
    return root;
}
