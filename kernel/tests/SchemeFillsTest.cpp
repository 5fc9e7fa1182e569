// The layer's fills as a colour scheme reads them (plain and material fills in use, their
// groups) and as a scheme is laid into them, for good or only for a thumbnail.
#include "CZqLayer.h"
#include "SquareFill.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// COLORREF order, with red in the lowest byte. QImage pixels have red in the highest of the three,
// so Red here appears there as 0xFF0000.
constexpr int Red = 0x0000FF, Green = 0x00FF00, Blue = 0xFF0000, Yellow = 0x00FFFF;

// By default a plain colour fill in use and without a material key; the callers name only what
// differs. left places the square, so different values keep the fills apart.
FillColorRegion Fill(double left, int colour, int kind = FillColorRegion::KindColour, const QString &key = {},
                     bool inUse = true)
{
    FillColorRegion region = SquareFill(left, 0, COLORREF(colour), kind);
    region.stateWord = inUse ? 1 : 0;
    region.matInfo.SetText(StruMatInfo::kMID, key);
    return region;
}

// Plain red, green, (blue out of use), red; texture M1, effect without key, texture M1,
// (texture M2 out of use).
void Sample(CZqLayer &layer)
{
    // The order is part of the fixture, as the tests address these fills by index: plain fills are
    // 0 to 3, material fills 4 to 7, and 2 and 7 are out of use.
    layer.AddRegion(Fill(0, Red));
    layer.AddRegion(Fill(50, Green));
    layer.AddRegion(Fill(100, Blue, FillColorRegion::KindColour, {}, false));
    layer.AddRegion(Fill(150, Red));
    layer.AddRegion(Fill(200, Blue, FillColorRegion::KindTexture, QStringLiteral("M1")));
    layer.AddRegion(Fill(250, Green, FillColorRegion::KindEffect));
    layer.AddRegion(Fill(300, Blue, FillColorRegion::KindTexture, QStringLiteral("M1")));
    layer.AddRegion(Fill(350, Red, FillColorRegion::KindTexture, QStringLiteral("M2"), false));
}

// Lists the stored colour of every fill, in use or not, so a test also sees changes to fills that
// a scheme should pass by.
QVector<int> Colours(CZqLayer &layer)
{
    QVector<int> colours;
    for (const FillColorRegion &fill : layer.GetFillRegionApt())
        colours << int(fill.fillColor);
    return colours;
}

TEST(SchemeFills, PlainAndMaterialFillsInUseWithTheirGroups)
{
    CZqLayer layer;
    Sample(layer);
    EXPECT_EQ(layer.GetPureColorArray(), (QVector<int>{Red, Green, Red})) << "repeats kept";
    // One group number for each plain fill in use, given in order of first appearance: red opens
    // group 0, green group 1, and the second red falls back into 0.
    EXPECT_EQ(layer.GetSameCrArray(), (QVector<int>{0, 1, 0}));
    EXPECT_EQ(layer.GetSameMatArray(), (QVector<int>{0, 1, 0})) << "no key: a group of its own";
    const ZqList<FillColorRegion> materials = layer.GetMatRegionArrar();
    ASSERT_EQ(materials.GetSize(), 3);
    EXPECT_EQ(materials[1].fillKind, int(FillColorRegion::KindEffect));
    EXPECT_EQ(materials[2].matInfo.GetText(StruMatInfo::kMID), QStringLiteral("M1"));

    CZqLayer keyless;
    keyless.AddRegion(Fill(0, Red, FillColorRegion::KindTexture));
    keyless.AddRegion(Fill(50, Red, FillColorRegion::KindTexture));
    // Same kind and same colour, yet two groups: without a key nothing ties two material fills
    // together.
    EXPECT_EQ(keyless.GetSameMatArray(), (QVector<int>{0, 1}));
    EXPECT_TRUE(CZqLayer().GetPureColorArray().isEmpty());
}

