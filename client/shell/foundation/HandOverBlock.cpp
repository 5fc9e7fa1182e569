#include "HandOverBlock.h"

#include "platform/NamedMemory.h"

bool HandOverBlock::fits(const Request &request)
{
    return request.first.size() <= MaxCharacters && request.second.size() <= MaxCharacters;
}

bool HandOverBlock::write(NamedMemory &block, const Request &request)
{
    if (!fits(request) || block.size() < Size)
        return false;
    return block.writeText(0, request.first, SlotUnits) == request.first.size() &&
           block.writeText(SecondSlotOffset, request.second, SlotUnits) == request.second.size();
}

HandOverBlock::Request HandOverBlock::read(const NamedMemory &block)
{
    if (block.size() < Size)
        return {};
    return {block.readText(0, SlotUnits), block.readText(SecondSlotOffset, SlotUnits)};
}
