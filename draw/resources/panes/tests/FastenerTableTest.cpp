// The fastener table over a drawing's fittings: groups of one name, container and materials,
// the material counts, the total row, a row's selection and zoom, the material pictures of
// every back end, the pane's width and the delete of an other fitting.
#include "draw/resources/panes/CFastenerInfoDlg.h"
#include "draw/resources/panes/InformationBars.h"

#include "SchemaText.h"

#include "draw/dialogs/controls/CInfoGridCtrl.h"
#include "draw/dialogs/tests/AnsweringMenu.h"
#include "draw/dialogs/tests/PngPicture.h"
#include "draw/views/tests/ToolViewFamilySupport.h"
#include "guikit/BitmapResource.h"
#include "guikit/CButtonST.h"
#include "kernel/CQoGroup.h"
#include "libs/sqldb/MessageBoxRecorder.h"
#include "platform/ado/Catalogs.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

// The container name that sets a part apart as an other fitting; the default container of Fitting
// makes a fastener.
const QString OtherFittings = QStringLiteral("其他配件");

struct Fitting
{
    const char *name;
    // The material mark; the materials are the layer's records of that mark.
    int mark;
    const char *container = "扣具";
};

struct Material
{
    int mark;
    const char *mid;
    const char *type = "Button";
    const char *count = "1";
};

// Adds one part per entry, a single line from (0,0) to (40,20). Its extent is thus 40 wide and 20
// high, which the table shows as "40.00(mm)" and "20.00(mm)". The mark names no material directly;
// it is matched with the records that AddMaterials gives the same mark.
void AddFittings(CZqLayer &layer, std::initializer_list<Fitting> fittings)
{
    for (const Fitting &spec : fittings) {
        CZqPartDatas part;
        part.SetPartName(QString::fromUtf8(spec.name));
        part.SetContainerName(QString::fromUtf8(spec.container));
        part.SetPartType(CZqPartDatas::TypePeiJian);
        part.SetMatMark(spec.mark);
        CZqCurve *edge = new CZqCurve(1, 0, 1.0, 255);
        edge->SetIsDrawStaEndpt(0);
        edge->m_ptArray.append(CZqPoint(0, 0, 0));
        edge->m_ptArray.append(CZqPoint(40, 20, 0));
        part.AddData(edge);
        layer.AddPart(part);
    }
}

void AddMaterials(CZqLayer &layer, std::initializer_list<Material> materials)
{
    for (const Material &spec : materials) {
        StruMatInfo record;
        record.SetText(StruMatInfo::kMark, QString::number(spec.mark));
        record.SetText(StruMatInfo::kMID, QString::fromLatin1(spec.mid));
        record.SetText(2, QString::fromLatin1(spec.type));
        record.SetText(34, QString::fromLatin1(spec.count));
        layer.GetStMatInfo().append(record);
    }
}

// The pane in its bar, 100 pixels wide, over the fixture's drawing and its part-less view.
struct FastenerPane
{
    FastenerPane()
    {
        family.Show(QStringLiteral("CQoInitView"));
        // The view and the document have to be the host's active ones before the pane works on
        // them: tests zoom the view by selecting a row and expect a delete to mark the document as
        // modified.
        family.host.activeView = family.view.get();
        family.host.activeDocument = &family.document;
        bar.resize(100, 600);
    }
    // Reads the layer into the table. Fittings and materials are to be added before this call;
    // later changes need another one.
    void Open() { pane->RefreshFromLayer(); }
    QString Cell(int row, int column) const { return pane->fastenerRows()->item(row, column)->text(); }
    QString MaterialCell(int row, int column) const
    {
        return pane->materialRows()->item(row, column)->text();
    }
    int Rows() const { return pane->fastenerRows()->rowCount(); }
    // Goes through the grid's current index, as a click would. Qt reports a change only when the
    // index differs, so selecting the current row again has no effect.
    void Select(int row) { pane->fastenerGrid()->setCurrentIndex(pane->fastenerRows()->index(row, 1)); }

    FamilyFixture family{false};
    CFastenerInfoBar bar{family.host, 141, QStringLiteral("扣具表")};
    // Points at the panel inside bar, so it has to be declared after it.
    CFastenerInfoDlg *pane = &bar.panel();
};

} // namespace

