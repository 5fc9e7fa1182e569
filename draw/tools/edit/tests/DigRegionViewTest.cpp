// The region dig view with its real engine, driven by window events over the window
// (0,0)-(100,50): the selected curves cut at its sides, parts wholly inside copied, the green
// frame; the drag, F and G, the drop with its child label as one undo step, and N, which opens
// the copy as a new small drawing titled by the sewing drawing's linked rows (counted on both
// database back ends). The drawing lies 20 units in from the window's corner.
#include "CZqDigRegionTool.h"
#include "ReshapeFixture.h"

#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatas.h"
#include "libs/sqldb/CSQLDataSetBase.h"

#include <gtest/gtest.h>

namespace {

constexpr double Dg = 20.0;

// A program with two drawings: the active sewing drawing and the one NewDrawing opens.
class DigHost : public InputBarHost
{
public:
    CQoViewDocument *ActiveDocument() const override { return active; }
    int DocumentType(CQoViewDocument *document) const override { return types.value(document); }
    QString DocumentRecordKey(CQoViewDocument *document) const override { return keys.value(document); }
    void SetDocumentType(CQoViewDocument *document, int type) override { types[document] = type; }
    void SetDocumentRecordKey(CQoViewDocument *document, const QString &key) override
    {
        keys[document] = key;
    }
    void SetDocumentParentKey(CQoViewDocument *document, const QString &key) override
    {
        parents[document] = key;
    }
    void SetDocumentTitle(CQoViewDocument *document, const QString &title) override
    {
        titles[document] = title;
    }
    bool SetDocumentFolder(CQoViewDocument *document, const QString &name) override
    {
        folders[document] = name;
        return true;
    }
    CQoViewDocument *NewDrawing() override
    {
        ++newDrawings;
        active = &fresh;
        return &fresh;
    }
    CSQLDataSetBase *DataSet() const override { return data; }

    CQoViewDocument *active = nullptr;
    CZqLayer freshLayer;
    CQoViewDocument fresh{&freshLayer};
    QHash<CQoViewDocument *, int> types;
    QHash<CQoViewDocument *, QString> keys, parents, titles, folders;
    int newDrawings = 0;
    CSQLDataSetBase *data = nullptr;
};

struct DigFixture : ReshapeFixture
{
    DigFixture() : ReshapeFixture(QStringLiteral("CZqDigRegionView"))
    {
        document.SetHost(&dig);
        dig.active = &document;
        tool = view->MemberAs<CZqDigRegionTool>(QStringLiteral("E"));
    }
    ~DigFixture() { document.SetHost(&barHost); }
    int Line(double x1, double y1, double x2, double y2)
    {
        return AddCurve({{Dg + x1, Dg + y1}, {Dg + x2, Dg + y2}});
    }
    // The window drawn from (0,0) to (100,50), the curves selected and the right click.
    void Dig(QList<int> selected)
    {
        Settle();
        Box(Dg, Dg, Dg + 100, Dg + 50);
        layer.GetDragInfoApt().clear();
        for (int id : selected)
            layer.GetDragInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
        RightClick(Dg + 50, Dg + 25);
    }
    int Greens() const
    {
        int n = 0;
        for (const CZqCurve &copy : tool->Copies())
            n += copy.GetColor() == COLORREF(0x00FF00) && copy.GetCurStyle() == 3;
        return n;
    }

    DigHost dig;
    CZqDigRegionTool *tool = nullptr;
};

void ExpectSpan(const CZqCurve &curve, QPointF from, QPointF to, QPointF shift = {})
{
    ASSERT_EQ(curve.GetPtSize(), 2);
    EXPECT_NEAR(curve.GetPoint(0).x, Dg + from.x() + shift.x(), 1e-6);
    EXPECT_NEAR(curve.GetPoint(0).y, Dg + from.y() + shift.y(), 1e-6);
    EXPECT_NEAR(curve.GetPoint(1).x, Dg + to.x() + shift.x(), 1e-6);
    EXPECT_NEAR(curve.GetPoint(1).y, Dg + to.y() + shift.y(), 1e-6);
}

CZqPartDatas PartWithLine(double x1, double y1, double x2, double y2)
{
    CZqPartDatas part;
    CZqCurve line(1, 0, 1.0, 0xFF00FF);
    line.Add(CZqPoint(Dg + x1, Dg + y1, 0.0), 1);
    line.Add(CZqPoint(Dg + x2, Dg + y2, 0.0), 1);
    part.AddData(line.Clone());
    return part;
}

} // namespace

