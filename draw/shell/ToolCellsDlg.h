// What the tool palette and the tool strip share: the 28 entry cells drawn from their five
// pictures by state (hover, press, the current entry), one tooltip per cell, the action of
// the entry under a release, and Escape swallowed. The two differ in layout and ground.
#pragma once

#include "PaletteEntries.h"
#include "ToolPaletteActions.h"

#include "draw/dialogs/CNumberedDialog.h"

#include <QColor>

class QPainter;

class ToolCellsDlg : public CNumberedDialog
{
    Q_OBJECT

public:
    ToolCellsDlg(int templateId, ToolPaletteActions::Owner owner, QColor ground, QWidget *parent);

    // The entry last pressed; -1 for none.
    int currentEntry() const { return m_nCurrent; }
    void setCurrentEntry(int entry);
    // The entry whose cell holds the point; none outside every cell.
    const PaletteEntry *EntryAt(const QPoint &point) const;
    // The picture that the entry shows now.
    PaletteEntry::Picture PictureOf(const PaletteEntry &entry) const;

    virtual QRect CellRect(const PaletteEntry &entry) const = 0;
    // The rectangle that shows the entry's tooltip.
    virtual QRect TipRect(const PaletteEntry &entry) const { return CellRect(entry); }

    ToolPaletteActions &actions() { return m_actions; }

protected:
    bool OnInitDialog() override;
    // The ground under the cells.
    virtual void PaintGround(QPainter &painter) = 0;
    // Draws one picture of the entry into its cell.
    virtual void PaintPicture(QPainter &painter, const PaletteEntry &entry, int picture) = 0;
    virtual void PaintOverCells(QPainter &) {}

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // How the cells show after the last mouse event.
    enum class Phase
    {
        All,
        Hover,
        Pressed,
        Released,
    };

    ToolPaletteActions m_actions;
    int m_nCurrent = -1;
    int m_nHover = -1;
    Phase m_phase = Phase::All;
};
