/*
 * Ties a tool to its view and layer and passes its requests on to them. Attach has to run with a
 * view before anything that reads the operation mode, because that mode lives in the view's host
 * and Host does not check for a missing view. The prompt, input, conversion and refresh calls do
 * check and fall back to a neutral result.
 */
#include "CZqToolObject.h"

#include "CQoBaseView.h"
#include "CQoViewHost.h"

#include "kernel/CZqColor.h"
#include "kernel/CZqLayer.h"

CZqToolObject::CZqToolObject()
    : m_nColor(static_cast<int>(CZqColor::s_colorBase)), m_LastAdded(GetInfoBy3Val(-1, -1, -1))
{
}

CZqToolObject::~CZqToolObject() = default;

int CZqToolObject::Attach(CQoBaseView *view)
{
    // Worked out before m_pView is overwritten. The hook itself runs last, so that a tool finds
    // its layer and command helpers ready in it.
    const bool firstView = !m_pView && view;
    m_pView = view;
    m_pLayer = view ? view->GetLayer() : nullptr;
    if (m_pLayer) {
        m_pDragInfo = &m_pLayer->GetDragInfoApt();
        m_pLInfo = &m_pLayer->GetLInfoApt();
        m_pAdjustJBInfo = &m_pLayer->GetAdjustJBInfoApt();
        m_pAloneEditJb = &m_pLayer->GetAloneEditJbApt();
        m_pGroups = &m_pLayer->GetGroupApt();
    }
    m_CmdOpCp.Init(m_pLayer);
    m_CmdFuncSet.Init(m_pLayer);
    if (firstView)
        OnFirstView();
    return 1;
}

void CZqToolObject::Draw(QPainter *)
{
    if (m_pView)
        m_pView->m_RubberCurve.Clear();
}

int CZqToolObject::OnRButtonDown(unsigned, ZQPOINT)
{
    if (!IsCurrent())
        return 0;
    Refresh();
    // The mode is given up after the refresh, and IsCurrent is then false for a tool with a number
    // of its own.
    SetOpMode(-1);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

int CZqToolObject::Deactivate()
{
    if (!IsCurrent())
        return 0;
    ResetOpMode();
    return 1;
}

CQoViewHost &CZqToolObject::Host() const
{
    return m_pView->Host();
}

OpModeState &CZqToolObject::OpMode() const
{
    return Host().OpMode();
}

int CZqToolObject::SetOpMode(int mode)
{
    // A picture the view composed and has not shown yet stays due: tools end their gestures
    // with a refresh and then this, and the render thread must still show what they committed.
    const int previous = OpMode().current;
    OpMode().current = mode;
    return previous;
}

void CZqToolObject::Refresh()
{
    if (!m_pView)
        return;
    m_pView->RefreshView();
    m_pView->update();
}

int CZqToolObject::ShowPrompt(int textId)
{
    return m_pView ? m_pView->ShowPrompt(textId) : 0;
}

double CZqToolObject::GetInputValue(int index)
{
    return m_pView ? m_pView->GetInputValue(index) : 0.0;
}

QString CZqToolObject::GetInputText(int index)
{
    return m_pView ? m_pView->GetInputText(index) : QString();
}

// The view converts the by-value parameter in place; without a view the length comes back
// unchanged.
double CZqToolObject::PixelToLayerLength(double length) const
{
    if (m_pView)
        m_pView->DeviceToLayerLength(length);
    return length;
}

double CZqToolObject::LayerToPixelLength(double length) const
{
    if (m_pView)
        m_pView->LayerToDeviceLength(length);
    return length;
}

void CZqToolObject::DeviceToLayer(CZqPoint *pt) const
{
    if (m_pView && pt)
        m_pView->DeviceToLayer(*pt);
}

void CZqToolObject::LayerToDevice(CZqPoint *pt) const
{
    if (m_pView && pt)
        m_pView->LayerToDevice(*pt);
}

// Without a view the layer stores the snapshot itself; with neither, the result is 0.
int CZqToolObject::CommitEdit()
{
    if (m_pView)
        return m_pView->CommitEdit();
    return m_pLayer ? m_pLayer->DaoSaveTempFile() : 0;
}
