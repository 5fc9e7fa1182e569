/*
 * Stores elements into byte arrays, loads them again and compares the results, mostly by storing
 * the loaded object once more and expecting identical bytes. StoreElements and ReadElements do
 * this for a sequence of mixed kinds, with ZqElementFactory choosing the class on reading. Other
 * tests check chosen fields one by one, since equal bytes alone would not reveal a field that is
 * left out of both stores. Damaged, cut and unknown input goes through the same reading loop,
 * which must come to an end each time.
 */
#include "ArchiveTestUtil.h"
#include "CQoGroup.h"
#include "CZqGarmentCutDatas.h"
#include "SampleElements.h"
#include "ZqElementFactory.h"
#include "ZqSerial.h"

#include <gtest/gtest.h>

namespace {

// Elements are written one after another with no count in front, so a reader has to go on until
// the bytes run out.
QByteArray StoreElements(const std::vector<std::unique_ptr<CZqBase>> &elements)
{
    return StoreBytes([&](CArchive &ar) {
        for (const auto &e : elements)
            ZqElementFactory::Write(&ar, e.get(), kVersion);
    });
}

// Reads elements until the stream ends or fails.
std::vector<std::unique_ptr<CZqBase>> ReadElements(const QByteArray &bytes, bool *ok)
{
    std::vector<std::unique_ptr<CZqBase>> out;
    *ok = LoadBytes(bytes, [&](CArchive &ar) {
        // Both conditions are needed: a bad archive may still have bytes remaining, and a good one
        // simply runs out.
        while (ar.IsOk() && ar.Remaining() > 0) {
            // A null result is not taken as the end: an unknown object gives no element, and the
            // loop goes on to the one after it. The caller learns of a real failure through ok.
            CZqBase *e = ZqElementFactory::Read(&ar, kVersion);
            if (e)
                out.emplace_back(e);
        }
    });
    // Elements read before a failure are returned too, so callers must look at ok as well as at
    // the size.
    return out;
}

} // namespace

TEST(Serialize, EveryKindReadsBackEqual)
{
    for (const auto &element : SampleElementsOfEveryKind()) {
        // This writes through the virtual Serialize, while the load goes through the factory, so
        // the class must be recognised from the bytes alone.
        const QByteArray first = StoreBytes([&](CArchive &ar) { element->Serialize(&ar, kVersion); });
        std::unique_ptr<CZqBase> back;
        ASSERT_TRUE(LoadBytes(first, [&](CArchive &ar) {
            back.reset(ZqElementFactory::Read(&ar, kVersion));
        })) << element->ClassName().toStdString();
        // A load can end well without giving an element, so the pointer is checked before it is
        // used.
        ASSERT_TRUE(back);
        EXPECT_EQ(back->ClassName(), element->ClassName());
        const QByteArray second = StoreBytes([&](CArchive &ar) { back->Serialize(&ar, kVersion); });
        // Comparing bytes covers every stored field at once and needs no equality operator on the
        // elements.
        EXPECT_EQ(first, second) << element->ClassName().toStdString();
    }
}

