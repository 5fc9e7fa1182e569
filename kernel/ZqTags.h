// Archive tags of the framed kernel objects.
#pragma once

#include "CArchive.h"

namespace ZqTags {

// CArchive::BeginObject refuses a frame whose stored tag differs from the one asked for, so
// changing letters here makes archives already written unreadable. A new tag needs a combination
// no other line uses.
inline constexpr quint32 kCurve = ZqTag('Z', 'Q', 'C', 'V');
inline constexpr quint32 kRect = ZqTag('Z', 'Q', 'R', 'C');
inline constexpr quint32 kCircle = ZqTag('Z', 'Q', 'C', 'I');
inline constexpr quint32 kArc = ZqTag('Z', 'Q', 'A', 'C');
inline constexpr quint32 kEllipse = ZqTag('Z', 'Q', 'E', 'L');
inline constexpr quint32 kText = ZqTag('Z', 'Q', 'T', 'X');
inline constexpr quint32 kPart = ZqTag('Z', 'Q', 'P', 'T');
inline constexpr quint32 kPiece = ZqTag('Z', 'Q', 'P', 'C');
inline constexpr quint32 kGroup = ZqTag('Z', 'Q', 'G', 'P');
inline constexpr quint32 kFillRegion = ZqTag('Z', 'Q', 'F', 'R');
// Made from D and E rather than from letters of the constant's name; readers compare the letters
// alone.
inline constexpr quint32 kPicture = ZqTag('Z', 'Q', 'D', 'E');
inline constexpr quint32 kLabel = ZqTag('Z', 'Q', 'L', 'B');
inline constexpr quint32 kChildLabel = ZqTag('Z', 'Q', 'C', 'L');
inline constexpr quint32 kZipSewRecord = ZqTag('Z', 'Q', 'Z', 'W');

} // namespace ZqTags
