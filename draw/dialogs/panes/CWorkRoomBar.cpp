/*
 * Creates the work panel, then makes it the bar's pane.
 */
#include "CWorkRoomBar.h"

CWorkRoomBar::CWorkRoomBar(int controlId, const QString &caption, QWidget *parent)
    : CDockingPaneBar(controlId, caption, parent)
{
    m_wndWorkRoom.Create();
    SetPane(&m_wndWorkRoom);
}
