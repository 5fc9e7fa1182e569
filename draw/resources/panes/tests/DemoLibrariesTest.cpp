// The demo account set, read through the libraries' own stores: every library a pane or window
// of the drawing program lists opens with content, for the administrator and a plain user.
#include "db/testing/SalesDatabaseTest.h"
#include "draw/colours/LibraryColour.h"
#include "draw/colours/PantoneSeriesStore.h"
#include "draw/colours/PlateStore.h"
#include "draw/colours/WorkRoomStore.h"
#include "draw/materials/panes/MaterialPanelQueries.h"
#include "draw/resources/records/ElementRoomRecords.h"
#include "draw/resources/records/FittingRecords.h"
#include "draw/resources/records/ResourceBankRecords.h"
#include "draw/resources/records/SamplePictureRecords.h"
#include "draw/resources/records/ThemePictureRecords.h"
#include "kernel/CZqLayer.h"
#include "libs/partfile/CQoPartFile.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <set>

namespace {

// Fixture of the parameterised tests below. They read the demo content through the stores that the
// panes use, and go to SQL directly for keys, counts and values that they compare with it.
class DemoLibrariesTest : public SalesDatabaseTest
{
protected:
    void chooseContent(qelvo::db::DatabaseOptions &options) const override
    {
        // The path of the seed file is a macro set by the build. The tests below look for fixed
        // demo entries, such as style KS-0001 and the materials numbered MF-, so they depend on
        // the content chosen here.
        options.seedFile = QStringLiteral(QELVO_SEED_FILE);
        options.browserDemo = true;
        options.demoDrawings = true;
        options.demoReports = true;
    }
    // The part containers a folder holds, each read back: their part counts. Every part has a
    // base point, the point the part-load tool puts under the pointer.
    static std::vector<int> containerParts(const QString &folder)
    {
        // One count per container directly in the folder; sub folders are not searched. An empty
        // or missing folder gives an empty vector and no failure, so the caller has to check for
        // that or compare with the full expected vector.
        std::vector<int> parts;
        for (const QFileInfo &file : QDir(folder).entryInfoList({QStringLiteral("*.qoprt")}, QDir::Files)) {
            CQoPartFile container;
            // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns
            // void. A container that does not open is reported by file name, and the loop goes on
            // to the next ones.
            EXPECT_EQ(container.OpenDXFResource(file.filePath()), 1) << file.fileName().toStdString();
            parts.push_back(container.GetPartNum());
            for (int i = 0; i < container.GetPartNum(); ++i)
                EXPECT_FALSE(container.GetPartPtr(i)->GetBasePoint().IsInfPt())
                    << file.fileName().toStdString();
        }
        return parts;
    }
    // The bytes count as a picture when Qt can decode them; empty bytes do not.
    static bool isPicture(const QByteArray &bytes) { return !QImage::fromData(bytes).isNull(); }
};

TEST_P(DemoLibrariesTest, TheColourCardHasItsSeriesPlatesAndThemes)
{
    QVector<LibraryColour> colours;
    ASSERT_TRUE(LibraryColourStore(data).ReadAll(colours));
    // A lower bound, so colours can be added to the library without touching this test; the series
    // and their bindings below are exact numbers and have to be changed along with the demo data.
    EXPECT_GE(colours.size(), 200);
    // The set drops repeated numbers, so it is as large as the list only when no number occurs
    // twice.
    std::set<QString> numbers;
    for (const LibraryColour &colour : colours)
        numbers.insert(colour.colorNo);
    EXPECT_EQ(numbers.size(), size_t(colours.size())) << "every colour number once";
    // The colours of the demo sheets are library colours.
    EXPECT_TRUE(numbers.count(QStringLiteral("01")) && numbers.count(QStringLiteral("02")));

    QList<PantoneSeries> series;
    ASSERT_TRUE(PantoneSeriesStore(data).Series(GetPantoneRootMID(data, QString()), series));
    ASSERT_EQ(series.size(), 8);
    for (const PantoneSeries &one : series)
        EXPECT_EQ(PantoneSeriesStore(data).BoundColours(one.mid), 25) << one.name.toStdString();

    // The plate store is opened for one user at a time, so both the administrator and a plain user
    // must find a category with a plate in it. The trace puts the user's name into a failure
    // message.
    for (const QString &user : {QStringLiteral("admin"), QStringLiteral("u1")}) {
        SCOPED_TRACE(user.toStdString());
        PlateStore plates(data, user);
        QList<NamedRow> categories, own;
        ASSERT_TRUE(plates.Categories(categories));
        ASSERT_FALSE(categories.isEmpty());
        ASSERT_TRUE(plates.Plates(categories.first().mid, own));
        // These checks are ASSERTs because first() must not be called on an empty list.
        ASSERT_FALSE(own.isEmpty());
        EXPECT_GT(plates.CountMembers(PlateSource::Custom, own.first().mid, true), 0);
        EXPECT_GT(plates.CountMembers(PlateSource::Custom, own.first().mid, false), 0);
    }

    QList<ThemeRow> themes;
    ASSERT_TRUE(PlateStore(data, QStringLiteral("u1")).Themes(themes));
    ASSERT_GE(themes.size(), 4);
    for (const ThemeRow &theme : themes) {
        SCOPED_TRACE(theme.theme.toStdString());
        EXPECT_GT(PlateStore(data, QStringLiteral("u1")).CountColourRows(theme.mid, true), 0);
        // A theme must have pictures under both listings, not just in one of them. Only the first
        // picture of each is decoded.
        for (const auto listing :
             {ThemePictureRecords::Listing::ReferenceSources, ThemePictureRecords::Listing::OtherPictures}) {
            const auto pictures = ThemePictureRecords::ListPictures(data, theme.mid, listing);
            ASSERT_FALSE(pictures.isEmpty());
            EXPECT_TRUE(isPicture(pictures.first().picture));
        }
    }
}

// The style reference strip finds a demo drawing's theme through its style's design task.
TEST_P(DemoLibrariesTest, EveryStyleHasADesignTaskWhoseThemeHasReferencePictures)
{
    // Without this check the next one would also pass on an empty table, where no row lacks a
    // task.
    EXPECT_GT(count(QStringLiteral("JqBasicStyle")), 0);
    EXPECT_EQ(count(QStringLiteral("JqBasicStyle"),
                    QStringLiteral("cDesignTaskMID IS NULL OR cDesignTaskMID = ''")),
              0);
    // Follows the chain the strip uses: the style's design task gives the theme, and the theme
    // gives the reference pictures. A break at any link fails here.
    const QString task =
        scalar(QStringLiteral("SELECT cDesignTaskMID FROM JqBasicStyle WHERE cCompStyleNo = ?"),
               {QStringLiteral("KS-0001")})
            .toString();
    const QString theme = ThemePictureRecords::CurrentThemeKey(data, task);
    ASSERT_FALSE(theme.isEmpty());
    EXPECT_FALSE(
        ThemePictureRecords::ListPictures(data, theme, ThemePictureRecords::Listing::ReferenceSources)
            .isEmpty());
}

TEST_P(DemoLibrariesTest, MaterialsComeWithCategoriesPicturesVariantsAndGroups)
{
    QList<WorkRoomCategory> fabricCategories;
    ASSERT_TRUE(WorkRoomStore(data).Categories(fabricCategories));
    EXPECT_FALSE(fabricCategories.isEmpty());
    WorkRoomStore room(data);
    EXPECT_GT(room.Count(WorkRoomList::Category, {QStringLiteral("面料")}, QString()), 0);
    QList<WorkRoomItem> page;
    ASSERT_TRUE(room.Page(WorkRoomList::Category, {QStringLiteral("面料")}, QString(), 0, page));
    ASSERT_FALSE(page.isEmpty());
    EXPECT_TRUE(isPicture(page.first().picture));

    // The names are narrow literals turned into QString by fromUtf8, so this source has to be
    // saved and compiled as UTF-8.
    for (const char *big : {"面料", "辅料"})
        EXPECT_GT(MaterialPanelQueries::Count(
                      data, MaterialPanelQueries::CountMaterialPictures(
                                MaterialCondition::Category(QString::fromUtf8(big), QString(), QString()),
                                QString(), false)),
                  0)
            << big;
    // One category of a name under one parent: the fabrics and the trims are one root each.
    for (const char *big : {"面料", "辅料"})
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM JqMaterialType WHERE cTypeName = ? AND "
                                        "COALESCE(cParentCode, '') = ''"),
                         {QString::fromUtf8(big)})
                      .toInt(),
                  1)
            << big;
    // Colour variants: the code and two digits, a colour each.
    EXPECT_EQ(count(QStringLiteral("JqMaterial"), QStringLiteral("cMaterialNo LIKE 'MF-101__'")), 3);
    // In LIKE each underscore stands for exactly one character, so MF-10101 is counted and a plain
    // MF-101 is not. Three rows above and three distinct colours here mean that every variant has
    // a colour and no two share one, since COUNT(DISTINCT) skips nulls.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(DISTINCT cColorNo) FROM JqMaterial WHERE cMaterialNo LIKE "
                                    "'MF-101__'"))
                  .toInt(),
              3);
    // Counts the materials that have no supplier row with a price above zero; 0 therefore means
    // that each MF- material has at least one such price. The variant check above makes sure that
    // there are such materials at all.
    EXPECT_EQ(
        count(QStringLiteral("JqMaterial m"),
              QStringLiteral("m.cMaterialNo LIKE 'MF-%' AND NOT EXISTS (SELECT 1 FROM JqSupplierMaterial s "
                             "WHERE s.LID = m.MID AND s.dPrice > 0)")),
        0);

    // Removed with its content at the end of the test. Each kind gets a sub folder of its own, so
    // that the containers of one are not counted for the other.
    QTemporaryDir folder;
    for (const auto kind : {FittingRecords::Kind::Fastener, FittingRecords::Kind::Accessory}) {
        // The folder as the panes give it: with its separator.
        const QString groups = folder.filePath(QString::number(int(kind))) + QLatin1Char('/');
        // Only a path has been formed so far, not a folder; the check for containers below can
        // hold only if this call creates it.
        FittingRecords::RefillFolder(data, kind, groups);
        const std::vector<int> parts = containerParts(groups);
        ASSERT_FALSE(parts.empty());
        for (int count : parts)
            EXPECT_GT(count, 0);
    }
    EXPECT_GT(MaterialPanelQueries::Count(
                  data, MaterialPanelQueries::CountFittingPictures(
                            QStringLiteral("衬衫纽扣"), QStringLiteral("门襟扣"), QString(), false)),
              0);
}

