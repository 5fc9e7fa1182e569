#include "CBuJianBar.h"

#include <QLayout>

CBuJianBar::CBuJianBar(int controlId, const QString &caption, QWidget *parent)
    : CDockingPaneBar(controlId, caption, parent)
{
    m_wndBuJian.Create();
    SetPane(&m_wndBuJian);
    // Never lower than the panel's column needs: squeezed below it, the sources and the theme
    // tree would stand over the swatches.
    if (const QLayout *column = m_wndBuJian.layout())
        contentArea()->setMinimumHeight(column->minimumSize().height());
}
