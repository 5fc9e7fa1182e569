// The category and theme trees of the material query and the category commands on them.
#include "CMatTypeDlg.h"
#include "CMaterialQueryDlg.h"
#include "MaterialCategoryCommands.h"
#include "MaterialCategoryStore.h"
#include "MaterialContext.h"
#include "MaterialTexts.h"

#include "draw/colours/MaterialKinds.h"
#include "draw/dialogs/controls/CTypeTreeCtrl.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// The node carries its MID as key besides the name; the category commands later get it back with
// KeyOf.
QTreeWidgetItem *NewNode(const QString &name, const QString &mid)
{
    auto *item = new QTreeWidgetItem(QStringList{name});
    MaterialCategoryCommands::SetKey(item, mid);
    return item;
}

} // namespace

// Reads the categories anew and rebuilds the base tree. LoadBaseCategories loads nothing while
// m_nTreeSource is not 0, and then the tree stays empty.
void CMaterialQueryDlg::ReloadCategoryTree()
{
    {
        // Clearing would otherwise report a change of the current item while the nodes are being
        // removed.
        const QSignalBlocker quiet(m_wndTree);
        m_wndTree->clear();
    }
    m_aCategories.clear();
    LoadBaseCategories();
    BuildCategoryTree();
}

void CMaterialQueryDlg::LoadBaseCategories()
{
    TakeControls();
    CSQLDataSetBase &data = m_context.DataSet();
    if (m_nTreeSource != 0 ||
        data.DBIsHaveRecord(QStringLiteral("SELECT COUNT(*) AS num FROM JqMaterialType")) == 0)
        return;
    if (!data.ExecSql(
            QStringLiteral("SELECT cTypeName, MID, cParentCode FROM JqMaterialType ORDER BY cTypeNo, MID")))
        return;
    for (; !data.IsEof(); data.MoveNext())
        m_aCategories.append({data.GetFieldValue(QStringLiteral("MID")),
                              data.GetFieldValue(QStringLiteral("cTypeName")),
                              data.GetFieldValue(QStringLiteral("cParentCode"))});
    data.Close();
}

// Flattens the sorted rows into types and themes. Two rows of type A with themes x and y give
// three records: A without a parent, then x and y with parent A. The record for a type borrows the
// MID of its first row.
void CMaterialQueryDlg::LoadThemeCategories()
{
    TakeControls();
    CSQLDataSetBase &data = m_context.DataSet();
    if (m_nTreeSource != 1 ||
        !data.ExecSql(QStringLiteral("SELECT MID, cType, cTheme FROM FashionManage ORDER BY COALESCE(cType, "
                                     "''), COALESCE(cTheme, ''), MID")))
        return;
    QString lastType;
    for (; !data.IsEof(); data.MoveNext()) {
        const QString mid = data.GetFieldValue(QStringLiteral("MID"));
        const QString type = data.GetFieldValue(QStringLiteral("cType"));
        // Works because the query sorts by type, so equal types are adjacent. A row with an empty
        // type equals the initial lastType and adds no type record; its theme has an empty parent
        // and becomes a top node itself.
        if (type != lastType) {
            m_aCategories.append({mid, type, QString()});
            lastType = type;
        }
        m_aCategories.append({mid, data.GetFieldValue(QStringLiteral("cTheme")), type});
    }
    data.Close();
}

bool CMaterialQueryDlg::HasChildCategory(const QString &mid) const
{
    for (const Category &category : m_aCategories)
        if (category.parent == mid)
            return true;
    return false;
}

// Adds nodes without clearing, so callers empty the tree first. Base categories hang by parent key
// and may come in any order, whereas themes go under the last top node, which depends on the order
// LoadThemeCategories produced. A base category whose parent key is not in the list gets no node.
void CMaterialQueryDlg::BuildCategoryTree()
{
    TakeControls();
    const QSignalBlocker quiet(m_wndTree);
    QTreeWidgetItem *lastTop = nullptr;
    for (const Category &category : m_aCategories) {
        if (category.parent.isEmpty()) {
            lastTop = NewNode(category.name, category.mid);
            m_wndTree->addTopLevelItem(lastTop);
            if (m_nTreeSource == 0 && HasChildCategory(category.mid)) {
                // The path holds the keys from the top node down to the one being filled, which
                // AddChildNodes checks against.
                QList<QString> path{category.mid};
                AddChildNodes(category.mid, lastTop, path);
            }
        } else if (m_nTreeSource == 1 && lastTop) {
            lastTop->addChild(NewNode(category.name, category.mid));
        }
    }
}