TEST(DigRegionView, TheSelectedCurvesAreCutAtTheWindowAndFramedInGreen)
{
    const struct
    {
        const char *name;
        QPointF from, to;
        QPointF copyFrom, copyTo;
    } cases[] = {
        {"across both sides", {-20, 25}, {120, 25}, {0, 25}, {100, 25}},
        {"a last crossing within 3.0 of the end is not cut", {-20, 25}, {101, 25}, {0, 25}, {101, 25}},
        {"inside", {10, 10}, {30, 30}, {10, 10}, {30, 30}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DigFixture fx;
        ASSERT_NE(fx.tool, nullptr);
        const int line = fx.Line(c.from.x(), c.from.y(), c.to.x(), c.to.y());
        fx.Dig({line});
        EXPECT_EQ(fx.tool->IsPlacing(), 1);
        EXPECT_EQ(fx.view->OpMode().current, CZqDigRegionTool::kOpMode);
        ASSERT_EQ(fx.tool->Copies().size(), 5);
        ExpectSpan(fx.tool->Copies()[0], c.copyFrom, c.copyTo);
        EXPECT_EQ(fx.Greens(), 4);
        ExpectSpan(fx.tool->Copies()[1], {0, 0}, {100, 0});
        ExpectSpan(fx.tool->Copies()[3], {100, 50}, {0, 50});
    }
}

TEST(DigRegionView, APartStrictlyInsideGivesItsCurvesAndATouchingOneNone)
{
    DigFixture fx;
    ASSERT_NE(fx.tool, nullptr);
    fx.layer.AddPart(PartWithLine(10, 10, 40, 20));
    fx.layer.AddPart(PartWithLine(60, 10, 103, 20));
    const int outside = fx.Line(150, 10, 170, 30);
    fx.Dig({outside});
    ASSERT_EQ(fx.tool->Copies().size(), 5);
    ExpectSpan(fx.tool->Copies()[0], {10, 10}, {40, 20});
    EXPECT_EQ(fx.tool->Copies()[0].GetColor(), COLORREF(0xFF00FF));
}

TEST(DigRegionView, TheFirstMoveShiftsFromTheWindowsEndAndTheDropKeepsTheLabelsAsOneStep)
{
    DigFixture fx;
    ASSERT_NE(fx.tool, nullptr);
    ZQLABEL lineLabel;
    lineLabel.classFlag = ZQLABEL::LineLabel;
    lineLabel.rect.SetStartPt(CZqPoint(Dg + 10, Dg + 10, 0));
    lineLabel.rect.SetEndPt(CZqPoint(Dg + 20, Dg + 20, 0));
    ZQLABEL inside = lineLabel;
    inside.classFlag = 0;
    ZQLABEL away = inside;
    away.rect.SetStartPt(CZqPoint(Dg + 200, Dg + 10, 0));
    away.rect.SetEndPt(CZqPoint(Dg + 220, Dg + 20, 0));
    fx.layer.AddLable(lineLabel);
    fx.layer.AddLable(inside);
    fx.layer.AddLable(away);
    const int line = fx.Line(-20, 25, 120, 25);
    fx.Dig({line});
    fx.Press(Dg + 130, Dg + 80);
    fx.MoveTo(Dg + 150, Dg + 100);
    ExpectSpan(fx.tool->Copies()[0], {0, 25}, {100, 25}, {50, 50});
    fx.Screenshot(QStringLiteral("dig-region-placing"));
    fx.Release();

    EXPECT_EQ(fx.tool->IsPlacing(), 0);
    EXPECT_TRUE(fx.tool->Copies().isEmpty());
    EXPECT_EQ(fx.view->OpMode().current, -1);
    EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), 6);
    ExpectSpan(fx.Curve(1), {0, 25}, {100, 25}, {50, 50});
    ASSERT_EQ(fx.layer.GetChildLabApt().size(), 1);
    const struChildLab &record = fx.layer.GetChildLabApt()[0];
    EXPECT_EQ(record.labelIndexes, QList<qint32>{1});
    EXPECT_NEAR(record.rect.GetStartPt().x, Dg + 50, 1e-6);
    EXPECT_NEAR(record.rect.GetEndPt().y, Dg + 100, 1e-6);
    CZqLayer saved;
    ASSERT_TRUE(saved.FromQodBytes(fx.layer.ToQodBytes()));
    EXPECT_EQ(saved.GetChildLabApt().size(), 1);
    fx.ExpectOneUndoStep();
    EXPECT_EQ(fx.layer.GetChildLabApt().size(), 1) << "redone";
}

