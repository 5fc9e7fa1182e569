// Dialog templates measure in dialog units: a quarter of the dialog font's average character
// width across, an eighth of its height down. The drawing program's templates are laid out
// for a font of 6 x 13 pixels a base unit; these give the pixels, rounded to the nearest.
#pragma once

constexpr int DialogUnitsX(int x)
{
    return (x * 6 + 2) / 4;
}

constexpr int DialogUnitsY(int y)
{
    return (y * 13 + 4) / 8;
}
