/*
 * Builds the context menus of the four-grid page, ties them to its lists and runs their commands.
 * A right click goes through popUpAt, which notes the place and opens the menu; aboutToShow then
 * sets the items' states from the current rows and the copy sources. Copying keeps only the row's
 * key and shows the row in the paste item's caption, and a paste hands that key to the
 * pattern-file and sheet commands. A paste that returns false clears its source.
 */
#include "FourGridMenus.h"

#include "BrowseListPane.h"
#include "ClientDataSet.h"
#include "CommandStates.h"
#include "CurrentRow.h"
#include "DetailFrmPatternFileCommands.h"
#include "DetailTabs.h"
#include "FieldPictureView.h"
#include "FilePictureCommands.h"
#include "FourGridPage.h"
#include "NamedMenus.h"
#include "PictureViewing.h"
#include "SheetLayoutControl.h"
#include "SheetMaterialPanel.h"
#include "SilentStop.h"
#include "StoredFileView.h"
#include "TDataModule2.h"
#include "TDetailFrm.h"
#include "TSysMgr.h"

#include <QAbstractItemView>
#include <QAction>
#include <QListView>
#include <QMenu>
#include <QTreeView>

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int SheetNumberText = 192;
constexpr int FileNameText = 243;

} // namespace

// The page and its panels must exist already, because the menus are attached to their views here.
// Item states are not set at this point: each menu works them out again whenever it is about to
// show.
FourGridMenus::FourGridMenus(TDetailFrm &window, TDataModule2 &data, DetailFrmPatternFileCommands &commands)
    : QObject(&window), m_window(window), m_data(data), m_commands(commands)
{
    FourGridPage &page = window.fourGrid();
    // Turns a member command into a slot inside RunUserOperation, so that a RefuseWith in the
    // command ends just that command.
    const auto run = [this](void (FourGridMenus::*command)()) {
        return [this, command] { RunUserOperation([this, command] { (this->*command)(); }); };
    };

    Pop_4 = NewNamedMenu(&page, u"Pop_4"_s);
    connect(AddNamedItem(Pop_4, u"N79"_s, u"查看 (文件的改动不更新至数据库)"_s), &QAction::triggered, this,
            run(&FourGridMenus::N79Click));
    connect(AddNamedItem(Pop_4, u"N123"_s, u"复制"_s), &QAction::triggered, this,
            run(&FourGridMenus::N123Click));
    m_pastePattern = AddNamedItem(Pop_4, u"N124"_s, u"粘贴"_s);
    connect(m_pastePattern, &QAction::triggered, this, &FourGridMenus::N124Click);
    connect(Pop_4, &QMenu::aboutToShow, this, &FourGridMenus::ApplyPatternMenu);

    Pop_ProductPic = NewNamedMenu(&page, u"Pop_ProductPic"_s);
    QAction *download = AddNamedItem(Pop_ProductPic, u"N50"_s, u"下载图片"_s);
    connect(download, &QAction::triggered, this, [this, download] {
        RunUserOperation([this, download] {
            FourGridPage &grid = m_window.fourGrid();
            ClientDataSet &cards = grid.Qry_ProductPic();
            QStringList pictures;
            // Collects the picture keys of the selected cards; a card with an empty TMID is passed
            // over.
            for (const int row : grid.cxGrid4->selectedRows())
                if (const QString key = cards.value(row, cards.fieldIndex(u"TMID"_s)).toString();
                    !key.isEmpty())
                    pictures << key;
            m_window.pictureCommands().N50Click(HasCurrentRow(cards), pictures, download->toolTip());
        });
    });
    connect(Pop_ProductPic, &QMenu::aboutToShow, this, &FourGridMenus::ApplyProductPictureMenu);

    Pop_StylePic = NewNamedMenu(&page, u"Pop_StylePic"_s);
    connect(AddNamedItem(Pop_StylePic, u"N_AddProductPic"_s, u"添加成品图"_s), &QAction::triggered, this,
            [this] {
                RunUserOperation([this] {
                    ClientDataSet &sheet = m_window.fourGrid().Qry_2();
                    // The key is read before the command runs, so that the same sheet can be found
                    // again afterwards even if the current row has moved.
                    const QString key = CurrentText(sheet, u"MID"_s);
                    if (m_window.pictureCommands().N_AddProductPicClick(sheet))
                        m_window.LocateFileRow(sheet, key);
                });
            });
    connect(AddNamedItem(Pop_StylePic, u"N107"_s, u"下载成品图"_s), &QAction::triggered, this,
            run(&FourGridMenus::N107Click));
    connect(Pop_StylePic, &QMenu::aboutToShow, this, &FourGridMenus::ApplyStylePictureMenu);

    // The layout control opens this menu itself; the sheet table opens it through popUpOn.
    Pop_TemplatePic = page.LayoutControl_Template->Pop_TemplatePic;
    connect(AddNamedItem(Pop_TemplatePic, u"N119"_s, u"复制板单信息"_s), &QAction::triggered, this,
            run(&FourGridMenus::N119Click));
    m_pasteSheet = AddNamedItem(Pop_TemplatePic, u"N120"_s, u"粘贴"_s);
    connect(m_pasteSheet, &QAction::triggered, this, &FourGridMenus::N120Click);
    connect(AddNamedItem(Pop_TemplatePic, u"N20"_s, u"下载款式图"_s), &QAction::triggered, this,
            run(&FourGridMenus::N20Click));
    // Reads the place at the moment of showing, since one menu serves the table, the layout and
    // the picture with different item states.
    connect(Pop_TemplatePic, &QMenu::aboutToShow, this, [this] { ApplySheetMenu(m_sheetMenuPlace); });
    // The layout control opens the menu without popUpAt and so sets no place. Without this reset,
    // a menu opened there after one on the table would still be treated as Table.
    connect(Pop_TemplatePic, &QMenu::aboutToHide, this,
            [this] { m_sheetMenuPlace = SheetMenuPlace::Layout; });

    popUpOn(page.cxGrid_CAD, Pop_4);
    popUpOn(page.cxGrid4, Pop_ProductPic);
    popUpOn(page.productPictures, Pop_StylePic);
    popUpOn(page.cxGrid_Template, Pop_TemplatePic, SheetMenuPlace::Table);

    // The material grid's menu serves the accompanying pieces too.
    SheetMaterialPanel &materials = window.detailTabs().materials();
    // The item is added to a menu owned by the material panel; its click acts on the page's
    // accompanying pieces.
    connect(AddNamedItem(materials.Pop_SubTemplete, u"N_ViewAccompany"_s, u"查看"_s), &QAction::triggered,
            this, [this] { RunUserOperation([this] { m_window.fourGrid().N_ViewAccompanyClick(); }); });
    connect(materials.Pop_SubTemplete, &QMenu::aboutToShow, this, &FourGridMenus::ApplyPartsMenu);
    materials.refreshAccompanyingPieces = [this] { m_window.fourGrid().RefreshAccompanyingPieces(); };
    // A pane has a table view and a card view, and either may be the one on screen, so both get
    // the handler.
    for (QAbstractItemView *shown : {static_cast<QAbstractItemView *>(page.cxGrid11->tableView()),
                                     static_cast<QAbstractItemView *>(page.cxGrid11->cardView())}) {
        shown->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(shown, &QWidget::customContextMenuRequested, this, [this, shown](const QPoint &at) {
            m_window.detailTabs().materials().PopUpPartsMenu(shown->viewport(), at, true);
        });
    }
    // The picture is a single widget and not a list pane, so it is connected directly and its
    // positions need no viewport.
    QWidget *picture = page.ImageEnDBView3;
    picture->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(picture, &QWidget::customContextMenuRequested, this, [this, picture](const QPoint &at) {
        popUpAt(picture, at, Pop_TemplatePic, SheetMenuPlace::Picture);
    });
}

