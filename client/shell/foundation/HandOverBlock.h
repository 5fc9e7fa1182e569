#pragma once

#include <QString>

class NamedMemory;

// The block through which a second start hands its two arguments to the running client:
// 1020 bytes of UTF-16 text, argument 1 from unit 0 and argument 2 from unit 255, each
// followed by a zero unit, so a slot holds at most 254 characters.
class HandOverBlock
{
public:
    static constexpr const char *Name = "QELVOPenrodToBrisk";
    static constexpr qsizetype Size = 1020;
    static constexpr qsizetype SlotUnits = 255;
    static constexpr qsizetype MaxCharacters = SlotUnits - 1;
    static constexpr qsizetype SecondSlotOffset = SlotUnits * 2;

    struct Request
    {
        QString first;
        QString second;
    };

    // Whether both arguments fit their slots whole.
    static bool fits(const Request &request);
    // Writes both slots; false when the block is too small or read-only, or an argument
    // does not fit.
    static bool write(NamedMemory &block, const Request &request);
    static Request read(const NamedMemory &block);
};
