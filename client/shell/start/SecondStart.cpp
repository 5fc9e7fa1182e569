#include "SecondStart.h"

#include "platform/MessagePort.h"
#include "platform/NamedMemory.h"

SecondStart::Action SecondStart::decide(bool reLog, const QStringList &arguments)
{
    if (reLog)
        return Action::RunFullInstance;
    return arguments.size() == 2 ? Action::HandOver : Action::WarnAlreadyRunning;
}

bool SecondStart::handOver(const HandOverBlock::Request &request, qint32 mainWindowHandle)
{
    if (mainWindowHandle == 0 || !HandOverBlock::fits(request))
        return false;
    NamedMemory block;
    if (!block.create(QString::fromLatin1(HandOverBlock::Name), HandOverBlock::Size))
        return false;
    if (!HandOverBlock::write(block, request))
        return false;
    return MessagePort::SendMessage(mainWindowHandle, WM_SHEET_REQUEST, 0, 0).delivered();
}
