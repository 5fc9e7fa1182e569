// The materials panel's right-release menus and their commands: delete (543), bind and unbind
// the selected material (1715) and add or remove the active part's materials (1716); and the
// category tree's menu (1711).
#include "CZokPeiJianDlg.h"

#include "CFastenerManageDlg.h"

#include "draw/colours/FabricCategoryTree.h"
#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/MenuPresenter.h"
#include "draw/dialogs/MenuResources.h"
#include "draw/dialogs/controls/CPictureButton.h"
#include "draw/materials/CAddNewMatDlg.h"
#include "draw/materials/CMaterialQueryDlg.h"
#include "draw/materials/MaterialCategoryCommands.h"
#include "draw/materials/MaterialContext.h"
#include "draw/materials/MaterialRecords.h"
#include "draw/materials/MaterialTexts.h"
#include "draw/resources/records/FittingRecords.h"
#include "draw/views/family/CQoPartPreviewView.h"
#include "kernel/CZqPartDatas.h"
#include "libs/partfile/CQoPartFile.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "platform/ado/ScopedTransaction.h"

#include <QMenu>
#include <QMouseEvent>
#include <QTreeWidget>

namespace {

// Yields the id of the pressed button. Callers go on only for IDYES, so closing the question
// without a yes changes nothing.
int Ask(const QString &text)
{
    return AfxShowMessageBox(AfxGetAppTitle(), text, MB_YESNO);
}

void Tell(const QString &text)
{
    AfxShowMessageBox(AfxGetAppTitle(), text, MB_OK);
}

// The widget's rectangle is moved to screen coordinates, because the release point arrives in
// them. A hidden widget keeps its geometry and would still be hit, hence the visibility test.
// QRect counts both edges as inside: a widget 100 pixels wide at x 200 covers 200 to 299.
bool Contains(const QWidget *widget, const QPoint &global)
{
    return widget->isVisible() && QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()).contains(global);
}

} // namespace

// The builders are keyed by menu number, and the tracking calls below name the same numbers. A
// command added here also needs a case in RunCommand, or it does nothing when picked; the category
// menu is the exception, since OnRClickTypeTree handles its commands itself.
void CZokPeiJianDlg::RegisterMenus()
{
    // Initialising a function-local static runs the lambda once per process, so further panels do
    // not register the menus again.
    static const bool registered = [] {
        MenuResources::registerMenu(DeleteMenu, [](QMenu &menu) {
            QMenu *popup = menu.addMenu(QStringLiteral("配件"));
            SetCommandId(popup->addAction(QStringLiteral("配件编辑")), NewFastenerCommand);
            SetCommandId(popup->addAction(QStringLiteral("删除配件")), DeleteItemCommand);
        });
        MenuResources::registerMenu(BindMenu, [](QMenu &menu) {
            QMenu *popup = menu.addMenu(QStringLiteral("绑定"));
            SetCommandId(popup->addAction(QStringLiteral("绑定扣具")), BindFastenerCommand);
            SetCommandId(popup->addAction(QStringLiteral("解除绑定")), UnbindFastenerCommand);
        });
        MenuResources::registerMenu(CategoryMenu, [](QMenu &menu) {
            QMenu *popup = menu.addMenu(QStringLiteral("类别"));
            SetCommandId(popup->addAction(QStringLiteral("新增辅料")), NewAccessoryCommand);
            popup->addSeparator();
            SetCommandId(popup->addAction(QStringLiteral("新增大类")),
                         MaterialCategoryCommands::AddTopCommand);
            SetCommandId(popup->addAction(QStringLiteral("新增小类")),
                         MaterialCategoryCommands::AddSubCommand);
            SetCommandId(popup->addAction(QStringLiteral("编辑类别")), MaterialCategoryCommands::EditCommand);
            SetCommandId(popup->addAction(QStringLiteral("删除类别")),
                         MaterialCategoryCommands::DeleteCommand);
        });
        MenuResources::registerMenu(FittingMenu, [](QMenu &menu) {
            QMenu *popup = menu.addMenu(QStringLiteral("物料绑定"));
            SetCommandId(popup->addAction(QStringLiteral("添加物料绑定")), AddMaterialBindingCommand);
            SetCommandId(popup->addAction(QStringLiteral("解除物料绑定")), RemoveMaterialBindingCommand);
        });
        return true;
    }();
    Q_UNUSED(registered);
}

