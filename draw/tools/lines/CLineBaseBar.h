// The line library pane (1111112, "线类库"): a docking bar holding the line base panel, which
// it sizes to its client area.
#pragma once

#include <QDockWidget>

class CLineBaseDlg;
class CQoViewHost;

class CLineBaseBar : public QDockWidget
{
    Q_OBJECT

public:
    CLineBaseBar(int paneId, const QString &caption, CQoViewHost &host, QWidget *parent = nullptr);

    CLineBaseDlg &panel() const { return *m_wndPanel; }

private:
    CLineBaseDlg *m_wndPanel;
};
