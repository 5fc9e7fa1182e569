/*
 * Acts on the selected copy in a file's history list: restores it, deletes it, edits its remark or
 * opens it for viewing. The base page supplies the list, the selection and the reload, while this
 * class adds the menu and the rules. Each action takes the selected row first and checks it, and
 * the two that change files ask the user before they write. Restoring also reads the file's
 * present record again, since the list holds the copies and not the file's current state.
 */
#include "TFileBackupFrm.h"

#include "BrowserQueries.h"
#include "ClientDataSet.h"
#include "DatabaseErrorStop.h"
#include "FileHistoryBatches.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "SilentStop.h"
#include "StoredFileView.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"

#include <QMenu>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList builtInMessages()
{
    // R2Click and N14Click read these texts by position through Ary_Txt, so new ones belong at the
    // end. Index 7 has two %s places, filled with the user and then the time.
    return {u"您不能操作他人所属的文件"_s,
            u"当前更改管理记录为放码时产生的打版文件备份,不能删除"_s,
            u"文件已锁定审核，不能使用该备份进行还原"_s,
            u"该备份文件与当前文件相同，无需还原"_s,
            u"该操作将使用更改管理中的文件替换当前文件，并删除更改管理记录，是否继续操作？"_s,
            u"当前文件类型为放码文件,无法使用打版文件进行还原操作"_s,
            u"该操作将对调更改管理中的文件与当前文件，是否继续操作？"_s,
            u"由[%s]于[%s]进行[更改管理 - 还原/对调]操作时，系统自动产生的更改管理记录"_s};
}

QList<FileHistoryPage::Column> columns()
{
    return {{QString(), u"MID"_s, false, false},    {u"图标"_s, u"cFileExt"_s, true},
            {u"版本"_s, u"SerialNo"_s, false},      {u"文件类型"_s, u"cFileType_"_s, true},
            {u"名称"_s, u"cFileName"_s, true},      {u"样板号"_s, u"cTempletNo"_s, false},
            {u"款号"_s, u"cStyleNo"_s, false},      {u"进度版本"_s, u"cSort"_s, false},
            {u"修改人"_s, u"cModifyMan"_s, false},  {u"修改时间"_s, u"tLastAccessTime"_s, true},
            {u"大小"_s, u"iFileSize"_s, false},     {u"创建人"_s, u"cMaker"_s, false},
            {u"创建时间"_s, u"tMakeDate"_s, false}, {u"类型"_s, u"cBakupType"_s, true}};
}

int serialOf(const QVariant &value)
{
    // A missing serial number counts as 0, the same rule as COALESCE(SerialNo, 0) in the delete
    // statement; the two must agree or such a row would not be found.
    return value.isNull() ? 0 : value.toInt();
}

} // namespace

TFileBackupFrm::TFileBackupFrm(TDataModule2 &data, QWidget *parent)
    : FileHistoryPage(data, u"TFileBackupFrm"_s, u"更改管理"_s, 1, columns(), builtInMessages(), parent)
{
    QMenu *restore = popupMenu()->addMenu(u"还原(&R)"_s);
    restore->setObjectName(u"R1"_s);
    // Both restore entries share one handler, and the argument alone tells them apart: 0 replaces
    // and deletes the copy, 1 swaps.
    R2 = restore->addAction(u"替换并删除(&R)"_s, this, [this] { RunUserOperation([this] { R2Click(0); }); });
    R2->setObjectName(u"R2"_s);
    R2->setToolTip(u"备份文件还原"_s);
    R3 = restore->addAction(u"对调(&R)"_s, this, [this] { RunUserOperation([this] { R2Click(1); }); });
    R3->setObjectName(u"R3"_s);
    R3->setToolTip(u"备份文件还原"_s);
    N14 = popupMenu()->addAction(u"删除(&D)"_s, this, [this] { RunUserOperation([this] { N14Click(); }); });
    N14->setObjectName(u"N14"_s);
    N_ViewBackUp = popupMenu()->addAction(u"查看 (文件的改动不更新至数据库)"_s, this,
                                          [this] { RunUserOperation([this] { N_ViewBackUpClick(); }); });
    N_ViewBackUp->setObjectName(u"N_ViewBackUp"_s);
    N22 = popupMenu()->addAction(u"编辑备注"_s, this, [this] { RunUserOperation([this] { N22Click(); }); });
    N22->setObjectName(u"N22"_s);
    finishCreate();
}

