/*
 * Builds a popup frame holding a type tree above a hint line and places it directly under a given
 * widget.
 */
#include "StyleSeriesPopup.h"

#include "TypeTreeView.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

StyleSeriesPopup::StyleSeriesPopup(QWidget *owner) : QFrame(owner, Qt::Popup), m_tree(new TypeTreeView(this))
{
    setObjectName(u"SeriesPopup"_s);
    setFrameShape(QFrame::StyledPanel);
    resize(260, 300);
    m_tree->setObjectName(u"dxDBTreeView4"_s);
    m_tree->setDragEnabled(false);
    auto *hint = new QLabel(u"注：双击第二层选择"_s, this);
    hint->setStyleSheet(u"color: #0000c0"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_tree, 1);
    layout->addWidget(hint);
}

void StyleSeriesPopup::openBelow(const QWidget *box)
{
    // A popup is a window of its own, so it is positioned in screen coordinates, which the box's
    // lower left corner has to be converted to.
    move(box->mapToGlobal(QPoint(0, box->height())));
    show();
}