TEST_P(DemoLibrariesTest, TheElementRoomResourceBankAndSamplesHoldPicturesAndParts)
{
    // The tree is built from the flat category rows. Each root needs a child, because the pictures
    // are asked for under the first child's key and not under the root's.
    const auto tree = ElementRoomRecords::BuildTree(ElementRoomRecords::ReadCategories(data));
    ASSERT_GE(tree.size(), 4);
    for (const auto &root : tree) {
        ASSERT_FALSE(root.children.isEmpty()) << root.row.name.toStdString();
        const auto pictures = ElementRoomRecords::CategoryPictures(data, root.children.first().key);
        ASSERT_FALSE(pictures.isEmpty()) << root.row.name.toStdString();
        EXPECT_TRUE(isPicture(pictures.first().picture));
    }

    const auto classes = ResourceBankRecords::ClassTree(data);
    ASSERT_FALSE(classes.isEmpty());
    QTemporaryDir folder;
    int resources = 0;
    for (const auto &row : classes) {
        // Eight characters of the key, from the second on, name the folder: X12345678Y gives
        // 12345678. Classes that agree in these characters would share a folder, and the container
        // count below would then be wrong for the later one.
        const QString into = folder.filePath(row.minorKey.mid(1, 8)) + QLatin1Char('/');
        // Unlike the fitting folders above, this one is made by the test before the rows are
        // fetched into it.
        QDir().mkpath(into);
        resources += ResourceBankRecords::FetchRows(data, row.minorKey, 0, 10, into).size();
        const std::vector<int> parts = containerParts(into);
        // Parentheses make this a vector of three ones: three containers with one part each.
        // Braces would make it the two elements 3 and 1.
        EXPECT_EQ(parts, std::vector<int>(3, 1)) << row.minorName.toStdString();
    }
    // The sum over all classes, as a lower bound; the exact check is the one on each class's
    // containers.
    EXPECT_GE(resources, 6);

    SamplePictureRecords::SampleDrawing sheetDrawing;
    sheetDrawing.type = 2;
    // Looked up by the template's number, so the test does not depend on the key that the row was
    // given.
    sheetDrawing.templateKey =
        scalar(QStringLiteral("SELECT MID FROM JqTemplete WHERE cTempleteNo = 'YB-0001'")).toString();
    const auto samples = SamplePictureRecords::ListSamples(data, sheetDrawing);
    ASSERT_FALSE(samples.isEmpty());
    EXPECT_TRUE(isPicture(samples.first().thumbnail));
}

