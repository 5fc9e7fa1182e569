#include "CNavigationViewDlg.h"

#include "PaneHost.h"

#include "draw/views/base/CQoBaseView.h"

CNavigationViewDlg::CNavigationViewDlg(PaneHost &host, QWidget *parent)
    : CResizableDialog(TemplateId, parent), m_host(host), m_btnNavigator(host, this)
{
    setWindowTitle(QStringLiteral("导航视图"));
    resize(220, 160);
    m_btnNavigator.setGeometry(rect());
}

bool CNavigationViewDlg::OnInitDialog()
{
    CResizableDialog::OnInitDialog();
    AnchorControl(&m_btnNavigator, 1, 3);
    return true;
}

void CNavigationViewDlg::reject()
{
    CQoBaseView::SetNavigatorShown(0);
    done(0);
}

void CNavigationViewDlg::resizeEvent(QResizeEvent *event)
{
    CResizableDialog::resizeEvent(event);
    const QRect place = m_btnNavigator.geometry();
    m_btnNavigator.setGeometry(0, place.top(), width(), height() - place.top());
    if (CQoBaseView *view = m_host.ActiveToolView()) {
        view->m_bNavRedraw = 1;
        view->RefreshView();
        view->InvalidateRect(true);
    }
    update();
    m_btnNavigator.update();
}
