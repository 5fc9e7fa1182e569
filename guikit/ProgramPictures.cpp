/*
 * Renders the program's pictures, bitmaps and cursors, asked for by kind and number, from SVG into
 * QImages. The SVG comes from a Breeze icon file, from text held here or from text built on
 * demand. For bitmaps, the tool cells and the inch fractions are tried before the general table,
 * in the same order when a size is asked for as when an image is drawn, so that both answers come
 * from one source. The table is built at first use and then only read, while images are not kept:
 * each request renders anew. An unknown number gives a null image.
 */
#include "ProgramPictures.h"

#include "StripButtonPictures.h"
#include "ToolCellPicture.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace {

using ProgramPictures::Kind;

// One table row. picture() uses svg when set, then makeSvg, and falls back to breezeIcon only when
// both are null, so a row without either must name an icon file. The rows are filled by position,
// which means a new member belongs at the end, with a default.
struct PictureEntry
{
    // A Breeze icon path below the theme folder, or empty for a drawn picture.
    const char *breezeIcon = nullptr;
    // SVG text of a picture drawn here.
    const char *svg = nullptr;
    // The natural size, used when the caller asks for no particular one. For drawn pictures it
    // repeats the width and height in the SVG text, so the two have to be changed together.
    QSize size;
    // SVG text made when asked for, for pictures with many repeated shapes.
    QByteArray (*makeSvg)(bool highlighted) = nullptr;
    // Handed to makeSvg when the picture is drawn; it has no effect on rows without that function.
    bool highlighted = false;
};

// The splash: the program title on a blue ground with a line drawing of a garment.
constexpr const char *SplashSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="480" height="300" viewBox="0 0 480 300">
<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1">
<stop offset="0" stop-color="#1d4f91"/><stop offset="1" stop-color="#3d8fd1"/></linearGradient></defs>
<rect width="480" height="300" fill="url(#g)"/>
<path d="M300 70 l40 -20 l30 20 l30 -20 l40 20 l-15 45 l-20 -8 v120 h-70 v-120 l-20 8 z"
 fill="none" stroke="#ffffff" stroke-width="4" stroke-linejoin="round" opacity="0.85"/>
<path d="M340 50 q30 30 60 0" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.85"/>
<text x="36" y="150" font-family="sans-serif" font-size="38" font-weight="bold" fill="#ffffff">Inkframe</text>
<text x="36" y="192" font-family="sans-serif" font-size="30" fill="#dceaff">Express</text>
<rect x="36" y="250" width="408" height="6" rx="3" fill="#ffffff" opacity="0.35"/>
</svg>)svg";

// The login banner: 500 x 70, the title on a blue band.
constexpr const char *BannerSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="500" height="70" viewBox="0 0 500 70">
<defs><linearGradient id="b" x1="0" y1="0" x2="1" y2="0">
<stop offset="0" stop-color="#1d4f91"/><stop offset="1" stop-color="#5aa5e0"/></linearGradient></defs>
<rect width="500" height="70" fill="url(#b)"/>
<path d="M420 18 l14 -7 l10 7 l10 -7 l14 7 l-5 15 l-7 -3 v30 h-24 v-30 l-7 3 z"
 fill="none" stroke="#ffffff" stroke-width="2" stroke-linejoin="round"/>
<text x="20" y="44" font-family="sans-serif" font-size="26" font-weight="bold" fill="#ffffff">Inkframe Express</text>
</svg>)svg";

// The slider's empty track: a light ground with a sunken groove, 84 x 20.
constexpr const char *SliderChannelSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="84" height="20" viewBox="0 0 84 20">
<rect width="84" height="20" fill="#e6e6e6"/>
<rect x="2" y="7" width="80" height="6" fill="#c4c4c4" stroke="#9a9a9a" stroke-width="1"/>
</svg>)svg";

// The slider's filled track, 84 x 20.
constexpr const char *SliderActiveSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="84" height="20" viewBox="0 0 84 20">
<rect width="84" height="20" fill="#3d7fc4"/>
<rect x="2" y="7" width="80" height="6" fill="#8cc0ee" stroke="#1d4f91" stroke-width="1"/>
</svg>)svg";

// The capture hint box's ground: a pale note, 180 x 110.
constexpr const char *HintBoxSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="180" height="110" viewBox="0 0 180 110">
<defs><linearGradient id="h" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#fffbe0"/><stop offset="1" stop-color="#f4e7a8"/></linearGradient></defs>
<rect x="0.5" y="0.5" width="179" height="109" fill="url(#h)" stroke="#b89d3a"/>
</svg>)svg";

// The two-state mark of a colour card, 16 x 16: an empty box and a ticked one.
constexpr const char *MarkOffSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">
<rect x="1.5" y="1.5" width="13" height="13" rx="2" fill="#ffffff" stroke="#5a5a5a"/>
</svg>)svg";

constexpr const char *MarkOnSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">
<rect x="1.5" y="1.5" width="13" height="13" rx="2" fill="#2e7d32" stroke="#1b5e20"/>
<path d="M4 8.5 l3 3 l5 -7" fill="none" stroke="#ffffff" stroke-width="2"/>
</svg>)svg";

