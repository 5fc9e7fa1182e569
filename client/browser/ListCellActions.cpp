#include "ListCellActions.h"

#include "BrowserQueries.h"
#include "ClientDataSet.h"
#include "DatabaseErrorStop.h"
#include "DrawingPrograms.h"
#include "FileRoutines.h"
#include "GradingMark.h"
#include "GridCells.h"
#include "KeyText.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "OperationLogViews.h"
#include "PictureShrink.h"
#include "PictureViewing.h"
#include "SheetDrawings.h"
#include "SheetViewers.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ScopedTransaction.h"

#include <QFile>

using namespace Qt::Literals::StringLiterals;
using GridCells::Cell;

namespace {

bool isFileType(const QString &fileType, const QString &word)
{
    return fileType.compare(word, Qt::CaseInsensitive) == 0;
}

// TDetailFrm.CheckCellNotEmpty: a null or empty cell ends the command silently.
void checkCellNotEmpty(const ClientDataSet &list, const QString &name)
{
    const int column = list.fieldIndex(name);
    if (column < 0 || list.recNo() < 0 || list.value(list.recNo(), column).isNull() ||
        list.value(list.recNo(), column).toString().isEmpty())
        StopSilently();
}

} // namespace

const QString ListCellActions::SheetLockedText = u"当前板单已锁定审核,无法继续操作"_s;

ListCellActions::ListCellActions(TDataModule2 &data, const QStringList &formTexts, ClientDataSet &files,
                                 ClientDataSet &sheets)
    : m_data(data), m_texts(formTexts), m_files(files), m_sheets(sheets)
{
}

QString ListCellActions::file(const char *field) const
{
    return m_files.field(QLatin1String(field)).toText();
}

QString ListCellActions::sheet(const char *field) const
{
    return m_sheets.field(QLatin1String(field)).toText();
}

void ListCellActions::needFileRow() const
{
    if (m_files.isEmpty() || m_files.recNo() < 0)
        SysMgr().RefuseWith(formText(218));
}

void ListCellActions::fileCellClicked(const QString &name)
{
    TSysMgr &sys = SysMgr();
    switch (GridCells::cellOf(GridCells::List::Files, name)) {
    case Cell::SyncState:
        needFileRow();
        ShowSyncStateLog(file("MID"));
        break;
    case Cell::Printed:
        needFileRow();
        ShowOutputPrintLog(file("MID"), file("cFileName"));
        break;
    case Cell::Grading:
        needFileRow();
        markGraded();
        break;
    case Cell::SheetNumber:
        checkCellNotEmpty(m_files, name);
        GetTemplateSheetNumbers(file("LID"), 0);
        break;
    case Cell::CuttingTable:
        if (m_files.recNo() >= 0 && isFileType(file("cFileType_"), u"Layout"_s))
            OpenCuttingTables(file("cFileName"), file("MID"));
        break;
    case Cell::PatternFiles:
        if (m_files.recNo() >= 0 && isFileType(file("cFileType_"), u"Layout"_s))
            ShowAssociatedFiles(
                u"AND MID IN (SELECT DISTINCT MID FROM TBX_MarkFileList WHERE COALESCE(LID, '') = ?)"_s,
                {file("MID")});
        break;
    case Cell::ConfirmState:
        if (m_files.recNo() < 0)
            break;
        if (!isFileType(file("cFileType_"), u"Pattern"_s) && !isFileType(file("cFileType_"), u"Grading"_s))
            sys.RefuseWith(sys.Text(115));
        ShowOperationLogRecords(file("MID"), u"CADException"_s, file("cFileName"), 0);
        break;
    default:
        break;
    }
}

void ListCellActions::markGraded()
{
    if (!Neighbours().askYesCancel(u"\r\n"_s + formText(252)))
        return;
    if (file("cMaker").compare(m_data.cUserCode, Qt::CaseInsensitive) != 0)
        SysMgr().RefuseWith(FormatMessage(formText(66), {QString()}));
    const QString key = file("MID");
    if (MarkFileGraded(key))
        refreshFilesAt(key);
}

void ListCellActions::sheetCellClicked(const QString &name)
{
    if (m_sheets.recNo() < 0)
        return;
    switch (GridCells::cellOf(GridCells::List::Sheets, name)) {
    case Cell::SyncState:
        ShowSyncStateLog(sheet("MID"));
        break;
    case Cell::SheetException:
        ShowOperationLogRecords(sheet("MID"), u"TemplateException"_s, sheet("cTempleteNo"), 1);
        break;
    case Cell::AssociatedFiles:
        ShowAssociatedFiles(u"AND COALESCE(LID, '') = ?"_s, {sheet("MID")});
        break;
    case Cell::Accessory:
        Neighbours().showAttachments(sheet("MID"), u"cfTemplate"_s);
        break;
    case Cell::SpecState:
        openSheetDrawing(name, QLatin1String(DrawingKinds::Spec), "SpecMID");
        break;
    case Cell::WorkUpState:
        openSheetDrawing(name, QLatin1String(DrawingKinds::WorkUp), "WorkUpMID");
        break;
    case Cell::AccessoryPreview:
        addAccessoryPreview();
        break;
    default:
        break;
    }
}

