// The fabric table pane over a real material library on every back end: one row per
// distinct material of the drawing's fills, grain edits written to the library, the
// selected material's picture, the width steps of its bar and its cancel.
#include "draw/resources/CFabricStatDlg.h"
#include "draw/resources/InformationPaneContext.h"

#include "db/testing/SalesDatabaseTest.h"
#include "draw/dialogs/controls/CInfoGridCtrl.h"
#include "kernel/CZqLayer.h"
#include "platform/ado/Catalogs.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QStandardItemModel>
#include <QTest>

namespace {

// Stands in for the frame around the pane. It hands out the layer and the data set the test sets
// and counts the requests to refit the view; its other answers are null, false or no action.
class FabricPaneContext : public InformationPaneContext
{
public:
    CZqLayer *ActiveLayer() const override { return layer; }
    CZqLayer *LastOpenLayerOfType(int) const override { return nullptr; }
    CSQLDataSetBase *PaneDataSet() const override { return data; }
    void RefreshActiveToolView() override { ++refits; }
    bool HasActiveToolView() const override { return false; }
    void ZoomActiveToolView(const CZqPoint &, const CZqPoint &) override {}
    LabelBoundaryTool *SwitchToLabelBoundaryTool() override { return nullptr; }

    // Neither pointer is owned. A null layer plays the part of no active drawing.
    CZqLayer *layer = nullptr;
    CSQLDataSetBase *data = nullptr;
    int refits = 0;
};

// Builds a fill that the pane lists as a material: a texture fill with the material flag set and a
// material key. The number text is derived from the key (M1 gives M1-no), so a cell shows which
// material it came from.
FillColorRegion MaterialFill(const QString &materialId, double scale, double transparency)
{
    FillColorRegion region;
    region.fillKind = FillColorRegion::KindTexture;
    region.materialFlag = 1;
    region.matInfo.SetText(StruMatInfo::kMID, materialId);
    region.matInfo.SetText(3, materialId + QStringLiteral("-no"));
    region.matInfo.SetText(31, QStringLiteral("直纹"));
    region.textureScale = scale;
    region.transparency = transparency;
    return region;
}

// One flat colour, so that scaling the picture to the frame cannot change what a sampled pixel
// shows, and PNG, which keeps the colour exactly.
QByteArray RedPicture()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class FabricStatPaneTest : public SalesDatabaseTest
{
protected:
    void SetUp() override
    {
        SalesDatabaseTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone; without
        // this test the pane would be set up over a database that is not there.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Four regions that must give two rows: M1 twice with different scale and transparency, a
        // plain colour without a material, and M2. The values of the first M1 region, 1.5 and 0.8,
        // are the ones expected in its row.
        layer.AddRegion(MaterialFill(QStringLiteral("M1"), 1.5, 0.8));
        layer.AddRegion(MaterialFill(QStringLiteral("M1"), 2, 0.5));
        FillColorRegion colour;
        colour.fillColor = 0x0000FF;
        layer.AddRegion(colour);
        layer.AddRegion(MaterialFill(QStringLiteral("M2"), 1, 1));
        context.layer = &layer;
        context.data = &data;
        // The context is filled before the pane receives it, and the pane has its context before
        // Create runs.
        pane.SetContext(&context);
        pane.Create();
        pane.resize(460, 500);
    }
    QString cell(int row, int column) const { return pane.Rows()->item(row, column)->text(); }
    // Asks the database itself, not the pane, so it proves that an edit was really written.
    QString grainOf(const QString &materialId)
    {
        return scalar(QStringLiteral("SELECT cGrain FROM JqMaterial WHERE MID = ?"), {materialId}).toString();
    }
    void selectRow(int row)
    {
        // Clearing first makes the following selection a change even if the row was selected
        // before.
        pane.Grid()->clearSelection();
        pane.Grid()->selectRow(row);
    }
    // Takes one pixel, halfway across and a third of the way down the shown pixmap. The position
    // is worked out from the pixmap's own size, so it holds at whatever size the pane draws the
    // picture.
    QColor shownCentre() const
    {
        const QImage shown = pane.PictureFrame()->pixmap().toImage();
        return shown.pixelColor(shown.width() / 2, shown.height() / 3);
    }

    // The order matters: members are destroyed in reverse, so the pane goes before the context it
    // points to, and the context before the layer.
    CZqLayer layer;
    FabricPaneContext context;
    CFabricStatDlg pane;
};

TEST_P(FabricStatPaneTest, OneRowPerMaterialWithTheValuesOfItsFirstRegion)
{
    pane.RefreshList();
    ASSERT_EQ(pane.Rows()->rowCount(), 2);
    ASSERT_EQ(pane.Rows()->columnCount(), CFabricStatDlg::ColumnCount);
    // Scale and transparency appear as text with six decimals, so 1.5 is expected as 1.500000. M2
    // is in row 1 although its region is the fourth, as the second M1 region and the colour fill
    // take no row.
    const struct
    {
        int row;
        const char *material;
        const char *scale;
        const char *transparency;
    } rows[] = {{0, "M1", "1.500000", "0.800000"}, {1, "M2", "1.000000", "1.000000"}};
    for (const auto &row : rows) {
        EXPECT_EQ(cell(row.row, CFabricStatDlg::MaterialKeyColumn), QLatin1String(row.material));
        EXPECT_EQ(cell(row.row, 2), QLatin1String(row.material) + QStringLiteral("-no"));
        EXPECT_EQ(cell(row.row, CFabricStatDlg::GrainColumn), QStringLiteral("直纹"));
        EXPECT_EQ(cell(row.row, 15), QStringLiteral("-1"));
        EXPECT_EQ(cell(row.row, 17), QLatin1String(row.scale));
        EXPECT_EQ(cell(row.row, 18), QLatin1String(row.transparency));
        // Checks the whole row, so a further column that becomes editable fails here.
        for (int column = 0; column < CFabricStatDlg::ColumnCount; ++column)
            EXPECT_EQ(pane.Rows()->item(row.row, column)->isEditable(),
                      column == CFabricStatDlg::GrainColumn);
    }
    for (const int hidden : {0, 15, 16})
        EXPECT_TRUE(pane.Grid()->isColumnHidden(hidden)) << hidden;
    EXPECT_EQ(pane.Rows()->horizontalHeaderItem(14)->text(), QStringLiteral("纹路"));
    EXPECT_EQ(pane.Rows()->horizontalHeaderItem(17)->text(), QStringLiteral("缩放值"));

    // A second refresh rebuilds; without an active drawing the table stays empty.
    pane.RefreshList();
    EXPECT_EQ(pane.Rows()->rowCount(), 2);
    // Taking the layer away after a filled refresh shows that old rows and records are removed,
    // not just left out of a first fill.
    context.layer = nullptr;
    pane.RefreshList();
    EXPECT_EQ(pane.Rows()->rowCount(), 0);
    EXPECT_TRUE(pane.Materials().isEmpty());
}

TEST_P(FabricStatPaneTest, AGrainEditIsWrittenToTheLibraryAndAnEmptyOneIsNot)
{
    // Both materials start with the same grain, so an update that did not test the key would show
    // up in M2.
    run(QStringLiteral("INSERT INTO JqMaterial (MID, cMaterialNo, cGrain) VALUES ('M1', 'a', '直纹'), "
                       "('M2', 'b', '直纹')"));
    pane.RefreshList();
    // Changing the item's text raises the model's change signal, as an edit in the grid does, so
    // the write happens inside this call and can be checked right after it.
    pane.Rows()->item(0, CFabricStatDlg::GrainColumn)->setText(QStringLiteral("斜纹"));
    EXPECT_EQ(grainOf(QStringLiteral("M1")), QStringLiteral("斜纹"));
    EXPECT_EQ(grainOf(QStringLiteral("M2")), QStringLiteral("直纹"));
    // The drawing's records keep their grain.
    EXPECT_EQ(pane.Materials().at(0).GetText(31), QStringLiteral("直纹"));
    // The cell is emptied but the library must keep the last grain written, not the one it began
    // with.
    pane.Rows()->item(0, CFabricStatDlg::GrainColumn)->setText(QString());
    EXPECT_EQ(grainOf(QStringLiteral("M1")), QStringLiteral("斜纹"));
    // Only the grain cell writes.
    pane.Rows()->item(1, 3)->setText(QStringLiteral("x"));
    EXPECT_EQ(grainOf(QStringLiteral("M2")), QStringLiteral("直纹"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(FabricStatPaneTest, TheSelectedMaterialShowsItsFirstStoredPicture)
{
    const QString pictures = qelvo::ado::Catalogs::qualified(QLatin1String(qelvo::ado::Catalogs::picture),
                                                             QStringLiteral("JqPicture"));
    // The row without a picture comes first; M2 has only such a row.
    run(QStringLiteral("INSERT INTO %1 (MID, LID, iPicture) VALUES ('P0', 'M1', NULL)").arg(pictures));
    // P1 comes after P0 both by key and by time of insertion, so red can appear only if the empty
    // row is passed over.
    run(QStringLiteral("INSERT INTO %1 (MID, LID, iPicture) VALUES ('P1', 'M1', ?)").arg(pictures),
        {RedPicture()});
    run(QStringLiteral("INSERT INTO %1 (MID, LID, iPicture) VALUES ('P2', 'M2', NULL)").arg(pictures));
    pane.RefreshList();
    // Filling the table selects nothing, so the frame has no picture yet.
    EXPECT_TRUE(pane.PictureFrame()->pixmap().isNull());
    selectRow(0);
    EXPECT_EQ(shownCentre(), QColor(Qt::red));
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(pane.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/fabric-table-pane.png")));
    selectRow(1);
    // A material without a stored picture gets a placeholder: the pixmap is neither the red
    // picture left from M1 nor null.
    EXPECT_NE(shownCentre(), QColor(Qt::red));
    EXPECT_FALSE(pane.PictureFrame()->pixmap().isNull());
    // No row selected: the frame keeps what it showed.
    const QImage placeholder = pane.PictureFrame()->pixmap().toImage();
    pane.Grid()->clearSelection();
    EXPECT_EQ(pane.PictureFrame()->pixmap().toImage(), placeholder);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(FabricStatPaneTest, BackgroundReleasesStepTheBarWidthAndOnlyThenRefitTheView)
{
    // The pane becomes a child because its clicks resize the parent, not the pane itself.
    QWidget bar;
    pane.setParent(&bar);
    pane.setGeometry(0, 0, 60, 60);
    // A right click takes 50 off the width while it is above 70, a left click adds 50. The limit
    // applies to the width before the step: 71 still goes down to 21, but 70 stays.
    const struct
    {
        int width;
        Qt::MouseButton button;
        int expected;
    } steps[] = {{100, Qt::RightButton, 50},
                 {120, Qt::RightButton, 70},
                 {70, Qt::RightButton, 70},
                 {71, Qt::RightButton, 21},
                 {100, Qt::LeftButton, 150}};
    for (const auto &step : steps) {
        bar.resize(step.width, 80);
        // Reset after the resize, so that only the effect of the click is counted.
        context.refits = 0;
        QTest::mouseClick(&pane, step.button, {}, QPoint(5, 5));
        EXPECT_EQ(bar.width(), step.expected) << step.width;
        EXPECT_EQ(bar.height(), 80) << step.width;
        // A refit is due just when the width changed; the step from 70 to 70 expects none.
        EXPECT_EQ(context.refits, step.width == step.expected ? 0 : 1) << step.width;
    }
    // A repaint or a resize keeps the view's zoom.
    context.refits = 0;
    pane.resize(200, 200);
    pane.repaint();
    EXPECT_EQ(context.refits, 0);
    // The bar goes first; the fixture owns the pane.
    pane.setParent(nullptr);
}

TEST_P(FabricStatPaneTest, CancelEmptiesThePaneAndTellsTheFrameWhileCloseKeepsTheRows)
{
    int cancelled = 0;
    pane.m_onCancel = [&cancelled] { ++cancelled; };
    pane.RefreshList();
    // Closing drops the material records but leaves the table's rows standing, whereas the cancel
    // below clears both and calls m_onCancel.
    pane.ClosePanel();
    EXPECT_TRUE(pane.Materials().isEmpty());
    EXPECT_EQ(pane.Rows()->rowCount(), 2);
    // Fills records and rows again, so that the emptiness checked after the cancel is the cancel's
    // own work.
    pane.RefreshList();
    pane.show();
    QTest::keyClick(&pane, Qt::Key_Escape);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(pane.Rows()->rowCount(), 0);
    EXPECT_TRUE(pane.Materials().isEmpty());
    // The pane's call log shows that Escape led to OnCancel once and did not pass through
    // ClosePanel.
    EXPECT_EQ(pane.Calls(), (QStringList{"RefreshList", "ClosePanel", "RefreshList", "OnCancel"}));
}

} // namespace

// The TEST_P bodies above are patterns with the back end as parameter; they run only once the
// suite is instantiated, so this line must stay with the suite.
QELVO_BACKEND_TESTS(FabricStatPaneTest);
