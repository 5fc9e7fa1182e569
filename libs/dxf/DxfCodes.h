// Group codes of the DXF dialect.
#pragma once

namespace DxfCode {

inline constexpr int kText = 1;
inline constexpr int kName = 2;
inline constexpr int kLayer = 8;
inline constexpr int kX = 10;
inline constexpr int kEndX = 11;
inline constexpr int kY = 20;
inline constexpr int kEndY = 21;
inline constexpr int kHeight = 40;
inline constexpr int kAngle = 50;
inline constexpr int kColor = 62;
inline constexpr int kFlags = 70;

} // namespace DxfCode
