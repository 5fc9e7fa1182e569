#include "TDetailFrm.h"

#include "BrowseListPane.h"
#include "CardColumnMask.h"
#include "ClientDataSet.h"
#include "CommandStates.h"
#include "DetailFrmControls.h"
#include "FilePathExtRows.h"
#include "InputTextBox.h"
#include "TDataModule2.h"
#include "TSysMgr.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

void TDetailFrm::setCardMaskOf(int function, int mask)
{
    (function == 1 ? m_controls->cxGrid1 : m_controls->cxGrid3)->setCardMask(mask);
    (function == 1 ? m_settings.fileCardMask : m_settings.sheetCardMask) = mask;
}

void TDetailFrm::ShowColumnChooser()
{
    if (m_function != 1 && m_function != 2)
        return;
    QListWidget *list = m_controls->cxCheckListBox3;
    list->clear();
    list->setProperty("Tag", m_function);
    const int mask = m_function == 1 ? m_settings.fileCardMask : m_settings.sheetCardMask;
    for (const CardColumnMask::Row &row :
         m_function == 1 ? CardColumnMask::fileRows() : CardColumnMask::sheetRows()) {
        auto *item = new QListWidgetItem(row.caption, list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(CardColumnMask::isVisible(mask, row.number) ? Qt::Checked : Qt::Unchecked);
    }
    m_controls->dxDockPanel3->show();
    m_controls->dxDockPanel3->raise();
}

void TDetailFrm::ApplyColumnChooser()
{
    QListWidget *list = m_controls->cxCheckListBox3;
    const int function = list->property("Tag").toInt();
    if (function == 1 || function == 2) {
        QList<bool> checked;
        for (int row = 0; row < list->count(); ++row)
            checked << (list->item(row)->checkState() == Qt::Checked);
        const int mask = CardColumnMask::maskOf(
            function == 1 ? CardColumnMask::fileRows() : CardColumnMask::sheetRows(), checked);
        if (mask != (function == 1 ? m_settings.fileCardMask : m_settings.sheetCardMask))
            setCardMaskOf(function, mask);
    }
    m_controls->dxDockPanel3->hide();
}

void TDetailFrm::ApplyFunctionSettingsMenu()
{
    CommandStates::ApplyTo(m_controls->dxBarSubItem1Menu,
                           CommandStates::functionSettingsMenu(m_function, m_data.UserRights));
}

void TDetailFrm::ApplyStateMenu()
{
    CommandStates::ApplyTo(m_controls->BarPop_State, CommandStates::stateMenu(m_function, m_data.UserRights));
}

void TDetailFrm::ApplyFileMenu()
{
    std::optional<CommandStates::FileRow> row;
    if (m_files->recNo() >= 0)
        row = CommandStates::FileRow{m_files->field(u"cSynchState"_s).toText(),
                                     m_files->field(u"cFileExt"_s).toText()};
    const bool lights = FilePathExtRows(m_data.ADOConnection1(), SysMgr()).ReadSystemFlag(u"b13"_s, true);
    CommandStates::ApplyTo(m_controls->Popup_Main, CommandStates::fileMenu(row, lights));
}

void TDetailFrm::ApplySheetMenu()
{
    std::optional<CommandStates::SheetRow> row;
    if (m_sheets->recNo() >= 0)
        row = CommandStates::SheetRow{m_sheets->field(u"cSynchState"_s).toText(),
                                      m_sheets->field(u"cPTAuditMan"_s).toText(),
                                      m_sheets->field(u"cTempleteMan"_s).toText()};
    CommandStates::SheetMenuContext context;
    context.rights = m_data.UserRights;
    context.syncLights = FilePathExtRows(m_data.ADOConnection1(), SysMgr()).ReadSystemFlag(u"b13"_s, true);
    context.patternButtonEnabled = m_controls->_lbbtn_CAD->isEnabled();
    context.typePageActive = m_controls->PgCtrl_QryType->currentIndex() == 0;
    context.scheduleNotice = Ary_Txt.value(159);
    context.cancelNotice = Ary_Txt.value(160);
    CommandStates::ApplyTo(m_controls->Popup_Template, CommandStates::sheetMenu(row, context));
}

void TDetailFrm::ApplyCategoryMenu()
{
    CommandStates::ApplyTo(m_controls->Pop_Type, CommandStates::categoryMenu(m_governor));
}

void TDetailFrm::AskPageSize()
{
    QString answer = QString::number(pageSizeOfFunction());
    if (InputTextBox(Ary_Txt.value(214), Ary_Txt.value(215), answer, InputFilter::Digits, this))
        ChangePageSize(answer);
}

void TDetailFrm::ChangePageSize(const QString &answer)
{
    bool ok = false;
    const int size = answer.trimmed().toInt(&ok);
    if (!ok || size < 1 || size == pageSizeOfFunction() || m_function < 1 || m_function > 3)
        return;
    m_controls->cxLabel14->setText(QString::number(size));
    m_settings.picturesPerPage = size;
    const BrowseVariables::Kind kind = kindOfFunction();
    (kind == BrowseVariables::Kind::Files    ? m_variables.PageSizeFiles
     : kind == BrowseVariables::Kind::Sheets ? m_variables.PageSizeSheets
                                             : m_variables.PageSizeFourGrid) = size;
    if (dataSetOfFunction()) {
        QueuePageCount(kind, -1, {});
        loadPage(1);
        (m_function == 1 ? m_controls->cxGrid1 : m_controls->cxGrid3)->activeView()->setFocus();
    }
}
