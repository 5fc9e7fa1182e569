// Colours too close to the canvas are drawn in its contrasting colour (white on a dark canvas,
// black on a light one); the stored colour never changes, and an export draws against its own
// background.
#include "CZqCurve.h"
#include "CZqLayer.h"
#include "FillColorRegion.h"
#include "ZqImageExport.h"
#include "ZqPaint.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

// COLORREF keeps red in the low byte, so 0x0000FF is red and 0xFF0000 is blue. These three read
// the same in either order.
constexpr COLORREF kBlack = 0x000000, kWhite = 0xFFFFFF, kGrey = 0x808080;

// The pixels of the image that stand out from the background.
int ContrastingPixels(const QImage &image, COLORREF background)
{
    // A pixel counts from kMinColourDistance upwards, the same limit VisibleColour has to reach,
    // so faint edge pixels may not count. The callers therefore ask for a minimum, not an exact
    // number.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (ZqPaint::ColourDistance(ZqPaint::FromQColor(image.pixelColor(x, y)), background) >=
                ZqPaint::kMinColourDistance)
                ++count;
    return count;
}

QImage Canvas(COLORREF background, const std::function<void(QPainter &)> &draw)
{
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(ZqPaint::ToQColor(background));
    QPainter painter(&image);
    // Filling the image does not tell the painter its background; that is separate state. The
    // drawing calls in these tests receive no canvas colour as an argument, so this has to match
    // the fill.
    painter.setBackground(ZqPaint::ToQColor(background));
    draw(painter);
    return image;
}

CZqCurve Line(COLORREF colour)
{
    CZqCurve line(1, 0, 1.0, colour);
    line.SetIsDrawStaEndpt(0);
    line.m_ptArray.append(CZqPoint(5, 20, 0));
    line.m_ptArray.append(CZqPoint(55, 20, 0));
    return line;
}

} // namespace

TEST(VisibleColour, ColoursTooCloseToTheCanvasTakeItsContrast)
{
    // Grey on grey gives black, so middle grey counts as a light canvas. In the last row only the
    // low three bytes matter: 0xFF000000 is treated as black and drawn white.
    const struct
    {
        const char *name;
        COLORREF colour, canvas, drawn;
    } cases[] = {
        {"black on black", kBlack, kBlack, kWhite},
        {"black on white", kBlack, kWhite, kBlack},
        {"white on white", kWhite, kWhite, kBlack},
        {"dark grey on black", 0x333333, kBlack, kWhite},
        {"near white on white", 0xF0F0F0, kWhite, kBlack},
        {"red on black stays", 0x0000FF, kBlack, 0x0000FF},
        {"blue on black stays", 0xFF0000, kBlack, 0xFF0000},
        {"grey on grey", kGrey, kGrey, kBlack},
        {"black on grey stays", kBlack, kGrey, kBlack},
        {"white on grey stays", kWhite, kGrey, kWhite},
        {"dark canvas", 0x202020, 0x101010, kWhite},
        {"the high byte is no colour", 0xFF000000, kBlack, kWhite},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ZqPaint::VisibleColour(c.colour, c.canvas), c.drawn) << c.name;
        // Checks the result against the limit itself, so a row whose expected colour is too close
        // to its canvas cannot pass.
        EXPECT_GE(ZqPaint::ColourDistance(ZqPaint::VisibleColour(c.colour, c.canvas), c.canvas),
                  ZqPaint::kMinColourDistance)
            << c.name;
    }
}

TEST(VisibleColour, ACurveShowsOnEveryCanvasAndKeepsItsColour)
{
    for (const COLORREF canvas : {kBlack, kWhite, kGrey}) {
        // The cast gives the list a single element type, which the loop needs to deduce it.
        for (const COLORREF colour : {kBlack, kWhite, kGrey, COLORREF(0x0000FF)}) {
            CZqCurve line = Line(colour);
            const QImage image = Canvas(canvas, [&](QPainter &p) { line.Draw(&p, 1.0, ZQRECT{}); });
            EXPECT_GE(ContrastingPixels(image, canvas), 40) << std::hex << colour << " on " << canvas;
            // The contrasting colour is chosen while drawing and must not be written back to the
            // curve.
            EXPECT_EQ(line.GetColor(), colour);
        }
    }
}

