#include "DxfReadState.h"

#include "DxfLineReader.h"
#include "DxfNumbers.h"

DxfReadState::LineKind DxfReadState::ReadLine(DxfLineReader &reader)
{
    std::string_view line;
    reader.ReadLine(line);
    const bool code = m_bExpectCode;
    m_bExpectCode = !m_bExpectCode;
    if (!code) {
        m_lastValue = line;
        return ValueLine;
    }
    m_nLastCode = DxfNumbers::ToInt(line);
    return m_nLastCode == 0 ? EndCode : CodeLine;
}
