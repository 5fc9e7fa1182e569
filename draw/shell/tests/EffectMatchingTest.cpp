// Effect matching on both back ends: the open style drawing and the stored drawings of the
// chosen styles become one composite, each a part to the right of the one before, with the
// records it came from; the drawings opened for it are closed again.
#include "CChildFrame.h"
#include "DocumentFixture.h"
#include "ShownFrame.h"

#include "kernel/CZqCurve.h"
#include "kernel/CZqLayer.h"
#include "libs/sqldb/AfxTexts.h"

#include <QApplication>
#include <QMdiArea>

namespace {

// A drawing of one curve from (0, 0) to (w, h).
QByteArray Diagonal(double w, double h)
{
    // The two end points are the layer's only geometry, so a part made from it has a box of
    // exactly w by h, which the position checks below rely on.
    CZqLayer layer;
    CZqCurve curve;
    curve.Add(CZqPoint(0, 0, 0), 1);
    curve.Add(CZqPoint(w, h, 0), 1);
    layer.AddCurve(curve);
    return layer.ToQodBytes();
}

// Edges in sorted order, left <= right and top <= bottom, as BoxOf fills them, so that differences
// of edges are sizes.
struct Box
{
    double left, top, right, bottom;
};

Box BoxOf(CZqPartDatas &part)
{
    // The two corners may come in either order; taking the smaller and larger of each coordinate
    // keeps widths from turning negative.
    const ZQRECT r = part.GetExternalRect();
    return {std::min(r.pt1.x, r.pt2.x), std::min(r.pt1.y, r.pt2.y), std::max(r.pt1.x, r.pt2.x),
            std::max(r.pt1.y, r.pt2.y)};
}

class EffectMatchingTest : public DocumentFixture
{
protected:
    void setUpDatabase() override
    {
        DocumentFixture::setUpDatabase();
        // The sizes all differ, so a part can be told by its box and centring cannot pass for edge
        // alignment: beside the 100-high first part, centred at 50, the 20-high one spans 40 to 60
        // and the 60-high one 20 to 80.
        const struct
        {
            const char *style, *number, *mid;
            double w, h;
        } drawings[] = {
            {"S0", "NO-0", "K0", 10, 100}, {"S1", "NO-1", "M1", 40, 20}, {"S2", "NO-2", "M2", 5, 60}};
        for (const auto &d : drawings) {
            run(QStringLiteral(
                    "INSERT INTO JqBasicStyle (MID, cCompStyleNo, cDesignTaskMID) VALUES (?, ?, ?)"),
                {QLatin1String(d.style), QLatin1String(d.number),
                 QStringLiteral("task of ") + QLatin1String(d.style)});
            AddRecord(QLatin1String(d.mid), QLatin1String(d.mid) + QStringLiteral(".qod"),
                      QStringLiteral("0"), Diagonal(d.w, d.h));
            // LID ties the drawing record to its style and is written once the record exists; the
            // tests expect S1 to lead to M1 and S2 to M2 through it.
            run(QStringLiteral("UPDATE TBX_File SET LID = ? WHERE MID = ?"),
                {QLatin1String(d.style), QLatin1String(d.mid)});
        }
    }

    void TearDown() override
    {
        // A drawing still marked as modified would ask before closing, so the flags are cleared
        // before the frame goes.
        for (CSketchloomDoc *document : theApp.m_openDocuments)
            document->SetModifiedFlag(false);
        // The frame goes before the base fixture's tear-down, so its drawings close while the
        // fixture is still whole.
        m_frame.reset();
        DocumentFixture::TearDown();
    }

    // The start drawing: record K0 of style S0, opened as a product style drawing.
    CSketchloomDoc *OpenStart()
    {
        // The returned document lives in this frame, so it is valid only while m_frame is. A frame
        // that did not load gives null, which the callers assert on.
        m_frame = std::make_unique<ShownFrame>();
        if (!m_frame->loaded)
            return nullptr;
        CSketchloomDoc *start = m_frame->frame->OpenStyleDrawing(QStringLiteral("K0"), QStringLiteral("S0"));
        QApplication::processEvents();
        return start;
    }