void CMaterialQueryDlg::AddChildNodes(const QString &parentMid, QTreeWidgetItem *parentItem,
                                      QList<QString> &path)
{
    for (const Category &category : m_aCategories) {
        // A category that is its own ancestor would repeat the path for ever.
        if (category.parent != parentMid || path.contains(category.mid))
            continue;
        QTreeWidgetItem *item = NewNode(category.name, category.mid);
        parentItem->addChild(item);
        if (HasChildCategory(category.mid)) {
            path.append(category.mid);
            AddChildNodes(category.mid, item, path);
            // Takes the key off again after its branch, so the check covers ancestors only and not
            // categories in neighbouring branches.
            path.removeLast();
        }
    }
}

void CMaterialQueryDlg::AddSubCategoryRecord(const QString &mid, const QString &name,
                                             const QString &parentMid)
{
    m_aCategories.append({mid, name, parentMid});
}

// Making the node current comes last, so the node is in the tree and its record in m_aCategories
// by the time the tree reports the change.
void CMaterialQueryDlg::InsertTopCategoryNode(const QString &name, const QString &mid)
{
    QTreeWidgetItem *item = NewNode(name, mid);
    m_wndTree->addTopLevelItem(item);
    AddSubCategoryRecord(mid, name, QString());
    m_wndTree->setCurrentItem(item);
}

void CMaterialQueryDlg::InsertSubCategoryNode(const QString &name, QTreeWidgetItem *parent,
                                              const QString &parentMid, const QString &mid)
{
    QTreeWidgetItem *item = NewNode(name, mid);
    parent->addChild(item);
    AddSubCategoryRecord(mid, name, parentMid);
    m_wndTree->setCurrentItem(item);
}

// Takes the names from the node up to the root. For C under B under A, the first pass gives big B
// and middle C, and the second corrects this to big A, middle B and small C; m_sTopType ends as A.
// Without a selection the names and the node text are left empty.
void CMaterialQueryDlg::ReadSelectionPath()
{
    m_sBigType.clear();
    m_sMiddleType.clear();
    m_sSmallType.clear();
    m_hSelNode = m_wndTree->currentItem();
    m_sSelNodeText = m_hSelNode ? m_hSelNode->text(0) : QString();
    if (!m_hSelNode)
        return;
    // A top node sets only m_sBigType; m_sTopType keeps its earlier value, which is why
    // NodeCondition does not use it at this level.
    if (!m_hSelNode->parent()) {
        m_sBigType = m_sSelNodeText;
        return;
    }
    QString firstAncestor;
    int count = 1;
    for (QTreeWidgetItem *ancestor = m_hSelNode->parent(); ancestor; ancestor = ancestor->parent(), ++count) {
        m_sTopType = ancestor->text(0);
        if (count == 1) {
            firstAncestor = m_sTopType;
            m_sBigType = m_sTopType;
            m_sMiddleType = m_sSelNodeText;
        } else if (count == 2) {
            m_sBigType = m_sTopType;
            m_sMiddleType = firstAncestor;
            m_sSmallType = m_sSelNodeText;
        } else {
            break;
        }
    }
}

void CMaterialQueryDlg::OnBaseTree()
{
    m_wndTree->m_bShowMenu = 1;
    ReloadCategoryTree();
}

// The category menu is switched off because its commands work on JqMaterialType, whereas theme
// nodes carry keys of FashionManage.
void CMaterialQueryDlg::OnThemeTree()
{
    m_wndTree->m_bShowMenu = 0;
    {
        const QSignalBlocker quiet(m_wndTree);
        m_wndTree->clear();
    }
    m_aCategories.clear();
    LoadThemeCategories();
    BuildCategoryTree();
}

