// The fabrics-and-trims strip over the material library and picture catalog of every back
// end: the drawing's fastener materials, fabric fills and fill colours, each once and only
// with a picture; a material's series; the picks that arm the fills; the scrolling of a row
// and a frame too narrow for a button.
#include "db/testing/SalesDatabaseTest.h"
#include "draw/dialogs/controls/CThemePicButton.h"
#include "draw/dialogs/tests/PngPicture.h"
#include "draw/resources/panes/CDaoMianLKouJDlg.h"
#include "draw/views/base/PaneHost.h"
#include "draw/views/tests/ToolViewFamilySupport.h"
#include "kernel/CZqPartDatas.h"
#include "platform/ado/Catalogs.h"

#include <QDir>
#include <QImage>
#include <QScrollBar>

namespace {

// Records what the strip asks of its host. With layer null there is no active drawing. Colour and
// material fills share one list in the order they were armed; the pictures go in a separate list
// for material fills alone, so the two indexes drift apart after a colour.
struct StripHost : PaneHost
{

    std::optional<ActiveDrawingFacts> ActiveDrawing() const override
    {
        if (!layer)
            return std::nullopt;
        ActiveDrawingFacts facts;
        facts.layer = layer;
        return facts;
    }
    void SetToolTreeHighlight(int item) override { highlight = item; }
    void ArmColourFill(COLORREF colour) override
    {
        // Six hexadecimal digits padded with zeros: 0x0000FF, red in a COLORREF, is noted as
        // "colour 0000ff".
        armed << QStringLiteral("colour %1").arg(colour, 6, 16, QLatin1Char('0'));
    }
    void ArmMaterialFill(const StruMatInfo &material, const QByteArray &picture) override
    {
        armed << QStringLiteral("material ") + material.GetText(StruMatInfo::kMID);
        armedPictures << picture;
    }

    CZqLayer *layer = nullptr;
    int highlight = -1;
    QStringList armed;
    QList<QByteArray> armedPictures;
};

StruMatInfo StripMaterial(const char *mid, const char *name = "")
{
    StruMatInfo material;
    material.SetText(StruMatInfo::kMID, QLatin1String(mid));
    material.SetText(MaterialStripItems::NameSlot, QString::fromUtf8(name));
    return material;
}

FillColorRegion StripFabricFill(const char *mid)
{
    FillColorRegion region;
    region.fillKind = FillColorRegion::KindTexture;
    region.materialFlag = 1;
    region.matInfo = StripMaterial(mid, "布");
    return region;
}

FillColorRegion StripColourFill(COLORREF colour)
{
    FillColorRegion region;
    region.fillColor = colour;
    // The number is put in as decimal, so 0x00FF00 becomes "C-65280", the text the tooltip check
    // expects.
    region.colorNo = QStringLiteral("C-%1").arg(colour);
    return region;
}

// Prepares one drawing with repeats and gaps and the pictures to go with it. Tests may still
// change the layer and the rows until makeStrip builds the strip.
class FabricsStripTest : public SalesDatabaseTest
{
protected:
    void setUpDatabase() override
    {
        SalesDatabaseTest::setUpDatabase();
        if (HasFatalFailure())
            return;
        family.host.dataSet = &data;
        // Fastener F carries M1 and M2; fills of M1, M3, M0 (no key) and three colours.
        CZqPartDatas fastener;
        fastener.SetPartName(QStringLiteral("F"));
        fastener.SetPartType(CZqPartDatas::TypePeiJian);
        fastener.SetMatMark(1);
        layer.AddPart(fastener);
        for (const char *mid : {"M1", "M2"}) {
            StruMatInfo mark = StripMaterial(mid, "扣");
            // The mark is the link to the fastener: it equals the 1 given to SetMatMark, as text.
            mark.SetText(StruMatInfo::kMark, QStringLiteral("1"));
            layer.GetStMatInfo().append(mark);
        }
        // The strip puts fabrics before colours, so the red given second ends up behind M3. M1 and
        // red come up again here, to be dropped as repeats.
        for (const FillColorRegion &region :
             {StripFabricFill("M1"), StripColourFill(0x0000FF), StripFabricFill("M3"), StripFabricFill(""),
              StripColourFill(0x0000FF), StripColourFill(0x00FF00)})
            layer.AddRegion(region);
        picture("P1", "M1", PngPicture(20, 10, Qt::red));
        picture("P3", "M3", PngPicture(20, 10, Qt::green));
        // P0 belongs to no material and must not turn up for the fill without a key. The row for
        // M2 holds a null, so M2 counts as having no picture.
        picture("P0", "", PngPicture(20, 10, Qt::blue));
        picture("P2", "M2", QVariant());
        host.layer = &layer;
    }
    void picture(const char *mid, const char *owner, const QVariant &bytes)
    {
        // A table name cannot be a bound parameter, so it is put into the text; the values are
        // bound.
        run(QStringLiteral("INSERT INTO %1 (MID, LID, iPicture) VALUES (?, ?, ?)").arg(pictures()),
            {QLatin1String(mid), QLatin1String(owner), bytes});
    }
    static QString pictures()
    {
        return qelvo::ado::Catalogs::qualified(QLatin1String(qelvo::ado::Catalogs::picture),
                                               QStringLiteral("JqPicture"));
    }
    void makeStrip(int width)
    {
        strip = std::make_unique<CDaoMianLKouJDlg>(family.host, host);
        // The width has to be set before Create, which makes as many buttons as fit: six at 1200,
        // none at 150.
        strip->resize(width, strip->height());
        strip->Create();
        strip->show();
    }
    // Describes a row by its buttons: "-" for a hidden one, the colour in unpadded hexadecimal
    // ("ff00") for a colour, else the material key. Hidden is tested first, so leftover data on a
    // hidden button does not count.
    static QStringList Shown(const MaterialStripRow &row)
    {
        QStringList shown;
        for (CThemePicButton *button : row.Buttons())
            shown << (button->isHidden() ? QStringLiteral("-")
                      : button->m_nKind == StruMatStripItem::FillColour
                          ? QString::number(button->m_crColor, 16)
                          : button->m_matInfo.GetText(StruMatInfo::kMID));
        return shown;
    }
    void click(const MaterialStripRow &row, int button)
    {
        QTest::mouseClick(row.Buttons().at(button), Qt::LeftButton);
    }

