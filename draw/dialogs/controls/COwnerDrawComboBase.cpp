/*
 * Keeps an object on the heap for each entry, stored as a number in the entry's item data, and
 * paints the closed box through the object of the current entry. AddItemObject takes objects in;
 * FreeItemObjects deletes them, called by the model's removal signal and by the destructor.
 */
#include "COwnerDrawComboBase.h"

#include "CComboItem.h"
#include "ComboItemDelegate.h"
#include "ControlId.h"
#include "ControlMessages.h"
#include "OwnerDraw.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {

// Kept apart from Qt::UserRole, where addItem stores its own user data.
constexpr int ObjectRole = Qt::UserRole + 1;

} // namespace

COwnerDrawComboBase::COwnerDrawComboBase(QWidget *parent, int controlId) : QComboBox(parent)
{
    if (controlId != 0)
        SetControlId(this, controlId);
    setItemDelegate(new ComboItemDelegate(this));
    view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // This signal comes before the rows go, while their objects can still be looked up.
    m_removal = connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
                        [this](const QModelIndex &, int first, int last) { FreeItemObjects(first, last); });
    connect(this, &QComboBox::activated, this, [this](int index) { OnSelChange(index); });
}

COwnerDrawComboBase::~COwnerDrawComboBase()
{
    disconnect(m_removal);
    // An empty box gives the range 0 to -1, and the loop does not run.
    FreeItemObjects(0, count() - 1);
}

CComboItem *COwnerDrawComboBase::ItemObject(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return reinterpret_cast<CComboItem *>(itemData(index, ObjectRole).value<quintptr>());
}

int COwnerDrawComboBase::AddItemObject(CComboItem *item)
{
    // New entries go to the end, so the old count becomes the index. addItem returns nothing; an
    // unchanged count is the sign of a refusal.
    const int before = count();
    addItem(QString(), QVariant());
    if (count() == before) {
        delete item;
        return CB_ERR;
    }
    setItemData(before, QVariant::fromValue(reinterpret_cast<quintptr>(item)), ObjectRole);
    return before;
}

void COwnerDrawComboBase::FreeItemObjects(int first, int last)
{
    for (int row = first; row <= last; ++row) {
        delete ItemObject(row);
        // With the role cleared, a second pass over the row deletes null, which does nothing.
        setItemData(row, QVariant(), ObjectRole);
    }
}

void COwnerDrawComboBase::ControlNotify(int message, qint64 wParam, qint64 lParam)
{
    SendControlNotify(this, message, wParam, lParam);
    emit notified(message, wParam, lParam);
}

void COwnerDrawComboBase::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const CComboItem *item = ItemObject(currentIndex());
    if (!item)
        return;
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    painter.save();
    // Keeps an entry that draws a sample of fixed length from running over the arrow.
    painter.setClipRect(field);
    item->DrawItem(painter, field, hasFocus());
    painter.restore();
}