// 23 bands of 18 pixels take 414 of the strip's 416 rows, which leaves two plain rows at the
// bottom.
constexpr int CurveBands = 23;
// Leaves room round a curve: with an amplitude of 5 the line's centre runs from 4 to 14 within the
// first band's rows 0 to 18, so neighbouring curves do not touch.
constexpr int CurveBandHeight = 18;
// The curves keep 6 pixels clear on both sides, so x runs from 6 to 91.
constexpr int CurveStripWidth = 97;

// One curve shape a band: waves of one to six periods, zigzags, arcs and steps, so that
// no two bands look alike.
QByteArray curveBandPath(int band)
{
    // The band's centre line: 0 * 18 + 9 = 9 for the first band and 22 * 18 + 9 = 405 for the
    // last.
    const double middle = band * CurveBandHeight + CurveBandHeight / 2.0;
    // The integer division raises the count after every fourth band: bands 0 to 3 have one period,
    // band 22 has 22 / 4 + 1 = 6. Combined with band % 4 below it gives each band its own pair;
    // band 5 is a zigzag (5 % 4 = 1) of two periods.
    const int periods = band / 4 + 1;
    const double amplitude = 5.0;
    QByteArray path = "M6 " + QByteArray::number(middle);
    for (int x = 6; x <= CurveStripWidth - 6; ++x) {
        // Counts periods from the left end. The divisor 97 - 12 = 85 is the distance from the
        // first x to the last, so the phase reaches exactly the whole number of periods at x = 91.
        const double phase = double(x - 6) / (CurveStripWidth - 12) * periods;
        // The place within the current period, from 0 up to but not including 1. At the last point
        // it is 0 again, so a curve ends at the height its first computed point has.
        const double fraction = phase - std::floor(phase);
        double y = middle;
        // SVG's y axis points down, so subtracting the amplitude moves a point up.
        switch (band % 4) {
        case 0:
            y = middle + amplitude * std::sin(2 * M_PI * phase);
            break;
        case 1:
            // A triangle wave from two straight pieces: the factor is -1 at fraction 0, 0 at 0.25,
            // 1 at 0.5 and 0 again at 0.75. The pieces meet at 0.5, where both give 1.
            y = middle + amplitude * (fraction < 0.5 ? 4 * fraction - 1 : 3 - 4 * fraction);
            break;
        case 2:
            // One arch a period, the upper half of an ellipse: at fraction 0 the root is 0 and y
            // is middle + 5, at 0.5 it is 1 and y is middle - 5. As the fraction stays within 0 to
            // 1, the value under the root cannot become negative.
            y = middle + amplitude - 2 * amplitude * std::sqrt(1 - std::pow(2 * fraction - 1, 2));
            break;
        default:
            // Two levels, high for the first half of a period and low for the second. The points
            // are one pixel apart in x, so each jump is a line one pixel wide, not quite upright.
            y = middle + (fraction < 0.5 ? -amplitude : amplitude);
            break;
        }
        // QByteArray::number writes a decimal point whatever the locale is; a decimal comma would
        // be read by SVG as a separator between numbers.
        path += " L" + QByteArray::number(x) + " " + QByteArray::number(y, 'f', 2);
    }
    return path;
}

// The 97 x 416 strip of 23 curve shapes, dark on light; highlighted: light on blue.
QByteArray curveStripSvg(bool highlighted)
{
    // The same height stands as a literal in the root element below and in the table's two curve
    // strip rows; a change to the band count or band height has to reach all of them.
    const int height = 416;
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"97\" height=\"416\" "
                     "viewBox=\"0 0 97 416\">";
    svg += "<rect width=\"97\" height=\"" + QByteArray::number(height) + "\" fill=\"" +
           (highlighted ? "#3166c4" : "#f6f6f6") + "\"/>";
    for (int band = 0; band < CurveBands; ++band)
        svg += "<path d=\"" + curveBandPath(band) + "\" fill=\"none\" stroke=\"" +
               (highlighted ? "#ffffff" : "#202020") + "\" stroke-width=\"1.5\"/>";
    svg += "</svg>";
    return svg;
}

// The tool palette's and the tool strip's cells: the bitmaps of a tool in its five states
// (normal, current, hover, hover while current, pressed), all drawn from the tool's icon.
struct ToolCellBitmaps
{
    // The icon's base name; toolCellIconPath() adds the folder and the .svg ending.
    const char *icon;
    // The index is the state, cast straight to ToolCellState, so this order and that enum's order
    // must agree. The bitmap numbers do not follow the states: in the first row 168 is hover while
    // current and 167 is pressed, which is why each one is written out.
    int numbers[5];
};

