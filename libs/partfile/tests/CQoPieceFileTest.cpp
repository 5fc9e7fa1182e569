#include "CQoPieceFile.h"
#include "CQoPieceDatas.h"
#include "PartTestHome.h"
#include "kernel/CArchive.h"
#include "kernel/CQoGroup.h"
#include "kernel/CZqGarmentCutDatas.h"
#include "kernel/CZqLayer.h"

#include <QBuffer>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {

// A layer of two pieces, each an outline curve and an inner text.
struct TwoPieceLayer
{
    CZqLayer layer;

    TwoPieceLayer()
    {
        for (int piece = 0; piece < 2; ++piece) {
            CZqCurve outline(CZqCurve::StylePolyline, 0, 1.0, 0x0000FF);
            const double x = piece * 100.0;
            for (const CZqPoint &pt : {CZqPoint(x, 0, 0), CZqPoint(x + 60, 0, 0), CZqPoint(x + 60, 80, 0),
                                       CZqPoint(x, 80, 0), CZqPoint(x, 0, 0)})
                outline.Add(pt, 1);
            const int outlineId = layer.AddCurve(outline);
            CZqCircle hole(CZqPoint(x + 30, 40, 0), 5);
            const int holeId = layer.AddCircle(hole);
            CQoGroup group;
            group.GetStruCaiPian().texts[0] = piece == 0 ? QStringLiteral("前片") : QStringLiteral("后片");
            group.GetSameCpInfo().AddJbInfo(GetInfoBy3Val(outlineId, ZQ_KIND_CURVE, 0));
            group.GetSameCpInfo().AddDaKong(GetInfoBy3Val(holeId, ZQ_KIND_CIRCLE, 0));
            layer.AddGroup(group);
        }
    }
};

// Storing an object gives the same bytes as storing what was read back.
QByteArray Stored(CZqPieceDatas &piece)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    piece.Serialize(&ar, QStringLiteral("20.12.07.09"));
    ar.Close();
    return buffer.data();
}

class PieceFileTest : public PartTestHome
{
protected:
    TwoPieceLayer fx;
};

TEST_F(PieceFileTest, OnePiecePerGroupAndAgainOnASecondLoad)
{
    CQoPieceFile pieces;
    pieces.LoadFromLayer(&fx.layer);
    EXPECT_TRUE(QFileInfo(Home(QStringLiteral("piece_tmp"))).isDir());
    ASSERT_EQ(pieces.GetPieceNum(), 2);
    EXPECT_EQ(pieces.GetPiecePtr(1)->GetPieceProperty().texts[0], QStringLiteral("后片"));
    EXPECT_EQ(pieces.GetPiecePtr(0)->GetObjectNum(), 2);
    pieces.LoadFromLayer(&fx.layer);
    EXPECT_EQ(pieces.GetPieceNum(), 4);
    pieces.ReleasePieceDatas();
    EXPECT_EQ(pieces.GetPieceNum(), 0);
}

