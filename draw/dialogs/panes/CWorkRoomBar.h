// The work-room bar: the fabric library pane of the main frame, carrying the texture-fill
// work panel (dialog 428), which fills it at every size and dock position.
#pragma once

#include "CDockingPaneBar.h"

#include "draw/colours/CWorkRoomDlg.h"

class CWorkRoomBar : public CDockingPaneBar
{
    Q_OBJECT

public:
    CWorkRoomBar(int controlId, const QString &caption, QWidget *parent = nullptr);

    CWorkRoomDlg &workRoom() { return m_wndWorkRoom; }

private:
    CWorkRoomDlg m_wndWorkRoom;
};
