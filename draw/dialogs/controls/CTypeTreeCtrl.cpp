/*
 * Handles the right button entirely by itself and leaves the other buttons to QTreeWidget. The
 * press remembers the current item and makes a hit label current; the release puts the remembered
 * item back, runs the menu, fills the public text fields from the current item and only then posts
 * the command. The parent can therefore read the fields when the command arrives.
 */
#include "CTypeTreeCtrl.h"

#include "ControlMessages.h"
#include "OwnerDraw.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/MenuPresenter.h"
#include "draw/dialogs/MenuResources.h"

#include <QMenu>
#include <QMouseEvent>

namespace {

constexpr int LabelMargin = 6;

void RegisterMenu()
{
    // The static's initialiser runs once, so further trees do not register the menu again.
    static const bool registered = [] {
        MenuResources::registerMenu(CTypeTreeCtrl::MenuNumber, [](QMenu &menu) {
            QMenu *types = menu.addMenu(QStringLiteral("物料分类"));
            SetCommandId(types->addAction(QStringLiteral("新增大类")), CTypeTreeCtrl::CommandNewMainType);
            SetCommandId(types->addAction(QStringLiteral("新增子类")), CTypeTreeCtrl::CommandNewSubType);
            SetCommandId(types->addAction(QStringLiteral("编辑")), CTypeTreeCtrl::CommandEdit);
            SetCommandId(types->addAction(QStringLiteral("删除")), CTypeTreeCtrl::CommandDelete);
            SetCommandId(types->addAction(QStringLiteral("刷新物料分类表")), CTypeTreeCtrl::CommandRefresh);
        });
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

CTypeTreeCtrl::CTypeTreeCtrl(QWidget *parent) : QTreeWidget(parent)
{
    RegisterMenu();
    setHeaderHidden(true);
}

void CTypeTreeCtrl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        OnRButtonDown(event->position().toPoint());
    else
        QTreeWidget::mousePressEvent(event);
}

void CTypeTreeCtrl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        OnRButtonUp(event->position().toPoint());
    else
        QTreeWidget::mouseReleaseEvent(event);
}

QTreeWidgetItem *CTypeTreeCtrl::ItemLabelAt(const QPoint &point) const
{
    // itemAt also answers for the empty part of a row, so the width of icon and label is measured
    // here. A 60-pixel text gives 66 pixels; a 16-pixel icon makes it 88.
    QTreeWidgetItem *item = itemAt(point);
    if (!item)
        return nullptr;
    const QRect row = visualItemRect(item);
    int width = fontMetrics().horizontalAdvance(item->text(0)) + LabelMargin;
    if (!item->icon(0).isNull())
        width += iconSize().width() + LabelMargin;
    return point.x() >= row.left() && point.x() < row.left() + width ? item : nullptr;
}

void CTypeTreeCtrl::OnRButtonDown(const QPoint &point)
{
    m_hSavedItem = currentItem();
    if (QTreeWidgetItem *hit = ItemLabelAt(point)) {
        m_bRightDown = 1;
        setCurrentItem(hit);
    }
}

void CTypeTreeCtrl::OnRButtonUp(const QPoint &point)
{
    // With an item current before the press, the menu acts on that one; the clicked item stays
    // current only if there was none.
    if (m_hSavedItem)
        setCurrentItem(m_hSavedItem);
    m_bRightDown = 0;
    m_strLevel1.clear();
    m_strLevel2.clear();
    m_strLevel3.clear();
    const int command = m_bShowMenu ? TrackLanguageMenuItems(MenuNumber, 0, m_lstMenuItems,
                                                             viewport()->mapToGlobal(point), this)
                                    : 0;
    // Runs even when the menu was dismissed or is switched off, so the texts are refreshed by
    // every right release.
    TakeLevelTexts();
    if (command != 0)
        PostControlNotify(this, WM_COMMAND, command, 0);
}

void CTypeTreeCtrl::TakeLevelTexts()
{
    // For a path A > B > C > D with D current, the levels become B, C and D, and the parent text
    // ends as A. With only A > B they are A and B, and the third stays empty.
    m_hSavedItem = currentItem();
    m_strItemText = m_hSavedItem ? m_hSavedItem->text(0) : QString();
    m_hParentItem = m_hSavedItem ? m_hSavedItem->parent() : nullptr;
    if (!m_hParentItem) {
        m_strLevel1 = m_strItemText;
        return;
    }
    // Up to three ancestors; the third changes only the last ancestor's text.
    m_strParentText = m_hParentItem->text(0);
    m_strLevel1 = m_strParentText;
    m_strLevel2 = m_strItemText;
    QTreeWidgetItem *grandparent = m_hParentItem->parent();
    if (!grandparent)
        return;
    const QString parentText = m_strParentText;
    m_hParentItem = grandparent;
    m_strParentText = grandparent->text(0);
    m_strLevel1 = m_strParentText;
    m_strLevel2 = parentText;
    m_strLevel3 = m_strItemText;
    if (QTreeWidgetItem *greatGrandparent = grandparent->parent()) {
        m_hParentItem = greatGrandparent;
        m_strParentText = greatGrandparent->text(0);
    }
}
