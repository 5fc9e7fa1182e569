// Keys C and D of the free pen on a placed picture, with outlines drawn in quick-input option B:
// C makes the inside transparent, D cuts a new picture out per closed outline; the outline
// curves go and each key is one undo step. Pixels are read two or more from an outline.
#include "PenTestSupport.h"

#include "draw/dialogs/CProgressBarDlg.h"
#include "draw/tools/edit/PictureCuts.h"
#include "draw/tools/edit/PicturePixels.h"
#include "kernel/FillColorRegion.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProgressBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct PictureKeysFixture : PenFixture
{
    PictureKeysFixture()
    {
        Show();
        SetOption(1);
    }
    // A picture of 100 × 100 red pixels over the rectangle; its index.
    int AddPicture(double x0, double y0, double x1, double y1, QByteArray bytes = QByteArray())
    {
        if (bytes.isEmpty()) {
            QImage red(100, 100, QImage::Format_ARGB32);
            red.fill(QColor(255, 0, 0));
            bytes = EncodePng(red);
        }
        DaoElementRegion picture;
        picture.bounds.SetStartPt(CZqPoint(x0, y0, 0.0));
        picture.bounds.SetEndPt(CZqPoint(x1, y1, 0.0));
        picture.picture = bytes;
        const int index = layer.AddDaoElement(picture);
        layer.DaoSaveTempFile();
        return index;
    }
    // The first press in option B starts the quick input (a right click ends the line it began);
    // the outline's curves are then drawn as lines.
    void Outline(std::initializer_list<QPointF> corners, bool closed = true)
    {
        Click(300, 300);
        RightClick(300, 300);
        ASSERT_EQ(view->GetInputStartCurve(), layer.GetCurveApt().GetSize());
        const QList<QPointF> points(corners);
        const int sides = closed ? points.size() : points.size() - 1;
        for (int i = 0; i < sides; ++i) {
            const QPointF a = points[i], b = points[(i + 1) % points.size()];
            AddLine(a.x(), a.y(), b.x(), b.y());
        }
        // The lines stand for curves drawn with the pen, each stored.
        layer.DaoSaveTempFile();
    }
    void Settle()
    {
        layer.DaoSaveTempFile();
        step = layer.GetCurFileIndex();
        before = layer.ToQodBytes();
    }
    QImage Picture(int index) { return DecodePixels(layer.GetElementRegionApt()[index].picture); }
    int Alpha(int index, int x, int y) { return qAlpha(Picture(index).pixel(x, y)); }
    // The key's one step (D: the base view's curve thinning that follows finds nothing left to
    // store); undoing it gives the drawing back, redoing it the result.
    void ExpectUndoSteps(int steps = 1)
    {
        EXPECT_EQ(layer.GetCurFileIndex(), step + steps);
        EXPECT_TRUE(host.lostEdits.isEmpty()) << host.lostEdits.join(QLatin1Char(',')).toStdString();
        const QByteArray after = layer.ToQodBytes();
        for (int i = 0; i < steps; ++i)
            EXPECT_TRUE(view->OnViewCommand(32881));
        EXPECT_EQ(layer.ToQodBytes(), before);
        for (int i = 0; i < steps; ++i)
            EXPECT_TRUE(view->OnViewCommand(32882));
        EXPECT_EQ(layer.ToQodBytes(), after);
    }

    int step = 0;
    QByteArray before;
};

} // namespace

TEST(PenPictureKeys, CMakesTheInsideOfTheOutlineTransparent)
{
    const struct
    {
        const char *name;
        QRectF picture;
        QList<QPointF> outline;
        QList<QPoint> cleared;
        QList<QPoint> kept;
    } cases[] = {
        {"square inside",
         {0, 0, 100, 100},
         {{20, 20}, {80, 20}, {80, 80}, {20, 80}},
         {{50, 50}, {23, 77}},
         {{10, 10}, {90, 50}}},
        {"square over the edge",
         {0, 0, 100, 100},
         {{60, 60}, {140, 60}, {140, 140}, {60, 140}},
         {{70, 70}, {98, 98}},
         {{50, 50}, {70, 55}}},
        {"two units a pixel",
         {0, 0, 200, 200},
         {{20, 20}, {80, 20}, {80, 80}, {20, 80}},
         {{20, 20}, {12, 38}},
         {{45, 45}, {5, 5}}},
    };
    for (const auto &c : cases) {
        PictureKeysFixture fx;
        const int picture =
            fx.AddPicture(c.picture.left(), c.picture.top(), c.picture.right(), c.picture.bottom());
        fx.Outline({c.outline[0], c.outline[1], c.outline[2], c.outline[3]});
        fx.Settle();
        fx.Key(Qt::Key_C);
        for (const QPoint &p : c.cleared)
            EXPECT_EQ(fx.Alpha(picture, p.x(), p.y()), 0) << c.name << " " << p.x() << "," << p.y();
        for (const QPoint &p : c.kept)
            EXPECT_EQ(fx.Picture(picture).pixel(p), qRgb(255, 0, 0))
                << c.name << " " << p.x() << "," << p.y();
        EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), 0) << c.name;
        fx.ExpectUndoSteps();
    }
}

