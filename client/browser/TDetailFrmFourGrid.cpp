#include "TDetailFrm.h"

#include "BrowseListPane.h"
#include "BrowsePager.h"
#include "ClientDataSet.h"
#include "ClientMessages.h"
#include "DetailFrmControls.h"
#include "DetailTabs.h"
#include "FileRowOpener.h"
#include "FourGridPage.h"
#include "MessageCentre.h"
#include "SheetLayoutControl.h"
#include "SheetMaterialPanel.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"

#include <QComboBox>
#include <QLayout>
#include <QListWidget>
#include <QToolBar>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

void TDetailFrm::createFourGridAndMessages()
{
    FourGridContext fourGrid;
    fourGrid.connection = &m_data.ADOConnection1();
    fourGrid.variables = &m_variables;
    fourGrid.pager = m_pager.get();
    fourGrid.formTexts = &Ary_Txt;
    fourGrid.fillPageList = [this] { return FillPageList(BrowseVariables::Kind::FourGrid); };
    fourGrid.showTitle = [this] {
        setWindowTitle(m_titlePrefix + u" - "_s + m_controls->_lbbtn_FourGrids->text());
    };
    fourGrid.warn = [](const QString &text) { SysMgr().WarningMSNPop(text); };
    fourGrid.reportFailure = [this](const QString &text) { reportFailure(text); };
    fourGrid.locateRow = [this](ClientDataSet &set, const QString &key) { LocateFileRow(set, key); };
    fourGrid.openFile = [this](ClientDataSet &set) { m_opener->OpenSelectedFile(set, 1); };
    fourGrid.sheetChanged = [this](const QString &key) { m_detailTabs->materials().OpenSheetMaterials(key); };
    m_fourGrid = new FourGridPage(std::move(fourGrid), m_controls->cxTabSheet8);
    m_detailTabs->setFourGridSheet(&m_fourGrid->Qry_2());
    m_fourGrid->LayoutControl_Template->setLayoutFiles(m_data.options().programFolder, objectName());
    m_controls->cxTabSheet8->layout()->addWidget(m_fourGrid);

    MessageCentre::Context messages;
    messages.connection = &m_data.ADOConnection1();
    messages.receiver = m_data.cUserCode;
    messages.side = [this] { return m_data.LoginMode == 2 ? u"Template"_s : u"Plate"_s; };
    messages.formTexts = &Ary_Txt;
    messages.functionEnabled = [this](const QString &button) {
        const auto *found = m_controls->bar->findChild<QToolButton *>(button);
        return found && found->isEnabled();
    };
    messages.openFunctionAtRecord = [this](const QString &button, const QString &key) {
        OpenFunctionAtRecord(button, key);
    };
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