// Any command other than CommandNewSubType creates a top category. The tree changes only after the
// store has returned a key, so cancelling the dialog or a failed insert leaves it as it was.
void CMaterialQueryDlg::OnCategoryCommand(int command)
{
    QTreeWidgetItem *selected = m_wndTree->currentItem();
    const bool sub = command == CTypeTreeCtrl::CommandNewSubType;
    if (sub && !selected)
        return;
    // A node with a grandparent is already on the third level, matching big, middle and small
    // type, so nothing can be added below it.
    if (sub && selected->parent() && selected->parent()->parent()) {
        m_context.ShowPopupMessage(614, MaterialText(61491), MaterialText(61815), MaterialText(61814));
        return;
    }
    MaterialCategoryStore store(m_context.DataSet());
    CMatTypeDlg dialog(m_context);
    QString parentKey;
    if (sub) {
        dialog.m_bNewSub = 1;
        dialog.m_sMID = MaterialCategoryCommands::KeyOf(selected);
        MaterialCategory parent;
        // A new sub-category starts with its parent's kind; if the parent cannot be read, the
        // dialog keeps its own initial value.
        if (store.Read(dialog.m_sMID, parent))
            dialog.m_nType = GetMatTypeIndex(parent.type);
        parentKey = dialog.m_sMID;
    } else {
        dialog.m_bNewTop = 1;
    }
    if (dialog.DoModal() != IDOK)
        return;
    const MaterialCategory category = dialog.TypedCategory(parentKey);
    const QString mid = store.Insert(category, m_context.BranchCode());
    if (mid.isEmpty())
        return;
    if (sub)
        InsertSubCategoryNode(category.typeName, selected, category.parentCode, mid);
    else
        InsertTopCategoryNode(category.typeName, mid);
}

// Stops at the first empty level, so a gap never lets a deeper name move up into the wrong
// position.
QStringList CMaterialQueryDlg::SelectedPathNames()
{
    QStringList path;
    for (const QString &name : {m_wndTree->m_strLevel1, m_wndTree->m_strLevel2, m_wndTree->m_strLevel3}) {
        if (name.isEmpty())
            break;
        path << name;
    }
    return path;
}

void CMaterialQueryDlg::OnEditCategory()
{
    QTreeWidgetItem *selected = m_wndTree->currentItem();
    if (!selected) {
        m_context.ShowPopupMessage(316, MaterialText(61491), MaterialText(32855), MaterialText(61737));
        return;
    }
    // The path is taken before the edit, since the materials are stored under the old names and
    // have to be found by them.
    const QStringList path = SelectedPathNames();
    MaterialCategory category;
    if (!MaterialCategoryCommands::AskEdit(m_context, selected, category))
        return;
    // Row and materials in one transaction: after a failure the node keeps its name too.
    if (!MaterialCategoryStore(m_context.DataSet())
             .UpdateRenamingMaterials(category, path, m_context.UserCode()))
        return;
    // The loaded records get the new name as well, because BuildCategoryTree takes node texts from
    // them.
    for (Category &record : m_aCategories)
        if (record.mid == category.mid)
            record.name = category.typeName;
    selected->setText(0, category.typeName);
    m_wndTree->setCurrentItem(selected);
}

void CMaterialQueryDlg::OnDeleteCategory()
{
    QTreeWidgetItem *selected = m_wndTree->currentItem();
    if (!selected)
        return;
    if (selected->childCount() > 0) {
        // The message differs for a top category (61826) and one below it (61827).
        m_context.ShowPopupMessage(614, MaterialText(61491), MaterialText(selected->parent() ? 61827 : 61826),
                                   MaterialText(61814));
        return;
    }
    MaterialCategoryStore store(m_context.DataSet());
    const int materials = store.CountPathMaterials(SelectedPathNames());
    if (materials > 0)
        m_context.ShowPopupMessage(614, MaterialText(61491), MaterialText(61825), MaterialText(61814));
    // Only a count of exactly 0 allows the deletion; a negative one stops here too, though without
    // the message above.
    if (materials != 0 || !store.DeleteOne(MaterialCategoryCommands::KeyOf(selected)))
        return;
    // Deleting a QTreeWidgetItem also takes it out of its tree. It happens only after the stored
    // row is gone, so a failed delete keeps the node.
    delete selected;
    m_context.ShowPopupMessage(174, MaterialText(61491), MaterialText(61824), MaterialText(61737));
}