// A later part joins a row when name and container agree and its materials are found among the
// row's: {X} joins {X, Y}, but {X, Y} does not join {X}. The order of the parts therefore decides
// between one row of 2 and two rows of 1.
TEST(FastenerTable, PartsOfOneNameContainerAndMaterialsShareARow)
{
    struct GroupCase
    {
        const char *name;
        std::initializer_list<Fitting> fittings;
        std::initializer_list<Material> materials;
        QStringList graphCounts;
    };
    const GroupCase cases[] = {
        {"same materials", {{"A", 1}, {"A", 2}}, {{1, "X"}, {2, "X"}}, {"2"}},
        {"the second has one more", {{"A", 1}, {"A", 2}}, {{1, "X"}, {2, "X"}, {2, "Y"}}, {"1", "1"}},
        {"the second has one less", {{"A", 1}, {"A", 2}}, {{1, "X"}, {1, "Y"}, {2, "X"}}, {"2"}},
        {"other containers", {{"A", 1}, {"A", 2, "其他配件"}}, {}, {"1", "1"}},
        {"no fittings", {}, {}, {}},
    };
    for (const GroupCase &c : cases) {
        FastenerPane f;
        AddFittings(f.family.layer, c.fittings);
        AddMaterials(f.family.layer, c.materials);
        f.Open();
        QStringList counts;
        // The last row is the total and is left out. Without fittings there is no total row
        // either, and the loop does not run.
        for (int row = 0; row < f.pane->m_nRowCount - 1; ++row)
            counts << f.Cell(row, CFastenerInfoDlg::GraphCountColumn);
        EXPECT_EQ(counts, c.graphCounts) << c.name;
        EXPECT_EQ(f.Rows(), c.graphCounts.isEmpty() ? 0 : c.graphCounts.size() + 1)
            << c.name << ": and the total";
    }
}

TEST(FastenerTable, MaterialCountsComeFromEachGroupsFirstPart)
{
    FastenerPane f;
    AddFittings(f.family.layer, {{"A", 1}, {"A", 1}, {"B", 2}, {"C", 3}});
    AddMaterials(f.family.layer, {{1, "X", "Button", "1"},
                                  {2, "Y", "Button", "4"},
                                  {3, "P", "Button", "2"},
                                  {3, "Q", "Zip", "3"},
                                  {3, "R", "", "9"},
                                  {3, "S", "Snap", "abc"}});
    f.Open();
    ASSERT_EQ(f.Rows(), 4);
    EXPECT_EQ(f.Cell(0, CFastenerInfoDlg::MaterialCountColumn), QStringLiteral("1"));
    EXPECT_EQ(f.Cell(1, CFastenerInfoDlg::MaterialCountColumn), QStringLiteral("4"))
        << "B's own materials, though A's group merged two entries";
    // Group C adds up 2 and 3 to 5; the record without a type and the one reading "abc" add
    // nothing.
    EXPECT_EQ(f.Cell(2, CFastenerInfoDlg::MaterialCountColumn), QStringLiteral("5"))
        << "typeless and non-numeric counts count nothing";
    EXPECT_EQ(f.Cell(1, 2), QStringLiteral("2"));
    EXPECT_EQ(f.Cell(0, 0), QStringLiteral("1"));
    EXPECT_EQ(f.Cell(0, 3), QStringLiteral("20.00(mm)"));
    EXPECT_EQ(f.Cell(0, 4), QStringLiteral("40.00(mm)"));
    for (int column = 0; column < f.pane->fastenerRows()->columnCount(); ++column)
        EXPECT_FALSE(f.pane->fastenerRows()->item(0, column)->isEditable()) << column;
}