TEST(SchemeFills, SettersKeepWhatTheSchemeLeavesOpen)
{
    const struct
    {
        // Entries are matched to the plain fills in use, not to all fills. For {Yellow, -1, Blue}
        // the first entry colours fill 0, -1 keeps green in fill 1, and Blue goes to fill 3
        // because fill 2 is out of use. The fourth case has an entry too many, which changes
        // nothing.
        QVector<int> colours;
        QVector<int> expected;
    } colourCases[] = {
        {{Yellow, -1, Blue}, {Yellow, Green, Blue, Blue}},
        {{-1, Yellow}, {Red, Yellow, Blue, Red}}, // a short list keeps the rest
        {{Yellow, Yellow, Yellow, Yellow}, {Yellow, Yellow, Blue, Yellow}},
        {{}, {Red, Green, Blue, Red}},
    };
    for (const auto &c : colourCases) {
        CZqLayer layer;
        Sample(layer);
        const quint64 before = layer.GetChangeCount();
        layer.SetPureColorArray(c.colours);
        // Only the first four fills are plain ones; the material fills after them are cut off
        // before comparing.
        EXPECT_EQ(Colours(layer).mid(0, 4), c.expected) << c.colours.size();
        // The count has to rise for the empty list as well, although no colour changes.
        EXPECT_GT(layer.GetChangeCount(), before);
    }

    FillColorRegion fabric = Fill(0, Yellow, FillColorRegion::KindTexture, QStringLiteral("F9"));
    fabric.picture = QByteArray("picture");
    ZqList<FillColorRegion> regions;
    regions.Add(fabric);
    CZqLayer layer;
    Sample(layer);
    // Each number belongs to one material fill in use, here fills 4, 5 and 6, and is an index into
    // regions. As regions holds one entry, 0 is the only number that picks a fabric.
    layer.SetMatArray(regions, {-1, 0, 5});
    const ZqList<FillColorRegion> &fills = layer.GetFillRegionApt();
    EXPECT_EQ(fills[4].matInfo.GetText(StruMatInfo::kMID), QStringLiteral("M1")) << "-1 keeps";
    EXPECT_EQ(fills[5].fillKind, int(FillColorRegion::KindTexture)) << "the effect becomes the fabric";
    // Colour, picture and material key must all arrive with the kind, so the fill is the fabric as
    // a whole.
    EXPECT_EQ(fills[5].fillColor, COLORREF(Yellow));
    EXPECT_EQ(fills[5].picture, QByteArray("picture"));
    EXPECT_EQ(fills[5].matInfo.GetText(StruMatInfo::kMID), QStringLiteral("F9"));
    EXPECT_TRUE(fills[6].picture.isEmpty()) << "an index outside the regions keeps";
    EXPECT_EQ(fills[7].matInfo.GetText(StruMatInfo::kMID), QStringLiteral("M2")) << "out of use";
}

TEST(SchemeFills, TheThumbnailShowsTheSchemeAndTheLayerKeepsItsFills)
{
    CZqLayer layer;
    // Both fills get the same left edge. The unused blue one comes first, so a scheme that counted
    // it would hand its only colour to the wrong fill.
    layer.AddRegion(Fill(0, Blue, FillColorRegion::KindColour, {}, false));
    layer.AddRegion(Fill(0, Green));
    // The outline as a curve gives the drawing its extent.
    layer.AddCurve(layer.GetFillRegionApt()[1].outlineRecords[0].curve);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("thumb.png"));
    ASSERT_NE(
        layer.SaveThumbImageFileWithProject({}, {}, {Red}, path, 0xFFFFFF, QStringLiteral("png"), 64, 64), 0);
    const QImage image(path);
    ASSERT_EQ(image.size(), QSize(64, 64));
    // The mask drops the alpha byte. The sample point is the centre of the 64 x 64 thumbnail, well
    // inside the square.
    EXPECT_EQ(image.pixel(32, 32) & 0xFFFFFF, 0xFF0000u) << "the fill in use takes the scheme's first colour";
    // The scheme's red must not remain in the layer once the file is written.
    EXPECT_EQ(Colours(layer), (QVector<int>{Blue, Green}));
    // A width of 0 has to be reported by the return value 0.
    EXPECT_EQ(layer.SaveThumbImageFileWithProject({}, {}, {}, path, 0, QStringLiteral("png"), 0, 64), 0);
}

} // namespace