TEST(Serialize, FieldsVerticesAndChineseTextsSurvive)
{
    // The samples carry values away from the defaults, so a field that is skipped on loading shows
    // up as its default.
    CZqCurve curve = SampleCurve();
    CZqCurve curveBack;
    ASSERT_TRUE(LoadObject(StoreObject(curve), curveBack));
    ASSERT_EQ(curveBack.GetPtSize(), 4);
    // Exact comparison is right here: 0.5 has an exact binary form and is stored without rounding.
    EXPECT_EQ(curveBack.GetPoint(1).z, 0.5);
    EXPECT_EQ(curveBack.GetPoint(2).x, 80.0);
    EXPECT_EQ(curveBack.GetLineMode(), ZQ_LM_JB);
    EXPECT_EQ(curveBack.GetSameCpMark(), 3);
    EXPECT_EQ(curveBack.GetCutState(), 1);
    EXPECT_EQ(curveBack.GetDaoPatSize(), 2);
    EXPECT_EQ(curveBack.GetDaopPats()[1], 1.5f);
    EXPECT_EQ(curveBack.m_notch.name, QStringLiteral("刀口一"));
    EXPECT_EQ(curveBack.m_notch.notchIds, (QList<int>{4, 5}));
    EXPECT_EQ(curveBack.m_measure.typedLength, QStringLiteral("12'1/2"));

    CZqText text = SampleText();
    CZqText textBack;
    ASSERT_TRUE(LoadObject(StoreObject(text), textBack));
    EXPECT_EQ(textBack.GetText(), QStringLiteral("前片 Front"));
    EXPECT_EQ(textBack.DaoGetRemark(), QStringLiteral("备注"));
    EXPECT_EQ(textBack.GetAngle(), 30.0);
    // Compared with the original and not with a number, as how the text is divided is up to
    // CZqText.
    EXPECT_EQ(textBack.GetTextAry().size(), text.GetTextAry().size());

    CZqPartDatas part = SamplePart();
    CZqPartDatas partBack;
    ASSERT_TRUE(LoadObject(StoreObject(part), partBack));
    EXPECT_EQ(partBack.GetPartName(), QStringLiteral("纽扣"));
    // The curve, rectangle, circle and ellipse of SamplePart; its fill region is counted
    // separately below.
    EXPECT_EQ(partBack.GetObjectNum(), 4);
    EXPECT_EQ(partBack.GetPartMatInfo()[0].GetText(StruMatInfo::kMID), QStringLiteral("M-001"));
    EXPECT_EQ(partBack.GetPartMatInfo()[0].GetInt(StruMatInfo::kColType), 4);
    ASSERT_EQ(partBack.GetRegionApt().size(), 1);
    EXPECT_EQ(partBack.GetRegionApt()[0].colorName, QStringLiteral("米白"));
    EXPECT_EQ(partBack.GetRegionApt()[0].picture, part.GetRegionApt()[0].picture);
}

TEST(Serialize, PieceKeepsItsPropertyRecord)
{
    CZqPieceDatas piece;
    piece.AddData(SampleCurve().Clone());
    StruCaiPian property;
    property.nSameCpMark = 5;
    // Entries behind the first are used here and in seamFrame, so a load that restores only the
    // start of an array fails.
    property.texts[12] = QStringLiteral("后片");
    property.seamFrame[1] = CZqPoint(9, 8, 0);
    piece.SetPieceProperty(property);
    const QByteArray first = StoreObject(piece);
    std::unique_ptr<CZqBase> back;
    ASSERT_TRUE(LoadBytes(first, [&](CArchive &ar) { back.reset(ZqElementFactory::Read(&ar, kVersion)); }));
    // The cast shows that the factory built a piece and not just a part. It only borrows the
    // object, which back still owns.
    auto *pieceBack = dynamic_cast<CZqPieceDatas *>(back.get());
    ASSERT_NE(pieceBack, nullptr);
    EXPECT_EQ(pieceBack->GetPieceProperty().nSameCpMark, 5);
    EXPECT_EQ(pieceBack->GetPieceProperty().texts[12], QStringLiteral("后片"));
    EXPECT_EQ(pieceBack->GetPieceProperty().seamFrame[1].y, 8.0);
    EXPECT_EQ(StoreObject(*pieceBack), first);
}

TEST(Serialize, MixedStreamReadsBackInOrder)
{
    const auto elements = SampleElementsOfEveryKind();
    const QByteArray bytes = StoreElements(elements);
    bool ok = false;
    const auto back = ReadElements(bytes, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(back.size(), elements.size());
    for (size_t i = 0; i < elements.size(); ++i)
        EXPECT_EQ(back[i]->ClassName(), elements[i]->ClassName());
    // Storing what was read must give the whole stream again, so neither order nor content may
    // have shifted between elements.
    EXPECT_EQ(StoreElements(back), bytes);
}

TEST(Serialize, UnknownObjectIsSteppedOver)
{
    CZqCircle circle = SampleCircle();
    const QByteArray bytes = StoreBytes([&](CArchive &ar) {
        // A frame with a tag the factory does not know. The circle behind it is the real check: it
        // can be read only if the reader skips to exactly the end of this frame.
        ar.BeginObject(ZqTag('F', 'U', 'T', 'R'), 1);
        ar << QStringLiteral("a kind from a later version");
        ar.EndObject();
        circle.Serialize(&ar, kVersion);
    });
    bool ok = false;
    const auto back = ReadElements(bytes, &ok);
    EXPECT_TRUE(ok);
    // The unknown object leaves no empty place in the result, and the archive still counts as
    // good.
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->ClassName(), QStringLiteral("CZqCircle"));
}