TEST(FastenerTable, TheTotalRowCountsOnAndOffThePieces)
{
    FastenerPane f;
    CQoGroup piece;
    piece.SetName(QStringLiteral("Front"));
    piece.SetSameCpMark(1);
    f.family.layer.AddGroup(piece);
    AddFittings(f.family.layer, {{"A", 1}, {"B", 2}});
    // The first part stands for 2 fittings and carries the mark of the cutting piece, so it counts
    // as on it; the second stands for 3 and is given no such mark. The total row reads 2, 3 and 2
    // + 3 = 5.
    f.family.layer.GetPartApt()[0].SetPartNum(2);
    f.family.layer.GetPartApt()[0].SetSameCpMark(1);
    f.family.layer.GetPartApt()[1].SetPartNum(3);
    f.Open();
    ASSERT_EQ(f.Rows(), 3);
    EXPECT_EQ(f.Cell(2, 1), QStringLiteral("扣具总计"));
    EXPECT_EQ(f.Cell(2, CFastenerInfoDlg::GraphCountColumn), QStringLiteral("1片2个;  片外3个;  总计5个"));
    EXPECT_EQ(f.pane->fastenerRows()->item(2, 1)->foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(f.pane->m_cutPieceNames, QStringList{"Front"});
    // The total row belongs to no group, which -1 says; code that maps rows to parts has to check
    // for it.
    EXPECT_EQ(f.pane->GroupOfRow(2), -1);
}

TEST(FastenerTable, OnlyOtherFittingsListTheirRowUnderItsOwnNumber)
{
    FastenerPane f;
    AddFittings(f.family.layer, {{"G1", 1}, {"G2", 2}, {"G3", 3, "其他配件"}});
    f.Open();
    EXPECT_EQ(f.Rows(), 4);
    f.pane->onlyOtherFittingsBox()->setChecked(true);
    ASSERT_EQ(f.Rows(), 1) << "no total row";
    // The row keeps the number it has in the full table. Row 0 is therefore group 3, and the
    // selection below must go through that number and not through the row index.
    EXPECT_EQ(f.Cell(0, 2), QStringLiteral("3"));
    EXPECT_EQ(f.Cell(0, 1), QStringLiteral("G3"));
    EXPECT_EQ(f.pane->fastenerRows()->item(0, 5)->background().color(), QColor(200, 0, 200));
    f.Select(0);
    EXPECT_EQ(f.family.layer.GetPartApt()[2].GetSelState(), 1) << "the row's own group is selected";
    EXPECT_EQ(f.family.layer.GetPartApt()[0].GetSelState(), 0);
}

TEST(FastenerTable, ARowSelectsAndZoomsToItsPartAndListsItsMaterials)
{
    FastenerPane f;
    AddFittings(f.family.layer, {{"A", 7}, {"A", 7}, {"A", 7}});
    AddMaterials(f.family.layer, {{7, "M1", "Button", "2"}});
    f.Open();
    // Zooming far out first makes the part tiny, so the size measured later comes from the row
    // selection and not from the initial view.
    for (int step = 0; step < 8; ++step)
        f.family.view->GetViewRectTool().ZoomOutAt(CZqPoint(500, 500, 0));
    f.Select(0);
    EXPECT_EQ(f.pane->m_nSelectedMark, 7);
    EXPECT_EQ(f.family.layer.GetPartApt()[0].GetSelState(), 1);
    ASSERT_EQ(f.pane->materialRows()->rowCount(), 1);
    EXPECT_EQ(f.MaterialCell(0, 4), QStringLiteral("6")) << "3 graphics of 2 each";
    EXPECT_EQ(f.MaterialCell(0, CFastenerInfoDlg::MaterialIdColumn), QStringLiteral("M1"));
    EXPECT_EQ(f.MaterialCell(0, CFastenerInfoDlg::CompositeColumn), QStringLiteral("否"));
    for (int column = 0; column < f.pane->materialRows()->columnCount(); ++column)
        EXPECT_FALSE(f.pane->materialRows()->item(0, column)->isEditable()) << column;
    // The part's extent fills the view along one side.
    const QPoint low = f.family.Device(0, 0);
    const QPoint high = f.family.Device(40, 20);
    // The view may flip an axis, so the corners are normalised before comparing; one pixel is
    // allowed for rounding.
    const QRect shown = QRect(low, high).normalized();
    EXPECT_TRUE(f.family.view->rect().adjusted(-1, -1, 1, 1).contains(shown))
        << shown.x() << "," << shown.y();
    EXPECT_GT(std::max(shown.width() / double(f.family.view->width()),
                       shown.height() / double(f.family.view->height())),
              0.6);

    // The total row selects nothing and keeps the materials.
    f.family.layer.OnClsState(0);
    f.Select(1);
    EXPECT_EQ(f.pane->m_nSelectedMark, -1);
    EXPECT_EQ(f.family.layer.GetPartApt()[0].GetSelState(), 0);
    EXPECT_EQ(f.pane->materialRows()->rowCount(), 1);
}

TEST(FastenerTable, WidthButtonsAndReleasesResizeTheBarAndRefitTheDrawingOnlyThen)
{
    FastenerPane f;
    f.Open();
    struct WidthCase
    {
        const char *name;
        std::function<void()> act;
        int before;
        int after;
    };
    // A left release adds 50 and a right release takes 50 off, from 100 to 150 or to 50. From 70
    // the result would be 20, and the width stays as it is.
    const WidthCase cases[] = {
        {"standard", [&f] { f.pane->standardWidthButton()->click(); }, 100, 400},
        {"smallest", [&f] { f.pane->smallestWidthButton()->click(); }, 100, 110},
        {"left release", [&f] { QTest::mouseClick(f.pane, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2)); },
         100, 150},
        {"right release", [&f] { QTest::mouseClick(f.pane, Qt::RightButton, Qt::NoModifier, QPoint(2, 2)); },
         100, 50},
        {"right release at 70",
         [&f] { QTest::mouseClick(f.pane, Qt::RightButton, Qt::NoModifier, QPoint(2, 2)); }, 70, 70},
    };
    for (const WidthCase &c : cases) {
        f.bar.resize(c.before, 600);
        c.act();
        EXPECT_EQ(f.bar.width(), c.after) << c.name;
    }
    EXPECT_EQ(f.pane->standardWidthButton()->TooltipText(), QStringLiteral("表格标准尺寸"));
    EXPECT_EQ(f.pane->smallestWidthButton()->TooltipText(), QStringLiteral("表格最小尺寸"));

    // A repaint keeps the user's zoom.
    f.family.view->GetViewRectTool().ZoomInAt(CZqPoint(10, 10, 0));
    const QPoint zoomed = f.family.Device(30, 30);
    f.pane->repaint();
    EXPECT_EQ(f.family.Device(30, 30), zoomed);
}

