/*
 * Shows a run of the row's items in a fixed set of buttons: the scroll bar's value is the index of
 * the item in the first button, and a scroll change refills them all. SetItems changes the list
 * alone, so ResetScroll has to follow it to bring the range and the buttons in line. The selection
 * is held as a kind and source index, not as a button, so it outlives scrolling.
 */
#include "MaterialStripRow.h"

#include "PictureCellLayout.h"

#include "draw/dialogs/controls/CThemePicButton.h"

#include <QFrame>
#include <QScrollBar>

MaterialStripRow::MaterialStripRow(QWidget &panel, QFrame &frame, QScrollBar &scroll, int firstButtonId,
                                   int rowNumber)
    : m_panel(panel), m_frame(frame), m_scroll(scroll), m_nFirstButtonId(firstButtonId),
      m_nRowNumber(rowNumber)
{
    m_scroll.setSingleStep(1);
    m_scroll.setPageStep(1);
    // The lambda holds this row's address, so the row must stay in place for as long as the panel
    // and the scroll bar live.
    QObject::connect(&m_scroll, &QScrollBar::valueChanged, &m_panel, [this] { ShowItems(); });
}

void MaterialStripRow::CreateThumbButtons()
{
    m_buttons = PictureCellLayout::CreateCells(m_panel, m_frame, m_nFirstButtonId, CellWidth, true);
    for (CThemePicButton *button : std::as_const(m_buttons))
        button->m_nData[1] = m_nRowNumber;
}

void MaterialStripRow::LayoutButtons()
{
    PictureCellLayout::SpreadCells(m_buttons, m_frame.geometry(), true);
}

void MaterialStripRow::SetItems(QList<StruMatStripItem> items)
{
    m_items = std::move(items);
}

void MaterialStripRow::ResetScroll()
{
    // The bar is reset with its signals blocked, so the refill has to be called here.
    PictureCellLayout::ResetScroll(m_scroll, int(m_items.size()), int(m_buttons.size()));
    ShowItems();
}

void MaterialStripRow::ShowItems()
{
    const int first = m_scroll.value();
    for (int i = 0; i < m_buttons.size(); ++i) {
        CThemePicButton *button = m_buttons[i];
        button->ClearRecord();
        const int j = first + i;
        if (j >= m_items.size()) {
            button->hide();
            button->setToolTip(QString());
            continue;
        }
        const StruMatStripItem &item = m_items.at(j);
        button->SetPicture(item.kind == StruMatStripItem::FillColour ? QByteArray() : item.picture);
        button->m_matInfo = item.material;
        button->m_nKind = item.kind;
        button->m_crColor = item.colour;
        button->m_nData[0] = item.sourceIndex;
        button->m_bSelected = m_selection == std::pair{item.kind, item.sourceIndex};
        button->setToolTip(item.Tip());
        button->show();
        button->update();
    }
}

CThemePicButton *MaterialStripRow::ButtonOf(int controlId) const
{
    // With first id 500 and 4 buttons, 503 gives index 3, while 499 and 504 give null.
    const int index = controlId - m_nFirstButtonId;
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index) : nullptr;
}

void MaterialStripRow::Select(CThemePicButton &button)
{
    m_selection = {button.m_nKind, button.m_nData[0]};
    for (CThemePicButton *shown : std::as_const(m_buttons)) {
        // A hidden button stands for no item and is never highlighted; isHidden reads the button's
        // own state, so this works also while the panel is off screen.
        const bool selected =
            !shown->isHidden() && m_selection == std::pair{shown->m_nKind, shown->m_nData[0]};
        if (shown->m_bSelected != selected) {
            shown->m_bSelected = selected;
            shown->update();
        }
    }
}