TEST(VisibleColour, AnExportDrawsAgainstItsOwnBackground)
{
    CZqLayer layer;
    layer.AddCurve(Line(kWhite));
    for (const COLORREF background : {kBlack, kWhite}) {
        // Unlike Canvas, nothing here sets a painter background: Render gets the colour as an
        // argument. On white, the white line shows only if it is drawn against that colour.
        const QImage image = ZqImageExport::Render([&](QPainter *p) { layer.DaoDraw(p, 1.0, ZQRECT{}); },
                                                   layer.GetExternalRect(), background, 120, 40);
        EXPECT_GE(ContrastingPixels(image, background), 40) << std::hex << background;
    }
}

TEST(VisibleColour, AMaterialMarkIsDrawnAtItsPointOnEveryCanvas)
{
    FillColorRegion mark;
    mark.materialFlag = 1;
    mark.refPoint = CZqPoint(30, 20, 0);
    ZqList<FillColorRegion> regions;
    regions.Add(mark);
    for (const COLORREF canvas : {kBlack, kWhite, kGrey}) {
        const QImage image = Canvas(canvas, [&](QPainter &p) { DrawMaterialMarks(&p, regions); });
        // The cut-out spans x 20 to 39 and y 10 to 29, around the mark's point (30, 20). The
        // corner checked next must stay empty, so the mark cannot spread over the canvas.
        EXPECT_GE(ContrastingPixels(image.copy(20, 10, 20, 20), canvas), 20) << std::hex << canvas;
        EXPECT_EQ(ContrastingPixels(image.copy(0, 0, 10, 10), canvas), 0) << std::hex << canvas;
    }
    // A region with an outline is a fill, not a mark; one without a point marks nothing.
    FillColorRegion fill = mark;
    // An empty record is enough: having an outline record is what counts, not what it holds. Both
    // regions are copies of the mark that draws, each changed in one respect, so that change alone
    // must stop the drawing.
    fill.outlineRecords.Add(CurveRecord{});
    FillColorRegion nowhere = mark;
    nowhere.refPoint = CZqPoint();
    ZqList<FillColorRegion> others;
    others.Add(fill);
    others.Add(nowhere);
    const QImage none = Canvas(kBlack, [&](QPainter &p) { DrawMaterialMarks(&p, others); });
    EXPECT_EQ(ContrastingPixels(none, kBlack), 0);
}

TEST(VisibleColour, ALineLabelShowsItsTypedTextAtItsGap)
{
    CZqLayer layer;
    // This text gets a size, place and angle but no characters, so anything drawn has to come from
    // the label's texts.
    CZqText empty;
    empty.SetSize(10.0);
    empty.SetStartPt(CZqPoint(30, 20, 0));
    empty.SetAngle(30.0);
    // The text goes in first because the layer hands out the id by which the label refers to it.
    const int id = layer.AddText(empty);
    ZQLABEL label;
    label.textId = id;
    label.texts[0] = QStringLiteral("HH");
    label.classFlag = ZQLABEL::LineLabel;
    layer.AddLable(label);
    for (const COLORREF canvas : {kBlack, kWhite}) {
        const QImage image = Canvas(canvas, [&](QPainter &p) { layer.DaoDraw(&p, 1.0, ZQRECT{}); });
        // Centred on the start point: some of it left and some right of it, none far off.
        EXPECT_GE(ContrastingPixels(image.copy(15, 10, 15, 20), canvas), 5) << std::hex << canvas;
        // The halves meet at x = 30, the start point. Text that began or ended there, instead of
        // being centred, would leave one of them empty.
        EXPECT_GE(ContrastingPixels(image.copy(30, 10, 15, 20), canvas), 5) << std::hex << canvas;
        EXPECT_EQ(ContrastingPixels(image.copy(0, 0, 60, 8), canvas), 0) << std::hex << canvas;
    }
    // An ordinary label's text draws its own characters, not its record's.
    layer.GetLabelApt()[0].classFlag = 0;
    // With the flag at 0 the label's "HH" is no longer used, and the text itself is empty, so not
    // one pixel may stand out.
    const QImage plain = Canvas(kBlack, [&](QPainter &p) { layer.DaoDraw(&p, 1.0, ZQRECT{}); });
    EXPECT_EQ(ContrastingPixels(plain, kBlack), 0);
}