void TFileBackupFrm::R2Click(int tag)
{
    TSysMgr &sys = SysMgr();
    const FileHistoryBatches::HistoryRow row = requireSelectedRow();
    qelvo::ado::Connection &connection = m_data.ADOConnection1();
    // The result is used without an error check, so SelectOrStop has to end the operation when the
    // query fails.
    const qelvo::ado::Recordset current = SelectOrStop(
        connection,
        u"SELECT MID, cFileType_, iFileVersion, tLastAccessTime, cAuditMan, SerialNo FROM TBX_File WHERE MID = ?"_s,
        QVariantList{FileMID});
    if (current.recordCount() == 0)
        sys.RefuseWith(sys.Text(43));
    if (!current.field(u"cAuditMan"_s).toText().isEmpty())
        sys.RefuseWith(Ary_Txt.value(2));
    // Only this direction is refused: a pattern copy may not take the place of a grading file. The
    // file's type comes from the fresh record, the copy's from the list.
    if (current.field(u"cFileType_"_s).toText().compare(u"Grading"_s, Qt::CaseInsensitive) == 0 &&
        rowText(u"cFileType_"_s).compare(u"Pattern"_s, Qt::CaseInsensitive) == 0)
        sys.RefuseWith(Ary_Txt.value(5));
    const int serial = serialOf(current.field(u"SerialNo"_s).value());
    // Equal serial numbers mean the copy matches the file. A file with NULL and a copy with 0 both
    // give 0 and are refused too.
    if (serial == serialOf(row.serialNo))
        sys.RefuseWith(Ary_Txt.value(3));
    // The question comes after all checks, so the user is asked only about a restore that can go
    // ahead.
    if (!askOkCancel(Ary_Txt.value(tag == 0 ? 4 : 6)))
        return;
    if (tag == 0) {
        FileHistoryBatches::ReplaceWithBackup(connection, row, serial, m_data.cUserCode);
    } else {
        // The remark marks the copy as made by the swap. Its time comes from the server, so it
        // does not depend on this computer's clock.
        const QString remark = FormatMessage(
            Ary_Txt.value(7), {m_data.cUserCode, BrowserQueries(connection).GetServerTimeText()});
        FileHistoryBatches::SwapWithBackup(connection, row, serial, remark, m_data.cUserCode);
    }
    // R3 carries the same tool tip as R2, so this title suits both ways of restoring.
    finishRestore(R2->toolTip());
}

void TFileBackupFrm::N14Click()
{
    TSysMgr &sys = SysMgr();
    const FileHistoryBatches::HistoryRow row = requireSelectedRow();
    // Only the user named as the copy's maker may delete it; case is ignored, so "ann" and "ANN"
    // are the same user.
    if (rowText(u"cMaker"_s).compare(m_data.cUserCode, Qt::CaseInsensitive) != 0)
        sys.RefuseWith(Ary_Txt.value(0));
    // A pattern copy with a grading date was kept for a grading and may not be deleted, even by
    // its maker.
    if (rowText(u"cFileType_"_s).compare(u"Pattern"_s, Qt::CaseInsensitive) == 0 &&
        !rowText(u"tGradingDate"_s).isEmpty())
        sys.RefuseWith(Ary_Txt.value(1));
    if (!Neighbours().askYesCancel(u"\n"_s + sys.Text(2)))
        return;
    // MID alone names the file, which can have several copies, so serial number and type narrow it
    // down. COALESCE is needed because a NULL column never equals a parameter in SQL.
    ExecuteOrStop(m_data.ADOConnection1(),
                  u"DELETE FROM TBX_File_Slave WHERE MID = ? AND COALESCE(SerialNo, 0) = ? AND "
                  "COALESCE(cBakupType, '') = ?"_s,
                  {rowText(u"MID"_s), serialOf(row.serialNo), row.backupType});
    reloadRows();
    returnToFile(FileMID);
    sys.SuccessMSNPop(sys.Text(45));
}

void TFileBackupFrm::N22Click()
{
    const FileHistoryBatches::HistoryRow row = requireSelectedRow();
    // The condition and its values come from the same pair of functions, so placeholders and
    // parameters stay in the same order.
    editRemark(FileHistoryBatches::RowCondition(), FileHistoryBatches::RowValues(row));
}

void TFileBackupFrm::N_ViewBackUpClick()
{
    if (!ADOQuery1().isActive() || ADOQuery1().recNo() < 0)
        SysMgr().RefuseWith(SysMgr().Text(58));
    // The dataset itself is passed on, so its current row decides which copy is opened; hence the
    // check above. A double click on a row ends up here as well.
    OpenStoredFileForView(1, ADOQuery1());
}
