/*
 * Empties a target sheet and refills it from a source sheet inside one write transaction.
 * CopySheetContents deletes the target's rows, copies the two drawings with its own SQL and hands
 * the other tables to stored procedures. A failing step stops through StopOnDatabaseError before
 * commit is reached. Source and target must be different sheets, as the target is emptied before
 * anything is copied.
 */
#include "SheetContentCopy.h"

#include "DatabaseErrorStop.h"
#include "KeyText.h"
#include "platform/ado/Catalogs.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ScopedTransaction.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using qelvo::ado::Catalogs;
using qelvo::ado::Connection;

QString pictureTable()
{
    return Catalogs::qualified(QLatin1String(Catalogs::picture), u"JqPicture"_s);
}

void clearTarget(Connection &connection, const QString &target)
{
    const QVariantList owner{target};
    // These pictures are found through the JqTempletPic rows that own them, so they have to go
    // before the loop below deletes those rows; afterwards the subquery would find nothing.
    ExecuteOrStop(
        connection,
        u"DELETE FROM %1 WHERE LID IN (SELECT MID FROM JqTempletPic WHERE LID = ?)"_s.arg(pictureTable()),
        owner);
    // The size chart goes with the sizes: copying it onto the old rows would double it.
    for (const QString &table : {u"JqStyleSize"_s, u"JqSize"_s, u"JqStyleColor"_s, u"JqMeasure"_s,
                                 u"JqOrderRemark"_s, u"JqNeedMaterial"_s, u"JqMaterialDemand"_s,
                                 u"JqsetFabric"_s, u"JqTempletPic"_s, u"JqPack"_s, u"WorkUpGuide"_s})
        ExecuteOrStop(connection, u"DELETE FROM %1 WHERE LID = ?"_s.arg(table), owner);
    for (const QString &kind : {u"Spec"_s, u"WorkUp"_s})
        ExecuteOrStop(connection,
                      u"DELETE FROM TBX_File WHERE LID = ? AND cFileType = ? AND cType = 'Draw'"_s,
                      QVariantList{target, kind});
    // The first statement removed the pictures owned by template rows; this one removes those
    // owned by the sheet key itself.
    ExecuteOrStop(connection, u"DELETE FROM %1 WHERE LID = ?"_s.arg(pictureTable()), owner);
}

struct DrawingCopy
{
    QString sourceKey;
    QString copyKey;
};

// The source's drawing of the kind as a new record of the target; empty keys without one.
DrawingCopy copyDrawing(Connection &connection, const QString &source, const QString &target,
                        const QString &kind, const QString &user)
{
    // If there are several drawings of the kind, the one with the lowest MID is copied: of the
    // keys A2 and A7 it is A2.
    qelvo::ado::Recordset drawing = SelectOrStop(
        connection,
        u"SELECT MID FROM TBX_File WHERE LID = ? AND cFileType = ? AND cType = 'Draw' ORDER BY MID"_s,
        QVariantList{source, kind});
    if (drawing.recordCount() == 0)
        return {};
    const DrawingCopy copy{drawing.field(0).toText(), NewGuidText()};
    // Selecting inside the insert copies the picture and file columns within the database, without
    // bringing them to the client. Key, owner, maker and time are set anew.
    ExecuteOrStop(
        connection,
        u"INSERT INTO TBX_File (MID, LID, cType, cFileType, cFileExt, cMaker, tMakeDate, iImage, iFile, "
        "iMinPicture) SELECT ?, ?, 'Draw', ?, '.qod', ?, %1, iImage, iFile, iMinPicture FROM TBX_File "
        "WHERE MID = ?"_s.arg(connection.dialect().serverTime()),
        QVariantList{copy.copyKey, target, kind, user, copy.sourceKey});
    return copy;
}

void callOrStop(Connection &connection, const QString &name, const QVariantList &arguments)
{
    if (!connection.callProcedure(name, arguments))
        StopOnDatabaseError(connection);
}

} // namespace

void CopySheetContents(Connection &connection, const QString &source, const QString &target,
                       const QString &user)
{
    ScopedTransaction transaction(connection, ScopedTransaction::Write, StopOnDatabaseError);
    clearTarget(connection, target);
    copyDrawing(connection, source, target, u"Spec"_s, user);
    // The keys of this copy are kept because the notes owned by the drawing are copied by them
    // further down.
    const DrawingCopy workUp = copyDrawing(connection, source, target, u"WorkUp"_s, user);
    // The packing rows are copied once; a second copy would double them.
    const QList<std::pair<QString, QString>> calls{{u"updateData"_s, u"JqStyleSize"_s},
                                                   {u"updateData"_s, u"JqSize"_s},
                                                   {u"updateData"_s, u"JqStyleColor"_s},
                                                   {u"updateData"_s, u"JqMeasure"_s},
                                                   {u"updateData"_s, u"JqNeedMaterial"_s},
                                                   {u"updateData"_s, u"jqMaterialDemand"_s},
                                                   {u"setcol"_s, u"OMID"_s},
                                                   {u"updateData"_s, u"jqPack"_s},
                                                   {u"setcol"_s, u"OMID"_s},
                                                   {u"updateData"_s, u"[jqerppictur].dbo.JQPicture"_s},
                                                   {u"updateData"_s, u"JqTempletPic"_s},
                                                   {u"updateData"_s, u"WorkUpGuide"_s}};
    // The calls run in list order; setcol follows the demand rows and runs again after the packing
    // rows.
    for (const auto &[name, argument] : calls)
        callOrStop(connection, name, {source, target, argument});
    // Here the drawings' keys stand in for the sheets' keys. An empty source key means the source
    // has no work-up drawing, so there is nothing to follow.
    if (!workUp.sourceKey.isEmpty())
        callOrStop(connection, u"updateData"_s, {workUp.sourceKey, workUp.copyKey, u"WorkUpGuide"_s});
    transaction.commit();
}