TEST(FastenerTable, ThePopupDeletesTheFirstOtherFittingOfTheMarkAsOneStep)
{
    FastenerPane f;
    // A snapshot of the empty layer and one with the three fittings form the undo history. The
    // second has to be there before the delete, as DaoTempFileRead(1) steps back to it.
    f.family.layer.DaoSaveTempFile();
    AddFittings(f.family.layer, {{"Hook", 5}, {"Ring", 5, "其他配件"}, {"Ring", 5, "其他配件"}});
    f.family.layer.DaoSaveTempFile();
    f.Open();
    const int step = f.family.layer.GetCurFileIndex();
    AnsweringMenu menu;
    menu.answer = CFastenerInfoDlg::DeleteOtherFittingCommand;
    MessageBoxRecorder boxes(IDYES);

    // A fastener row offers no delete.
    f.Select(0);
    // The preset answer asks for the delete although this menu does not offer it, and the layer
    // still has to hold its three fittings afterwards.
    f.pane->ShowFastenerMenu(QPoint());
    ASSERT_EQ(menu.items.size(), 1);
    EXPECT_EQ(menu.items[0], QList<int>{CFastenerInfoDlg::AddOtherFittingCommand});
    EXPECT_EQ(f.family.layer.GetPartApt().GetSize(), 3);

    menu.items.clear();
    f.Select(1);
    f.pane->ShowFastenerMenu(QPoint());
    ASSERT_EQ(menu.items.size(), 1);
    EXPECT_EQ(menu.items[0], QList<int>({CFastenerInfoDlg::AddOtherFittingCommand,
                                         CFastenerInfoDlg::DeleteOtherFittingCommand}));
    // All three parts carry mark 5. The delete goes by container as well, so Hook stays, and of
    // the two rings sharing the row only the first goes.
    ASSERT_EQ(f.family.layer.GetPartApt().GetSize(), 2);
    EXPECT_EQ(f.family.layer.GetPartApt()[0].GetPartName(), QStringLiteral("Hook")) << "not the fastener";
    EXPECT_EQ(f.family.layer.GetPartApt()[1].GetContainerName(), OtherFittings) << "the second ring stays";
    EXPECT_TRUE(f.family.document.IsModified());
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(f.family.layer.GetCurFileIndex(), step + 1) << "one undo step";
    ASSERT_TRUE(f.family.layer.DaoTempFileRead(1));
    EXPECT_EQ(f.family.layer.GetPartApt().GetSize(), 3);

    // "No" deletes nothing.
    boxes.setAnswer(IDNO);
    // Undoing changed the layer beneath the table, so the table has to be filled again before a
    // row is selected.
    f.pane->RefreshFromLayer();
    f.Select(1);
    f.pane->ShowFastenerMenu(QPoint());
    EXPECT_EQ(f.family.layer.GetPartApt().GetSize(), 3);
}

