/*
 * Lets the user assign sheet numbers to uploaded spreadsheets in a grid and stores the result on
 * OK. BindSpreadsheets fills the page, runs the dialog modally and turns its outcome into a count.
 * While it runs, an edited number goes to Qry_XLScMemoValidate, which looks up the style number
 * and writes it into the grid's own list. The OK handler asks its questions first, then has
 * bindToSheets write everything in one transaction, and closes the dialog only after that has
 * succeeded.
 */
#include "SpreadsheetBindingPage.h"

#include "ChoiceDelegate.h"
#include "DatabaseErrorStop.h"
#include "KeyText.h"
#include "ScopedTransaction.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TPublicFrm.h"
#include "UploadedAttachmentGrid.h"
#include "UserAccountStore.h"

#include "platform/ado/Connection.h"
#include "platform/ado/Dialect.h"

#include <QCheckBox>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

SpreadsheetBindingPage::SpreadsheetBindingPage(TPublicFrm &frame, QWidget *parent)
    : QWidget(parent), m_frame(frame)
{
    setObjectName(u"cxTabSheet21"_s);
    using Grid = UploadedAttachmentGrid;
    m_grid = new Grid(u"cxGrid22DBBandedTableView1"_s,
                      {{Grid::SizeKb, u"大小(KB)"_s, 60},
                       {Grid::FileName, u"名称"_s, 180},
                       {Grid::FileType, u"类型"_s, 50},
                       {Grid::User, u"上传者"_s, 60},
                       {Grid::Date, u"上传日期"_s, 140},
                       {Grid::SheetNo, u"样板号"_s, 110},
                       {Grid::StyleNo, u"款号"_s, 100}},
                      true, this);
    // The delegate is made without choices here; BindSpreadsheets sets them before the dialog
    // runs.
    m_numbers = new ChoiceDelegate(false, m_grid);
    m_grid->setItemDelegateForColumn(m_grid->columnOf(Grid::SheetNo), m_numbers);
    // The lookup can stop on a database error, so it runs inside RunUserOperation instead of
    // directly in the slot.
    connect(m_grid, &Grid::sheetNoEdited, this,
            [this](int row) { RunUserOperation([this, row] { Qry_XLScMemoValidate(row); }); });
    m_overwrite = new QCheckBox(u"覆盖所绑定板单对应的相同名称的Excel附件"_s, this);
    m_overwrite->setObjectName(u"cxCheckBox_Overwrite"_s);
    const BindingButtons buttons = LayOutBindingWindow(
        *this, m_grid, m_overwrite, u"cxButton25"_s, u"cxButton26"_s, [this] { cxButton25Click(); },
        [this] { cxButton26Click(); });
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;
}

void SpreadsheetBindingPage::cxTabSheet21Show()
{
    // Overwriting deletes stored attachments, so it has to be ticked anew each time the page is
    // shown.
    m_overwrite->setChecked(false);
    m_grid->setFocus();
}

void SpreadsheetBindingPage::Qry_XLScMemoValidate(int row)
{
    UploadedAttachment &attachment = m_grid->attachments()[row];
    if (attachment.sheetNo.isEmpty())
        return;
    // Sheets may share a number. The order by MID picks the same sheet that bindToSheets will
    // pick, so the style number shown belongs to the sheet that gets the file.
    const qelvo::ado::Recordset sheet =
        SelectOrStop(m_frame.services().data.ADOConnection1(),
                     u"SELECT cCompStyleNo FROM JqTemplete WHERE cTempleteNo = ? ORDER BY MID"_s,
                     QVariantList{attachment.sheetNo});
    // A number without a sheet clears the style number, which bindToSheets later copies into the
    // bare sheet it makes.
    attachment.styleNo = sheet.recordCount() > 0 ? sheet.field(0).toText() : QString();
    m_grid->showRow(row);
}