TEST(PenPictureKeys, DCutsOneNewPicturePerOutlineAndRemovesTheSourceOnce)
{
    PictureKeysFixture fx;
    fx.AddPicture(0, 0, 100, 100);
    fx.Outline({{10, 10}, {40, 10}, {40, 40}, {10, 40}});
    fx.AddLine(60, 60, 90, 60);
    fx.AddLine(90, 60, 90, 90);
    fx.AddLine(90, 90, 60, 90);
    fx.AddLine(60, 90, 60, 60);
    fx.Settle();
    fx.Key(Qt::Key_D);
    const ZqList<DaoElementRegion> &pictures = fx.layer.GetElementRegionApt();
    ASSERT_EQ(pictures.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const double at = i == 0 ? 10 : 60;
        EXPECT_DOUBLE_EQ(pictures[i].bounds.GetStartPt().x, at);
        EXPECT_DOUBLE_EQ(pictures[i].bounds.GetWidth(), 30.0);
        EXPECT_EQ(fx.Picture(i).size(), QSize(30, 30));
        EXPECT_EQ(fx.Picture(i).pixel(15, 15), qRgb(255, 0, 0));
    }
    EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), 0);
    fx.ExpectUndoSteps();
}

TEST(PenPictureKeys, ATriangleCutsOutItsBoxTransparentOutside)
{
    PictureKeysFixture fx;
    fx.AddPicture(0, 0, 100, 100);
    // Drawn out of order and one side reversed: the outline is chained.
    fx.Outline({{20, 20}, {80, 20}}, false);
    fx.AddLine(20, 80, 20, 20);
    fx.AddLine(20, 80, 80, 20);
    fx.Settle();
    fx.Key(Qt::Key_D);
    ASSERT_EQ(fx.layer.GetElementRegionApt().size(), 1);
    const QImage cut = fx.Picture(0);
    EXPECT_EQ(cut.size(), QSize(60, 60));
    EXPECT_DOUBLE_EQ(fx.layer.GetElementRegionApt()[0].bounds.GetStartPt().y, 20.0);
    EXPECT_EQ(qAlpha(cut.pixel(55, 55)), 0);
    EXPECT_EQ(cut.pixel(5, 5), qRgb(255, 0, 0));
    fx.ExpectUndoSteps();
}

namespace {

// The positions each progress strip's bar was set to, one list a strip, and their ranges.
class StripPositions : public QObject
{
public:
    StripPositions() { qApp->installEventFilter(this); }
    ~StripPositions() override { qApp->removeEventFilter(this); }

    QList<QList<int>> strips;
    QList<int> ranges;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *strip = qobject_cast<CProgressBarDlg *>(object);
        if (strip && event->type() == QEvent::Show) {
            strips.append(QList<int>());
            ranges.append(strip->m_progress->maximum());
            const int index = strips.size() - 1;
            connect(strip->m_progress, &QProgressBar::valueChanged, this,
                    [this, index](int value) { strips[index].append(value); });
        }
        return false;
    }
};

bool AnyStripLeft()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<CProgressBarDlg *>(widget))
            return true;
    return false;
}

} // namespace

TEST(PenPictureKeys, CAndDShowTheirPixelLoopsRowByRowInAProgressStrip)
{
    const struct
    {
        Qt::Key key;
        QList<QPointF> outline;
        int rows;
        int width;
    } cases[] = {
        {Qt::Key_C, {{20, 20}, {80, 20}, {80, 80}, {20, 80}}, 60, 60},
        {Qt::Key_D, {{10, 30}, {50, 30}, {50, 50}, {10, 50}}, 20, 40},
    };
    for (const auto &c : cases) {
        PictureKeysFixture fx;
        fx.AddPicture(0, 0, 100, 100);
        fx.Outline({c.outline[0], c.outline[1], c.outline[2], c.outline[3]});
        StripPositions positions;
        fx.Key(c.key);
        ASSERT_EQ(positions.strips.size(), 1) << c.key;
        EXPECT_EQ(positions.ranges[0], c.rows * c.width);
        // The bar moves once a row, by the row's pixels.
        const QList<int> &set = positions.strips[0];
        ASSERT_EQ(set.size(), c.rows) << c.key;
        for (int row = 0; row < c.rows; ++row)
            EXPECT_EQ(set[row], (row + 1) * c.width) << c.key << " row " << row;
        EXPECT_FALSE(AnyStripLeft());
    }
}

