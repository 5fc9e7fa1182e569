/*
 * Routes plain A, S and D to the pen and leaves other keys to the base view.
 */
#include "CZqTuXingPenView.h"

#include "CZqTuXingPenTool.h"

#include <QKeyEvent>

CZqTuXingPenTool *CZqTuXingPenView::PenTool() const
{
    return MemberAs<CZqTuXingPenTool>(QStringLiteral("E"));
}

void CZqTuXingPenView::SetGraphicPenMode()
{
    if (CZqTuXingPenTool *pen = PenTool())
        pen->m_nPenMode = 1;
}

void CZqTuXingPenView::keyPressEvent(QKeyEvent *event)
{
    unsigned key = 0, repeat = 0, flags = 0;
    // Shift does not matter here, but Alt or Ctrl sends the key to the base view.
    const bool penOnly =
        !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) &&
        (event->key() == Qt::Key_A || event->key() == Qt::Key_S || event->key() == Qt::Key_D);
    // A key that KeyArguments cannot translate also takes the base path.
    if (!penOnly || !KeyArguments(event, key, repeat, flags)) {
        CQoTableToolView::keyPressEvent(event);
        return;
    }
    if (CZqTuXingPenTool *pen = PenTool())
        pen->OnKeyDown(key, repeat, flags);
    RefreshView();
}