    FamilyFixture family{false};
    StripHost host;
    CZqLayer layer;
    // Declared last so that it is destroyed before the hosts and the layer it was built over.
    std::unique_ptr<CDaoMianLKouJDlg> strip;
};

TEST_P(FabricsStripTest, TheDrawingsMaterialsWithPicturesAndItsColoursEachOnce)
{
    makeStrip(1200);
    const MaterialStripRow &row = strip->DrawingRow();
    ASSERT_EQ(row.Buttons().size(), 6);
    EXPECT_EQ(Shown(row), (QStringList{"M1", "M3", "ff", "ff00", "-", "-"}));
    const QList<int> kinds = {row.Items()[0].kind, row.Items()[1].kind, row.Items()[2].kind,
                              row.Items()[3].kind};
    // M1 is both a fastener material and a fabric fill; it keeps the fastener kind, 1, and the
    // fill adds no second entry.
    EXPECT_EQ(kinds, (QList<int>{1, 2, 3, 3}));
    EXPECT_EQ(row.Buttons()[0]->toolTip(), QStringLiteral("扣具名称：F\r\n物料名称: 扣"));
    EXPECT_EQ(row.Buttons()[1]->toolTip(), QStringLiteral("面料填充\r\n物料名称: 布"));
    EXPECT_EQ(row.Buttons()[3]->toolTip(), QStringLiteral("颜色填充\r\n色号C-65280"));
    EXPECT_EQ(row.ScrollBar().maximum(), 0);
    EXPECT_EQ(QImage::fromData(row.Buttons()[0]->GetPicture()).pixelColor(1, 1), QColor(Qt::red));
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(strip->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/fabrics-strip.png")));

    // Another drawing: the strip follows at the next refresh; none: the row empties.
    host.layer = nullptr;
    strip->RefreshStrip();
    EXPECT_EQ(Shown(row), (QStringList{"-", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(strip->Calls(), QStringList{"RefreshStrip"});
}

// M1 is of type A, B, C, and its series is ordered by material number, so M5 with 001 stands
// before M1 with 002.
TEST_P(FabricsStripTest, AMaterialPickListsItsSeriesAndArmsTheTextureFill)
{
    run(QStringLiteral(
        "INSERT INTO JqMaterial (MID, cMaterialNo, cBigType, cMiddleType, cSmallType, "
        "cMaterialName) VALUES ('M1', '002', 'A', 'B', 'C', 'N'), ('M5', '001', 'A', 'B', 'C', "
        "'N'), ('M6', '003', 'A', 'B', 'C', 'N'), ('M7', '000', 'A', 'B', 'X', 'N')"));
    picture("P5", "M5", PngPicture(20, 10, Qt::yellow));
    picture("P7", "M7", PngPicture(20, 10, Qt::yellow));
    makeStrip(1200);
    click(strip->DrawingRow(), 0);
    const MaterialStripRow &series = strip->SeriesRow();
    // M6 has no picture; M7 is of another type.
    EXPECT_EQ(Shown(series), (QStringList{"M5", "M1", "-", "-", "-", "-"}));
    EXPECT_EQ(series.Items()[0].sourceIndex, 1);
    EXPECT_EQ(series.Items()[1].sourceIndex, 2);
    EXPECT_EQ(series.Items()[1].caption, QStringLiteral("面料填充"));
    // One click arms one fill: the list holds a single entry, and the key is that of the clicked
    // button.
    EXPECT_EQ(host.armed, QStringList{"material M1"});
    EXPECT_EQ(host.highlight, CDaoMianLKouJDlg::PickedToolTreeItem);
    EXPECT_TRUE(strip->DrawingRow().Buttons()[0]->m_bSelected);

    // A series pick arms its own material and keeps the series.
    click(series, 0);
    EXPECT_EQ(host.armed.last(), QStringLiteral("material M5"));
    EXPECT_EQ(host.armedPictures.last(), PngPicture(20, 10, Qt::yellow));
    EXPECT_TRUE(series.Buttons()[0]->m_bSelected);
    EXPECT_EQ(Shown(series).first(), QStringLiteral("M5"));

    // A colour pick empties the series and arms the basic fill.
    click(strip->DrawingRow(), 2);
    EXPECT_EQ(host.armed.last(), QStringLiteral("colour 0000ff"));
    EXPECT_EQ(Shown(series), (QStringList{"-", "-", "-", "-", "-", "-"}));
    EXPECT_FALSE(strip->DrawingRow().Buttons()[0]->m_bSelected);
    EXPECT_TRUE(strip->DrawingRow().Buttons()[2]->m_bSelected);
}

// Seven items on six buttons leave a range of 7 - 6 = 1, so the page step stops at 1 as well.
// Scrolled by one, button 0 shows N1, and a click on it lights the other buttons too because the
// materials share mark 1.
TEST_P(FabricsStripTest, RowsScrollOneItemAtATimeAndAFastenersMaterialsLightTogether)
{
    // Seven materials with pictures on one fastener.
    layer.GetStMatInfo().clear();
    layer.GetFillRegionApt().clear();
    for (int i = 0; i < 7; ++i) {
        const QByteArray mid = "N" + QByteArray::number(i);
        StruMatInfo mark = StripMaterial(mid.constData());
        mark.SetText(StruMatInfo::kMark, QStringLiteral("1"));
        layer.GetStMatInfo().append(mark);
        picture(("Q" + mid).constData(), mid.constData(), PngPicture(20, 10, Qt::gray));
    }
    makeStrip(1200);
    MaterialStripRow &row = strip->DrawingRow();
    EXPECT_EQ(row.ScrollBar().maximum(), 1);
    row.ScrollBar().triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(row.ScrollBar().value(), 1);
    EXPECT_EQ(Shown(row).first(), QStringLiteral("N1"));
    row.ScrollBar().triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(row.ScrollBar().value(), 1);
    click(row, 0);
    for (CThemePicButton *button : row.Buttons())
        EXPECT_TRUE(button->m_bSelected) << button->m_matInfo.GetText(StruMatInfo::kMID).toStdString();
    // Two of them fewer: five items on six buttons.
    layer.GetStMatInfo().remove(0, 2);
    // The removal changes the layer alone; the strip takes it up at the refresh, where five items
    // on six buttons bring the range back to 0.
    strip->RefreshStrip();
    EXPECT_EQ(row.ScrollBar().maximum(), 0);
    EXPECT_TRUE(row.Buttons()[5]->isHidden());
}

TEST_P(FabricsStripTest, AFrameNarrowerThanAButtonHasNoneAndStillResizes)
{
    makeStrip(150);
    EXPECT_TRUE(strip->DrawingRow().Buttons().isEmpty());
    strip->resize(120, 80);
    // The series row still has no buttons after the frame is widened, so resizing and refreshing
    // must cope with an empty row.
    strip->resize(900, 80);
    strip->RefreshStrip();
    EXPECT_TRUE(strip->SeriesRow().Buttons().isEmpty());
}

} // namespace

// Runs the suite once per back end; TEST_P alone just defines the pattern.
QELVO_BACKEND_TESTS(FabricsStripTest);
