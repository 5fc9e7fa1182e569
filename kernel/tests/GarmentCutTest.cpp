/*
 * Checks how pieces are loaded from groups, how parts and pieces copy their elements, and how a
 * layer numbers, finds, inserts and exports what it holds. The piece tests share one fixture that
 * builds a layer with a group whose lists refer to elements by id, kind and role. Loading resolves
 * those references against the layer that owns the group and copies the elements into the piece.
 * The remaining tests build their own parts, layers or arrays and follow ids, indexes and
 * addresses through insertions and removals.
 */
#include "CQoGroup.h"
#include "CZqGarmentCutDatas.h"
#include "CZqLayer.h"
#include "CZqPartDatasOp.h"
#include "SampleElements.h"
#include "ZqGeometry.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds a slanted two-point curve from (x,0) to (x+10,10). Different x values keep the fixture's
// curves apart.
CZqCurve NamedCurve(int penStyle, double x)
{
    CZqCurve c(CZqCurve::StylePolyline, penStyle, 1.0, 0);
    c.Add(CZqPoint(x, 0, 0), 1);
    c.Add(CZqPoint(x + 10, 10, 0), 1);
    return c;
}

// A layer with one piece: an outline curve, a notch, an inner text, a punched hole, a
// rectangle member and a reference to a deleted curve.
struct PieceLayer
{
    CZqLayer layer;
    int outline = 0, notch = 0, stitchNotch = 0, text = 0, hole = 0, rect = 0;

    PieceLayer()
    {
        outline = layer.AddCurve(NamedCurve(0, 0));
        notch = layer.AddCurve(NamedCurve(0, 100));
        // Differs from the plain notch in pen style 7 and position. Both get the same notch role
        // below, so the pen style is what makes the loader choose the stitch mode.
        stitchNotch = layer.AddCurve(NamedCurve(7, 200));
        text = layer.AddText(SampleText());
        hole = layer.AddCircle(SampleCircle());
        rect = layer.AddRect(SampleRect());
        CQoGroup group;
        group.GetStruCaiPian().nSameCpMark = 4;
        group.GetStruCaiPian().texts[0] = QStringLiteral("前片");
        CSameCpInfo &info = group.GetSameCpInfo();
        info.AddDaoKouInfo(GetInfoBy3Val(notch, ZQ_KIND_CURVE, ZQ_ROLE_NOTCH));
        info.AddDaoKouInfo(GetInfoBy3Val(stitchNotch, ZQ_KIND_CURVE, ZQ_ROLE_NOTCH));
        info.AddJbInfo(GetInfoBy3Val(outline, ZQ_KIND_CURVE, 0));
        // No curve has id 9999. The entry stands for a deleted outline curve and must be skipped
        // when the piece is loaded.
        info.AddJbInfo(GetInfoBy3Val(9999, ZQ_KIND_CURVE, 0));
        info.AddInText(GetInfoBy3Val(text, ZQ_KIND_TEXT, 0));
        info.AddDaKong(GetInfoBy3Val(hole, ZQ_KIND_CIRCLE, 0));
        // A kind the punched-hole list does not take.
        info.AddDaKong(GetInfoBy3Val(outline, ZQ_KIND_CURVE, 0));
        group.AddObject(GetInfoBy3Val(rect, ZQ_KIND_RECT, 0));
        // The same text is already listed as an inner text. It is therefore loaded twice, and each
        // copy gets the line mode of the list it came from.
        group.AddObject(GetInfoBy3Val(text, ZQ_KIND_TEXT, 0));
        // Adding the group ties it to this layer. Tests must fetch it from the layer, since the
        // local group is a separate object that goes away with the constructor.
        layer.AddGroup(group);
    }
};

} // namespace