void ListCellActions::openSheetDrawing(const QString &name, const QString &kind, const char *keyField)
{
    checkCellNotEmpty(m_sheets, name);
    if (!sheet("cAuditMan").isEmpty())
        SysMgr().RefuseWith(SheetLockedText);
    const QString drawing = sheet(keyField);
    if (drawing.isEmpty())
        CreateSheetDrawing(kind, sheet("MID"));
    else
        StartDrawingProgram(kind, drawing, sheet("MID"));
}

void ListCellActions::addAccessoryPreview()
{
    TSysMgr &sys = SysMgr();
    if (!sheet("cAuditMan").isEmpty())
        sys.RefuseWith(SheetLockedText);
    const QString path = Neighbours().choosePicture(u"图片选择"_s, u"图片 (*.png *.jpg *.jpeg *.emf)"_s);
    if (path.isEmpty())
        return;
    const QByteArray picture = ReadFileBytes(path);
    if (picture.isEmpty())
        sys.RefuseWith(formText(38));
    const QString thumbnailPath = ShrinkPictureToJpeg(path, 128);
    const QByteArray thumbnail = thumbnailPath.isEmpty() ? QByteArray() : ReadFileBytes(thumbnailPath);
    if (!thumbnailPath.isEmpty() && thumbnailPath != path)
        QFile::remove(thumbnailPath);

    qelvo::ado::Connection &connection = m_data.ADOConnection1();
    const QString sheetKey = sheet("MID");
    const QString now = BrowserQueries(connection).GetServerTimeText();
    ScopedTransaction transaction(connection, ScopedTransaction::Write, StopOnDatabaseError);
    const qelvo::ado::Recordset existing = SelectOrStop(
        connection, u"SELECT MID FROM TBX_File WHERE LID = ? AND cFileType = 'AccessoryPic' ORDER BY MID"_s,
        QVariantList{sheetKey});
    QString key;
    if (existing.recordCount() > 0) {
        key = existing.field(u"MID"_s).toText();
        ExecuteOrStop(connection, u"UPDATE TBX_File SET cModifyMan = ?, tModifyDate = ? WHERE MID = ?"_s,
                      QVariantList{m_data.cUserCode, now, key});
    } else {
        key = NewGuidText();
        ExecuteOrStop(
            connection,
            u"INSERT INTO TBX_File (MID, LID, cFileType, cMaker, tMakeDate) VALUES (?, ?, 'AccessoryPic', ?, ?)"_s,
            QVariantList{key, sheetKey, m_data.cUserCode, now});
    }
    ExecuteOrStop(connection, u"UPDATE TBX_File SET iImage = ? WHERE MID = ?"_s, QVariantList{picture, key});
    if (!thumbnail.isEmpty())
        ExecuteOrStop(connection, u"UPDATE TBX_File SET iMinPicture = ? WHERE MID = ?"_s,
                      QVariantList{thumbnail, key});
    transaction.commit();
    reloadSheetsAt(sheetKey);
    sys.SuccessMSNPop(sys.Text(45));
}

bool ListCellActions::fileCardDoubleClicked(const QString &name)
{
    if (GridCells::cellOf(GridCells::List::Files, name) != Cell::FilePicture)
        return false;
    if (m_files.recNo() >= 0)
        ShowPreviewPicture(file("MID"), true);
    return true;
}

void ListCellActions::showSheetPicture(const char *keyField, const QString &table, const QString &field,
                                       const QString &missingText)
{
    const QString key = sheet(keyField);
    if (key.isEmpty())
        SysMgr().RefuseWith(missingText);
    ShowBlobPicture(key, sheet("cTempleteNo"), table, field);
}

bool ListCellActions::sheetCardDoubleClicked(const QString &name)
{
    if (m_sheets.recNo() < 0)
        return false;
    const QString pictures = u"JqErpPictur.dbo.JqPicture"_s;
    switch (GridCells::cellOf(GridCells::List::Sheets, name)) {
    case Cell::StylePicture:
        showSheetPicture("TMID", pictures, u"iPicture"_s, u"尚未添加样板款式图，无法继续操作"_s);
        return true;
    case Cell::ProductPicture:
        showSheetPicture("TProductPicMID", pictures, u"iPicture"_s, u"尚未添加成品图，无法继续操作"_s);
        return true;
    case Cell::SpecPicture:
        showSheetPicture("SpecMID", u"TBX_File"_s, u"iImage"_s, u"尚无对应的规格图，无法继续操作"_s);
        return true;
    case Cell::WorkUpPicture:
        showSheetPicture("WorkUpMID", u"TBX_File"_s, u"iImage"_s, u"尚无对应的缝制样式图，无法继续操作"_s);
        return true;
    case Cell::AccessoryPicture:
        showSheetPicture("AccessoryPicMID", u"TBX_File"_s, u"iImage"_s,
                         u"尚无添加对应的附件预览图，无法查看"_s);
        return true;
    default:
        return false;
    }
}
