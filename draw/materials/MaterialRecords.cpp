/*
 * Reads and writes material rows, their picture rows and the picture files on disk through one
 * data set that the caller owns. Keys, codes and names reach the SQL as bound parameters, while
 * table and column names are spliced in from constants. Deletes share one transaction with the
 * raising of the edit stamp. The picture methods share one lookup for the lowest picture row, and
 * the disk cache is built on top of them.
 */
#include "MaterialRecords.h"

#include "libs/sqldb/BoundText.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ScopedTransaction.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString PictureTable = QStringLiteral("jqerppictur.JqPicture");

QString LimitedToFirst(CSQLDataSetBase &data, const QString &select)
{
    // Without a connection there is no dialect to ask, so the select comes back unchanged. Both
    // callers order by MID, so the one row kept is the one with the lowest key.
    return data.m_pConnection ? data.m_pConnection->dialect().limited(select, 1) : select;
}

} // namespace

int MaterialRecords::Count(const QString &column, const QString &value, const QString &exceptKey)
{
    // An identifier cannot be a bound parameter, so the column is put into the text. CountCode and
    // CountName pass literals here; a column name from user input must not reach this line.
    QString sql = QStringLiteral("SELECT COUNT(*) AS num FROM JqMaterial WHERE %1 = ?").arg(column);
    QVariantList values{BoundText(value)};
    // An add passes no key and counts every match. An update with key "A7" appends a second
    // placeholder, and the values become the searched text, then A7, in the order of the question
    // marks.
    if (!exceptKey.isEmpty()) {
        sql += QStringLiteral(" AND MID <> ?");
        values << exceptKey;
    }
    return m_data.GetDBRecordNum(sql, SqlParameters(values));
}

bool MaterialRecords::DeleteMaterial(const QString &key, const QString &user)
{
    return DeleteRaisingStamp({QStringLiteral("DELETE FROM JqComplexMat WHERE LID = ?"),
                               QStringLiteral("DELETE FROM JqMaterial WHERE MID = ?")},
                              key, user);
}

bool MaterialRecords::DeleteLibraryMaterial(const QString &key, const QString &user)
{
    // The rows that point at the material go before it.
    return DeleteRaisingStamp({QStringLiteral("DELETE FROM JqComplexMat WHERE cMaterialMID = ?"),
                               QStringLiteral("DELETE FROM jqerppictur.JqPicture WHERE LID = ?"),
                               QStringLiteral("DELETE FROM JqMaterial WHERE MID = ?")},
                              key, user);
}

// The statements run in list order, and each must hold exactly one placeholder, since the same
// single key is bound to all of them.
bool MaterialRecords::DeleteRaisingStamp(const QStringList &statements, const QString &key,
                                         const QString &user)
{
    if (!m_data.m_pConnection)
        return false;
    // A false result from the body keeps none of the work: when the second delete fails, the rows
    // removed by the first one are still there afterwards.
    return ScopedTransaction::Run(*m_data.m_pConnection, ScopedTransaction::Write, [&] {
        const SqlParameters parameters(QVariantList{key});
        for (const QString &statement : statements)
            if (!m_data.DeleteSql(statement, parameters))
                return false;
        // The stamp is raised last but inside the transaction, so a failure here takes the deletes
        // back as well. No stamp from the caller is passed, unlike in RaiseStamp.
        return qelvo::ado::RecordVersions::RaiseAny(*m_data.m_pConnection, QStringLiteral("JqMaterial"), key,
                                                    user);
    });
}

MaterialRecords::CodeNameCheck MaterialRecords::CheckCodeAndName(const QString &code, const QString &name,
                                                                 const QString &exceptKey)
{
    // The count comes before the test for emptiness, so an empty code that matches another row is
    // reported as taken, not as empty. The same holds for the name below, and the first refusal
    // ends the checks.
    if (CountCode(code, exceptKey) > 0)
        return CodeNameCheck::CodeTaken;
    if (code.isEmpty())
        return CodeNameCheck::CodeEmpty;
    if (CountName(name, exceptKey) > 0)
        return CodeNameCheck::NameTaken;
    if (name.isEmpty())
        return CodeNameCheck::NameEmpty;
    return CodeNameCheck::Free;
}