TEST(DigRegionView, FAndGScaleTheCopyAboutItsCentre)
{
    DigFixture fx;
    ASSERT_NE(fx.tool, nullptr);
    const int line = fx.Line(-20, 25, 120, 25);
    fx.Dig({line});
    fx.Key(Qt::Key_F);
    fx.Key(Qt::Key_F);
    const double twice = 1.100000023841858 * 1.100000023841858;
    const CZqCurve &frameTop = fx.tool->Copies()[1];
    EXPECT_NEAR(frameTop.GetPoint(0).x, Dg + 50 - 50 * twice, 1e-9);
    EXPECT_NEAR(frameTop.GetPoint(0).y, Dg + 25 - 25 * twice, 1e-9);
    fx.Key(Qt::Key_G);
    EXPECT_NEAR(fx.tool->Copies()[1].GetPoint(0).x, Dg + 50 - 50 * twice * 0.8999999761581421, 1e-9);
}

// A copy of many vertices is drawn through its picture: the overlay shows it where the drag
// took it, and where F's scaling and the drag after it left it (the copy of a selected curve is
// dashed from its first vertex on, so its left end is where the overlay starts on its row).
TEST(DigRegionView, AManyVertexCopyShowsWhereTheDragAndTheScaleLeaveIt)
{
    DigFixture fx;
    ASSERT_NE(fx.tool, nullptr);
    // 6,000 vertices from (20,25) to (80,25), wholly inside the window.
    CZqCurve line(1, 0, 1.0, 0xFF00FF);
    line.SetIsDrawStaEndpt(0);
    for (int i = 0; i < 6000; ++i)
        line.m_ptArray.append(CZqPoint(Dg + 20 + 60.0 * i / 5999, Dg + 25, 0.0));
    fx.Dig({fx.layer.AddCurve(line)});
    // The first pixel from x = 52 on (past the frame) along the row of y where the overlay drew, in layer
    // units.
    const auto overlayStart = [&](double y) {
        const QImage composed = fx.view->ComposedBuffer(), clean = fx.view->CleanBuffer();
        const QPoint from = fx.Device(Dg + 52, Dg + y), to = fx.Device(Dg + 100, Dg + y);
        for (int x = from.x(); x <= to.x(); ++x)
            if (composed.pixel(x, from.y()) != clean.pixel(x, from.y()))
                return 52 + 48.0 * (x - from.x()) / (to.x() - from.x());
        return 1e9;
    };
    fx.Press(Dg + 130, Dg + 80);
    // The first move shifts the copies by (50,50): the line from (70,75) to (130,75).
    fx.MoveTo(Dg + 150, Dg + 100);
    EXPECT_NEAR(overlayStart(75), 70, 0.6);
    EXPECT_EQ(overlayStart(85), 1e9);
    // F widens the copies by a tenth about their centre (100,75): the line from (67,75) to
    // (133,75); the drag then takes it 10 down.
    fx.Key(Qt::Key_F);
    fx.MoveTo(Dg + 150, Dg + 110);
    EXPECT_NEAR(overlayStart(85), 67, 0.6);
    EXPECT_EQ(overlayStart(75), 1e9);
    fx.Release();
    EXPECT_EQ(fx.layer.GetCurveApt()[1].GetPtSize(), 6000);
}

