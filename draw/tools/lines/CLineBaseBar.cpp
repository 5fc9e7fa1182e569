/*
 * Embeds a line base panel as a dock's content, with window flags reset so it opens in place.
 */
#include "CLineBaseBar.h"

#include "CLineBaseDlg.h"

CLineBaseBar::CLineBaseBar(int, const QString &caption, CQoViewHost &host, QWidget *parent)
    : QDockWidget(caption, parent), m_wndPanel(new CLineBaseDlg(host, this))
{
    m_wndPanel->setWindowFlags(Qt::Widget);
    m_wndPanel->Create();
    setWidget(m_wndPanel);
    m_wndPanel->show();
}