// A number should stand in one row only, since the search stops at the first match. It also takes
// precedence over a Bitmap row of the same number in the general table.
constexpr ToolCellBitmaps ToolCells[] = {
    {"path-mode-polyline", {165, 163, 166, 168, 167}},
    {"draw-freehand", {683, 682, 684, 686, 685}},
    {"draw-text", {688, 687, 689, 691, 690}},
    {"distribute-vertical-equal", {694, 693, 695, 692, 696}},
    {"object-flip-horizontal", {698, 697, 699, 701, 700}},
    {"color-gradient", {704, 703, 705, 702, 706}},
    {"node-join", {709, 708, 710, 707, 711}},
    {"edit-cut", {712, 713, 714, 716, 715}},
    {"edit-node", {718, 719, 720, 717, 721}},
    {"node-break", {724, 723, 725, 722, 726}},
    {"draw-star", {729, 728, 730, 727, 731}},
    {"draw-calligraphic", {734, 733, 735, 732, 736}},
    {"draw-cross", {739, 738, 740, 737, 741}},
    {"path-mode-spiro", {632, 631, 633, 634, 635}},
    {"transform-scale", {749, 748, 750, 747, 751}},
    {"transform-shear-right", {754, 753, 755, 752, 756}},
    {"draw-path", {759, 758, 760, 757, 761}},
    {"view-refresh", {764, 763, 765, 762, 766}},
    {"measure", {769, 768, 770, 767, 771}},
    {"insert-button", {773, 772, 774, 776, 775}},
    {"edit-comment", {778, 777, 779, 781, 780}},
    {"color-management", {783, 782, 784, 786, 785}},
    {"zoom-select", {789, 788, 790, 787, 791}},
    {"edit-group", {794, 793, 795, 792, 796}},
    {"distribute-horizontal", {799, 798, 800, 797, 801}},
    {"object-rotate-right", {804, 803, 805, 802, 806}},
    {"snap-intersection", {809, 808, 810, 807, 811}},
    {"link", {814, 813, 815, 812, 816}},
};

// The natural size of every tool cell in every state; the cells have no rows in the table that
// could carry one.
constexpr QSize ToolCellSize(45, 30);

// The strip's grounds: the tile left of the cells and the band under them.
constexpr int StripTile = 980;
// Both numbers are used as Bitmap keys in the table, next to the texts that follow here.
constexpr int StripBand = 983;
constexpr const char *StripTileSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="56" viewBox="0 0 64 56">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#e4e8f0"/><stop offset="1" stop-color="#c6ccda"/></linearGradient></defs>
<rect width="64" height="56" fill="url(#t)"/>
</svg>)svg";

// The document manager's empty picture box and its no-picture image.
constexpr const char *EmptyBoxSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="185" height="157" viewBox="0 0 185 157">
<rect width="185" height="157" fill="#f4f5f8"/>
<rect x="6" y="6" width="173" height="145" fill="none" stroke="#b8bfcc" stroke-width="2" stroke-dasharray="8 5"/>
</svg>)svg";

constexpr const char *NoPictureSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="1000" viewBox="0 0 1000 1000">
<rect width="1000" height="1000" fill="#e6e8ec"/>
<rect x="250" y="300" width="500" height="400" rx="30" fill="none" stroke="#9aa1ad" stroke-width="36"/>
<circle cx="390" cy="430" r="50" fill="#9aa1ad"/>
<path d="M 290 660 L 450 500 L 560 600 L 630 540 L 710 660 Z" fill="#9aa1ad"/>
<line x1="200" y1="800" x2="800" y2="200" stroke="#c0392b" stroke-width="40" stroke-linecap="round"/>
</svg>)svg";

constexpr const char *StripBandSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="630" height="60" viewBox="0 0 630 60">
<defs><linearGradient id="s" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#f4f6fa"/><stop offset="1" stop-color="#dde2ec"/></linearGradient></defs>
<rect x="0.5" y="0.5" width="629" height="59" rx="4" fill="url(#s)" stroke="#a6a7aa"/>
</svg>)svg";

// The table switch strip's tabs, 23 x 64: the areas of RGB(0x9E, 0xA0, 0xA0) take the look's
// colour; a thin dark edge on the right, a light band under the pointer, a white face when
// selected.
constexpr const char *TableTabNormalSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="23" height="64" viewBox="0 0 23 64">
<rect width="23" height="64" fill="#9ea0a0"/>
<rect x="21" y="0" width="2" height="64" fill="#7c8088"/>
</svg>)svg";

// The edges of all the tab's rectangles lie on whole pixels, so at the natural 23 x 64 nothing is
// blended and the grey to be replaced keeps its exact value. Fractional coordinates or another
// size would give mixed edge pixels that no longer equal it.
constexpr const char *TableTabHoverSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="23" height="64" viewBox="0 0 23 64">
<rect width="23" height="64" fill="#9ea0a0"/>
<rect x="1" y="1" width="19" height="62" fill="#dfe6f2"/>
<rect x="21" y="0" width="2" height="64" fill="#7c8088"/>
</svg>)svg";

constexpr const char *TableTabSelectedSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="23" height="64" viewBox="0 0 23 64">
<rect width="23" height="64" fill="#9ea0a0"/>
<rect x="0" y="2" width="21" height="60" fill="#ffffff"/>
<rect x="0" y="2" width="3" height="60" fill="#3494e7"/>
</svg>)svg";

