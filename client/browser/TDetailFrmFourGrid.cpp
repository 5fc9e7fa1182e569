/*
 * Connects the four-grid page and the message centre to the form, and carries a record between the
 * lists and the four grids in both directions. Both components receive a context of callbacks,
 * through which they reach the form's functions. Going to the four grids, a file or sheet is
 * resolved to its style in the database, the style is selected in the tree and the rows are
 * located by key. Going back, jumpFromFourGrid changes the login side when necessary and opens the
 * target function at the record.
 */
#include "TDetailFrm.h"

#include "BrowseListPane.h"
#include "BrowsePager.h"
#include "ClientDataSet.h"
#include "ClientMessages.h"
#include "CurrentRow.h"
#include "DatabaseErrorStop.h"
#include "DetailFrmControls.h"
#include "DetailTabs.h"
#include "FileRowOpener.h"
#include "FourGridPage.h"
#include "MessageCentre.h"
#include "NeighbourWindows.h"
#include "SheetLayoutControl.h"
#include "SheetMaterialPanel.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"

#include <QComboBox>
#include <QLayout>
#include <QListWidget>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

// Uses m_detailTabs, m_pager, m_messages and m_pastMessages directly, so these have to be created
// first. The callbacks capture the form and look up its members when they are called.
void TDetailFrm::createFourGridAndMessages()
{
    FourGridContext fourGrid;
    fourGrid.connection = &m_data.ADOConnection1();
    fourGrid.variables = &m_variables;
    // The page gets a plain pointer; ownership stays with m_pager.
    fourGrid.pager = m_pager.get();
    fourGrid.formTexts = &Ary_Txt;
    fourGrid.fillPageList = [this] { QueuePageCount(BrowseVariables::Kind::FourGrid, -1, {}); };
    fourGrid.showTitle = [this] {
        setWindowTitle(m_titlePrefix + u" - "_s + m_controls->_lbbtn_FourGrids->text());
    };
    fourGrid.warn = [](const QString &text) { SysMgr().WarningMSNPop(text); };
    fourGrid.reportFailure = [this](const QString &text) { reportFailure(text); };
    fourGrid.locateRow = [this](ClientDataSet &set, const QString &key) { LocateFileRow(set, key); };
    fourGrid.openFile = [this](ClientDataSet &set) { m_opener->OpenSelectedFile(set, 1); };
    fourGrid.jumpToSheet = [this] { N86Click(); };
    fourGrid.jumpToFile = [this] { CADCAM3Click(); };
    fourGrid.openSheetEditor = [this] { OpenLinkedSheet(0); };
    fourGrid.sheetChanged = [this](const QString &key) { m_detailTabs->materials().OpenSheetMaterials(key); };
    m_fourGrid = new FourGridPage(std::move(fourGrid), m_controls->cxTabSheet8);
    m_detailTabs->setFourGridSheet(&m_fourGrid->Qry_2());
    m_fourGrid->LayoutControl_Template->setLayoutFiles(m_data.options().programFolder, objectName());
    m_controls->cxTabSheet8->layout()->addWidget(m_fourGrid);

    MessageCentre::Context messages;
    messages.connection = &m_data.ADOConnection1();
    // The receiver is stored once, but the side is a callback, because btn_SwitchClick changes
    // LoginMode while the form is open.
    messages.receiver = m_data.cUserCode;
    messages.side = [this] { return m_data.LoginMode == 2 ? u"Template"_s : u"Plate"_s; };
    messages.formTexts = &Ary_Txt;
    // Finds the function button by its object name. An unknown name counts as disabled.
    messages.functionEnabled = [this](const QString &button) {
        const auto *found = m_controls->bar->findChild<QToolButton *>(button);
        return found && found->isEnabled();
    };
    messages.openFunctionAtRecord = [this](const QString &button, const QString &key) {
        OpenFunctionAtRecord(button, key);
    };
    // The tag serves both as the kind of messages to show and as the row to select in dxNavBar2.
    messages.showPastMessages = [this](int tag) {
        showPastMessages(tag);
        m_controls->dxNavBar2->setCurrentRow(tag);
    };
    messages.messagesChanged = [this] { SendClientMessage(this, WM_MESSAGES_CHANGED); };
    messages.reportFailure = [this](const QString &text) { reportFailure(text); };
    m_messageCentre = std::make_unique<MessageCentre>(
        std::move(messages), MessageCentre::Controls{*m_messages, *m_pastMessages, m_controls->cxGrid8,
                                                     m_controls->cxGrid9, m_controls->messageKinds});
}

// Acts on the list page in front; on any other page the command does nothing.
void TDetailFrm::tlBtn_TransferClick()
{
    if (m_controls->cxPageControl2->currentWidget() == m_controls->cxTabSheet4)
        FileToFourGrid();
    else if (m_controls->cxPageControl2->currentWidget() == m_controls->cxTabSheet5)
        SheetToFourGrid();
}