int MaterialRecords::RefusalMessage(CodeNameCheck check)
{
    // The four numbers have their texts in the table of MaterialTexts.cpp. Free leaves the switch
    // and gives 0, which is no number of that table.
    switch (check) {
    case CodeNameCheck::CodeTaken:
        return 61746;
    case CodeNameCheck::CodeEmpty:
        return 61744;
    case CodeNameCheck::NameTaken:
        return 61743;
    case CodeNameCheck::NameEmpty:
        return 61742;
    case CodeNameCheck::Free:
        break;
    }
    return 0;
}

int MaterialRecords::CountCode(const QString &code, const QString &exceptKey)
{
    return Count(QStringLiteral("cMaterialNo"), code, exceptKey);
}

int MaterialRecords::CountName(const QString &name, const QString &exceptKey)
{
    return Count(QStringLiteral("cMaterialName"), name, exceptKey);
}

QString MaterialRecords::FindKey(const QString &code, const QString &name)
{
    return m_data.GetCurStrFieldVal(
        LimitedToFirst(m_data, QStringLiteral("SELECT MID FROM JqMaterial WHERE cMaterialNo = ? AND "
                                              "cMaterialName = ? ORDER BY MID")),
        QStringLiteral("MID"), SqlParameters(QVariantList{BoundText(code), BoundText(name)}));
}

std::optional<StruMatInfo> MaterialRecords::Record(const QString &key, bool withFlags)
{
    // Pairs a text slot of the record with the column that fills it. Slots 21 and 22 are missing
    // here because they are filled further down, and only when flags are asked for.
    static constexpr std::pair<int, const char *> Slots[] = {
        {2, "cBigType"},    {3, "cMaterialNo"}, {4, "cMaterialName"}, {5, "cUnit"},     {6, "cWidth"},
        {7, "cColorNo"},    {8, "cColor"},      {9, "cColorEN"},      {10, "cVariety"}, {11, "cVariety2"},
        {12, "cSpecs"},     {13, "cSpecs2"},    {14, "cSpecs3"},      {15, "cKWeight"}, {16, "dPrice"},
        {17, "cMoneyUnit"}, {28, "cLength"},    {29, "cLength2"},     {30, "cLength3"}, {31, "cGrain"},
        {32, "cThickness"}, {33, "cSetupMode"}};
    if (!m_data.ExecSql(QStringLiteral("SELECT * FROM JqMaterial WHERE MID = ?"),
                        SqlParameters(QVariantList{key})))
        return std::nullopt;
    m_data.MoveFirst();
    std::optional<StruMatInfo> record;
    // A key without a row leaves the optional empty, the same result as a failed statement, so a
    // caller cannot tell the two apart.
    if (!m_data.IsEof()) {
        record.emplace();
        for (const auto &[slot, column] : Slots)
            record->SetText(slot, m_data.GetFieldValue(QLatin1String(column)));
        if (withFlags) {
            // The slots hold text, so the flag is stored as "1" or "0".
            record->SetText(21, m_data.GetFieldValueB(QStringLiteral("bComplexMat")) ? QStringLiteral("1")
                                                                                     : QStringLiteral("0"));
            record->SetText(22, m_data.GetFieldValue(QStringLiteral("cWidthUnit")));
        }
        record->SetText(StruMatInfo::kMID, key);
    }
    // The data set is shared with the other methods, so the result is closed whether or not a row
    // was found.
    m_data.Close();
    return record;
}

bool MaterialRecords::IsComposite(const QString &key)
{
    return !key.isEmpty() &&
           m_data.IsCurFieldReturnInfo(QStringLiteral("SELECT bComplexMat FROM JqMaterial WHERE MID = ?"),
                                       QStringLiteral("bComplexMat"), SqlParameters(QVariantList{key})) != 0;
}

// Returns the key of the picture row itself, not of the material, which is matched through LID.
// With withPicture off, a row whose iPicture is null counts too.
QString MaterialRecords::FirstPictureRow(const QString &key, bool withPicture)
{
    const QString condition = withPicture ? QStringLiteral(" AND iPicture IS NOT NULL") : QString();
    return m_data.GetCurStrFieldVal(
        LimitedToFirst(
            m_data,
            QStringLiteral("SELECT MID FROM %1 WHERE LID = ?%2 ORDER BY MID").arg(PictureTable, condition)),
        QStringLiteral("MID"), SqlParameters(QVariantList{key}));
}

bool MaterialRecords::HasPicture(const QString &key)
{
    return !key.isEmpty() && !FirstPictureRow(key, true).isEmpty();
}