// The style-template strip lists the demo templates, each a container with one drawn part; the
// fabrics-and-trims strip lists what the first style's drawing wears: fabrics of the library,
// each with its picture, and a plain colour.
TEST_P(DemoLibrariesTest, StyleTemplatesAndTheFabricsTheFirstStylesDrawingWears)
{
    QTemporaryDir folder;
    const QString templates = folder.filePath(QStringLiteral("part_dir3")) + QLatin1Char('/');
    FittingRecords::RefillFolder(data, FittingRecords::Kind::StyleTemplate, templates);
    // Five containers of one part each, so a missing template and an extra one both fail, as does
    // a second part in a container.
    EXPECT_EQ(containerParts(templates), std::vector<int>(5, 1));

    // The file row belongs to the style through its LID, and the file type picks the style's
    // drawing among the files that may hang on the same key.
    const QByteArray drawing =
        scalar(QStringLiteral("SELECT f.iFile FROM TBX_File f JOIN JqBasicStyle s ON s.MID = f.LID "
                              "WHERE s.cCompStyleNo = 'KS-0001' AND f.cFileType = 'ProductStyle'"))
            .toByteArray();
    CZqLayer layer;
    // The checks below read the layer's regions, so a drawing that does not load ends the test
    // here with the layer's own error text.
    ASSERT_TRUE(layer.FromQodBytes(drawing)) << layer.GetLastError().toStdString();
    int fabrics = 0, colours = 0;
    std::set<QString> keys;
    for (const FillColorRegion &region : layer.GetFillRegionApt()) {
        // Has to stop the test when it fails, since the next line reads the outline at position 0.
        // That outline's id must then lead to a curve that exists in the layer.
        ASSERT_EQ(region.outlineInfo.size(), 1);
        EXPECT_NE(layer.GetCurveByInfo(region.outlineInfo.at(0).id, ZQ_KIND_CURVE, -1), nullptr);
        // A region without the material flag is a plain colour: it needs a colour number and has
        // no material to look up, so the library checks are skipped for it.
        if (!region.materialFlag) {
            ++colours;
            EXPECT_FALSE(region.colorNo.isEmpty());
            continue;
        }
        ++fabrics;
        const QString key = region.matInfo.GetText(StruMatInfo::kMID);
        keys.insert(key);
        EXPECT_TRUE(isPicture(region.picture));
        // The key and the name are matched in one row, so a drawing that carries a material's key
        // with another name fails too.
        EXPECT_EQ(
            scalar(QStringLiteral("SELECT COUNT(*) FROM JqMaterial WHERE MID = ? AND cMaterialName = ?"),
                   {key, region.matInfo.GetText(StruMatInfo::kMaterialName)})
                .toInt(),
            1);
        // The library's own picture of the material, found by the material key in the picture
        // schema; the check before it was on the copy stored in the drawing's region.
        EXPECT_TRUE(isPicture(
            scalar(QStringLiteral("SELECT iPicture FROM jqerppictur.JqPicture WHERE LID = ?"), {key})
                .toByteArray()));
    }
    EXPECT_EQ(fabrics, 3);
    // Three fabric regions and three keys mean that no fabric is used twice. With the one plain
    // colour the drawing has four fill regions.
    EXPECT_EQ(keys.size(), size_t(3)) << "three different fabrics";
    EXPECT_EQ(colours, 1);
    // The stored picture shows the dressed drawing.
    EXPECT_TRUE(isPicture(scalar(QStringLiteral("SELECT f.iImage FROM TBX_File f JOIN JqBasicStyle s ON "
                                                "s.MID = f.LID WHERE s.cCompStyleNo = 'KS-0001' AND "
                                                "f.cFileType = 'ProductStyle'"))
                              .toByteArray()));
}

// Tests written with TEST_P do not run until their fixture is instantiated with parameters, so the
// fixture has to be named here.
QELVO_BACKEND_TESTS(DemoLibrariesTest);

} // namespace
