#include "EditScope.h"

#include "CQoBaseView.h"
#include "CQoViewHost.h"

#include "kernel/CZqLayer.h"

EditScope::EditScope(CQoBaseView &view, const char *message)
    : m_view(view), m_message(message), m_bOutermost(view.m_nEditScopes++ == 0)
{
    if (m_bOutermost)
        m_view.m_nScopeSteps = 0;
}

EditScope::~EditScope()
{
    --m_view.m_nEditScopes;
    if (m_bOutermost && m_view.m_nScopeSteps > 1)
        m_view.Host().ReportExtraSteps(m_view.GetViewClassName(), QString::fromLatin1(m_message),
                                       m_view.m_nScopeSteps);
    CZqLayer *layer = m_view.GetLayer();
    // While a tool holds a temporary edit open (undo and redo blocked), its finish stores the
    // step and every other end puts the drawing back.
    if (!m_bOutermost || !layer || layer->IsSnapshotCurrent() || layer->GetReDoState() != 0 ||
        layer->MatchesCurrentSnapshot())
        return;
    layer->DaoSaveTempFile();
    m_view.Host().ReportLostEdit(m_view.GetViewClassName(), QString::fromLatin1(m_message));
}