QByteArray MaterialRecords::ReadPicture(const QString &key)
{
    if (key.isEmpty())
        return {};
    // Reading takes two steps: find the row that has a picture, then stream the column of that one
    // row by its own key.
    const QString row = FirstPictureRow(key, true);
    if (row.isEmpty())
        return {};
    std::unique_ptr<MemoryStream> stream;
    m_data.ReadDBIStreamFile(stream,
                             QStringLiteral("SELECT iPicture FROM %1 WHERE MID = ?").arg(PictureTable),
                             QStringLiteral("iPicture"), SqlParameters(QVariantList{row}));
    m_data.Close();
    // An empty array stands for an empty key, no picture row and no stream alike.
    return stream ? stream->data() : QByteArray();
}

bool MaterialRecords::StorePicture(const QString &key, const QString &filePath)
{
    // isFile turns down a folder as well as a missing path, before any row is touched.
    if (key.isEmpty() || !QFileInfo(filePath).isFile())
        return false;
    // The lookup ignores whether the row has a picture, so a row with a null iPicture is filled
    // instead of a second one being added.
    const QString row = FirstPictureRow(key, false);
    if (row.isEmpty()) {
        m_data.NewMatPicTojqPicture(key, filePath);
        // Success of the add is judged by the table: a row with a picture must now be found.
        return FirstPictureRow(key, true) != QString();
    }
    // Cleared first, so an error left by an earlier statement is not taken for a failure of this
    // update.
    m_data.m_bError = 0;
    m_data.UpDateDBStreamFile(filePath, QStringLiteral("SELECT * FROM %1 WHERE MID = ?").arg(PictureTable),
                              QStringLiteral("iPicture"), SqlParameters(QVariantList{row}));
    return !m_data.m_bError;
}

bool MaterialRecords::IsCacheKey(const QString &key)
{
    // The key becomes part of a file name. The test for ".." looks anywhere in the key, so "a..b"
    // is refused as well.
    return !key.isEmpty() && !key.contains(u'/') && !key.contains(u'\\') &&
           !key.contains(QStringLiteral(".."));
}

QString MaterialRecords::CachePicture(const QString &programFolder, const QString &key)
{
    if (!IsCacheKey(key))
        return QString();
    const QDir folder(QDir(programFolder).filePath(QStringLiteral("MaterialPic")));
    if (!folder.exists() && !QDir().mkpath(folder.path()))
        return QString();
    // The database is asked before the disk, so a file left in the folder is not returned for a
    // material that has no picture any more.
    if (!HasPicture(key))
        return QString();
    const QString path = folder.filePath(key + QStringLiteral(".jpeg"));
    // An existing file is returned as it is, without reading the stored bytes.
    if (QFileInfo::exists(path))
        return path;
    const QByteArray bytes = ReadPicture(key);
    // QSaveFile puts the bytes under the final name only at commit. A write that breaks off
    // therefore leaves no partial file, which the existence test above would return on the next
    // call.
    QSaveFile file(path);
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
        !file.commit())
        return QString();
    return path;
}

qelvo::ado::RecordStamp MaterialRecords::Stamp(const QString &key)
{
    if (!m_data.m_pConnection || key.isEmpty())
        return {};
    return qelvo::ado::RecordVersions::Read(*m_data.m_pConnection, QStringLiteral("JqMaterial"), key);
}

bool MaterialRecords::RaiseStamp(const QString &key, qelvo::ado::RecordStamp &stamp, const QString &user,
                                 QString &refusal)
{
    namespace versions = qelvo::ado::RecordVersions;
    refusal.clear();
    if (!m_data.m_pConnection)
        return false;
    qelvo::ado::Connection &connection = *m_data.m_pConnection;
    // Claim works on a copy, so the caller's stamp changes only after a successful write and stays
    // the one the editor opened with otherwise.
    qelvo::ado::RecordStamp raised = stamp;
    qelvo::ado::RecordStamp savedBy;
    const versions::Raise result =
        versions::Claim(connection, QStringLiteral("JqMaterial"), key, raised, user, savedBy);
    if (result == versions::Raise::Written) {
        stamp = raised;
        return true;
    }
    // The text is filled for a refusal only; any other failure leaves it empty, which is how the
    // caller tells them apart.
    if (result == versions::Raise::Refused)
        refusal = versions::SavedByOtherText(QStringLiteral("物料"), savedBy) +
                  QStringLiteral("本次保存未写入。请关闭后重新打开该物料再修改。");
    return false;
}