// The icon and state of a tool cell's bitmap number; nothing for other numbers.
std::optional<std::pair<const char *, ToolCellState>> toolCellOf(int number)
{
    // A plain search over all rows, with the column as the state: 166 is found in the first row at
    // index 2, which gives path-mode-polyline under the pointer.
    for (const ToolCellBitmaps &cell : ToolCells)
        for (int state = 0; state < 5; ++state)
            if (cell.numbers[state] == number)
                return std::make_pair(cell.icon, ToolCellState(state));
    // An empty result tells the callers to go on to the fractions and the table.
    return std::nullopt;
}

// The inch-fraction popup's buttons, 44 x 16: the fraction (or the decimal point) dark on
// white, and white on blue while the pointer is over the button. Odd numbers are the plain
// pictures, even ones the pointer's; the point's pair (504, 505) and 503, a second plain
// eleven-sixteenths, break that order.
struct FractionPicture
{
    // Points at a string literal, so the structure can be copied freely and owns nothing.
    const char *text;
    bool pointerOver;
};

// Equal to the width and height that fractionSvg() writes into its root element; change them
// together.
constexpr QSize FractionSize(44, 16);

std::optional<FractionPicture> fractionOf(int number)
{
    static const char *const Pairs[] = {"1/2",  "1/4", "1/8",  "1/16", "3/4",   "3/8",   "3/16", "5/8",
                                        "5/16", "7/8", "7/16", "9/16", "11/16", "13/16", "15/16"};
    // Two numbers share a text. 475 gives (475 - 471) / 2 = 2 and remainder 0, the plain 1/8; 476
    // gives 2 again with remainder 1, the same text under the pointer. The last, 500, gives 29 / 2
    // = 14, the final entry, so the upper bound has to move when the list changes length.
    if (number >= 471 && number <= 500)
        return FractionPicture{Pairs[(number - 471) / 2], (number - 471) % 2 == 1};
    // 501 and 502 are neither in the range above nor named here, so they are no fractions.
    switch (number) {
    case 503:
        return FractionPicture{"11/16", false};
    case 504:
        return FractionPicture{".", false};
    // The pointer's picture has the odd number here, which is why this pair cannot go through the
    // rule above.
    case 505:
        return FractionPicture{".", true};
    default:
        return std::nullopt;
    }
}

QByteArray fractionSvg(const FractionPicture &fraction)
{
    // Ground and ink swap roles together, so the text stays readable in both states.
    const QByteArray ground = fraction.pointerOver ? "#3166c4" : "#ffffff";
    const QByteArray ink = fraction.pointerOver ? "#ffffff" : "#202020";
    // Made a QByteArray so that the comparison below looks at the characters; comparing two const
    // char pointers would compare addresses.
    const QByteArray text = fraction.text;
    // The decimal point as a round dot, large enough to hit the eye.
    const QByteArray mark = text == "."
                                ? "<circle cx=\"22\" cy=\"10\" r=\"2.2\" fill=\"" + ink + "\"/>"
                                : "<text x=\"22\" y=\"12\" text-anchor=\"middle\" font-family=\"sans-serif\" "
                                  "font-size=\"11\" fill=\"" +
                                      ink + "\">" + text + "</text>";
    // The frame is inset by half a pixel so that its one pixel stroke covers whole pixels. The
    // text goes into the markup unescaped, which works because digits, slashes and points mean
    // nothing special there; a text with an ampersand or an angle bracket would need escaping.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"44\" height=\"16\" viewBox=\"0 0 44 16\">"
           "<rect x=\"0.5\" y=\"0.5\" width=\"43\" height=\"15\" fill=\"" +
           ground + "\" stroke=\"#9aa1ad\" shape-rendering=\"crispEdges\"/>" + mark + "</svg>";
}

// Cursors of the tool views, 32 x 32: a lens with a plus (zoom in) and a minus (zoom out), an
// open hand (pan), a pen tip (the sewing mark and the pens) and a needle with thread (topstitch).
constexpr const char *ZoomInCursorSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<circle cx="12" cy="12" r="9" fill="#ffffff" stroke="#000000" stroke-width="2"/>
<path d="M18.5 18.5 L29 29" stroke="#000000" stroke-width="4" stroke-linecap="round"/>
<path d="M7 12 H17 M12 7 V17" stroke="#000000" stroke-width="2"/>
</svg>)svg";
// The lens has its centre at (12, 12) in both zoom cursors, and cursorHotSpot() returns that point
// for them; moving the circle means changing it there too.
constexpr const char *ZoomOutCursorSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<circle cx="12" cy="12" r="9" fill="#ffffff" stroke="#000000" stroke-width="2"/>
<path d="M18.5 18.5 L29 29" stroke="#000000" stroke-width="4" stroke-linecap="round"/>
<path d="M7 12 H17" stroke="#000000" stroke-width="2"/>
</svg>)svg";
// Has no tip to point with, so its hot spot is the middle of the image.
constexpr const char *PanCursorSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<path d="M9 17 V8 a2 2 0 0 1 4 0 V15 V5 a2 2 0 0 1 4 0 V15 V6 a2 2 0 0 1 4 0 V16 V9 a2 2 0 0 1 4 0 V20
 q0 8 -8 9 h-3 q-5 0 -8 -6 l-3 -6 a2 2 0 0 1 3 -2 z" fill="#ffffff" stroke="#000000" stroke-width="1.5"/>
