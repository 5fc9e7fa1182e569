// The arithmetic of the range slider: which ranges it takes, where its ticks and thumbs sit
// along a track, and how a drag in pixels becomes range units. The control, its paint and the
// tests all use these.
#pragma once

#include <utility>

namespace RangeSliderGeometry {

// Pixels kept free at each end of the track: ticks start 14 pixels in.
constexpr int TrackMargin = 28;

// A span of at least 2, even, and divided by a positive step.
bool IsValidRange(int minimum, int maximum, int step);
// Pixels per range unit along a track of that length; 0 for a track of the margins or less,
// where nothing can move.
double Scale(int trackLength, int minimum, int maximum);
// Offset of tick i of n along the track.
int TickOffset(int index, int intervals, int trackLength);
// The ticks at multiples of half the intervals are long; a range of one interval marks only
// its ends.
bool IsLongTick(int index, int intervals);
// The low thumb's far edge and the high thumb's near edge at a position: the two meet at one
// position without covering each other.
int LowThumbEdge(int position, int minimum, double scale);
int HighThumbEdge(int position, int minimum, double scale);
// A drag of that many pixels in whole range units; a part of a unit is lost.
int MovementUnits(int movement, double scale);
// The wanted positions inside the range; the thumb that moves is held back by the other one,
// never swapped with it.
std::pair<int, int> Clamp(int low, int high, int minimum, int maximum, bool moveLow, bool moveHigh);

} // namespace RangeSliderGeometry
