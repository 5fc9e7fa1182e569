/*
 * Exchanges a file with one of its stored versions, and lets the user edit a version's remark or
 * open it for viewing. The base page runs the list and the selection; the menu entries call the
 * handlers here through RunUserOperation. R1Click carries the rules: it reads the file's present
 * record, refuses where the exchange is not allowed, asks the user, and only then hands the row to
 * FileHistoryBatches.
 */
#include "TFileHistoryVersionFrm.h"

#include "ClientDataSet.h"
#include "DatabaseErrorStop.h"
#include "FileHistoryBatches.h"
#include "MessageFormat.h"
#include "SilentStop.h"
#include "StoredFileView.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"

#include <QMenu>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList fileHistoryVersionFrmBuiltInMessages()
{
    // R1Click picks these by index, so the order is fixed; the %s in index 4 receives the progress
    // version.
    return {u"文件已锁定审核,无法继续还原操作"_s, u"该操作将对调更改管理中的文件与当前文件，是否继续操作？"_s,
            u"当前文件类型为放码文件,无法使用打版文件进行还原操作"_s,
            u"当前文件的进度版本为空,无法继续操作,请先确定进度版本"_s,
            u"进度版本中已存在[%s],无法继续操作"_s};
}

QList<FileHistoryPage::Column> versionColumns()
{
    return {{QString(), u"MID"_s, false, false},         {u"图标"_s, u"cFileExt"_s, true},
            {u"版本"_s, u"SerialNo"_s, false},           {u"文件类型"_s, u"cFileType_"_s, true},
            {u"名称"_s, u"cFileName"_s, true},           {u"样板号"_s, u"cTempletNo"_s, false},
            {u"款号"_s, u"cStyleNo"_s, false},           {u"进度版本"_s, u"cSort"_s, false},
            {u"修改时间"_s, u"tLastAccessTime"_s, true}, {u"大小"_s, u"iFileSize"_s, false},
            {u"创建人"_s, u"cMaker"_s, false},           {u"创建时间"_s, u"tMakeDate"_s, false},
            {u"审核人"_s, u"cAuditMan"_s, false},        {u"审核时间"_s, u"tAuditDate"_s, false}};
}

} // namespace

TFileHistoryVersionFrm::TFileHistoryVersionFrm(TDataModule2 &data, QWidget *parent)
    : FileHistoryPage(data, u"TFileHistoryVersionFrm"_s, u"版本管理"_s, 0, versionColumns(),
                      fileHistoryVersionFrmBuiltInMessages(), parent)
{
    R1 = popupMenu()->addAction(u"还原(&R)"_s, this, [this] { RunUserOperation([this] { R1Click(); }); });
    R1->setObjectName(u"R1"_s);
    R1->setToolTip(u"还原"_s);
    N_ViewVersion = popupMenu()->addAction(u"查看 (文件的改动不更新至数据库)"_s, this,
                                           [this] { RunUserOperation([this] { N_ViewVersionClick(); }); });
    N_ViewVersion->setObjectName(u"N_ViewVersion"_s);
    N54 = popupMenu()->addAction(u"编辑备注"_s, this, [this] { RunUserOperation([this] { N54Click(); }); });
    N54->setObjectName(u"N54"_s);
    // Called last, after the menu entries have been created and named.
    finishCreate();
}

void TFileHistoryVersionFrm::R1Click()
{
    TSysMgr &sys = SysMgr();
    const FileHistoryBatches::HistoryRow row = requireSelectedRow();
    // Without a file there is nothing to exchange. This case and a file record that is gone end
    // quietly, without a message.
    if (FileMID.isEmpty())
        return;
    qelvo::ado::Connection &connection = m_data.ADOConnection1();
    const qelvo::ado::Recordset current =
        SelectOrStop(connection,
                     u"SELECT MID, cFileType_, cAuditMan, tLastAccessTime, tIssuanceTime, cSort, SerialNo, "
                     "iFileVersion FROM TBX_File WHERE MID = ?"_s,
                     QVariantList{FileMID});
    if (current.recordCount() == 0)
        return;
    // A file with an auditor is locked and stays as it is. The value is read from the database
    // now, so an audit made since the list was loaded still counts.
    if (!current.field(u"cAuditMan"_s).toText().isEmpty())
        sys.RefuseWith(Ary_Txt.value(0));
    // A grading file may not be replaced by a pattern version; the other combinations of types
    // pass.
    if (current.field(u"cFileType_"_s).toText().compare(u"Grading"_s, Qt::CaseInsensitive) == 0 &&
        rowText(u"cFileType_"_s).compare(u"Pattern"_s, Qt::CaseInsensitive) == 0)
        sys.RefuseWith(Ary_Txt.value(2));
    const QString progress = current.field(u"cSort"_s).toText();
    // The file must have a progress version before the exchange, because the check below looks for
    // it among the stored versions. Blanks alone count as empty.
    if (progress.trimmed().isEmpty())
        sys.RefuseWith(Ary_Txt.value(3));
    // Looks for a numbered version that already has this progress version. If the file is at "S2"
    // and a Version row with "S2" and iFileVersion 1 exists, the exchange is refused with "S2" in
    // the text. Rows whose iFileVersion is NULL or 0 do not count.
    const qelvo::ado::Recordset labelled =
        SelectOrStop(connection,
                     u"SELECT COUNT(*) FROM TBX_File_Slave WHERE MID = ? AND cSort = ? AND "
                     "COALESCE(cBakupType, '') = 'Version' AND iFileVersion > 0"_s,
                     QVariantList{FileMID, progress});
    if (labelled.field(0).toInt() > 0)
        sys.RefuseWith(FormatMessage(Ary_Txt.value(4), {progress}));
    if (!askOkCancel(Ary_Txt.value(1)))
        return;
    const QVariant serial = current.field(u"SerialNo"_s).value();
    // A NULL serial number is passed on as 0, so the call gets a plain number in either case.
    FileHistoryBatches::ExchangeWithVersion(connection, row, serial.isNull() ? 0 : serial.toInt(),
                                            m_data.cUserCode);
    finishRestore(R1->toolTip());
}

void TFileHistoryVersionFrm::N54Click()
{
    const FileHistoryBatches::HistoryRow row = requireSelectedRow();
    // The values must belong to this condition, since its placeholders are filled in their order.
    editRemark(FileHistoryBatches::RowCondition(), FileHistoryBatches::RowValues(row));
}

void TFileHistoryVersionFrm::N_ViewVersionClick()
{
    // Viewing needs an open list with a current row, because the dataset is passed on and its
    // cursor selects the version.
    if (!ADOQuery1().isActive() || ADOQuery1().recNo() < 0)
        SysMgr().RefuseWith(SysMgr().Text(58));
    OpenStoredFileForView(0, ADOQuery1());
}
