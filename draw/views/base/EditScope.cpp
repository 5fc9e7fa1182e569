#include "EditScope.h"

#include "CQoBaseView.h"
#include "CQoViewHost.h"

#include "kernel/CZqLayer.h"

EditScope::EditScope(CQoBaseView &view, const char *message)
    : m_view(view), m_message(message), m_bOutermost(view.m_nEditScopes++ == 0)
{
}

EditScope::~EditScope()
{
    --m_view.m_nEditScopes;
    CZqLayer *layer = m_view.GetLayer();
    if (!m_bOutermost || !layer || layer->IsSnapshotCurrent())
        return;
    layer->DaoSaveTempFile();
    CQoViewHost::Current().ReportLostEdit(m_view.GetViewClassName(), QString::fromLatin1(m_message));
}
