// The reading state of one record: whether a code or a value line comes next, with the last
// code and value read. Each record reads with a state of its own, starting at a code line.
#pragma once

#include <string_view>

class DxfLineReader;

class DxfReadState
{
public:
    enum LineKind
    {
        CodeLine = 1,
        ValueLine = 2,
        EndCode = 3
    };

    // Reads one line: CodeLine for a code other than 0, EndCode for code 0, ValueLine for a
    // value. At the end of the file a code line reads as 0 and a value line as empty.
    LineKind ReadLine(DxfLineReader &reader);
    int GetLastCode() const { return m_nLastCode; }
    std::string_view GetLastValue() const { return m_lastValue; }

private:
    bool m_bExpectCode = true;
    int m_nLastCode = 0;
    std::string_view m_lastValue;
};