namespace {

// Runs the pane against a database set up with the picture schema alone, while fittings and
// materials come from the layer.
class FastenerPictureTest : public qelvo::dbtest::BackendTest
{
protected:
    void setUpDatabase() override
    {
        createSchemaIn(QString::fromLatin1(qelvo::ado::Catalogs::picture),
                       SchemaText("picture-001-pictures.sql"));
        // The shared pointer is built with an empty owner, so it refers to the test's connection
        // without counting or deleting it. The connection must outlive its use by data.
        data.m_pConnection =
            std::shared_ptr<qelvo::ado::Connection>(std::shared_ptr<qelvo::ado::Connection>(), &connection());
        f.family.host.dataSet = &data;
    }
    void AddPicture(const QString &mid, const char *lid, const QVariant &bytes)
    {
        ASSERT_GE(
            connection().execute(
                QStringLiteral("INSERT INTO jqerppictur.JqPicture (MID, LID, iPicture) VALUES (?, ?, ?)"),
                QVariantList{mid, QString::fromLatin1(lid), bytes}),
            0)
            << connection().errorText().toStdString();
    }
    // Makes a material row current, which loads its picture, and takes the top left pixel as its
    // mark. That is enough for pictures of one colour.
    QColor Shown(int row)
    {
        f.pane->materialGrid()->setCurrentIndex(f.pane->materialRows()->index(row, 1));
        return f.pane->shownPicture().pixelColor(0, 0);
    }

    CSQLDataSetBase data;
    FastenerPane f;
    MessageBoxRecorder boxes;
};

TEST_P(FastenerPictureTest, AMaterialShowsItsFirstStoredPictureElseThePlaceholder)
{
    // M1 has a row with a null before the one with a picture, so the search has to go past the
    // empty row to reach green.
    AddPicture(QStringLiteral("P1"), "M1", QVariant(QMetaType(QMetaType::QByteArray)));
    AddPicture(QStringLiteral("P2"), "M1", PngPicture(4, 4, Qt::green));
    AddPicture(QStringLiteral("P3"), "M2", QVariant(QMetaType(QMetaType::QByteArray)));
    AddFittings(f.family.layer, {{"A", 1}});
    AddMaterials(f.family.layer, {{1, "M1"}, {1, "M2"}, {1, ""}});
    f.Open();
    f.Select(0);
    ASSERT_EQ(f.pane->materialRows()->rowCount(), 3);
    const QColor placeholder = LoadBitmapResource(CFastenerInfoDlg::PlaceholderPicture).pixelColor(0, 0);
    EXPECT_EQ(Shown(0), QColor(Qt::green));
    EXPECT_EQ(Shown(1), placeholder) << "only a picture row without a picture";
    EXPECT_EQ(Shown(2), placeholder) << "no material id";
    // No message box is expected; any that was recorded fails the test with its text.
    for (const MessageBoxRequest &box : boxes.boxes())
        ADD_FAILURE() << box.text.toStdString();
}

} // namespace

QELVO_BACKEND_TESTS(FastenerPictureTest);

TEST(FastenerTable, ScreenshotOfTheTable)
{
    FastenerPane f;
    AddFittings(f.family.layer, {{"纽扣", 1}, {"纽扣", 1}, {"拉链", 2}, {"挂钩", 3, "其他配件"}});
    AddMaterials(f.family.layer, {{1, "M1", "Button", "2"}, {2, "M2", "Zip", "1"}});
    f.Open();
    f.bar.resize(700, 600);
    f.pane->showPicturesBox()->setChecked(true);
    f.bar.show();
    f.Select(0);
    // The event loop gets time to lay out and paint before the grab, and the folder is made first
    // because save does not create it.
    QTest::qWait(50);
    const QString shots = QStringLiteral(QELVO_SCREENSHOT_DIR);
    QDir().mkpath(shots);
    EXPECT_TRUE(f.bar.grab().save(shots + QStringLiteral("/fastener-table.png")));
}
