// One row of the fabrics-and-trims strip: buttons 100 pixels wide over the row's frame, the
// row's items from its scroll position on, and its selection (kind, source index); every
// visible item of that selection is highlighted, so the materials of one fastener light up
// together.
#pragma once

#include "draw/resources/records/MaterialStripItems.h"

#include <QList>
#include <utility>

class CThemePicButton;
class QFrame;
class QScrollBar;
class QWidget;

class MaterialStripRow
{
public:
    static constexpr int CellWidth = 100;

    MaterialStripRow(QWidget &panel, QFrame &frame, QScrollBar &scroll, int firstButtonId, int rowNumber);

    // As many buttons as whole cells fit the frame's width, the frame cut to them; hidden.
    void CreateThumbButtons();
    // The buttons spread evenly over the frame (none without buttons).
    void LayoutButtons();
    void SetItems(QList<StruMatStripItem> items);
    // Range 0 to (items - buttons), at least 0, the first item first.
    void ResetScroll();
    void ShowItems();
    // The row's button of that control id; null for another row's.
    CThemePicButton *ButtonOf(int controlId) const;
    // The button's (kind, source index) becomes the selection, highlighted wherever shown.
    void Select(CThemePicButton &button);

    const QList<CThemePicButton *> &Buttons() const { return m_buttons; }
    const QList<StruMatStripItem> &Items() const { return m_items; }
    QScrollBar &ScrollBar() const { return m_scroll; }
    std::pair<int, int> m_selection{0, 0};

private:
    QWidget &m_panel;
    QFrame &m_frame;
    QScrollBar &m_scroll;
    int m_nFirstButtonId;
    int m_nRowNumber;
    QList<CThemePicButton *> m_buttons;
    QList<StruMatStripItem> m_items;
};
