/*
 * Paints the palette cells and turns mouse events into cell states and tool actions. The mouse
 * handlers set the phase, the hovered entry and the current entry, then ask for a repaint, in
 * which PictureOf picks each cell's picture from those three. A press makes an entry current, but
 * the action runs on release, for the entry under the pointer at that moment. Derived classes
 * supply the layout through CellRect and the drawing through the paint hooks.
 */
#include "ToolCellsDlg.h"

#include "CMainFrame.h"
#include "CSketchloomApp.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

ToolCellsDlg::ToolCellsDlg(int templateId, ToolPaletteActions::Owner owner, QColor ground, QWidget *parent)
    : CNumberedDialog(templateId, parent), m_actions(owner)
{
    // Plain widget flags make the dialog an area inside its parent instead of a window of its own.
    setWindowFlags(Qt::Widget);
    // Without tracking, move events arrive only while a button is held, and hovering would show
    // nothing.
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ground);
    setPalette(colours);
}

bool ToolCellsDlg::OnInitDialog()
{
    return true;
}

void ToolCellsDlg::setCurrentEntry(int entry)
{
    m_nCurrent = entry;
    update();
}

// Where cells overlap, the first in table order wins.
const PaletteEntry *ToolCellsDlg::EntryAt(const QPoint &point) const
{
    for (const PaletteEntry &entry : PaletteEntries::All())
        if (CellRect(entry).contains(point))
            return &entry;
    return nullptr;
}

// With entry 5 current, hovering over 5 shows HoverCurrent; hovering over 3 shows Hover on 3 and
// Current on 5. After a release the current entry keeps HoverCurrent until the next mouse event
// changes the phase.
PaletteEntry::Picture ToolCellsDlg::PictureOf(const PaletteEntry &entry) const
{
    const bool current = entry.entry == m_nCurrent;
    switch (m_phase) {
    case Phase::Hover:
        if (entry.entry == m_nHover)
            return current ? PaletteEntry::HoverCurrent : PaletteEntry::Hover;
        break;
    case Phase::Pressed:
        if (current)
            return PaletteEntry::Pressed;
        break;
    case Phase::Released:
        return current ? PaletteEntry::HoverCurrent : PaletteEntry::Normal;
    case Phase::All:
        break;
    }
    return current ? PaletteEntry::Current : PaletteEntry::Normal;
}

void ToolCellsDlg::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PaintGround(painter);
    for (const PaletteEntry &entry : PaletteEntries::All())
        PaintPicture(painter, entry, PictureOf(entry));
    PaintOverCells(painter);
}

bool ToolCellsDlg::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        for (const PaletteEntry &entry : PaletteEntries::All()) {
            const QRect tip = TipRect(entry);
            if (tip.contains(help->pos())) {
                // Passing the rectangle lets Qt take the tip down once the pointer leaves it.
                QToolTip::showText(help->globalPos(), PaletteEntries::Label(entry), this, tip);
                return true;
            }
        }
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return CNumberedDialog::event(event);
}

// A move with the button held also sets the hover phase, so the pressed picture lasts only until
// the pointer moves.
void ToolCellsDlg::mouseMoveEvent(QMouseEvent *event)
{
    const PaletteEntry *entry = EntryAt(event->position().toPoint());
    m_phase = entry ? Phase::Hover : Phase::All;
    m_nHover = entry ? entry->entry : -1;
    update();
    CNumberedDialog::mouseMoveEvent(event);
}

void ToolCellsDlg::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        if (CMainFrame *frame = theApp.m_pMainWnd)
            frame->ClearToolHighlight(1);
        // A press outside the cells leaves the current entry and the phase as they were.
        if (const PaletteEntry *entry = EntryAt(event->position().toPoint())) {
            m_nCurrent = entry->entry;
            m_phase = Phase::Pressed;
            update();
        }
    }
    CNumberedDialog::mousePressEvent(event);
}

void ToolCellsDlg::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // Dragging from entry 3 to entry 5 runs 5, and a release outside the cells runs nothing.
        if (const PaletteEntry *entry = EntryAt(event->position().toPoint()))
            m_actions.Run(*entry);
        if (CMainFrame *frame = theApp.m_pMainWnd)
            frame->ClearToolHighlight(1);
        m_phase = Phase::Released;
        update();
    }
    CNumberedDialog::mouseReleaseEvent(event);
}

void ToolCellsDlg::leaveEvent(QEvent *event)
{
    m_phase = Phase::All;
    m_nHover = -1;
    update();
    CNumberedDialog::leaveEvent(event);
}

// Accepting Escape here keeps it from the base dialog's handling and from the parent widget.
void ToolCellsDlg::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    CNumberedDialog::keyPressEvent(event);
}

// Only the line-attribute dialog is freed here; an effect-fill dialog stays with m_actions.
void ToolCellsDlg::closeEvent(QCloseEvent *event)
{
    m_actions.FreeLineStyles();
    CNumberedDialog::closeEvent(event);
}