// Watches the right button for child widgets as well. The global position is used because the
// watched widget differs from call to call. The event still goes on to the base class, so the
// widget gets its own release handling too.
bool CZokPeiJianDlg::eventFilter(QObject *watched, QEvent *event)
{
    // The type is tested first, since the cast to QMouseEvent is valid only for a mouse event.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
        OnRightRelease(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
    return CResizableDialog::eventFilter(watched, event);
}

// Command 0, which OnRightRelease passes when no menu applied, ends in the default branch and does
// nothing.
void CZokPeiJianDlg::RunCommand(int command)
{
    switch (command) {
    case DeleteItemCommand:
        OnDeleteItem();
        break;
    case BindFastenerCommand:
        OnBindFastener();
        break;
    case UnbindFastenerCommand:
        OnUnbindFastener();
        break;
    case AddMaterialBindingCommand:
        OnAddMaterialBinding();
        break;
    case RemoveMaterialBindingCommand:
        OnRemoveMaterialBinding();
        break;
    default:
        break;
    }
}

void CZokPeiJianDlg::OnRClickTypeTree(const QPoint &at)
{
    // Under source 2 the tree holds themes instead of categories, so the category commands would
    // act on the wrong items.
    if (m_nMaterialSource == 2 || !m_pContext)
        return;
    // The point is relative to the tree's viewport, not to the tree with its frame and header, so
    // the viewport does the mapping.
    const int command = TrackLanguageMenu(CategoryMenu, 0, m_categoryTree->viewport()->mapToGlobal(at), this);
    if (command == NewAccessoryCommand) {
        OnAddAccessory();
        return;
    }
    MaterialCategoryCommands categories(*m_pContext, *m_categoryTree);
    // Set before Run, which may delete a category. The matching materials can change with it, so
    // the pages are counted before one is loaded.
    categories.m_afterDelete = [this] {
        CountMaterialPictures();
        LoadMaterialPicturePage();
    };
    categories.Run(command);
}

void CZokPeiJianDlg::OnAddAccessory()
{
    const QTreeWidgetItem *item = m_categoryTree->currentItem();
    if (!item || !m_pContext) {
        Tell(MaterialText(62001));
        return;
    }
    // The path may have fewer than three levels. value() yields an empty string past its end: a
    // category on the second level fills the big and middle type and leaves the small type empty.
    const QStringList path = CategoryPath(item);
    CAddNewMatDlg dialog(m_pContext);
    dialog.m_bPresetType = 1;
    dialog.m_bShowFastener = 1;
    dialog.m_sBigType = path.value(0);
    dialog.m_sMiddleType = path.value(1);
    dialog.m_sSmallType = path.value(2);
    if (dialog.DoModal() != IDOK)
        return;
    Tell(MaterialText(62000));
    // Mode 0 keeps the present mode while the fastener folder is read again.
    ReloadGroups(0);
}

// The menu offers the one command that applies (the other item of the pair is left out).
void CZokPeiJianDlg::OnRightRelease(const QPoint &global)
{
    int command = 0;
    if (m_nShowMode == ImageMode) {
        // Only the selected picture is tested, so a release over another picture opens no delete
        // menu.
        if (m_pSelMatButton && Contains(m_pSelMatButton, global)) {
            command = TrackLanguageMenuItems(DeleteMenu, 0, {DeleteItemCommand}, global, this);
        } else if (m_pSelMatButton && !m_pSelMatButton->m_strMaterialKey.isEmpty() &&
                   QRect(m_previewFrame->mapToGlobal(QPoint(0, 0)), m_previewFrame->size())
                       .adjusted(0, 0, 1, 1)
                       .contains(global)) {
            // Must come before the part name is read: it may clear that name, and the menu then
            // offers binding instead of unbinding a part that is gone.
            DropVanishedBinding();
            const bool bound = !m_pSelMatButton->m_strPartName.isEmpty();
            command = TrackLanguageMenuItems(
                BindMenu, 0, {bound ? UnbindFastenerCommand : BindFastenerCommand}, global, this);
        }
    } else if (m_nShowMode == GraphicMode) {
        // The active preview is shared by all preview views, so it may be the large preview or
        // belong to another dialog. Only one of this panel's eight part views counts.
        CQoPartPreviewView *active = CQoPartPreviewView::GetActivePreview();
        const bool ours = std::find(m_partViews.begin(), m_partViews.end(), active) != m_partViews.end();
        // Both tests are needed: part views not yet created are null entries, and a search for a
        // null active view would find one. While a part view of the panel is active, only that
        // view is tested and the fitting area is not considered.
        if (active && ours) {
            if (Contains(active, global))
                command = TrackLanguageMenuItems(DeleteMenu, 0, {DeleteItemCommand}, global, this);
        } else if (m_pSelFitButton && QRect(m_fittingArea->mapToGlobal(QPoint(0, 0)), m_fittingArea->size())
                                          .adjusted(0, 0, 1, 1)
                                          .contains(global)) {
            // Over the selected picture its material can be removed; elsewhere in the fitting area
            // a material can be added. The area's rectangle is widened by one pixel to the right
            // and bottom, so at x 200 and width 100 it reaches to 300.
            const bool over = Contains(m_pSelFitButton, global);
            command = TrackLanguageMenuItems(
                FittingMenu, 0, {over ? RemoveMaterialBindingCommand : AddMaterialBindingCommand}, global,
                this);
        }
    }
    RunCommand(command);
}

// Needs a selected material picture, which OnRightRelease has checked. A group or part name in the
// large preview means the bound part was found and is shown, so there is nothing to drop.
void CZokPeiJianDlg::DropVanishedBinding()
{
    CPictureButton *button = m_pSelMatButton;
    if (button->m_strPartName.isEmpty() || !m_pBigPreview->m_strGroupName.isEmpty() ||
        !m_pBigPreview->m_strPartName.isEmpty())
        return;
    // Only a binding whose group is loaded and holds no part of that name has vanished; a
    // group that is not in the folder list says nothing about its parts.
    CQoPartFile *group = nullptr;
    for (int index = 0; index < m_groups.GetContainerNum() && !group; ++index)
        if (m_groups.GetContainerPtr(index)->GetContainerName() == button->m_strGroupName)
            group = m_groups.GetContainerPtr(index);
    if (!group || FindPart(button->m_strGroupName, button->m_strPartName))
        return;
    m_pContext->DataSet().ExecSql(
        QStringLiteral("DELETE FROM JqComplexMat WHERE cName = ? AND cMaterialMID = ?"),
        SqlParameters(QVariantList{button->m_strPartName, button->m_strMaterialKey}));
    // An empty part name marks the picture as unbound for OnRightRelease; the button is changed
    // here because the page is not loaded again.
    button->m_strPartName.clear();
}

// The theme member is looked up under the drawing's theme, not the one picked in the tree, so
// withThemeMember belongs to source 1 only.
void CZokPeiJianDlg::DeleteMaterialBindings(const QString &key, bool withThemeMember)
{
    CSQLDataSetBase &data = m_pContext->DataSet();
    if (!data.m_pConnection)
        return;
    // The second delete runs only after the first succeeded, and the lambda's result tells the
    // transaction whether both did. Without the theme member the first result alone decides.
    ScopedTransaction::Run(*data.m_pConnection, ScopedTransaction::Write, [&] {
        return data.DeleteSql(QStringLiteral("DELETE FROM JqComplexMat WHERE cMaterialMID = ?"),
                              SqlParameters(QVariantList{key})) &&
               // The theme's plate member of the material.
               (!withThemeMember ||
                data.DeleteSql(
                    QStringLiteral(
                        "DELETE FROM FashionThemePlate WHERE TID = ? AND cType = 'Material' AND LID = ?"),
                    SqlParameters(QVariantList{key, m_strDocTheme})));
    });
}

// Image mode deletes the selected material or its bindings; graphic mode deletes the active part
// from the current group and its file. The remaining items are counted again in both cases, since
// the last page may vanish.
void CZokPeiJianDlg::OnDeleteItem()
{
    if (!m_pContext)
        return;
    CSQLDataSetBase &data = m_pContext->DataSet();
    if (m_nShowMode == ImageMode) {
        // The selection is a pointer to a button, not to a material, so a button hidden or without
        // a key names nothing to delete.
        if (!m_pSelMatButton || !m_pSelMatButton->isVisible() || m_pSelMatButton->m_strMaterialKey.isEmpty())
            return;
        if (Ask(MaterialText(62152)) != IDYES)
            return;
        const QString key = m_pSelMatButton->m_strMaterialKey;
        // The basic library loses the material itself. Under a theme source the library row stays
        // and only the links go: the part bindings and, for the drawing's own theme, its
        // membership.
        if (m_nMaterialSource == 0)
            MaterialRecords(data).DeleteLibraryMaterial(key, m_pContext->UserCode());
        else
            DeleteMaterialBindings(key, m_nMaterialSource == 1);
        CountMaterialPictures();
        LoadMaterialPicturePage();
        return;
    }
    if (m_nShowMode != GraphicMode)
        return;
    // Each missing precondition has its own message: no current group, no active part view of this
    // panel, or an active view without a part.
    if (!m_pCurGroup) {
        Tell(MaterialText(32854));
        return;
    }
    CQoPartPreviewView *active = CQoPartPreviewView::GetActivePreview();
    if (!active || std::find(m_partViews.begin(), m_partViews.end(), active) == m_partViews.end()) {
        Tell(MaterialText(61508));
        return;
    }
    CZqPartDatas *part = active->GetPartDatas();
    if (!part) {
        Tell(MaterialText(61507));
        return;
    }
    // The view points at a part it does not own; only a part held by the current group may be
    // removed from it.
    if (!m_pCurGroup->IsExistPart(part))
        return;
    // No view may show the part once the group frees it.
    ShowPartPage(nullptr);
    ShowPartInPreview(QString(), QString(), nullptr);
    // The pointer must not be used after this call. Saving follows the removal, so that the stored
    // file no longer contains the part.
    m_pCurGroup->RemovePart(part);
    SaveCurrentGroup();
    const QTreeWidgetItem *item = m_groupTree->currentItem();
    // The group is looked up again by the name in its tree row; without a row the empty name
    // leaves no current group. Counting comes before showing: nine parts need two pages of eight,
    // and after one is deleted a single page is enough.
    SelectGroupByName(item ? item->text(0) : QString());
    CountGroupParts();
    ShowPartPage(m_pCurGroup);
}

void CZokPeiJianDlg::OnBindFastener()
{
    if (!m_pContext || !m_pSelMatButton)
        return;
    // Returns the view that was active until now, which is redrawn because its state changed.
    if (CQoPartPreviewView *active = CQoPartPreviewView::SetActivePreview(nullptr))
        active->update();
    const QString material = m_pSelMatButton->m_strMaterialKey;
    if (material.isEmpty()) {
        Tell(QStringLiteral("Mat MID is null! error"));
        return;
    }
    CFastenerManageDlg dialog(m_host, *m_pContext);
    dialog.m_bManageMode = 1;
    dialog.PrepareBinding(material);
    if (dialog.DoModal() == IDOK) {
        // The preview is emptied first, so it stays empty when the chosen part or the group's key
        // cannot be found below.
        ShowPartInPreview(QString(), QString(), nullptr);
        m_pSelMatButton->m_strGroupName = dialog.m_strBindGroup;
        m_pSelMatButton->m_strPartName = dialog.m_strBindPart;
        // Stays null when the dialog left a name empty or the loaded groups hold no such part.
        // Then no binding row is added, though the button has already taken the dialog's names.
        CZqPartDatas *part = dialog.m_strBindGroup.isEmpty() || dialog.m_strBindPart.isEmpty()
                                 ? nullptr
                                 : FindPart(dialog.m_strBindGroup, dialog.m_strBindPart);
        if (part) {
            CSQLDataSetBase &data = m_pContext->DataSet();
            // Binding rows refer to the group by its key in LID and to the part by its name in
            // cName, so the group's name has to be translated first.
            const QString key =
                FittingRecords::Key(data, FittingRecords::Kind::Fastener, dialog.m_strBindGroup);
            if (key.isEmpty()) {
                Tell(QStringLiteral("error"));
            } else {
                // The dialog's save stored the binding already; it is added only when missing.
                if (!data.DBIsHaveRecord(
                        QStringLiteral("SELECT COUNT(*) AS num FROM JqComplexMat WHERE LID = ? AND "
                                       "cMaterialMID = ? AND cName = ?"),
                        SqlParameters(QVariantList{key, material, dialog.m_strBindPart})))
                    data.ExecSql(QStringLiteral(
                                     "INSERT INTO JqComplexMat (LID, cMaterialMID, cName) VALUES (?, ?, ?)"),
                                 SqlParameters(QVariantList{key, material, dialog.m_strBindPart}));
                ShowPartInPreview(dialog.m_strBindGroup, dialog.m_strBindPart, part);
            }
        }
    }
    // Reached after a cancel as well, so no part view stays active once the dialog has closed.
    m_pBigPreview->update();
    CQoPartPreviewView::SetActivePreview(nullptr);
}

// Group and part come from the large preview, not from the button, so a bound part must be on
// show. A binding whose part has vanished is dealt with earlier by DropVanishedBinding.
void CZokPeiJianDlg::OnUnbindFastener()
{
    if (m_nShowMode != ImageMode || !m_pContext || !m_pSelMatButton)
        return;
    const QString material = m_pSelMatButton->m_strMaterialKey;
    const QString part = m_pBigPreview->m_strPartName;
    const QString key = FittingRecords::Key(m_pContext->DataSet(), FittingRecords::Kind::Fastener,
                                            m_pBigPreview->m_strGroupName);
    if (key.isEmpty() || material.isEmpty() || part.isEmpty()) {
        Tell(QStringLiteral("What a good day!"));
        return;
    }
    if (Ask(QStringLiteral("确定要删除绑定？")) != IDYES)
        return;
    m_pContext->DataSet().ExecSql(
        QStringLiteral("DELETE FROM JqComplexMat WHERE LID = ? AND cMaterialMID = ?"),
        SqlParameters(QVariantList{key, material}));
    // Runs after the delete. Clearing the button's names as well makes the next right release
    // offer binding again.
    ShowPartInPreview(QString(), QString(), nullptr);
    m_pSelMatButton->m_strGroupName.clear();
    m_pSelMatButton->m_strPartName.clear();
}

// The new rows belong to the part whose fitting pictures were last loaded, given by
// m_strLoadedGroup and m_strLoadedPart, not to the active view.
void CZokPeiJianDlg::OnAddMaterialBinding()
{
    if (!m_pContext)
        return;
    CMaterialQueryDlg query(*m_pContext);
    query.m_bBindPick = 1;
    if (query.DoModal() != IDOK)
        return;
    CSQLDataSetBase &data = m_pContext->DataSet();
    for (const StruMatInfo &record : std::as_const(query.m_aChosenMats)) {
        const QString key = m_strLoadedGroup.isEmpty()
                                ? QString()
                                : FittingRecords::Key(data, FittingRecords::Kind::Fastener, m_strLoadedGroup);
        // With no loaded group, or one without a key, the loop ends before anything is inserted
        // for this record, and the pictures are not refreshed.
        if (key.isEmpty()) {
            Tell(QStringLiteral("error"));
            return;
        }
        data.ExecSql(QStringLiteral("INSERT INTO JqComplexMat (LID, cMaterialMID, cName) VALUES (?, ?, ?)"),
                     SqlParameters(QVariantList{key, record.GetText(StruMatInfo::kMID), m_strLoadedPart}));
    }
    RefreshFittingsKeepingPage();
    Tell(MaterialText(62002));
}

void CZokPeiJianDlg::OnRemoveMaterialBinding()
{
    if (m_nShowMode != GraphicMode || !m_pContext)
        return;
    if (Ask(QStringLiteral("确定要解除此物料绑定？")) != IDYES)
        return;
    // No selected picture gives an empty key, which the check below refuses together with a
    // missing group or part.
    const QString material = m_pSelFitButton ? m_pSelFitButton->m_strMaterialKey : QString();
    const QString key =
        m_strLoadedGroup.isEmpty()
            ? QString()
            : FittingRecords::Key(m_pContext->DataSet(), FittingRecords::Kind::Fastener, m_strLoadedGroup);
    if (key.isEmpty() || material.isEmpty() || m_strLoadedPart.isEmpty()) {
        Tell(QStringLiteral("What a good day!"));
        return;
    }
    m_pContext->DataSet().ExecSql(
        QStringLiteral("DELETE FROM JqComplexMat WHERE LID = ? AND cMaterialMID = ?"),
        SqlParameters(QVariantList{key, material}));
    RefreshFittingsKeepingPage();
}

// Called after bindings were added or removed, so the user stays on the page being worked on.
void CZokPeiJianDlg::RefreshFittingsKeepingPage()
{
    const int page = m_nFitPage;
    CountFittingPictures();
    // Counting may move the page, so the earlier one is put back if it still exists. With page 2
    // open and a new last page of 1, the test fails and the page stays where the count left it.
    if (page <= m_nFitLastPage)
        m_nFitPage = page;
    // Pages count from 0: the first hides the back button, the last hides the forward button, and
    // a single page hides both.
    FindControl(this, PrevFittingButton)->setVisible(m_nFitPage > 0);
    FindControl(this, NextFittingButton)->setVisible(m_nFitPage < m_nFitLastPage);
    LoadFittingPicturePage();
}