void SpreadsheetBindingPage::cxButton25Click()
{
    const SheetServices &services = m_frame.services();
    if (m_overwrite->isChecked() && !services.askYesCancel(&m_frame, u"\r\n"_s + m_frame.Ary_Txt.value(88)))
        return;
    const QList<UploadedAttachment> &attachments = m_grid->attachments();
    // With 3 of 5 rows bound the user is asked before going on; with 5 of 5 there is no question.
    // Declining returns to the open page with nothing written.
    const auto bound =
        std::count_if(attachments.cbegin(), attachments.cend(),
                      [](const UploadedAttachment &attachment) { return attachment.isBound(); });
    if (bound < attachments.size() && !services.askYesCancel(&m_frame, m_frame.Ary_Txt.value(12)))
        return;
    // The order matters: a stop inside bindToSheets skips the next two lines, so the page stays
    // open and m_bound keeps its earlier value.
    bindToSheets();
    m_bound = int(bound);
    m_frame.accept();
}

void SpreadsheetBindingPage::bindToSheets()
{
    TDataModule2 &data = m_frame.services().data;
    qelvo::ado::Connection &connection = data.ADOConnection1();
    ScopedTransaction transaction(connection, ScopedTransaction::Write, StopOnDatabaseError);
    // This is SQL text, put into the statement with arg and not bound as a value, so the database
    // itself supplies both dates.
    const QString now = connection.dialect().serverTime();
    // A copy, so the owner keys filled in below do not reach the grid's rows if the transaction
    // fails.
    QList<UploadedAttachment> attachments = m_grid->attachments();
    for (UploadedAttachment &attachment : attachments) {
        if (!attachment.isBound())
            continue;
        const qelvo::ado::Recordset sheet =
            SelectOrStop(connection, u"SELECT MID FROM JqTemplete WHERE cTempleteNo = ? ORDER BY MID"_s,
                         QVariantList{attachment.sheetNo});
        if (sheet.recordCount() > 0) {
            attachment.ownerKey = sheet.field(0).toText();
            // Only attachments already owned by this sheet match. The new owner keys are stored
            // after the loop, so two uploads of one name bound to one sheet do not delete each
            // other here.
            if (m_overwrite->isChecked())
                ExecuteOrStop(connection,
                              u"DELETE FROM %1 WHERE LID = ? AND FileName = ? AND FileType = ?"_s.arg(
                                  AttachmentStoreTable()),
                              QVariantList{attachment.ownerKey, attachment.fileName, attachment.fileType});
            continue;
        }
        // The insert happens within the loop, so if two rows carry the same unknown number, the
        // first makes the sheet and the select for the second finds it.
        attachment.ownerKey = NewGuidText();
        ExecuteOrStop(
            connection,
            u"INSERT INTO JqTemplete (MID, cTempleteNo, cCompStyleNo, cBranchCode, cMaker, cModifyMan, "
            "tMakeDate, tModifyDate) VALUES (?, ?, ?, ?, ?, ?, %1, %1)"_s.arg(now),
            QVariantList{attachment.ownerKey, attachment.sheetNo, attachment.styleNo,
                         QString::fromLatin1(UserAccountStore::DefaultBranchCode), data.cUserCode,
                         data.cUserCode});
    }
    // Needs the owner key of every bound row, hence after the loop; the list passed still contains
    // the unbound rows.
    StoreAttachmentBindings(connection, data.cUserCode, attachments, true);
    transaction.commit();
}

void SpreadsheetBindingPage::cxButton26Click()
{
    const SheetServices &services = m_frame.services();
    if (!services.askYesCancel(&m_frame, m_frame.Ary_Txt.value(13)))
        return;
    DeleteTodaysUnboundUploads(services.data.ADOConnection1(), services.data.cUserCode);
    m_frame.reject();
}

int SpreadsheetBindingPage::BindSpreadsheets(TPublicFrm &dialog, const QString &caption,
                                             const QStringList &attachmentKeys,
                                             const QStringList &sheetNumbers)
{
    dialog.iShowPage = TPublicFrm::SpreadsheetBatchPage;
    dialog.setWindowTitle(caption);
    SpreadsheetBindingPage &page = dialog.spreadsheetPage();
    page.m_numbers->setChoices(sheetNumbers);
    page.m_grid->setAttachments(
        LoadUploadedAttachments(dialog.services().data.ADOConnection1(), attachmentKeys));
    // -1 stays distinct from 0, which means OK was pressed with no row bound.
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    return page.boundCount();
}
