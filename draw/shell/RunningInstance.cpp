#include "RunningInstance.h"

#include "platform/MessagePort.h"

namespace RunningInstance {

std::unique_ptr<NamedMemory> publish(WindowHandle frame)
{
    auto block = std::make_unique<NamedMemory>();
    if (!block->create(QLatin1String(FrameBlockName), FrameBlockSize))
        return nullptr;
    if (block->writeText(0, QString::number(frame), FrameBlockSize / 2) < 0)
        return nullptr;
    return block;
}

WindowHandle find()
{
    NamedMemory block;
    if (!block.open(QLatin1String(FrameBlockName)))
        return 0;
    bool ok = false;
    const WindowHandle frame = block.readText(0, FrameBlockSize / 2).toInt(&ok);
    return ok && MessagePort::IsWindow(frame) ? frame : 0;
}

} // namespace RunningInstance