// The fixture's lists hold nine references. The missing curve 9999 and the curve in the
// punched-hole list drop out, which leaves seven.
TEST(Piece, LoadFromGroupCopiesInPieceOrderAndSkipsDeadReferences)
{
    PieceLayer fx;
    CQoGroup &group = fx.layer.GetGroupApt()[0];
    ASSERT_EQ(group.GetParentLayerPtr(), &fx.layer);
    CZqPieceDatas piece;
    EXPECT_EQ(piece.LoadFromGroup(&group), 1);
    EXPECT_EQ(piece.GetPieceProperty().nSameCpMark, 4);
    EXPECT_EQ(piece.GetPieceProperty().texts[0], QStringLiteral("前片"));
    // notch, stitch notch, outline, inner text, hole, rect member, text member.
    ASSERT_EQ(piece.GetObjectNum(), 7);
    // Notches come before the outline and group members come last, whatever the order in which the
    // fixture filled its lists.
    const int expectedIds[] = {fx.notch, fx.stitchNotch, fx.outline, fx.text, fx.hole, fx.rect, fx.text};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(piece.GetObjectPtr(i)->GetID(), expectedIds[i]) << i;
    EXPECT_EQ(piece.GetObjectPtr(0)->GetLineMode(), ZQ_LM_PIECE_NOTCH);
    EXPECT_EQ(piece.GetObjectPtr(1)->GetLineMode(), ZQ_LM_PIECE_NOTCH_STITCH);
    EXPECT_EQ(static_cast<CZqCurve *>(piece.GetObjectPtr(2))->GetIsDrawStaEndpt(), 0);
    EXPECT_EQ(piece.GetObjectPtr(3)->GetLineMode(), ZQ_LM_PLAIN);
    auto *memberText = static_cast<CZqText *>(piece.GetObjectPtr(6));
    EXPECT_EQ(memberText->GetLineMode(), ZQ_LM_PIECE_TEXT);
    // The mode has to reach the glyph curves too, as each of them carries a line mode of its own.
    for (const CZqCurve &glyph : memberText->GetTextAry())
        EXPECT_EQ(glyph.GetLineMode(), ZQ_LM_PIECE_TEXT);
    // The copies are the piece's own.
    fx.layer.GetCurveApt()[0].m_ptArray[0].x = 55;
    EXPECT_EQ(static_cast<CZqCurve *>(piece.GetObjectPtr(2))->GetPoint(0).x, 0.0);
}

// Partner entries alone change nothing. Once a symmetry line is set, the line itself and the one
// partner curve are added, so seven objects become nine.
TEST(Piece, SymmetricPartnerListsOnlyWithASymmetryLine)
{
    PieceLayer fx;
    CQoGroup &group = fx.layer.GetGroupApt()[0];
    CSameCpInfo &sym = group.GetSymCpInfo();
    sym.AddJbInfo(GetInfoBy3Val(fx.notch, ZQ_KIND_CURVE, 0));
    CZqPieceDatas without;
    without.LoadFromGroup(&group);
    EXPECT_EQ(without.GetObjectNum(), 7);
    sym.SetSymLineInfo(GetInfoBy3Val(fx.outline, ZQ_KIND_CURVE, ZQ_ROLE_SYMMETRY_LINE));
    CZqPieceDatas with;
    with.LoadFromGroup(&group);
    ASSERT_EQ(with.GetObjectNum(), 9);
    // The two extra objects sit between the hole at index 4 and the group members, with the
    // symmetry line ahead of the partner curve.
    EXPECT_EQ(with.GetObjectPtr(5)->GetID(), fx.outline);
    EXPECT_EQ(with.GetObjectPtr(6)->GetID(), fx.notch);
}

TEST(Piece, CopyIsDeepAndKeepsProperties)
{
    PieceLayer fx;
    CZqPieceDatas piece;
    piece.LoadFromGroup(&fx.layer.GetGroupApt()[0]);
    // Copy construction and assignment are separate paths, so both are tried. Different element
    // addresses show that the two pieces do not share objects.
    CZqPieceDatas copy(piece);
    ASSERT_EQ(copy.GetObjectNum(), piece.GetObjectNum());
    EXPECT_NE(copy.GetObjectPtr(0), piece.GetObjectPtr(0));
    EXPECT_EQ(copy.GetPieceProperty().texts[0], QStringLiteral("前片"));
    CZqPieceDatas assigned;
    assigned = piece;
    EXPECT_EQ(assigned.GetObjectNum(), piece.GetObjectNum());
}