    std::unique_ptr<ShownFrame> m_frame;
};

TEST_P(EffectMatchingTest, ChosenStylesBecomePartsSideBySideAndTheirDrawingsClose)
{
    CSketchloomDoc *start = OpenStart();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->m_nDocType, 1);
    EXPECT_EQ(start->m_strStyleNo, QStringLiteral("NO-0"));
    EXPECT_EQ(start->m_strDesignTaskMID, QStringLiteral("task of S0"));
    EXPECT_EQ(start->m_strStyleFileName, QStringLiteral("K0.qod"));
    ASSERT_EQ(start->Layer().GetCurveApt().GetSize(), 1);
    // The choice is out of order, names the start style, repeats S1 and ends with a text holding
    // SQL quotes. The start record still comes first and once, S1 counts once, and the last entry
    // has to be compared as a plain value that matches no style: three parts remain.
    CSketchloomDoc *composite = m_frame->frame->BuildEffectComposite(
        QStringLiteral("K0"), QStringLiteral("S0"),
        {QStringLiteral("S2"), QStringLiteral("S0"), QStringLiteral("S1"), QStringLiteral("S1"),
         QStringLiteral("x' OR '1'='1")});
    ASSERT_TRUE(composite);
    EXPECT_EQ(composite->m_nDocType, 10);
    EXPECT_EQ(composite->GetTitle(), AfxStrToUniCodeStr(62292) + QStringLiteral("(NO-0)"));
    ZqArray<CZqPartDatas> &parts = composite->Layer().GetPartApt();
    ASSERT_EQ(parts.GetSize(), 3);
    // The map goes from part index to source record, and m_matchKeys holds the same records in
    // part order.
    EXPECT_EQ(composite->m_mapMatch.value(0), QStringLiteral("K0"));
    EXPECT_EQ(composite->m_mapMatch.value(1), QStringLiteral("M1"));
    EXPECT_EQ(composite->m_mapMatch.value(2), QStringLiteral("M2"));
    EXPECT_EQ(composite->m_matchKeys, QStringList({"K0", "M1", "M2"}));
    // The first part stays; each further one starts at the right edge of the one before,
    // centred on its height.
    const Box first = BoxOf(parts[0]), second = BoxOf(parts[1]), third = BoxOf(parts[2]);

    // With widths 10, 40 and 5 the parts span 0 to 10, 10 to 50 and 50 to 55.
    EXPECT_DOUBLE_EQ(first.left, 0.0);
    EXPECT_DOUBLE_EQ(first.right, 10.0);
    EXPECT_DOUBLE_EQ(second.left, first.right);
    EXPECT_DOUBLE_EQ(second.right - second.left, 40.0);
    EXPECT_DOUBLE_EQ((second.top + second.bottom) / 2, (first.top + first.bottom) / 2);
    EXPECT_DOUBLE_EQ(third.left, second.right);
    EXPECT_DOUBLE_EQ((third.top + third.bottom) / 2, (second.top + second.bottom) / 2);
    // No plain drawing was open: one was made first. The sources are closed again.
    int plain = 0;
    for (CSketchloomDoc *open : theApp.m_openDocuments) {
        plain += open->m_nDocType == 0;
        EXPECT_NE(open->m_strMID, QStringLiteral("M1"));
        EXPECT_NE(open->m_strMID, QStringLiteral("M2"));
    }
    EXPECT_EQ(plain, 1);
    // The three are the start drawing, the composite and the plain drawing.
    EXPECT_EQ(theApp.m_openDocuments.size(), 3);
    // The key has to go together with the document, or the record would still count as open.
    EXPECT_FALSE(theApp.m_openRecordKeys.contains(QStringLiteral("M1")));
}

TEST_P(EffectMatchingTest, OnlyTheStartStyleGivesOnePartAndAnOpenDrawingIsLeftOut)
{
    CSketchloomDoc *start = OpenStart();
    ASSERT_TRUE(start);
    // The start style is already the first part, so choosing it adds no second one.
    CSketchloomDoc *composite = m_frame->frame->BuildEffectComposite(
        QStringLiteral("K0"), QStringLiteral("S0"), {QStringLiteral("S0")});
    ASSERT_TRUE(composite);
    EXPECT_EQ(composite->Layer().GetPartApt().GetSize(), 1);
    EXPECT_EQ(composite->GetTitle(), AfxStrToUniCodeStr(62292) + QStringLiteral("(NO-0)"));
    ASSERT_TRUE(m_frame->frame->OpenStyleDrawing(QStringLiteral("M1"), QStringLiteral("S1")));
    // Opening M1 brought another drawing to the front; the start drawing is made active again
    // before the next build.
    m_frame->frame->mdiArea()->setActiveSubWindow(start->frame());
    // Emptied here so that the count at the end covers the second build alone, which gives one
    // notice while leaving out the open M1.
    boxes.clear();
    CSketchloomDoc *second = m_frame->frame->BuildEffectComposite(
        QStringLiteral("K0"), QStringLiteral("S0"), {QStringLiteral("S1"), QStringLiteral("S2")});
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Layer().GetPartApt().GetSize(), 2);
    EXPECT_EQ(second->m_matchKeys, QStringList({"K0", "M2"}));
    ASSERT_EQ(boxes.boxes().size(), 1);
}

QELVO_BACKEND_TESTS(EffectMatchingTest);

} // namespace