// Follows the file's LID to its sheet and takes the style from there. The code after each
// RefuseWith call relies on the condition just checked, for example on a current row when MID is
// read.
void TDetailFrm::FileToFourGrid()
{
    TSysMgr &sys = SysMgr();
    if (m_files->recNo() < 0)
        sys.RefuseWith(sys.Text(63));
    qelvo::ado::Connection &connection = m_data.ADOConnection1();
    const QString fileKey = m_files->field(u"MID"_s).toText();
    const qelvo::ado::Recordset file = SelectOrStop(
        connection, u"SELECT LID, cStyleNo FROM TBX_File WHERE MID = ?"_s, QVariantList{fileKey});
    const QString sheetKey = file.field(u"LID"_s).toText();
    // A file without a linked sheet cannot be placed in the four grids. The user gets text 124 if
    // the style number is empty too; otherwise the method ends without a message.
    if (sheetKey.isEmpty()) {
        if (file.field(u"cStyleNo"_s).toText().isEmpty())
            sys.RefuseWith(sys.Text(124));
        return;
    }
    const qelvo::ado::Recordset sheet = SelectOrStop(
        connection, u"SELECT MID, cCompStyleNo, cStyleType, cStyleSeries FROM JqTemplete WHERE MID = ?"_s,
        QVariantList{sheetKey});
    if (sheet.recordCount() == 0)
        sys.RefuseWith(sys.Text(123));
    ShowStyleInFourGrid(sheet.field(u"cStyleType"_s).toText(), sheet.field(u"cStyleSeries"_s).toText(),
                        sheet.field(u"cCompStyleNo"_s).toText());
    // Rows are located only if the selected style brought any sheets. Qry_2 holds the sheets and
    // Qry_4 the files, so each gets its own key.
    if (!m_fourGrid->Qry_2().isEmpty()) {
        LocateFileRow(m_fourGrid->Qry_2(), sheetKey);
        LocateFileRow(m_fourGrid->Qry_4(), fileKey);
    }
}

// The shorter counterpart of FileToFourGrid: the current row is the sheet itself, so one query
// gives the style, and only the sheet row is located afterwards.
void TDetailFrm::SheetToFourGrid()
{
    TSysMgr &sys = SysMgr();
    if (m_sheets->recNo() < 0)
        sys.RefuseWith(Ary_Txt.value(218));
    const QString sheetKey = m_sheets->field(u"MID"_s).toText();
    const qelvo::ado::Recordset sheet =
        SelectOrStop(m_data.ADOConnection1(),
                     u"SELECT cCompStyleNo, cStyleType, cStyleSeries FROM JqTemplete WHERE MID = ?"_s,
                     QVariantList{sheetKey});
    const QString styleNo = sheet.field(u"cCompStyleNo"_s).toText();
    // The style number is what the tree is searched for, so an empty one is refused before the
    // page is switched.
    if (styleNo.isEmpty())
        sys.RefuseWith(sys.Text(125));
    ShowStyleInFourGrid(sheet.field(u"cStyleType"_s).toText(), sheet.field(u"cStyleSeries"_s).toText(),
                        styleNo);
    if (!m_fourGrid->Qry_2().isEmpty())
        LocateFileRow(m_fourGrid->Qry_2(), sheetKey);
}

// Leaves the four-grid page open with the given style selected; both transfer methods finish their
// work on the rows loaded by this.
void TDetailFrm::ShowStyleInFourGrid(const QString &type, const QString &series, const QString &styleNo)
{
    {
        // The waiting display is tied to this block. Releasing the pointer at its end finishes the
        // display before the tree is loaded and searched.
        const std::shared_ptr<void> waiting = Neighbours().waitLoading();
        SwitchFunction(u"_lbbtn_FourGrids"_s);
    }
    m_fourGrid->LoadStyleTree();
    m_fourGrid->SelectStyleNode(type, series, 2, styleNo);
    QTreeWidget *tree = m_fourGrid->TreeView_Style;
    // Focus goes to the tree only when it can take it, with the form itself visible as well.
    if (isVisible() && tree->isEnabled() && tree->isVisible())
        tree->setFocus();
}

void TDetailFrm::N86Click()
{
    jumpFromFourGrid(m_fourGrid->Qry_2(), m_controls->_lbbtn_Template, 62, 1);
}

void TDetailFrm::CADCAM3Click()
{
    jumpFromFourGrid(m_fourGrid->Qry_4(), m_controls->_lbbtn_CAD, 61, 2);
}

// Opens the function behind the given button at the current row of a four-grid list. switchedMode
// is the login mode in which that function's button is hidden. For example, N86Click passes 1: on
// side 1 the sheet button is hidden, so the side changes to 2 first, while on side 2 no change is
// needed.
void TDetailFrm::jumpFromFourGrid(const ClientDataSet &rows, const QToolButton *button, int refusal,
                                  int switchedMode)
{
    TSysMgr &sys = SysMgr();
    if (!HasCurrentRow(rows))
        sys.RefuseWith(Ary_Txt.value(FourGridPage::NoRowText));
    // Checked before anything is switched, so a refusal leaves the user on the four-grid page. The
    // refusal number is the catalogue text for this target.
    if (!button->isEnabled())
        sys.RefuseWith(sys.Text(refusal));
    // Copied before the switch, because changing the function can change what the grids hold.
    const QString key = rows.field(u"MID"_s).toText();
    if (m_data.LoginMode == switchedMode)
        btn_SwitchClick();
    // Set after the possible side switch and directly before the call it is meant for, so
    // btn_SwitchClick does not run with a value set here.
    m_skipDefault = true;
    OpenFunctionAtRecord(button->objectName(), key);
}