TEST(Part, DeepCopyElementModesAndKinds)
{
    CZqPartDatas part = SamplePart();
    CZqPartDatas copy(part);
    EXPECT_NE(copy.GetObjectPtr(0), part.GetObjectPtr(0));
    copy.GetRegionApt()[0].picture[0] = 'X';
    // The cast to char matters: where char is signed, the byte 0x89 is negative and would not
    // compare equal to the int 0x89.
    EXPECT_EQ(part.GetRegionApt()[0].picture[0], char(0x89));
    EXPECT_EQ(CZqDatasBlock::GetElementMode(part.GetObjectPtr(0)), 0);
    EXPECT_EQ(CZqDatasBlock::GetElementMode(part.GetObjectPtr(1)), 1);
    EXPECT_EQ(CZqDatasBlock::GetElementMode(part.GetObjectPtr(2)), 2);
    EXPECT_EQ(CZqDatasBlock::GetElementMode(part.GetObjectPtr(3)), 4);
    CZqText text;
    EXPECT_EQ(CZqDatasBlock::GetElementMode(&text), 3);
    EXPECT_EQ(CZqDatasBlock::GetElementMode(&part), 6);
    CZqArcCircle arc;
    // An element kind without a mode of its own reports -1, so callers must be ready for a
    // negative result.
    EXPECT_EQ(CZqDatasBlock::GetElementMode(&arc), -1);
    EXPECT_EQ(CZqPartDatasOp::IsPeiJian(&part), 1);
    CZqPartDatas plain;
    EXPECT_EQ(CZqPartDatasOp::IsPeiJian(&plain), 0);
    plain.SetPartType(CZqPartDatas::TypeGongYi);
    EXPECT_EQ(CZqPartDatasOp::IsGongYi(&plain), 1);
    // The length is kept as text with three decimals, so 12.34567 reads back as 12.346.
    CZqPartDatasOp::SetLen(&plain, 12.34567);
    EXPECT_EQ(CZqPartDatasOp::GetLen(&plain), QStringLiteral("12.346"));
    // AddData takes ownership once.
    CZqCurve *owned = new CZqCurve();
    EXPECT_EQ(plain.AddData(owned), 1);
    // The same pointer is refused the second time. Listing it twice would give the part two claims
    // on one object.
    EXPECT_EQ(plain.AddData(owned), 0);
    EXPECT_EQ(plain.AddData(nullptr), 0);
    // The part holds one element here, so index 5 is past the end and gives null instead of
    // reading outside the list.
    EXPECT_EQ(plain.GetObjectPtr(5), nullptr);
}

TEST(Part, RegionIdsRebind)
{
    CZqPartDatas part = SamplePart();
    // The curve id is stored in two places, the outline reference and the outline record, and both
    // must move from 11 to 21 together.
    part.GetDatasBlock().DaoChangeRegionCurveID(11, 21);
    EXPECT_EQ(part.GetRegionApt()[0].outlineInfo[0].id, 21);
    EXPECT_EQ(part.GetRegionApt()[0].outlineRecords[0].sourceId, 21);
    // The id 21 matches but the kind does not: the reference is to a curve, so a change for texts
    // must leave it alone.
    part.GetDatasBlock().ChangeRegionElementID(ZQ_KIND_TEXT, 21, 5);
    EXPECT_EQ(part.GetRegionApt()[0].outlineInfo[0].id, 21);
}

TEST(Part, RegionIdsRebindInOnePass)
{
    // Curves 10 and 11 become 11 and 12: a step by step rebinding would move 10 -> 11 -> 12.
    CZqPartDatas part;
    FillColorRegion region;
    region.outlineInfo.append(GetInfoBy3Val(10, ZQ_KIND_CURVE, -1));
    region.outlineInfo.append(GetInfoBy3Val(11, ZQ_KIND_CURVE, -1));
    // Shares id 10 with the first entry but is a circle. The map is keyed by kind and id together,
    // so this one stays 10.
    region.outlineInfo.append(GetInfoBy3Val(10, ZQ_KIND_CIRCLE, -1));
    CurveRecord rec;
    rec.sourceId = 10;
    region.outlineRecords.append(rec);
    part.DaoAddRegion(region);
    part.GetDatasBlock().ChangeRegionElementIDs(
        {{qMakePair(int(ZQ_KIND_CURVE), 10), 11}, {qMakePair(int(ZQ_KIND_CURVE), 11), 12}});
    const FillColorRegion &bound = part.GetRegionApt()[0];
    EXPECT_EQ(bound.outlineInfo[0].id, 11);
    EXPECT_EQ(bound.outlineInfo[1].id, 12);
    EXPECT_EQ(bound.outlineInfo[2].id, 10);
    // The record holds a bare id without a kind and follows the curve mapping from 10 to 11.
    EXPECT_EQ(bound.outlineRecords[0].sourceId, 11);
}