TEST_F(PieceFileTest, PictureAndPieceFilesByFlags)
{
    CQoPieceFile pieces;
    pieces.LoadFromLayer(&fx.layer);
    pieces.LoadFromLayer(&fx.layer);
    QString picture, pieceFile = QStringLiteral("untouched");
    StruCaiPian properties;
    ASSERT_EQ(pieces.MakePieceFiles(3, picture, pieceFile, properties, QStringLiteral("png"), 1), 1);
    EXPECT_EQ(picture, Home(QStringLiteral("piece_tmp/03.png")));
    EXPECT_EQ(pieceFile, QStringLiteral("untouched"));
    EXPECT_EQ(properties.texts[0], QStringLiteral("后片"));
    EXPECT_FALSE(QImage(picture).isNull());
    EXPECT_FALSE(QFileInfo::exists(Home(QStringLiteral("piece_tmp/03.qocp"))));

    ASSERT_EQ(pieces.MakePieceFiles(3, picture, pieceFile, properties, QStringLiteral("jpg"), 3), 1);
    EXPECT_EQ(pieceFile, Home(QStringLiteral("piece_tmp/03.qocp")));
    EXPECT_FALSE(QImage(Home(QStringLiteral("piece_tmp/03.jpg"))).isNull());

    // The piece file: the kernel version as an archive text, then the piece.
    const QByteArray bytes = ReadAll(pieceFile);
    QByteArray version = QByteArray::fromHex("fffeff0b");
    for (char c : QByteArray("20.12.07.09"))
        version += QByteArray(1, c) + QByteArray(1, '\0');
    ASSERT_EQ(version.size(), 26);
    EXPECT_EQ(bytes.left(26), version);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    QString text;
    ar >> text;
    CZqPieceDatas read;
    read.Serialize(&ar, text);
    ASSERT_TRUE(ar.IsOk());
    EXPECT_EQ(text, QStringLiteral("20.12.07.09"));
    EXPECT_EQ(read.GetPieceProperty().texts[0], QStringLiteral("后片"));
    EXPECT_EQ(read.GetObjectNum(), 2);
    EXPECT_EQ(Stored(read), bytes.mid(26));

    // Only pieces that exist.
    EXPECT_EQ(pieces.MakePieceFiles(4, picture, pieceFile, properties, QStringLiteral("png"), 3), 0);
}

TEST_F(PieceFileTest, LayerPictureAndThumbnail)
{
    CQoPieceFile pieces;
    QString path;
    EXPECT_EQ(pieces.MakeWholeFile(path, QStringLiteral("png")), 0) << "no layer yet";
    pieces.LoadFromLayer(&fx.layer);
    ASSERT_NE(pieces.MakeWholeFile(path, QStringLiteral("png")), 0);
    EXPECT_EQ(path, Home(QStringLiteral("piece_tmp/whole.png")));
    EXPECT_FALSE(QImage(path).isNull());
    ASSERT_NE(pieces.SaveThumbImageFile(path, QStringLiteral("bmp")), 0);
    EXPECT_EQ(path, Home(QStringLiteral("piece_tmp/Thumb.bmp")));
    const QImage thumb(path);
    EXPECT_TRUE(thumb.width() <= 400 && thumb.height() <= 250 && !thumb.isNull());
}

TEST_F(PieceFileTest, DrawPieceFitsThePieceIntoTheWindow)
{
    CQoPieceFile pieces;
    pieces.LoadFromLayer(&fx.layer);
    QWidget window;
    window.resize(120, 160);
    struct Painter : QObject
    {
        CQoPieceFile *pieces;
        bool eventFilter(QObject *target, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                pieces->DrawPiece(0, static_cast<QWidget *>(target), 0);
            return false;
        }
    } painter;
    painter.pieces = &pieces;
    window.installEventFilter(&painter);
    window.setAttribute(Qt::WA_NoSystemBackground);
    const QImage shot = window.grab().toImage();
    int red = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            red += shot.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_GT(red, 100) << "the red outline is drawn";
}

TEST_F(PieceFileTest, PieceDatasGathersAGroupAndSavesAPicture)
{
    CQoPieceDatas piece;
    EXPECT_EQ(piece.LoadFromGroup(fx.layer.GetGroupApt().GetPtr(0)), 1);
    EXPECT_EQ(piece.GetObjectNum(), 2);
    EXPECT_EQ(piece.GetPieceProperty().texts[0], QStringLiteral("前片"));
    CQoPieceDatas copy(piece);
    EXPECT_EQ(copy.GetObjectNum(), 2);
    EXPECT_NE(copy.GetObjectPtr(0), piece.GetObjectPtr(0));
    EXPECT_EQ(copy.GetPieceProperty().texts[0], QStringLiteral("前片"));
    const QString path = Home(QStringLiteral("piece.emf"));
    EXPECT_EQ(piece.SaveEMFFile(path, 0xFFFFFF), 1);
    EXPECT_FALSE(QImage(path).isNull());
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    piece.Draw(&p, 1.0f);
    p.end();
    EXPECT_EQ(image.pixelColor(30, 0), QColor(255, 0, 0));
}

} // namespace
