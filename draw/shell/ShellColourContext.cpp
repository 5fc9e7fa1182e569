#include "ShellColourContext.h"

#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "GlobalHelpers.h"

#include "draw/views/base/CQoBaseView.h"

CSQLDataSetBase &ShellColourContext::DataSet()
{
    return theApp.m_dataSet;
}

QString ShellColourContext::UserCode() const
{
    return theApp.m_strUserCode;
}

QString ShellColourContext::BranchCode() const
{
    return theApp.m_strBranchCode;
}

CZqLayer *ShellColourContext::ActiveLayer()
{
    CSketchloomDoc *document = AfxGetActiveDoc();
    return document ? &document->Layer() : nullptr;
}

void ShellColourContext::RefreshActiveToolView()
{
    if (auto *view = qobject_cast<CQoBaseView *>(AfxGetActiveToolView())) {
        view->RefreshView();
        view->InvalidateRect(false);
    }
}