// The view must be a BrowseListPane, as the cast is not checked. Item views report the click
// position in viewport coordinates, which is why the viewport and not the view is passed on for
// mapping to the screen.
void FourGridMenus::popUpOn(QWidget *view, QMenu *menu, SheetMenuPlace place)
{
    auto *pane = static_cast<BrowseListPane *>(view);
    for (QAbstractItemView *shown : {static_cast<QAbstractItemView *>(pane->tableView()),
                                     static_cast<QAbstractItemView *>(pane->cardView())}) {
        shown->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(
            shown, &QWidget::customContextMenuRequested, this,
            [this, shown, menu, place](const QPoint &at) { popUpAt(shown->viewport(), at, menu, place); });
    }
}

void FourGridMenus::popUpAt(QWidget *shown, const QPoint &at, QMenu *menu, SheetMenuPlace place)
{
    // Set before popup(), because aboutToShow fires inside that call and ApplySheetMenu depends on
    // the place.
    m_sheetMenuPlace = place;
    menu->popup(shown->mapToGlobal(at));
}

void FourGridMenus::ApplyPatternMenu()
{
    CommandStates::ApplyTo(Pop_4, CommandStates::patternGridMenu(HasCurrentRow(m_window.fourGrid().Qry_4()),
                                                                 !m_copiedPattern.isEmpty()));
}

// The picture field is looked at only when there is a current card, so an empty list simply counts
// as having no picture.
void FourGridMenus::ApplyProductPictureMenu()
{
    const ClientDataSet &cards = m_window.fourGrid().Qry_ProductPic();
    CommandStates::ApplyTo(
        Pop_ProductPic,
        CommandStates::productPictureMenu(HasCurrentRow(cards) && !cards.field(u"iMinPicture"_s).isNull()));
}

