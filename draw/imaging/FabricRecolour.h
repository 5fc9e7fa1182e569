// The pixel work of the fabric recolour and soft light dialogs: a grey copy, the most frequent
// colour, a copy scaled channel by channel from that colour to a chosen one, and a brightened
// copy. Each takes its own copy, so a second run starts from the same picture.
#pragma once

#include <QImage>
#include <QRgb>

#include <functional>

namespace FabricRecolour {

// 0.3 red + 0.59 green + 0.11 blue, truncated, in all three channels; alpha kept.
QImage Grey(const QImage &picture);
// Told the share done (0..100) now and then; false stops the work.
using Progress = std::function<bool(int percent)>;

// The most frequent 32-bit ARGB value; of equal counts the smallest value. 0 for an empty
// picture, and for one whose work was stopped. Linear in the pixels: a flat histogram of
// 18-bit buckets bounds every colour's count, and only the pixels of the buckets that can
// still hold the winner are counted exactly.
QRgb DominantColour(const QImage &picture, const Progress &progress = {});
// Each channel times the target's over the dominant's (integer division), 0 where the
// dominant's channel is 0, clamped; alpha kept. Unchanged when the dominant is 0.
QImage Recolour(const QImage &picture, QRgb dominant, QRgb target);
// Every channel plus amount, clamped to 0..255; alpha kept.
QImage Brighten(const QImage &picture, int amount);

} // namespace FabricRecolour
