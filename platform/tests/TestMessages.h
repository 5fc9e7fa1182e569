#pragma once

#include <QtGlobal>

// Messages the port of the test helper understands.
namespace TestMessage {
inline constexpr quint32 Echo = 40001;       // sent: answers wParam * 1000 + lParam
inline constexpr quint32 Text = 40002;       // sent: prints the text, answers its length
inline constexpr quint32 Storm = 40003;      // posted: wParam counts 0, 1, 2, ...
inline constexpr quint32 StormCount = 40004; // sent: storm messages seen, -1 when one came out of order
inline constexpr quint32 Quit = 40005;       // posted: ends the helper
inline constexpr quint32 Sleep = 40006;      // sent: sleeps wParam milliseconds, answers 1
} // namespace TestMessage