TEST(Serialize, TruncatedStreamFailsCleanly)
{
    const QByteArray bytes = StoreElements(SampleElementsOfEveryKind());
    // Every cut ends in a bad archive or in fewer complete elements, never a crash.
    for (int cut = 0; cut < bytes.size(); cut += 7) {
        bool ok = true;
        const auto back = ReadElements(bytes.left(cut), &ok);
        // A cut that falls between two elements gives a good archive with fewer elements; any
        // other should turn it bad. 7 is the number of sample kinds, so a cut stream must never
        // yield the full set without an error.
        EXPECT_TRUE(!ok || back.size() < 7) << cut;
    }
}

TEST(Serialize, CorruptedCountsAndLengthsFailCleanly)
{
    CZqCurve curve = SampleCurve();
    QByteArray bytes = StoreObject(curve);
    // Frame length beyond the stream.
    QByteArray longFrame = bytes;
    // The length's lowest byte becomes 0xFF and its highest 0x7F, low byte first. That makes it at
    // least 0x7F0000FF, over two thousand million and still positive as a signed number, so a mere
    // check for negative lengths would let it through.
    longFrame[6] = char(0xFF);
    longFrame[9] = char(0x7F);
    bool ok = true;
    // Nothing may be returned, and ok, which started as true, must have been cleared by the read.
    EXPECT_TRUE(ReadElements(longFrame, &ok).empty());
    EXPECT_FALSE(ok);
    // Every single byte set to 0xFF in turn: reads finish, good or bad.
    for (int i = 0; i < bytes.size(); ++i) {
        QByteArray damaged = bytes;
        damaged[i] = char(0xFF);
        // The result is ignored on purpose: 0xFF in a number or a colour may still load well,
        // while in a count or length it may not. Coming back from each call is what counts.
        ReadElements(damaged, &ok);
    }
    SUCCEED();
}

TEST(Serialize, GroupWithBothPieceListsReadsBackEqual)
{
    // Fills both the same-piece and the symmetric-piece information, each with its own id (4 and
    // 5), so that a mix-up between the two would be seen.
    CQoGroup group;
    group.SetID(8);
    group.SetSameCpMark(2);
    group.SetName(QStringLiteral("袖子"));
    group.SetAngle(12.5);
    group.AddObject(GetInfoBy3Val(3, ZQ_KIND_CURVE, ZQ_ROLE_GRAIN_LINE));
    group.GetSameCpInfo().AddInLine(StruInfoNColor{GetInfoBy3Val(4, 1, 0), 0x00ABCDEF});
    group.GetSymCpInfo().SetSymLineInfo(GetInfoBy3Val(5, 1, 0));
    group.GetStruCaiPian().texts[3] = QStringLiteral("两片");
    const QByteArray first = StoreObject(group);
    CQoGroup back;
    ASSERT_TRUE(LoadObject(first, back));
    EXPECT_EQ(back.GetName(), QStringLiteral("袖子"));
    EXPECT_EQ(back.GetGroupDatas()[0].sub, ZQ_ROLE_GRAIN_LINE);
    EXPECT_EQ(back.GetSameCpInfo().GetInLine()[0].color, 0x00ABCDEFu);
    EXPECT_EQ(back.GetSymCpInfo().GetSymLineInfo().id, 5);
    EXPECT_EQ(back.GetStruCaiPian().texts[3], QStringLiteral("两片"));
    // The layer pointer is no part of the stored data, so a loaded group belongs to no layer yet.
    EXPECT_EQ(back.GetParentLayerPtr(), nullptr);
    EXPECT_EQ(StoreObject(back), first);
}

TEST(Serialize, PictureRecordDropsItsCacheOnLoad)
{
    DaoElementRegion picture;
    picture.bounds.Add(CZqPoint(0, 0, 0), 1);
    picture.bounds.Add(CZqPoint(64, 32, 0), 1);
    picture.picture = QByteArray(1000, 'p');
    picture.angle = 0.5f;
    picture.texts[0] = QStringLiteral("图片");
    // The cached image differs in size from the one placed in back, and neither may be there after
    // the load.
    picture.aux.Set(QImage(2, 2, QImage::Format_RGB32));
    const QByteArray bytes = StoreBytes([&](CArchive &ar) { picture.Serialize(ar, kVersion); });
    DaoElementRegion back;
    // The target starts with a cache of its own. Without it the null check below would pass even
    // if loading left the cache alone, and an old image would then be shown for the new picture.
    back.aux.Set(QImage(1, 1, QImage::Format_RGB32));
    ASSERT_TRUE(LoadBytes(bytes, [&](CArchive &ar) { back.Serialize(ar, kVersion); }));
    EXPECT_EQ(back.picture, picture.picture);
    EXPECT_EQ(back.angle, 0.5f);
    EXPECT_EQ(back.texts[0], QStringLiteral("图片"));
    EXPECT_EQ(back.bounds.GetWidth(), 64.0);
    EXPECT_EQ(back.aux.Get(), nullptr);
    // A copy never shares the cached picture.
    const DaoElementRegion copy(picture);
    EXPECT_EQ(copy.aux.Get(), nullptr);
    // Copying must not take the cache away from the original either.
    EXPECT_NE(picture.aux.Get(), nullptr);
}

