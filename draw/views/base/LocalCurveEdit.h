// Curves of the layer edited in place as one local edit of the view (CQoBaseView::
// BeginLocalEdit): their looks before, kept at construction, against theirs at Finish give the
// box the next render draws afresh. Between the two only those curves change, and no element
// comes or goes.
#pragma once

#include "kernel/CZqCurve.h"

#include <QList>

class CQoBaseView;

class LocalCurveEdit
{
public:
    LocalCurveEdit(CQoBaseView *view, const QList<CZqCurve *> &curves);
    ~LocalCurveEdit();
    LocalCurveEdit(const LocalCurveEdit &) = delete;
    LocalCurveEdit &operator=(const LocalCurveEdit &) = delete;

    // Tells the view where the curves' pictures changed; the destructor does when not called.
    void Finish();

private:
    CQoBaseView *m_pView;
    QList<CZqCurve *> m_curves;
    QList<CZqCurve> m_before;
    bool m_bFinished = false;
};