TEST(PenPictureKeys, NothingToCutChangesNoPicture)
{
    {
        // One curve makes no outline: it goes, the picture stays.
        PictureKeysFixture fx;
        fx.AddPicture(0, 0, 100, 100);
        const QByteArray picture = fx.layer.GetElementRegionApt()[0].picture;
        fx.Outline({{20, 20}, {80, 80}}, false);
        fx.Key(Qt::Key_D);
        EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), 0);
        ASSERT_EQ(fx.layer.GetElementRegionApt().size(), 1);
        EXPECT_EQ(fx.layer.GetElementRegionApt()[0].picture, picture);
    }
    for (const Qt::Key key : {Qt::Key_C, Qt::Key_D}) {
        // Bytes that are no picture: the picture stays as it is.
        PictureKeysFixture fx;
        fx.AddPicture(0, 0, 100, 100, QByteArray("garbage"));
        fx.Outline({{20, 20}, {80, 20}, {80, 80}, {20, 80}});
        fx.Settle();
        fx.Key(key);
        ASSERT_EQ(fx.layer.GetElementRegionApt().size(), 1);
        EXPECT_EQ(fx.layer.GetElementRegionApt()[0].picture, QByteArray("garbage"));
        EXPECT_TRUE(fx.host.lostEdits.isEmpty());
    }
    {
        // C with no picture under the outline: the curves turn red and stay.
        PictureKeysFixture fx;
        fx.AddPicture(0, 0, 100, 100);
        fx.Outline({{200, 200}, {240, 200}, {240, 240}});
        fx.Settle();
        fx.Key(Qt::Key_C);
        ASSERT_EQ(fx.layer.GetCurveApt().GetSize(), 3);
        EXPECT_EQ(fx.layer.GetCurveApt()[0].GetColor(), 255u);
        fx.ExpectUndoSteps();
    }
}

TEST(PenPictureKeys, EndsWithinOneUnitChainAndFartherOnesDoNot)
{
    auto line = [](double x1, double y1, double x2, double y2) {
        CZqCurve c(1, 0, 1.0, 0);
        c.m_ptArray.append(CZqPoint(x1, y1, 0.0));
        c.m_ptArray.append(CZqPoint(x2, y2, 0.0));
        return c;
    };
    EXPECT_EQ(GroupOutlines({line(0, 0, 10, 0), line(10.9, 0, 10, 10)}).size(), 1);
    EXPECT_EQ(GroupOutlines({line(0, 0, 10, 0), line(11.1, 0, 10, 10)}).size(), 0);
    const QList<QList<CZqCurve>> two =
        GroupOutlines({line(0, 0, 10, 0), line(50, 0, 60, 0), line(0, 10, 0, 0), line(60, 0, 60, 10)});
    ASSERT_EQ(two.size(), 2);
    // Chained end to end from the first curve: (0,10) → (0,0) → (10,0).
    QList<CZqCurve> first = two[0];
    EXPECT_DOUBLE_EQ(first[0].GetCurBeginPt().y, 10.0);
    EXPECT_DOUBLE_EQ(first[1].GetCurEndPt().x, 10.0);
}

TEST(PenPictureKeys, APictureAfterCAndD)
{
    PictureKeysFixture fx;
    fx.AddPicture(0, 0, 100, 100);
    fx.AddPicture(120, 0, 220, 100);
    fx.Outline({{20, 20}, {80, 20}, {80, 80}, {20, 80}});
    fx.Key(Qt::Key_C);
    fx.AddLine(140, 20, 200, 20);
    fx.AddLine(200, 20, 140, 80);
    fx.AddLine(140, 80, 140, 20);
    fx.Key(Qt::Key_D);
    ASSERT_EQ(fx.layer.GetElementRegionApt().size(), 2);
    // The drawing shows no placed pictures yet, so the two are laid on a checkerboard side by
    // side: the cleared square, then the cut-out triangle.
    QImage sheet(240, 120, QImage::Format_ARGB32);
    QPainter painter(&sheet);
    for (int y = 0; y < sheet.height(); y += 10)
        for (int x = 0; x < sheet.width(); x += 10)
            painter.fillRect(x, y, 10, 10, (x / 10 + y / 10) % 2 ? Qt::lightGray : Qt::white);
    painter.drawImage(10, 10, fx.Picture(0));
    painter.drawImage(130, 10, fx.Picture(1));
    painter.end();
    const QString shots = QStringLiteral(QELVO_SCREENSHOT_DIR);
    QDir().mkpath(shots);
    EXPECT_TRUE(sheet.save(shots + QStringLiteral("/pen-picture-keys.png")));
}