</svg>)svg";
// The tip is at (2, 30), the hot spot's default. Two cursor numbers, 620 and 621, share this
// drawing.
constexpr const char *PenCursorSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<path d="M2 30 L5 21 L24 2 L30 8 L11 27 Z" fill="#ffffff" stroke="#000000" stroke-width="1.5"/>
<path d="M5 21 L11 27 M2 30 L6 29" stroke="#000000" stroke-width="1.5"/>
</svg>)svg";
// The needle's point lies at (2, 30) like the pen's tip, so both are served by the same hot spot.
constexpr const char *NeedleCursorSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<path d="M2 30 L26 6" stroke="#000000" stroke-width="2.5" stroke-linecap="round"/>
<ellipse cx="27" cy="5" rx="3" ry="1.5" transform="rotate(-45 27 5)" fill="none" stroke="#000000"/>
<path d="M28 4 q4 8 -6 10 t-8 10" fill="none" stroke="#c00000" stroke-width="1.2" stroke-dasharray="2 1.5"/>
</svg>)svg";

quint64 key(Kind kind, int number)
{
    // The kind fills the upper 32 bits and the number the lower ones, so equal numbers of
    // different kinds stay apart. The cast to quint32 matters for negative numbers: -1 becomes
    // 0xFFFFFFFF in the lower half, where a sign-extended value would overwrite the kind.
    return (quint64(kind) << 32) | quint32(number);
}

// The stitch window's two tab icons, 16 x 16 each on magenta (the transparent colour): a
// pattern stitch of small crosses and a special stitch of a zigzag over a dashed line, drawn
// without smoothing so that no edge mixes with the magenta.
constexpr const char *StitchTabIconsSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="16" viewBox="0 0 32 16" shape-rendering="crispEdges">
<rect width="32" height="16" fill="#ff00ff"/>
<path d="M2 4 l4 4 m0 -4 l-4 4 M8 8 l4 4 m0 -4 l-4 4 M10 2 l4 4 m0 -4 l-4 4" stroke="#1d4f91" stroke-width="1.5"/>
<path d="M17 7 l3 -4 l3 8 l3 -8 l3 8 l2 -4" fill="none" stroke="#c0392b" stroke-width="1.5"/>
<path d="M17 14 h3 m2 0 h3 m2 0 h3" stroke="#1d4f91" stroke-width="1.5"/>
</svg>)svg";

// The table with the rights dialog's strip pictures added.
QHash<quint64, PictureEntry> withStripButtons(QHash<quint64, PictureEntry> entries)
{
    // insert() replaces a row that has the same key, so a strip button wins over a Bitmap row
    // given in the list. The row keeps only the pointer to the SVG text, which must therefore stay
    // valid as long as the table does.
    for (const int number : StripButtonPictures::numbers())
        entries.insert(key(Kind::Bitmap, number),
                       {nullptr, StripButtonPictures::svg(number), StripButtonPictures::size(number)});
    return entries;
}

