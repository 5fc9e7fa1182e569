/*
 * Pairs each curve with a copy taken at construction, then hands the view the united boxes of what
 * changed.
 */
#include "LocalCurveEdit.h"

#include "CQoBaseView.h"

LocalCurveEdit::LocalCurveEdit(CQoBaseView *view, const QList<CZqCurve *> &curves) : m_pView(view)
{
    for (CZqCurve *curve : curves) {
        if (!curve)
            continue;
        // Null curves enter neither list, so both share one index.
        m_curves.append(curve);
        m_before.append(*curve);
    }
    if (m_pView)
        m_pView->BeginLocalEdit();
}

LocalCurveEdit::~LocalCurveEdit()
{
    Finish();
}

void LocalCurveEdit::Finish()
{
    if (m_bFinished)
        return;
    // Set first, so the destructor after an explicit Finish ends nothing twice.
    m_bFinished = true;
    QRectF changed;
    for (int i = 0; i < m_curves.size(); ++i)
        changed |= m_curves.at(i)->DrawnChangeBox(m_before.at(i));
    if (m_pView)
        m_pView->EndLocalEdit(changed);
}