namespace {

// A picture of 100 × 100 white pixels at (0,0)-(100,100) with a program folder of the test's own.
struct ComposeFixture : PictureKeysFixture
{
    ComposeFixture()
    {
        host.programFolder = folder.path() + QLatin1Char('/');
        QImage white(100, 100, QImage::Format_ARGB32);
        white.fill(Qt::white);
        AddPicture(0, 0, 100, 100, EncodePng(white));
    }
    // The square's four sides as layer curves, the first selected, and a texture fill on them.
    FillColorRegion &AddTextureFill(const QImage &texture, double opacity = 1.0)
    {
        const QPointF corners[] = {{20, 20}, {80, 20}, {80, 80}, {20, 80}};
        FillColorRegion region;
        for (int i = 0; i < 4; ++i) {
            const int id =
                AddLine(corners[i].x(), corners[i].y(), corners[(i + 1) % 4].x(), corners[(i + 1) % 4].y());
            region.outlineInfo.append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
            if (i == 0)
                layer.GetDragInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
        }
        region.fillKind = FillColorRegion::KindTexture;
        region.picture = EncodePng(texture);
        region.transparency = opacity;
        return layer.GetFillRegionApt()[layer.AddRegion(region)];
    }
    QImage Composed() { return Picture(0); }

    MessageBoxRecorder boxes;
};

QImage Plain(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Black on the left half of each tile, white on the right.
QImage HalfBlack(int w, int h)
{
    QImage image = Plain(w, h, Qt::white);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2; ++x)
            image.setPixel(x, y, qRgb(0, 0, 0));
    return image;
}

} // namespace

TEST(PenComposeKey, QWithoutAPictureOrAFillShowsItsTextAndChangesNothing)
{
    ComposeFixture fx;
    fx.Key(Qt::Key_Q);
    ASSERT_EQ(fx.boxes.boxes().size(), 1);
    EXPECT_EQ(fx.boxes.boxes()[0].text, QStringLiteral("找不到所需要合成的位图!"));
    const int id = fx.AddLine(30, 30, 60, 30);
    fx.layer.GetDragInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
    fx.Key(Qt::Key_Q);
    ASSERT_EQ(fx.boxes.boxes().size(), 2);
    EXPECT_EQ(fx.boxes.boxes()[1].text, QStringLiteral("没有任何框选填充区域!"));
    EXPECT_EQ(fx.Composed().pixel(40, 40), qRgb(255, 255, 255));
    EXPECT_FALSE(QFile::exists(CZqFreePenView::ComposedPicturePath(fx.host)));
}

TEST(PenComposeKey, ATextureFillIsPaintedInsideItsOutlineWithItsOpacity)
{
    const struct
    {
        double opacity;
        int grey;
    } cases[] = {{1.0, 0}, {0.5, 127}};
    for (const auto &c : cases) {
        ComposeFixture fx;
        fx.AddTextureFill(Plain(10, 10, Qt::black), c.opacity);
        fx.Settle();
        fx.Key(Qt::Key_Q);
        ASSERT_EQ(fx.boxes.boxes().size(), 1);
        EXPECT_EQ(fx.boxes.boxes()[0].text, QStringLiteral("合成图片成功!"));
        const QImage composed = fx.Composed();
        EXPECT_NEAR(qRed(composed.pixel(50, 50)), c.grey, 2) << c.opacity;
        EXPECT_EQ(composed.pixel(10, 10), qRgb(255, 255, 255));
        EXPECT_EQ(composed.pixel(90, 50), qRgb(255, 255, 255));
        QFile file(CZqFreePenView::ComposedPicturePath(fx.host));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(DecodePixels(file.readAll()), composed);
        fx.ExpectUndoSteps();
    }
}

TEST(PenComposeKey, LargeTexturesArePaintedAtHalfSize)
{
    // Tiles of 41 × 41 repeat every 20 pixels, 40 × 100 at full size every 40.
    const struct
    {
        int w;
        int h;
        int period;
    } cases[] = {{41, 41, 20}, {40, 100, 40}};
    for (const auto &c : cases) {
        ComposeFixture fx;
        fx.AddTextureFill(HalfBlack(c.w, c.h));
        fx.Key(Qt::Key_Q);
        const QImage composed = fx.Composed();
        // The tiles start at the picture's corner: black for the first half of each period.
        for (int x = 24; x < 76; ++x) {
            const int phase = x % c.period;
            if (phase == 0 || phase == c.period / 2 - 1 || phase == c.period / 2 || phase == c.period - 1)
                continue;
            const bool black = phase < c.period / 2;
            EXPECT_NEAR(qRed(composed.pixel(x, 50)), black ? 0 : 255, 60) << c.w << " x " << x;
        }
    }
}