TEST(DigRegionView, AnEmptyBoxGivesNoCopyAndTheReleaseStoresNoStep)
{
    DigFixture fx;
    ASSERT_NE(fx.tool, nullptr);
    fx.Dig({});
    EXPECT_TRUE(fx.tool->Copies().isEmpty());
    EXPECT_EQ(fx.tool->IsPlacing(), 1);
    fx.Click(Dg + 200, Dg + 120);
    EXPECT_EQ(fx.tool->IsPlacing(), 0);
    EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), 0);
    EXPECT_TRUE(fx.layer.GetChildLabApt().isEmpty());
    EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step);
    EXPECT_EQ(fx.host.lostEdits, QStringList());
    EXPECT_EQ(fx.dig.lostEdits, QStringList());
}

TEST(DigRegionView, NDoesNothingOutsideASewingDrawingWithARecord)
{
    const struct
    {
        const char *name;
        int type;
        const char *key;
    } cases[] = {{"plain drawing", 0, "K-1"}, {"no record", 3, ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DigFixture fx;
        fx.dig.types[&fx.document] = c.type;
        fx.dig.keys[&fx.document] = QLatin1String(c.key);
        const int line = fx.Line(-20, 25, 120, 25);
        fx.Dig({line});
        fx.Key(Qt::Key_N);
        EXPECT_EQ(fx.dig.newDrawings, 0);
        EXPECT_EQ(fx.tool->Copies().size(), 5);
    }
}

class DigCountOnDatabase : public qelvo::dbtest::BackendTest
{
protected:
    void setUpDatabase() override
    {
        createSchema(QStringLiteral("CREATE TABLE TBX_File (MID TEXT NOT NULL PRIMARY KEY, LID TEXT)"));
        data.m_pConnection =
            std::shared_ptr<qelvo::ado::Connection>(std::shared_ptr<qelvo::ado::Connection>(), &connection());
    }
    void AddRows(const QString &lid, int n)
    {
        for (int i = 0; i < n; ++i)
            connection().execute(QStringLiteral("INSERT INTO TBX_File (MID, LID) VALUES (?, ?)"),
                                 SqlParameters(QVariantList{QStringLiteral("%1-%2").arg(lid).arg(i), lid}));
    }

    CSQLDataSetBase data;
};

TEST_P(DigCountOnDatabase, NOpensTheCopyAsASmallDrawingTitledByTheLinkedRows)
{
    const struct
    {
        const char *key;
        int rows;
        const char *title;
    } cases[] = {{"S-0", 0, "缝制样式图小图00"},
                 {"S-12", 12, "缝制样式图小图12"},
                 {"S-100", 100, "缝制样式图小图100"},
                 {"a'b", 3, "缝制样式图小图03"}};
    AddRows(QStringLiteral("other"), 5);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        AddRows(QString::fromUtf8(c.key), c.rows);
        DigFixture fx;
        fx.dig.data = &data;
        fx.dig.types[&fx.document] = CZqDigRegionTool::kSewingDrawing;
        fx.dig.keys[&fx.document] = QString::fromUtf8(c.key);
        fx.dig.freshLayer.SetFileKey(QStringLiteral("{fresh}"));
        const int line = fx.Line(-20, 25, 120, 25);
        fx.Dig({line});
        fx.Key(Qt::Key_N);

        ASSERT_EQ(fx.dig.newDrawings, 1);
        CQoViewDocument *fresh = &fx.dig.fresh;
        EXPECT_EQ(fx.dig.types.value(fresh), CZqDigRegionTool::kSmallDrawing);
        EXPECT_EQ(fx.dig.keys.value(fresh), QStringLiteral("{fresh}"));
        EXPECT_EQ(fx.dig.parents.value(fresh), QString::fromUtf8(c.key));
        EXPECT_EQ(fx.dig.titles.value(fresh), QString::fromUtf8(c.title));
        EXPECT_EQ(fx.dig.folders.value(fresh), QString::fromUtf8(c.title));
        EXPECT_EQ(fx.dig.freshLayer.GetCurveApt().GetSize(), 5);
        EXPECT_EQ(fx.dig.freshLayer.GetCurveApt()[0].GetSelState(), 0);
        EXPECT_TRUE(fx.tool->Copies().isEmpty());
        EXPECT_EQ(fx.tool->IsPlacing(), 1);
        EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), 1) << "the sewing drawing is as it was";
        EXPECT_FALSE(data.m_bError);
    }
}

QELVO_BACKEND_TESTS(DigCountOnDatabase);