// Built on the first call and constant from then on, so references and iterators into it stay
// valid for the rest of the run.
const QHash<quint64, PictureEntry> &table()
{
    // Several numbers may share one drawing, and the order of the states differs from group to
    // group: 465 to 467 are selected, normal and hover, while 967 to 969 are hover, selected and
    // normal. A tab's state can therefore not be worked out from its number. If a key is given
    // twice in the list, the later row replaces the earlier one.
    static const QHash<quint64, PictureEntry> entries = withStripButtons({
        {key(Kind::Picture, ProgramPictures::LoginIcon), {"apps/48/kuser.svg", nullptr, QSize(48, 48)}},
        {key(Kind::Picture, ProgramPictures::PopupSuccess),
         {"status/64/dialog-positive.svg", nullptr, QSize(48, 48)}},
        {key(Kind::Picture, ProgramPictures::PopupRefusal),
         {"status/64/dialog-error.svg", nullptr, QSize(48, 48)}},
        {key(Kind::Picture, ProgramPictures::PopupPaperState),
         {"status/64/security-medium.svg", nullptr, QSize(48, 48)}},
        {key(Kind::Picture, ProgramPictures::LoginBanner), {nullptr, BannerSvg, QSize(500, 70)}},
        {key(Kind::Picture, ProgramPictures::Splash), {nullptr, SplashSvg, QSize(480, 300)}},
        {key(Kind::Bitmap, ProgramPictures::SliderChannel), {nullptr, SliderChannelSvg, QSize(84, 20)}},
        {key(Kind::Bitmap, ProgramPictures::SliderActiveChannel), {nullptr, SliderActiveSvg, QSize(84, 20)}},
        {key(Kind::Bitmap, ProgramPictures::HintBoxBackground), {nullptr, HintBoxSvg, QSize(180, 110)}},
        {key(Kind::Bitmap, ProgramPictures::CurveStrip),
         {nullptr, nullptr, QSize(97, 416), curveStripSvg, false}},
        {key(Kind::Bitmap, ProgramPictures::CurveStripSelected),
         {nullptr, nullptr, QSize(97, 416), curveStripSvg, true}},
        {key(Kind::Bitmap, StripTile), {nullptr, StripTileSvg, QSize(64, 56)}},
        {key(Kind::Cursor, 407), {nullptr, NeedleCursorSvg, QSize(32, 32)}},
        {key(Kind::Cursor, 617), {nullptr, ZoomInCursorSvg, QSize(32, 32)}},
        {key(Kind::Cursor, 618), {nullptr, ZoomOutCursorSvg, QSize(32, 32)}},
        {key(Kind::Cursor, 619), {nullptr, PanCursorSvg, QSize(32, 32)}},
        {key(Kind::Cursor, 620), {nullptr, PenCursorSvg, QSize(32, 32)}},
        {key(Kind::Cursor, 621), {nullptr, PenCursorSvg, QSize(32, 32)}},
        {key(Kind::Bitmap, StripBand), {nullptr, StripBandSvg, QSize(630, 60)}},
        {key(Kind::Bitmap, 1014), {nullptr, EmptyBoxSvg, QSize(185, 157)}},
        {key(Kind::Bitmap, 1143), {nullptr, NoPictureSvg, QSize(1000, 1000)}},
        {key(Kind::Bitmap, 465), {nullptr, TableTabSelectedSvg, QSize(23, 64)}},
        {key(Kind::Bitmap, 466), {nullptr, TableTabNormalSvg, QSize(23, 64)}},
        {key(Kind::Bitmap, 467), {nullptr, TableTabHoverSvg, QSize(23, 64)}},
        {key(Kind::Bitmap, 967), {nullptr, TableTabHoverSvg, QSize(23, 64)}},
        {key(Kind::Bitmap, 968), {nullptr, TableTabSelectedSvg, QSize(23, 64)}},
        {key(Kind::Bitmap, 969), {nullptr, TableTabNormalSvg, QSize(23, 64)}},
        {key(Kind::Bitmap, 1053), {nullptr, TableTabHoverSvg, QSize(23, 64)}},
        {key(Kind::Bitmap, 1054), {nullptr, TableTabSelectedSvg, QSize(23, 64)}},
        {key(Kind::Bitmap, 1055), {nullptr, TableTabNormalSvg, QSize(23, 64)}},
        {key(Kind::Bitmap, 1065), {nullptr, TableTabSelectedSvg, QSize(23, 64)}},
        {key(Kind::Bitmap, 1066), {nullptr, TableTabHoverSvg, QSize(23, 64)}},
        {key(Kind::Bitmap, 1067), {nullptr, TableTabNormalSvg, QSize(23, 64)}},
        {key(Kind::Bitmap, 1068), {nullptr, TableTabNormalSvg, QSize(23, 64)}},
        {key(Kind::Bitmap, 1069), {nullptr, TableTabSelectedSvg, QSize(23, 64)}},
        {key(Kind::Bitmap, 1070), {nullptr, TableTabHoverSvg, QSize(23, 64)}},
        // The standard size dialog's image buttons: normal, hot and disabled of one icon each.
        {key(Kind::Bitmap, 945), {"actions/22/list-add.svg", nullptr, QSize(22, 22)}},
        {key(Kind::Bitmap, 946), {"actions/22/list-add.svg", nullptr, QSize(22, 22)}},
        {key(Kind::Bitmap, 947), {"actions/22/list-add.svg", nullptr, QSize(22, 22)}},
        {key(Kind::Bitmap, 949), {"actions/22/list-remove.svg", nullptr, QSize(22, 22)}},
        {key(Kind::Bitmap, 950), {"actions/22/list-remove.svg", nullptr, QSize(22, 22)}},
        {key(Kind::Bitmap, 951), {"actions/22/list-remove.svg", nullptr, QSize(22, 22)}},
        {key(Kind::Bitmap, 952), {"actions/22/document-save.svg", nullptr, QSize(22, 22)}},
        {key(Kind::Bitmap, 953), {"actions/22/document-save.svg", nullptr, QSize(22, 22)}},
        {key(Kind::Bitmap, 954), {"actions/22/document-save.svg", nullptr, QSize(22, 22)}},
        {key(Kind::Bitmap, 955), {"actions/22/dialog-cancel.svg", nullptr, QSize(22, 22)}},
        {key(Kind::Bitmap, 956), {"actions/22/dialog-cancel.svg", nullptr, QSize(22, 22)}},
        {key(Kind::Bitmap, 957), {"actions/22/dialog-cancel.svg", nullptr, QSize(22, 22)}},
        {key(Kind::Bitmap, 1155), {nullptr, StitchTabIconsSvg, QSize(32, 16)}},
        // The fabric editor's turn buttons: one degree on, one back, back to 0 and the picture
        // restored from its file (normal and hot each).
        {key(Kind::Bitmap, 922), {"actions/22/object-rotate-right.svg", nullptr, QSize(22, 22)}},
        {key(Kind::Bitmap, 923), {"actions/22/object-rotate-right.svg", nullptr, QSize(22, 22)}},
        {key(Kind::Bitmap, 924), {"actions/22/object-rotate-left.svg", nullptr, QSize(22, 22)}},
        {key(Kind::Bitmap, 925), {"actions/22/object-rotate-left.svg", nullptr, QSize(22, 22)}},
        {key(Kind::Bitmap, 921), {"actions/22/edit-reset.svg", nullptr, QSize(22, 22)}},
        {key(Kind::Bitmap, 926), {"actions/22/edit-reset.svg", nullptr, QSize(22, 22)}},
        {key(Kind::Bitmap, 928), {"actions/22/document-revert.svg", nullptr, QSize(22, 22)}},
        {key(Kind::Bitmap, 929), {"actions/22/document-revert.svg", nullptr, QSize(22, 22)}},
        // The information panes' width buttons: standard width (normal, under the pointer)
        // and smallest width (normal, under the pointer).
        {key(Kind::Bitmap, 563), {"actions/22/arrow-right-double.svg", nullptr, QSize(22, 22)}},
        {key(Kind::Bitmap, 568), {"actions/22/arrow-right-double.svg", nullptr, QSize(22, 22)}},
        {key(Kind::Bitmap, 564), {"actions/22/arrow-left-double.svg", nullptr, QSize(22, 22)}},
        {key(Kind::Bitmap, 567), {"actions/22/arrow-left-double.svg", nullptr, QSize(22, 22)}},
        {key(Kind::Bitmap, 438), {"actions/16/window-close.svg", nullptr, QSize(12, 12)}},
        // The theme reference pane's lock button: locked and unlocked, normal and hot.
        {key(Kind::Bitmap, 871), {"actions/16/object-locked.svg", nullptr, QSize(18, 18)}},
        {key(Kind::Bitmap, 872), {"actions/22/object-locked.svg", nullptr, QSize(18, 18)}},
        {key(Kind::Bitmap, 873), {"actions/16/object-unlocked.svg", nullptr, QSize(18, 18)}},
        {key(Kind::Bitmap, 874), {"actions/22/object-unlocked.svg", nullptr, QSize(18, 18)}},
        // The combination pane's group buttons: locked, unlocked, delete and replace (hot,
        // normal).
        {key(Kind::Bitmap, 1130), {"actions/22/object-locked.svg", nullptr, QSize(18, 18)}},
        {key(Kind::Bitmap, 1131), {"actions/16/object-locked.svg", nullptr, QSize(18, 18)}},
        {key(Kind::Bitmap, 1132), {"actions/22/object-unlocked.svg", nullptr, QSize(18, 18)}},
        {key(Kind::Bitmap, 1133), {"actions/16/object-unlocked.svg", nullptr, QSize(18, 18)}},
        {key(Kind::Bitmap, 1134), {"actions/22/edit-delete.svg", nullptr, QSize(18, 18)}},
        {key(Kind::Bitmap, 1135), {"actions/16/edit-delete.svg", nullptr, QSize(18, 18)}},
        {key(Kind::Bitmap, 1136), {"actions/22/edit-find-replace.svg", nullptr, QSize(18, 18)}},
        {key(Kind::Bitmap, 1137), {"actions/16/edit-find-replace.svg", nullptr, QSize(18, 18)}},
        {key(Kind::Bitmap, 541), {"actions/16/application-menu.svg", nullptr, QSize(16, 16)}},
        {key(Kind::PngLoad, 542), {"emblems/16/emblem-shared.svg", nullptr, QSize(14, 14)}},
        {key(Kind::PngLoad, 543), {"emblems/16/emblem-success.svg", nullptr, QSize(14, 14)}},
        {key(Kind::PngLoad, 449), {"emblems/16/emblem-favorite.svg", nullptr, QSize(14, 14)}},
        {key(Kind::PngLoad, ProgramPictures::MarkOff), {nullptr, MarkOffSvg, QSize(16, 16)}},
        {key(Kind::PngLoad, ProgramPictures::MarkOn), {nullptr, MarkOnSvg, QSize(16, 16)}},
    });
    return entries;
}