TEST(Layer, InsertPartAtPositionOrAppendsPastTheEnd)
{
    // With two parts in place, positions 0 and 1 insert before an existing part. Position 2 equals
    // the count, 5 is past it and -1 is negative, and all three append.
    struct Case
    {
        int position;
        QStringList order;
    };
    const Case cases[] = {{-1, {"A", "B", "P"}},
                          {0, {"P", "A", "B"}},
                          {1, {"A", "P", "B"}},
                          {2, {"A", "B", "P"}},
                          {5, {"A", "B", "P"}}};
    for (const Case &c : cases) {
        CZqLayer layer;
        for (const char *name : {"A", "B"}) {
            CZqPartDatas part;
            part.SetPartName(QString::fromLatin1(name));
            layer.AddPart(part);
        }
        CZqPartDatas placed;
        placed.SetPartName(QStringLiteral("P"));
        // Id 1 is already taken by part A. The layer must ignore it and hand out the next free id,
        // 3.
        placed.SetID(1);
        EXPECT_EQ(layer.InsertPartAt(c.position, placed), 3) << c.position;
        QStringList order;
        for (int i = 0; i < layer.GetPartApt().GetSize(); ++i)
            order << layer.GetPartApt()[i].GetPartName();
        EXPECT_EQ(order, c.order) << c.position;
        EXPECT_EQ(layer.GetPartApt()[c.order.indexOf("P")].GetID(), 3) << c.position;
        // Looking up by id has to give the new position even when the insertion has pushed other
        // parts along.
        EXPECT_EQ(layer.GetIndex(GetInfoBy3Val(3, ZQ_KIND_PART, -1)), c.order.indexOf("P")) << c.position;
    }
}

TEST(Layer, IdsArePerLayerNeverReusedAndAddressesStable)
{
    CZqLayer layer;
    CZqCurve curve = NamedCurve(0, 0);
    // A preset id has no effect: the layer assigns its own, starting at 1.
    curve.SetID(500);
    const int first = layer.AddCurve(curve);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(layer.GetCurveApt()[0].GetID(), 1);
    CZqCurve *address = &layer.GetCurveApt()[0];
    // A hundred more curves take ids 2 to 101 and make the array grow. The address taken above
    // must survive that growth.
    for (int i = 0; i < 100; ++i)
        layer.AddCurve(curve);
    EXPECT_EQ(&layer.GetCurveApt()[0], address);
    // The counter is shared between kinds, so the first circle gets 102 and not 1.
    EXPECT_EQ(layer.AddCircle(SampleCircle()), 102);
    EXPECT_EQ(layer.GetIndex(1, ZQ_KIND_CURVE), 0);
    EXPECT_EQ(layer.GetIndex(102, ZQ_KIND_CIRCLE), 0);
    EXPECT_LT(layer.GetIndex(102, ZQ_KIND_CURVE), 0);
    // Id 1 is now gone for good. The curve with id 2 moves to index 0, and the next curve gets 103
    // instead of the freed number.
    layer.GetCurveApt().RemoveAt(0);
    EXPECT_LT(layer.GetIndex(GetInfoBy3Val(1, ZQ_KIND_CURVE, 0)), 0);
    EXPECT_EQ(layer.GetIndex(2, ZQ_KIND_CURVE), 0);
    EXPECT_EQ(layer.AddCurve(curve), 103);
    CZqLayer other;
    EXPECT_EQ(other.AddCurve(curve), 1);
}

