/*
 * Reads and writes style rows together with their sizes and pictures. InsertNewStyle opens the
 * transaction and writes the style row, then the sizes, then the picture through
 * WriteStylePicture, which removes old rows with DeleteStylePicture and inserts one row in each of
 * the two picture tables. These two helpers open no transaction of their own, so a caller without
 * one could lose the old picture when a later insert fails.
 */
#include "StyleRecords.h"

#include "DatabaseErrorStop.h"
#include "FirstColumnTexts.h"
#include "KeyText.h"
#include "UserAccountStore.h"
#include "platform/ado/Catalogs.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ScopedTransaction.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString stylePictureTable()
{
    return qelvo::ado::Catalogs::qualified(QLatin1String(qelvo::ado::Catalogs::picture), u"JqPicture"_s);
}

QString branchCode()
{
    return QString::fromLatin1(UserAccountStore::DefaultBranchCode);
}

} // namespace

QStringList StoredStyleNumbers(qelvo::ado::Connection &connection)
{
    // COALESCE turns NULL into an empty text, so a single comparison drops both.
    return FirstColumnTexts(SelectOrStop(connection,
                                         u"SELECT DISTINCT cCompStyleNo FROM JqBasicStyle WHERE "
                                         "COALESCE(cCompStyleNo, '') <> '' ORDER BY cCompStyleNo"_s,
                                         {}));
}

void DeleteStylePicture(qelvo::ado::Connection &connection, const QString &styleKey)
{
    // The type conditions here and below leave other kinds of rows under the same style key
    // untouched.
    ExecuteOrStop(connection,
                  u"DELETE FROM %1 WHERE cFileType = 'Plate' AND LID = ?"_s.arg(stylePictureTable()),
                  QVariantList{styleKey});
    ExecuteOrStop(connection,
                  u"DELETE FROM TBX_File WHERE cType = 'Draw' AND cFileType = 'ProductStyle' AND LID = ?"_s,
                  QVariantList{styleKey});
}

void WriteStylePicture(qelvo::ado::Connection &connection, const QString &styleKey, const QString &styleNo,
                       const QByteArray &picture, const QByteArray &thumbnail, const QString &user)
{
    // This must be read before DeleteStylePicture removes the row, because the new row takes over
    // its MID and colour number. If a style has several such rows, the one with the lowest MID
    // passes on its values and all are replaced by one.
    qelvo::ado::Recordset file = SelectOrStop(connection,
                                              u"SELECT MID, cColorNo FROM TBX_File WHERE LID = ? AND cType = "
                                              "'Draw' AND cFileType = 'ProductStyle' ORDER BY MID"_s,
                                              QVariantList{styleKey});
    const QString fileKey = file.recordCount() > 0 ? file.field(u"MID"_s).toText() : NewGuidText();
    const QVariant colourNo =
        file.recordCount() > 0 ? file.field(u"cColorNo"_s).value() : QVariant(QString());
    // Read once, so both picture rows carry the same time.
    const QString now = connection.serverTimeText();
    DeleteStylePicture(connection, styleKey);
    // Unlike the drawing-file row below, the plate row gets a new key on each write.
    ExecuteOrStop(
        connection,
        u"INSERT INTO %1 (MID, LID, cFileType, iPicture, iMinPicture, cPictureName, cMaker, "
        "tMakeDate) VALUES (?, ?, 'Plate', ?, ?, ?, ?, ?)"_s.arg(stylePictureTable()),
        QVariantList{NewGuidText(), styleKey, picture, thumbnail, u"款式图-"_s + styleNo, user, now});
    ExecuteOrStop(connection,
                  u"INSERT INTO TBX_File (MID, LID, cFileName, cMaker, cModifyMan, tMakeDate, tModifyDate, "
                  "cBranchCode, cType, cFileType, cColorNo, iImage, iMinPicture) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'Draw', 'ProductStyle', ?, ?, ?)"_s,
                  QVariantList{fileKey, styleKey, u"产品款式图-"_s + styleNo, user, user, now, now,
                               branchCode(), colourNo, picture, thumbnail});
}

QString InsertNewStyle(qelvo::ado::Connection &connection, const NewStyle &style, const QString &user)
{
    // Made before the insert, so the size and picture rows can refer to the style as their LID
    // without reading anything back.
    const QString key = NewGuidText();
    ScopedTransaction transaction(connection, ScopedTransaction::Write, StopOnDatabaseError);
    const QString now = connection.serverTimeText();
    ExecuteOrStop(connection,
                  u"INSERT INTO JqBasicStyle (MID, cCompStyleNo, cStyleA, cStyleB, cMaker, tMakeDate, "
                  "cModifyMan, tModifyDate, cBranchCode, cSizes) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                  QVariantList{key, style.styleNo, style.category, style.series, user, now, user, now,
                               branchCode(), style.baseSizes.join(u',')});
    int serial = 0;
    // Sizes S, M, L get the serial numbers 1, 2, 3, which preserve the list's order in the table;
    // an empty list writes no rows.
    for (const QString &size : style.sizes)
        ExecuteOrStop(connection, u"INSERT INTO JqStyleSize (LID, cSize, iSerialNo) VALUES (?, ?, ?)"_s,
                      QVariantList{key, size, ++serial});
    // The picture alone decides: with an empty one, a thumbnail is not stored either. The call
    // runs inside the transaction opened above.
    if (!style.picture.isEmpty())
        WriteStylePicture(connection, key, style.styleNo, style.picture, style.thumbnail, user);
    transaction.commit();
    // Reached only after the commit, so a caller that receives a key has a stored style.
    return key;
}