// Draws a loaded SVG over the whole of a new image. The drawing is stretched to the size given, so
// other proportions than the SVG's own distort it.
QImage render(QSvgRenderer &renderer, QSize size)
{
    // Covers text that does not parse and files that cannot be read; the caller gets a null image.
    if (!renderer.isValid())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the SVG need not cover all of them; without this
    // fill, stray values would show round the icons and cursors.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

} // namespace

namespace ProgramPictures {

QString breezeFolder()
{
    // Read on every call, so a changed variable takes effect with the next icon that is looked up.
    // A variable set to nothing counts as not set.
    const QString folder = qEnvironmentVariable("QELVO_ICON_FOLDER");
    return folder.isEmpty() ? QStringLiteral("/usr/share/icons/breeze") : folder;
}

bool contains(Kind kind, int number)
{
    // Tells that the number is known, not that it can be drawn: for a Breeze icon whose file is
    // absent this is true while picture() returns a null image. Tool cells and fractions exist
    // only as bitmaps, hence the test of the kind.
    return table().contains(key(kind, number)) ||
           (kind == Kind::Bitmap && (toolCellOf(number) || fractionOf(number)));
}

// Takes no kind, so the caller has to know that the number is a bitmap's. The path is put together
// without a look at the disk, and a number that is no tool cell gives an empty string.
QString toolCellIconPath(int number)
{
    const auto cell = toolCellOf(number);
    if (!cell)
        return {};
    return QDir(breezeFolder())
        .filePath(QStringLiteral("actions/22/") + QLatin1String(cell->first) + QStringLiteral(".svg"));
}

QSize naturalSize(Kind kind, int number)
{
    // Cells and fractions are asked first, as in picture(); with another order a number known to
    // two sources could report the size of one and show the image of the other.
    if (kind == Kind::Bitmap && toolCellOf(number))
        return ToolCellSize;
    if (kind == Kind::Bitmap && fractionOf(number))
        return FractionSize;
    // An unknown key gives a default row with an invalid QSize. Its isEmpty() is true, so passing
    // it on to picture() just asks for the natural size.
    return table().value(key(kind, number)).size;
}

QImage picture(Kind kind, int number, QSize size)
{
    // The kind is tested before the lookup so that a cursor or picture with a tool cell's number
    // is not taken for one. The path goes on unchecked; what happens without the icon file is up
    // to RenderToolCell.
    if (const auto cell = kind == Kind::Bitmap ? toolCellOf(number) : std::nullopt)
        return RenderToolCell(toolCellIconPath(number), cell->second, size.isEmpty() ? ToolCellSize : size);
    if (const auto fraction = kind == Kind::Bitmap ? fractionOf(number) : std::nullopt) {
        // Given a QByteArray, QSvgRenderer reads it as the SVG itself; given a QString, as below
        // for the icon files, it takes it as a file name.
        QSvgRenderer renderer(fractionSvg(*fraction));
        return render(renderer, size.isEmpty() ? FractionSize : size);
    }
    const auto found = table().constFind(key(kind, number));
    if (found == table().constEnd())
        return {};
    // A size is empty as soon as one side is 0 or less, so 100 x 0 also means the natural size and
    // does not keep the 100.
    const QSize target = size.isEmpty() ? found->size : size;
    // Such rows need no icon folder, so the splash, the banner and the cursors appear even where
    // the Breeze icons are not installed.
    if (found->svg || found->makeSvg) {
        // Text from makeSvg is built again on every call; a caller that paints the curve strip
        // often does well to keep the image.
        QSvgRenderer renderer(found->svg ? QByteArray(found->svg) : found->makeSvg(found->highlighted));
        return render(renderer, target);
    }
    const QString path = QDir(breezeFolder()).filePath(QLatin1String(found->breezeIcon));
    // Returns the null image before the renderer tries to open a file that is not there.
    if (!QFile::exists(path))
        return {};
    QSvgRenderer renderer(path);
    return render(renderer, target);
}

// The point is measured in the natural 32 x 32 image; a cursor rendered at another size needs it
// scaled by the same factor, for instance (24, 24) for the lens at 64 x 64.
QPoint cursorHotSpot(int number)
{
    switch (number) {
    case 617:
    case 618:
        // The middle of the lens, so a click zooms at what is seen in it and not at the image's
        // corner.
        return QPoint(12, 12);
    case 619:
        return QPoint(16, 16);
    default:
        // The tip of the pens and the needle at the lower left. Any number not named above gets it
        // too, so a new cursor with its point elsewhere needs a case of its own.
        return QPoint(2, 30);
    }
}

// Gives the numbers that stand for one of Qt's ready-made cursors. An empty result means only that
// there is no such shape; the number may still have a drawn cursor in the table.
std::optional<Qt::CursorShape> cursorShape(int number)
{
    switch (number) {
    case CursorNorthWestSouthEast:
        // Qt's F diagonal slants like a backslash, from top left to bottom right, and the B
        // diagonal below like a slash; swapping them would turn the arrows across the direction of
        // the drag.
        return Qt::SizeFDiagCursor;
    case CursorNorthEastSouthWest:
        return Qt::SizeBDiagCursor;
    case CursorNorthSouth:
        return Qt::SizeVerCursor;
    case CursorWestEast:
        return Qt::SizeHorCursor;
    case CursorFourWay:
        return Qt::SizeAllCursor;
    case CursorMove:
        return Qt::DragMoveCursor;
    default:
        return std::nullopt;
    }
}

} // namespace ProgramPictures