TEST(Serialize, StoredPieceReadsAsPart)
{
    // Here the target is a plain part and the bytes are those of a piece, the opposite of the test
    // above where the factory picks the class. The part must take the fields they have in common.
    CZqPieceDatas piece;
    piece.SetPartName(QStringLiteral("前片"));
    piece.AddData(SampleCurve().Clone());
    CZqPartDatas part;
    ASSERT_TRUE(LoadObject(StoreObject(piece), part));
    EXPECT_EQ(part.GetPartName(), QStringLiteral("前片"));
    EXPECT_EQ(part.GetObjectNum(), 1);
}

// A store only reads the element: a list it shares with a copy stays shared, as a build of the
// search index on another thread reads it meanwhile.
TEST(Serialize, AStoreLeavesListsSharedWithACopyShared)
{
    CZqCurve curve(CZqCurve::StylePolyline, 0, 1.0, 255);
    for (int i = 0; i < 4; ++i)
        curve.m_ptArray.append(CZqPoint(i, 2 * i, 0.0));
    const CZqCurve copy(curve);
    // Confirms the starting point: if the copy had its own list already, the last check would have
    // nothing to prove.
    ASSERT_TRUE(curve.m_ptArray.isSharedWith(copy.m_ptArray));
    const QByteArray stored = StoreBytes([&](CArchive &ar) { curve.Serialize(&ar, kVersion); });
    EXPECT_FALSE(stored.isEmpty());
    // Qt lists share their data until someone asks for write access. A store that went through a
    // non-const iterator or operator[] would detach the list, even without changing a value, and
    // this check would fail.
    EXPECT_TRUE(curve.m_ptArray.isSharedWith(copy.m_ptArray));
}

// A point list is its count and each point's x, y, z, draw type, colour and size, little-endian
// (the bytes from Python's struct.pack('<dddiId', ...)), and reads back as stored.
TEST(Serialize, APointListStoresItsFixedBytesAndReadsBack)
{
    // The two points differ in every field and include negative numbers, so swapped fields or a
    // lost sign change the bytes.
    ZqList<CZqPoint> points;
    CZqPoint first(1.5, -2.25, 0.0);
    first.drawType = 2;
    first.color = 0x00FF00;
    first.drawSize = 2.0;
    CZqPoint second(1e5, 3.0, -0.5);
    second.drawType = -1;
    second.color = 255;
    second.drawSize = 0.5;
    points << first << second;
    const QByteArray stored = StoreBytes([&](CArchive &ar) { ZqSerial::IoList(ar, points, 40); });
    // The count takes 4 bytes and each point 24 + 4 + 4 + 8 = 40, which makes 84 in all. The first
    // x, 1.5, is 0x3FF8000000000000 and so appears as 000000000000f83f; the second point's draw
    // type of -1 is ffffffff and its colour 255 is ff000000. A change to these bytes means that
    // lists stored earlier no longer read correctly.
    EXPECT_EQ(stored.toHex().toStdString(), std::string("02000000"
                                                        "000000000000f83f00000000000002c00000000000000000"
                                                        "0200000000ff00000000000000000040"
                                                        "00000000006af8400000000000000840000000000000e0bf"
                                                        "ffffffffff000000000000000000e03f"));
    ZqList<CZqPoint> back;
    ASSERT_TRUE(LoadBytes(stored, [&](CArchive &ar) { ZqSerial::IoList(ar, back, 40); }));
    ASSERT_EQ(back.size(), 2);
    // Fields are compared one by one, so a failure names the field that went wrong.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(back[i].x, points[i].x);
        EXPECT_EQ(back[i].y, points[i].y);
        EXPECT_EQ(back[i].z, points[i].z);
        EXPECT_EQ(back[i].drawType, points[i].drawType);
        EXPECT_EQ(back[i].color, points[i].color);
        EXPECT_EQ(back[i].drawSize, points[i].drawSize);
    }
}
