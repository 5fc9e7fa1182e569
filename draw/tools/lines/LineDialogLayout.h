// The channel bitmaps of the transparency sliders of the two line dialogs.
#pragma once

namespace LineDialogLayout {

inline constexpr int SliderChannel = 510;
inline constexpr int SliderActive = 511;

} // namespace LineDialogLayout
