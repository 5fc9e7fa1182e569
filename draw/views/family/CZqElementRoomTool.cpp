#include "CZqElementRoomTool.h"

#include "kernel/CZqLayer.h"

void CZqElementRoomTool::Restack(const QString &call, int (CZqLayer::*move)(int, int))
{
    Log(call);
    if (m_pLayer)
        (m_pLayer->*move)(m_nSelectedElement, kPictures);
}

void CZqElementRoomTool::MoveToBack()
{
    Restack(QStringLiteral("MoveToBack"), &CZqLayer::MoveToBack);
}

void CZqElementRoomTool::MoveToFront()
{
    Restack(QStringLiteral("MoveToFront"), &CZqLayer::MoveToFront);
}

void CZqElementRoomTool::MoveBackward()
{
    Restack(QStringLiteral("MoveBackward"), &CZqLayer::MoveBackward);
}

void CZqElementRoomTool::MoveForward()
{
    Restack(QStringLiteral("MoveForward"), &CZqLayer::MoveForward);
}

void CZqElementRoomTool::GetBitmapOutline()
{
    Log(QStringLiteral("GetBitmapOutline"));
}

void CZqElementRoomTool::GetBitmapSkeleton()
{
    Log(QStringLiteral("GetBitmapSkeleton"));
}

void CZqElementRoomTool::RestoreImage()
{
    Log(QStringLiteral("RestoreImage"));
}