// The two flags come from different sets: whether a sheet is current, and whether the current
// picture row holds an image.
void FourGridMenus::ApplyStylePictureMenu()
{
    const FourGridPage &page = m_window.fourGrid();
    const ClientDataSet &pictures = page.Qry_1();
    CommandStates::ApplyTo(
        Pop_StylePic,
        CommandStates::stylePictureMenu(HasCurrentRow(page.Qry_2()),
                                        HasCurrentRow(pictures) && !pictures.field(u"iPicture"_s).isNull()));
}

void FourGridMenus::ApplyPartsMenu()
{
    SheetMaterialPanel &materials = m_window.detailTabs().materials();
    CommandStates::ApplyTo(materials.Pop_SubTemplete,
                           CommandStates::sheetPartsMenu(materials.partsMenuOnAccompanyingPieces(),
                                                         HasCurrentRow(m_window.fourGrid().Qry_Accompany())));
}

// Besides the user's rights and the current sheet, the states depend on the copy source and on the
// place; Table is the case where both place flags are false.
void FourGridMenus::ApplySheetMenu(SheetMenuPlace place)
{
    CommandStates::ApplyTo(Pop_TemplatePic, CommandStates::sheetPictureMenu(
                                                m_data.UserRights, HasCurrentRow(m_window.fourGrid().Qry_2()),
                                                !m_copiedSheet.isEmpty(), place == SheetMenuPlace::Layout,
                                                place == SheetMenuPlace::Picture));
}

void FourGridMenus::N79Click()
{
    const ClientDataSet &files = m_window.fourGrid().Qry_4();
    if (!HasCurrentRow(files))
        SysMgr().RefuseWith(m_window.Ary_Txt.value(FourGridPage::NoRowText));
    OpenStoredFileForView(2, files);
}

void FourGridMenus::N123Click()
{
    copyCurrent(m_window.fourGrid().Qry_4(), m_copiedPattern, m_pastePattern, FileNameText, u"cFileName"_s);
}

// A successful paste keeps the source, so the same file can be pasted again; a false result clears
// it and restores the caption.
void FourGridMenus::N124Click()
{
    if (m_copiedPattern.isEmpty())
        return;
    if (!m_commands.PastePatternFile(m_copiedPattern, m_pastePattern->toolTip()))
        forgetPatternFile();
}

// The suggested file name carries the sheet number: sheet "A12" gives "成品图(实物图片)_A12.jpg". The
// item is found by its object name, so renaming N107 in the constructor would break this lookup.
void FourGridMenus::N107Click()
{
    const FourGridPage &page = m_window.fourGrid();
    const QString sheetNo = CurrentText(page.Qry_2(), u"cTempleteNo"_s);
    QAction *download = Pop_StylePic->findChild<QAction *>(u"N107"_s);
    DownloadToChosenFolder(CurrentText(page.Qry_1(), u"MID"_s), u"成品图(实物图片)_"_s + sheetNo + u".jpg"_s,
                           download->toolTip());
}

void FourGridMenus::N20Click()
{
    QAction *download = Pop_TemplatePic->findChild<QAction *>(u"N20"_s);
    m_window.pictureCommands().N20Click(&m_window.fourGrid().Qry_2(), download->toolTip());
}

void FourGridMenus::N119Click()
{
    copyCurrent(m_window.fourGrid().Qry_2(), m_copiedSheet, m_pasteSheet, SheetNumberText, u"cTempleteNo"_s);
}

// Serves both copy commands; source and paste must belong together, or one menu would announce
// what the other one pastes.
void FourGridMenus::copyCurrent(const ClientDataSet &rows, QString &source, QAction *paste, int labelText,
                                const QString &shownField)
{
    // Comes before source is written, so a refused copy leaves the earlier source and caption in
    // place.
    if (!HasCurrentRow(rows))
        SysMgr().RefuseWith(m_window.Ary_Txt.value(FourGridPage::NoRowText));
    source = CurrentText(rows, u"MID"_s);
    // Built from the hint and not from the present caption, so a second copy replaces the text in
    // brackets. The hint therefore has to stay the plain caption.
    paste->setText(paste->toolTip() + u" ("_s + m_window.Ary_Txt.value(labelText) +
                   rows.field(shownField).toText() + u')');
}

void FourGridMenus::N120Click()
{
    if (m_copiedSheet.isEmpty())
        return;
    // The sheet source follows the same rule as the pattern source: kept after true for further
    // pastes, dropped after false.
    if (!m_commands.PasteSheet(m_copiedSheet))
        forgetSheet();
}

void FourGridMenus::forgetSheet()
{
    m_copiedSheet.clear();
    m_pasteSheet->setText(m_pasteSheet->toolTip());
}

// Key and caption are reset together, so the item does not go on naming a file that can no longer
// be pasted.
void FourGridMenus::forgetPatternFile()
{
    m_copiedPattern.clear();
    m_pastePattern->setText(m_pastePattern->toolTip());
}

void FourGridMenus::ClearCopySources()
{
    forgetSheet();
    forgetPatternFile();
}