TEST(Layer, PicturesAndThumbnails)
{
    PieceLayer fx;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString whole = dir.filePath(QStringLiteral("whole.png"));
    EXPECT_NE(fx.layer.SaveImageFile(whole, 0, QStringLiteral("png")), 0);
    EXPECT_FALSE(QImage(whole).isNull());
    const QString thumb = dir.filePath(QStringLiteral("Thumb.jpeg"));
    // The thumbnail must come out at exactly the requested 400 by 250 pixels, which the size check
    // below reads from the written file.
    EXPECT_NE(fx.layer.SaveThumbImageFile(thumb, 0xFFFFFF, QStringLiteral("jpeg"), 400, 250), 0);
    const QImage t(thumb);
    EXPECT_EQ(t.size(), QSize(400, 250));
    // A picture that cannot be written reports 0 and leaves nothing.
    EXPECT_EQ(fx.layer.SaveImageFile(dir.filePath(QStringLiteral("none/x.png")), 0, QStringLiteral("png")),
              0);
    CZqPieceDatas piece;
    piece.LoadFromGroup(&fx.layer.GetGroupApt()[0]);
    const QString emf = dir.filePath(QStringLiteral("03.emf"));
    EXPECT_NE(piece.SaveImageFile(emf, 0, QStringLiteral("emf")), 0);
    EXPECT_FALSE(QImage(emf).isNull());
    EXPECT_NE(piece.GetDatasBlock().SaveEMFFile(dir.filePath(QStringLiteral("p.emf")), 0xFFFFFF, 1), 0);
}

TEST(Layer, ArraysKeepAddressesAcrossInsertRemoveAndReplace)
{
    ZqArray<CZqCircle> circles;
    for (int i = 0; i < 4; ++i)
        circles.Add(CZqCircle(CZqPoint(i, 0, 0), 1.0 + i));
    // The radii start as 1, 2, 3, 4. Removing index 0 and inserting there puts this element back
    // at index 1, and replacing index 2 touches neither neighbour. The result is 9, 2, 7, 4, with
    // both remembered addresses still valid.
    CZqCircle *second = &circles[1];
    CZqCircle *last = &circles[3];
    circles.RemoveAt(0);
    circles.InsertAt(0, CZqCircle(CZqPoint(9, 9, 0), 9.0));
    circles.SetAt(2, CZqCircle(CZqPoint(7, 7, 0), 7.0));
    EXPECT_EQ(&circles[1], second);
    EXPECT_EQ(&circles[3], last);
    EXPECT_EQ(circles[0].GetRadius(), 9.0);
    EXPECT_EQ(circles[2].GetRadius(), 7.0);
    EXPECT_EQ(circles.GetSize(), 4);
    circles.RemoveAll();
    EXPECT_EQ(circles.GetSize(), 0);
}

TEST(Layer, AddKeepsPiecesAsPiecesAndBindsGroups)
{
    CZqLayer layer;
    CZqPieceDatas piece;
    // Clone makes a heap copy because the piece takes ownership of the pointer it is given.
    piece.AddData(SampleCurve().Clone());
    const int id = layer.AddPart(piece);
    ASSERT_EQ(layer.GetPartApt().GetSize(), 1);
    // The layer must keep the derived type. Copying the piece as a plain part would lose its class
    // name and its piece data.
    EXPECT_EQ(layer.GetPartApt()[0].ClassName(), QStringLiteral("CZqPieceDatas"));
    EXPECT_EQ(layer.GetIndex(id, ZQ_KIND_PART), 0);
    EXPECT_NE(layer.GetElementByInfo(GetInfoBy3Val(id, ZQ_KIND_PART, 0)), nullptr);
    const int groupId = layer.AddGroup(CQoGroup());
    EXPECT_EQ(layer.GetGroupByID(groupId)->GetParentLayerPtr(), &layer);
    // Groups are not served by the element lookup, even for a valid id. GetGroupByID is the way to
    // reach them, and it returns null for an unknown id.
    EXPECT_EQ(layer.GetElementByInfo(GetInfoBy3Val(groupId, ZQ_KIND_GROUP, 0)), nullptr);
    EXPECT_EQ(layer.GetGroupByID(999), nullptr);
    CZqLayer empty;
    EXPECT_FALSE(ZqGeom::HasExtent(empty.GetExternalRect()));
}
