/*
 * Turns a drawing's type into a condition on the template pictures and reads the matching rows
 * with one common statement. ListSamples chooses the condition and its bound values, and
 * ReadSamples puts them into the statement and copies the rows out. For type 5, SchemeStyleNo runs
 * first on the same data set, and its result is copied into a string before the second statement
 * starts.
 */
#include "SamplePictureRecords.h"

#include "libs/sqldb/CSQLDataSetBase.h"
#include "platform/ado/Catalogs.h"

namespace SamplePictureRecords {

namespace {

using qelvo::ado::Catalogs;

// sheets goes into the statement as SQL text, so it must be built from constants; data goes into
// values, one for each ? and in the same order.
QList<SamplePicture> ReadSamples(CSQLDataSetBase &data, const QString &sheets, const QVariantList &values)
{
    const QString pictures =
        Catalogs::qualified(QLatin1String(Catalogs::picture), QStringLiteral("JqPicture"));
    // The left join keeps a picture that has no row in the picture table, with a null thumbnail;
    // two such rows would list the sample twice.
    const QString sql =
        QStringLiteral(
            "SELECT a.MID, a.LID, a.cColorNo, a.cColor, a.iColType, a.cSize, a.cPicCode, a.cPrinter, "
            "a.tFinalliDate, a.cDescription, b.iMinPicture FROM JqTempletPic a LEFT JOIN %1 b "
            "ON b.LID = a.MID WHERE COALESCE(a.cColorNo, '') <> '' AND COALESCE(a.cPicCode, '') = "
            "'Other' AND %2 ORDER BY a.cColorNo, a.cSize")
            .arg(pictures, sheets);
    QList<SamplePicture> samples;
    if (!data.ExecSql(sql, SqlParameters(values)))
        return samples;
    for (; !data.IsEof(); data.MoveNext()) {
        SamplePicture sample{data.GetFieldValue(QStringLiteral("cColorNo")),
                             data.GetFieldValue(QStringLiteral("cSize")),
                             data.GetFieldValue(QStringLiteral("cPrinter")),
                             data.GetFieldValue(QStringLiteral("tFinalliDate")),
                             data.GetFieldValue(QStringLiteral("cDescription")),
                             {}};
        std::unique_ptr<MemoryStream> thumbnail;
        data.DaoReadSteamFromDatabase(QStringLiteral("iMinPicture"), thumbnail);
        if (thumbnail)
            sample.thumbnail = thumbnail->data();
        samples << sample;
    }
    return samples;
}

const QString SheetsOfStyle = QStringLiteral("a.LID IN (SELECT MID FROM JqTemplete WHERE cCompStyleNo = ?)");

// The style number of the product style a colour-scheme drawing's record hangs under.
QString SchemeStyleNo(CSQLDataSetBase &data, const QString &recordKey)
{
    // Read from the inside out: the record's LID names a ProductStyle row of type Draw, and that
    // row's LID names the style.
    const QString sql = QStringLiteral(
        "SELECT s.cCompStyleNo FROM JqBasicStyle s WHERE s.MID IN (SELECT p.LID FROM TBX_File p "
        "WHERE p.cFileType = 'ProductStyle' AND p.cType = 'Draw' AND p.MID IN "
        "(SELECT f.LID FROM TBX_File f WHERE f.MID = ?))");
    if (!data.ExecSql(sql, SqlParameters(QVariantList{recordKey})))
        return {};
    return data.GetFieldValue(QStringLiteral("cCompStyleNo"));
}

} // namespace

QList<SamplePicture> ListSamples(CSQLDataSetBase &data, const SampleDrawing &drawing)
{
    switch (drawing.type) {
    case 1:
        return ReadSamples(data, SheetsOfStyle, {drawing.styleNo});
    case 2:
    case 3:
        return ReadSamples(data, QStringLiteral("a.LID = ?"), {drawing.templateKey});
    case 5: {
        const QString styleNo = SchemeStyleNo(data, drawing.recordKey);
        // An empty number would otherwise be bound and match sheets whose own style number is
        // empty.
        if (styleNo.isEmpty())
            return {};
        // The colour is bound first because its ? stands before the one in SheetsOfStyle. An empty
        // colour lists nothing, as ReadSamples already demands a colour number.
        return ReadSamples(data, QStringLiteral("COALESCE(a.cColorNo, '') = ? AND ") + SheetsOfStyle,
                           {drawing.colourNo, styleNo});
    }
    default:
        return {};
    }
}

} // namespace SamplePictureRecords
