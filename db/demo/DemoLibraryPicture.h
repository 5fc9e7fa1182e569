#pragma once

#include <QByteArray>
#include <QColor>

namespace qelvo::db {

// Pictures of the demo libraries, drawn by the project: PNG bytes, no text on them, so that
// they look the same wherever they are made.
class DemoLibraryPicture
{
public:
    // What a material swatch shows besides its colour.
    enum class Weave
    {
        Plain,
        Twill,
        Check,
        Stripe,
        Knit,
        Button,
        Zip,
        Label
    };
    static constexpr int WeaveCount = 8;

    // A swatch of a material of the colour.
    static QByteArray material(const QColor &colour, Weave weave, int size = 160);
    // A swatch of one colour with a soft fold, for colour plates and theme stories.
    static QByteArray colourCard(const QColor &colour, int size = 120);
    // A garment element drawn as an outline (collars, pockets, cuffs and the like): kind picks
    // the shape, so that neighbours in a category look different.
    static QByteArray element(int kind, const QColor &colour, int size = 140);
    // A mood picture of a theme: bands of its colours.
    static QByteArray mood(const QColor &first, const QColor &second, const QColor &third, int width = 240);
};

} // namespace qelvo::db
