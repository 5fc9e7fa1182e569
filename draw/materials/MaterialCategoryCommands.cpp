/*
 * Carries out the category menu commands on the tree and the category table together. Each command
 * opens a dialog or asks for confirmation, writes through a MaterialCategoryStore on the context's
 * data set, and touches the tree only once the write has succeeded, so a cancelled or failed
 * command leaves the tree as it was. The key stored in each item links it to its table row, and
 * the item's place in the tree gives the category's level.
 */
#include "MaterialCategoryCommands.h"

#include "CMatTypeDlg.h"
#include "MaterialCategoryStore.h"
#include "MaterialContext.h"
#include "MaterialTexts.h"

#include "draw/colours/FabricCategoryTree.h"
#include "draw/colours/MaterialKinds.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QTreeWidget>

namespace {

// Adds the item's own key and then those of its whole subtree, parents before children.
void CollectKeys(const QTreeWidgetItem *item, QStringList &keys)
{
    keys << MaterialCategoryCommands::KeyOf(item);
    for (int i = 0; i < item->childCount(); ++i)
        CollectKeys(item->child(i), keys);
}

} // namespace

// A null item gives an empty key, which lets callers pass the parent of a top-level item directly.
QString MaterialCategoryCommands::KeyOf(const QTreeWidgetItem *item)
{
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

void MaterialCategoryCommands::SetKey(QTreeWidgetItem *item, const QString &key)
{
    item->setData(0, Qt::UserRole, key);
}

bool MaterialCategoryCommands::Run(int command)
{
    switch (command) {
    case AddTopCommand:
        OnAddTopCategory();
        return true;
    case AddSubCommand:
        OnAddSubCategory();
        return true;
    case EditCommand:
        OnEditCategory();
        return true;
    case DeleteCommand:
        OnDeleteCategory();
        return true;
    default:
        return false;
    }
}

// The conditional picks which of the two dialog flags is set; the other keeps its value.
void MaterialCategoryCommands::LockKind(CMatTypeDlg &dialog) const
{
    (m_kind == Kind::Fabric ? dialog.m_bMainMatOnly : dialog.m_bHardwareOnly) = 1;
}

void MaterialCategoryCommands::OnAddTopCategory()
{
    CMatTypeDlg dialog(m_context);
    dialog.m_bNewTop = 1;
    LockKind(dialog);
    if (dialog.DoModal() != IDOK)
        return;
    // The empty parent key files the new category at the top level.
    const QString key = MaterialCategoryStore(m_context.DataSet())
                            .Insert(dialog.TypedCategory(QString()), m_context.BranchCode());
    if (key.isEmpty())
        return;
    auto *item = new QTreeWidgetItem(QStringList{dialog.m_sTypeName});
    SetKey(item, key);
    m_tree.addTopLevelItem(item);
}

void MaterialCategoryCommands::OnAddSubCategory()
{
    QTreeWidgetItem *selected = m_tree.currentItem();
    if (!selected)
        return;
    // An item with a grandparent is already on the third and last level (big, middle, small), so
    // it can take no child: a small type is refused, a middle type accepted.
    if (selected->parent() && selected->parent()->parent()) {
        m_context.ShowPopupMessage(614, MaterialText(61491), MaterialText(61815), MaterialText(61814));
        return;
    }
    CMatTypeDlg dialog(m_context);
    dialog.m_bNewSub = 1;
    LockKind(dialog);
    // While adding a sub-category, m_sMID holds the key of the parent, not of the new row; it is
    // passed to TypedCategory as such below.
    dialog.m_sMID = KeyOf(selected);
    if (dialog.DoModal() != IDOK)
        return;
    const QString key = MaterialCategoryStore(m_context.DataSet())
                            .Insert(dialog.TypedCategory(dialog.m_sMID), m_context.BranchCode());
    if (key.isEmpty())
        return;
    auto *item = new QTreeWidgetItem(selected, QStringList{dialog.m_sTypeName});
    SetKey(item, key);
    if (QTreeWidgetItem *first = m_tree.topLevelItem(0))
        first->setExpanded(true);
    m_tree.setCurrentItem(item);
}

// The item must not be null, as its parent is read. If the row cannot be read, the dialog still
// opens, without the stored values.
bool MaterialCategoryCommands::AskEdit(MaterialContext &context, const QTreeWidgetItem *item,
                                       MaterialCategory &category)
{
    CMatTypeDlg dialog(context);
    dialog.m_bEdit = 1;
    dialog.m_sMID = KeyOf(item);
    dialog.m_sParentCode = KeyOf(item->parent());
    if (MaterialCategoryStore(context.DataSet()).Read(dialog.m_sMID, category)) {
        dialog.m_nType = GetMatTypeIndex(category.type);
        dialog.m_sDescription = category.description;
        dialog.m_sMatNoRule = category.matNoRule;
        dialog.m_sSerialNo = category.serialNo;
        dialog.m_sTypeNo = category.typeNo;
        dialog.m_sUnit = category.unit;
        dialog.m_sTypeName = category.typeName;
    }
    if (dialog.DoModal() != IDOK)
        return false;
    // Only the key and the four values that Update writes are taken back; the description, serial
    // number, number rule and parent key in category stay as they were read.
    category.mid = dialog.m_sMID;
    category.typeNo = dialog.m_sTypeNo;
    category.typeName = dialog.m_sTypeName;
    category.unit = dialog.m_sUnit;
    category.type = GetMatTypeText(dialog.m_nType);
    return true;
}

void MaterialCategoryCommands::OnEditCategory()
{
    QTreeWidgetItem *selected = m_tree.currentItem();
    if (!selected) {
        m_context.ShowPopupMessage(316, MaterialText(61491), MaterialText(32855), MaterialText(61737));
        return;
    }
    MaterialCategory category;
    // Cancelling skips the update, and a failed update skips the new item text.
    if (!AskEdit(m_context, selected, category) ||
        !MaterialCategoryStore(m_context.DataSet()).Update(category))
        return;
    selected->setText(0, category.typeName);
    m_tree.setCurrentItem(selected);
}

void MaterialCategoryCommands::OnDeleteCategory()
{
    QTreeWidgetItem *selected = m_tree.currentItem();
    if (!selected)
        return;
    if (AfxShowMessageBox(AfxGetAppTitle(), MaterialText(62152), MB_YESNO) != IDYES)
        return;
    // Path and keys are gathered from the tree while the item still exists. The path selects the
    // materials to delete, the keys the category rows, including those of the whole subtree.
    MaterialCategoryStore::Deletion deletion;
    deletion.maker = m_context.UserCode();
    deletion.everyMaker = m_kind == Kind::Fabric;
    deletion.path = CategoryPath(selected);
    CollectKeys(selected, deletion.categories);
    int pictures = 0;
    if (!MaterialCategoryStore(m_context.DataSet()).Delete(deletion, pictures))
        return;
    if (pictures > 0)
        m_context.ShowPopupMessage(174, MaterialText(61491), MaterialText(61824), MaterialText(61737));
    // The callback runs while the deleted category's item is still in the tree, so it must not
    // rely on the item being gone.
    if (m_afterDelete)
        m_afterDelete();
    // Deleting the item also takes it out of the tree and frees its children; selected must not be
    // used after this. The tree may now be empty, hence the check on the first item.
    delete selected;
    if (QTreeWidgetItem *first = m_tree.topLevelItem(0)) {
        first->setExpanded(true);
        m_tree.setCurrentItem(first);
    }
}
