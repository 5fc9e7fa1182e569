#include "TDetailFrm.h"

#include "BrowseListPane.h"
#include "ClientDataSet.h"
#include "DetailFrmControls.h"
#include "FilePathExtRows.h"
#include "FileRowOpener.h"
#include "ListCellActions.h"
#include "QtTimerClock.h"
#include "platform/ScreenPlaces.h"

#include "SilentStop.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "WatchSettings.h"
#include "WatchedFileParts.h"
#include <QTreeWidget>

#include <QComboBox>
#include <QEvent>
#include <QListView>
#include <QToolButton>
#include <QTreeView>

using namespace Qt::Literals::StringLiterals;

void TDetailFrm::createCellActions()
{
    FilePathExtRows rows(m_data.ADOConnection1(), SysMgr());
    const QString folder = m_data.options().programFolder;
    LocalEditTarget::Computer computer{m_data.LocalIP, ComputerName(),
                                       LoadWatchSettings(rows, folder, m_data.cUser).watchedRoots, folder};
    TimerClock &clock = m_context.clock ? *m_context.clock : QtTimerClock::instance();
    m_opener = std::make_unique<FileRowOpener>(m_data, Ary_Txt, clock, std::move(computer));
    m_opener->fileOpened = [this](const QString &fileKey, const QString &sheetKey) {
        m_context.fileOpened(fileKey, sheetKey);
    };
    m_cellActions = std::make_unique<ListCellActions>(m_data, Ary_Txt, *m_files, *m_sheets);
    m_cellActions->refreshFilesAt = [this](const QString &) { btn_RefreshClick(); };
    m_cellActions->reloadSheetsAt = [this](const QString &sheetKey) {
        loadPage(qMax(1, m_controls->cxComboBox4->currentIndex() + 1));
        LocateFileRow(*m_sheets, sheetKey);
    };

    DetailFrmControls &c = *m_controls;
    connect(c.cxGrid1, &BrowseListPane::cellClicked, this, &TDetailFrm::fileCellClicked);
    connect(c.cxGrid1, &BrowseListPane::cellDoubleClicked, this, &TDetailFrm::fileCellDoubleClicked);
    connect(c.cxGrid3, &BrowseListPane::cellClicked, this, &TDetailFrm::sheetCellClicked);
    connect(c.cxGrid3, &BrowseListPane::cellDoubleClicked, this, &TDetailFrm::sheetCellDoubleClicked);
}

void TDetailFrm::showScreenPlaces()
{
    m_controls->cxGrid3->setLeadingColumns(
        {u"cTempleteNo"_s, u"cCompStyleNo"_s, u"SpecState"_s, u"WorkUpState"_s});
    ScreenPlaces::instance().add(this, [this]() -> ScreenPlaces::Places {
        ScreenPlaces::Places places;
        const DetailFrmControls &c = *m_controls;
        for (QToolButton *button :
             {c.btn_Switch, c.btn_Edit, c.dxBarSubItem1, c._lbbtn_CAD, c._lbbtn_Template, c._lbbtn_FourGrids})
            if (isVisible() && button->isVisible())
                places << std::pair{u"TDetailFrm/"_s + button->objectName(),
                                    QRect(button->mapToGlobal(QPoint()), button->size())};
        if (!isVisible())
            return places;
        if (m_function == 1)
            places << c.cxGrid1->visibleCells(u"cFileName"_s, {u"cFileName"_s});
        if (m_function == 2)
            places << c.cxGrid3->visibleCells(u"cTempleteNo"_s,
                                              {u"cTempleteNo"_s, u"SpecState"_s, u"WorkUpState"_s});
        if (m_function == 3 && m_fourGrid) {
            const QTreeWidget *tree = m_fourGrid->TreeView_Style;
            for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                const QRect shown = tree->visualItemRect(tree->topLevelItem(i)) & tree->viewport()->rect();
                places << std::pair{tree->objectName() + u'/' + tree->topLevelItem(i)->text(0),
                                    QRect(tree->viewport()->mapToGlobal(shown.topLeft()), shown.size())};
            }
            places << m_fourGrid->cxGrid4->visibleCards(u"cTempleteNo"_s);
        }
        return places;
    });
}

void TDetailFrm::OpenSelectedFile()
{
    RunUserOperation(
        [this] { m_opener->OpenSelectedFile(*m_files, int(m_controls->cxGrid1->selectedRows().size())); });
}

void TDetailFrm::OpenCurrentRow()
{
    if (m_function == 1)
        OpenSelectedFile();
}

void TDetailFrm::fileCellClicked(const QString &name)
{
    RunUserOperation([this, &name] { m_cellActions->fileCellClicked(name); });
}

void TDetailFrm::sheetCellClicked(const QString &name)
{
    RunUserOperation([this, &name] { m_cellActions->sheetCellClicked(name); });
}

void TDetailFrm::fileCellDoubleClicked(const QString &name)
{
    RunUserOperation([this, &name] {
        if (!m_controls->cxGrid1->isCardView() || !m_cellActions->fileCardDoubleClicked(name))
            m_opener->OpenSelectedFile(*m_files, int(m_controls->cxGrid1->selectedRows().size()));
    });
}

void TDetailFrm::sheetCellDoubleClicked(const QString &name)
{
    RunUserOperation([this, &name] {
        if (m_controls->cxGrid3->isCardView())
            m_cellActions->sheetCardDoubleClicked(name);
    });
}
