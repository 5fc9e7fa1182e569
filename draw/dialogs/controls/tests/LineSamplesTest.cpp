/*
 * Checks the drawing of sample lines at three levels: the functions that compute pattern segments,
 * the row line style that paints a type into a rectangle, and the button that shows a line or
 * pattern and notifies its parent. Segments are compared with CSV tables, one case to a row, which
 * SegmentsOf turns back into lines. The painting tests render into an image and probe single
 * pixels, so their coordinates depend on the sizes set up beside them. The button tests share a
 * fixture whose parent records what the button sends.
 */
#include "ControlTestSupport.h"

#include "controls/CLineSampleButton.h"
#include "controls/CRowLineStyle.h"
#include "controls/ControlMessages.h"
#include "controls/LinePatterns.h"
#include "controls/OwnerDraw.h"
#include "controls/RowLineSample.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr QRgb Grey = 0xFFBCBCBC;

// "count, index, x1, y1, x2, y2, index, ..." from field first on.
QVector<QLine> SegmentsOf(const QList<QByteArray> &v, int first)
{
    // With first = 8, v[8] is the count, segment 0 has its index in v[9] and its points in v[10]
    // to v[13], and segment 1 starts at v[14].
    QVector<QLine> lines;
    const int count = v[first].toInt();
    for (int i = 0; i < count; ++i) {
        const int at = first + 1 + 5 * i;
        // The stored index catches a row whose fields have slipped, which would otherwise be read
        // as wrong coordinates.
        EXPECT_EQ(v[at].toInt(), i);
        lines.append(QLine(v[at + 1].toInt(), v[at + 2].toInt(), v[at + 3].toInt(), v[at + 4].toInt()));
    }
    return lines;
}

TEST(LinePatterns, WavesMatchTheReferenceTable)
{
    QFile file(QStringLiteral(QELVO_TEST_DATA "/patterns.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    int rows = 0;
    while (!file.atEnd()) {
        const QList<QByteArray> v = file.readLine().trimmed().split(',');
        const int a = v[1].toInt(), b = v[2].toInt(), d = v[3].toInt();
        const QPoint from(v[4].toInt(), v[5].toInt()), to(v[6].toInt(), v[7].toInt());
        // Field 0 picks the function and any name but "wave" means the square wave. Fields 1 to 3
        // are sizes, of which the double wave takes two, and 4 to 7 are the end points.
        const PatternStroke stroke =
            v[0] == "wave" ? DoubleWave(a, b, from, to) : SquareWave(a, b, d, from, to);
        EXPECT_EQ(stroke.lines, SegmentsOf(v, 8)) << v.mid(0, 8).join(',').toStdString();
        EXPECT_EQ(stroke.penWidth, 1);
        ++rows;
    }
    // Without the count an empty or shortened table would pass, since the loop would simply
    // compare less.
    EXPECT_EQ(rows, 6);
    // A quarter period of the wave a = 8, b = 6 from (5, 10): y = 16 at x = 10, mirrored 4.
    const PatternStroke wave = DoubleWave(8, 6, QPoint(5, 10), QPoint(30, 10));
    EXPECT_EQ(wave.lines[5].p2(), QPoint(10, 16));
    // Both curves lie in one list, the mirrored one 30 entries further on. Around y = 10 the
    // height 6 gives 10 + 6 = 16 and 10 - 6 = 4.
    EXPECT_EQ(wave.lines[30 + 5].p2(), QPoint(10, 4));
}

TEST(LinePatterns, ParallelLinesAndLadder)
{
    const int shifts[] = {5, -5, 10, -10, 15};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(ParallelLineShift(k), shifts[k]) << k;
    // The first line is the given one and the others take the shifts in turn: y = 20, then 20 + 5
    // = 25, then 20 - 5 = 15.
    const PatternStroke parallel = ParallelLines(3, QPoint(5, 20), QPoint(100, 20));
    EXPECT_EQ(parallel.lines,
              (QVector<QLine>{QLine(5, 20, 100, 20), QLine(5, 25, 100, 25), QLine(5, 15, 100, 15)}));
    EXPECT_TRUE(parallel.dashed);
    EXPECT_EQ(parallel.penWidth, 2);
    // The rails lie at y = 7 and 7 + 10 = 17. Rungs start at x = 5 and follow every 8: 13, 21 and
    // 29; the next would be at 37, past the end at 30.
    const PatternStroke ladder = Ladder(8, 10, QPoint(5, 7), QPoint(30, 7));
    EXPECT_EQ(ladder.lines,
              (QVector<QLine>{QLine(5, 7, 30, 7), QLine(5, 17, 30, 17), QLine(5, 7, 5, 17),
                              QLine(13, 7, 13, 17), QLine(21, 7, 21, 17), QLine(29, 7, 29, 17)}));
    // A rung spacing of 0 draws the rails only instead of looping for ever.
    EXPECT_EQ(Ladder(0, 10, QPoint(5, 7), QPoint(30, 7)).lines.size(), 2);
    // A kind that names no pattern must give an empty stroke, not that of some other kind.
    PatternBlock unknown;
    unknown.kind = 4;
    EXPECT_TRUE(BlockPattern(unknown, QPoint(0, 0), QPoint(50, 0)).lines.isEmpty());
}

TEST(RowLineStyle, SegmentsMatchTheReferenceTable)
{
    QFile file(QStringLiteral(QELVO_TEST_DATA "/row_lines.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    int rows = 0;
    while (!file.atEnd()) {
        const QList<QByteArray> v = file.readLine().trimmed().split(',');
        // Field 0 is the line type, 1 to 4 are the rectangle, and the segment list starts at field
        // 5.
        const ItemRect r{v[1].toInt(), v[2].toInt(), v[3].toInt(), v[4].toInt()};
        EXPECT_EQ(RowLineSegments(v[0].toInt(), r), SegmentsOf(v, 5)) << v.mid(0, 5).join(',').toStdString();
        ++rows;
    }
    EXPECT_EQ(rows, 26);
}

TEST(RowLineStyle, CopiesOwnTheirArray)
{
    CRowLineStyle original(4);
    original.Set(4, 12, 30, 45);
    // Count and array are set together, as the count is what tells how many values there are to
    // copy.
    original.m_nCount = 3;
    original.m_pValues = new qint32[3]{7, 8, 9};
    CRowLineStyle copy(original);
    ASSERT_NE(copy.m_pValues, nullptr);
    EXPECT_NE(copy.m_pValues, original.m_pValues);
    EXPECT_EQ(copy.m_pValues[2], 9);
    EXPECT_EQ(copy.m_dAngle, 45);
    CRowLineStyle empty;
    CRowLineStyle emptyCopy(empty);
    EXPECT_EQ(emptyCopy.m_pValues, nullptr);
    // Assigning an empty style over one that holds an array must leave no stale pointer and no old
    // type behind.
    copy = empty;
    EXPECT_EQ(copy.m_pValues, nullptr);
    EXPECT_EQ(copy.m_nType, 0);
    qint32 *kept = original.m_pValues;
    // The reference hides the self-assignment from compiler warnings. An assignment that freed its
    // array before copying would read freed memory here, so the same pointer and values must
    // survive.
    CRowLineStyle &self = original;
    original = self;
    EXPECT_EQ(original.m_pValues, kept);
    EXPECT_EQ(original.m_pValues[0], 7);
    EXPECT_EQ(original.m_nCount, 3);
}

QImage Sample(int type, bool selected, QSize size = QSize(220, 15))
{
    QImage image(size, QImage::Format_RGB32);
    // Magenta shows up any pixel that DrawSample leaves unpainted, as it would match neither
    // ground colour tested.
    image.fill(Qt::magenta);
    QPainter painter(&image);
    CRowLineStyle(type).DrawSample(painter, image.rect(), selected);
    return image;
}

TEST(RowLineStyle, SamplesDrawTheirTypeOnly)
{
    const QRgb window = QApplication::palette().color(QPalette::Base).rgb();
    const QRgb highlight = QApplication::palette().color(QPalette::Highlight).rgb();
    // 0 and 12 lie just outside the types 1 to 11 that draw a line, so just the ground may appear.
    for (const int type : {0, 12}) {
        const QImage plain = Sample(type, false);
        EXPECT_FALSE(HasDarkerPixels(plain, plain.rect(), window)) << type;
        EXPECT_EQ(plain.pixel(100, 7), window);
    }
    EXPECT_EQ(Sample(0, true).pixel(100, 7), highlight);
    // Dashes at 0-10, 20-30 ... 140-150 on the middle row.
    const QImage dashes = Sample(3, false);
    // Probes the middle of dash and gap: k = 0 reads x = 5 and 15, k = 7 reads x = 145 and 155.
    // The check at 160 after the loop shows that no ninth dash begins.
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(qGray(dashes.pixel(20 * k + 5, 7)), 0) << k;
        EXPECT_EQ(dashes.pixel(20 * k + 15, 7), window) << k;
    }
    EXPECT_EQ(dashes.pixel(160, 7), window);
    QImage sheet(220, 12 * 17, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int type = 1; type <= 11; ++type) {
        // Type 6 is drawn selected to put the highlight ground on the sheet. Comparing it with the
        // window colour would say nothing about its line, so it is excused from that check.
        const QImage sample = Sample(type, type == 6);
        EXPECT_TRUE(HasDarkerPixels(sample, sample.rect(), window) || type == 6) << type;
        painter.drawImage(0, (type - 1) * 17, sample);
    }
    // Painting has to be finished before the sheet is read and saved.
    painter.end();
    SaveScreenshot(sheet, QStringLiteral("control-row-lines"));
}

// The parent is declared before the button, so it exists when the button is built and is destroyed
// after it. In the opposite order the parent's destructor would delete a child that is a member,
// not a heap object.
struct SampleButtonFixture
{
    NotifyRecorder parent;
    CLineSampleButton button{&parent, 61691};

    SampleButtonFixture()
    {
        button.setGeometry(10, 10, 120, 30);
        parent.show();
    }
};

// A plain line: dash style 0 with a count of 0, so no dash lengths go with it.
LineStyle Solid(quint32 colour, int width)
{
    LineStyle style;
    style.dashStyle = 0;
    style.colour = colour;
    style.width = width;
    style.count = 0;
    return style;
}

TEST(LineSampleButton, FacesOfModesAndStates)
{
    SampleButtonFixture f;
    // Mode -1: the grey ground and the black border only.
    QImage face = Render(f.button);
    EXPECT_EQ(face.pixel(60, 15), Grey);
    EXPECT_EQ(face.pixel(0, 15), 0xFF000000);
    EXPECT_EQ(face.pixel(119, 15), 0xFF000000);
    EXPECT_FALSE(HasDarkerPixels(face, QRect(3, 3, 114, 24), Grey));
    // Mode 0: a red line twice its width across the middle, grey around.
    f.button.m_nMode = 0;
    f.button.SetLineStyle(Solid(0xFFFF0000, 2));
    face = Render(f.button);
    SaveScreenshot(face, QStringLiteral("control-line-sample"));
    EXPECT_EQ(face.pixel(60, 15), 0xFFFF0000);
    EXPECT_EQ(face.pixel(60, 8), Grey);
    // The line stops short of the border: at x = 4 on the same middle row the ground still shows.
    EXPECT_EQ(face.pixel(4, 15), Grey);
    // A line of the ground's own grey is drawn on white.
    f.button.SetLineStyle(Solid(Grey, 1));
    face = Render(f.button);
    EXPECT_EQ(face.pixel(60, 8), 0xFFFFFFFF);
    EXPECT_EQ(face.pixel(60, 15), Grey);
    // Selected: the red frame at r - 1, never the border.
    f.button.m_bSelected = true;
    face = Render(f.button);
    // The frame lies one pixel inside the 120 wide face, at x = 1 and x = 118, which leaves the
    // border columns 0 and 119 alone.
    EXPECT_EQ(face.pixel(1, 15), 0xFFFF0000);
    EXPECT_EQ(face.pixel(60, 1), 0xFFFF0000);
    EXPECT_EQ(face.pixel(118, 15), 0xFFFF0000);
    // Mode 1: the pattern block's ladder.
    f.button.m_bSelected = false;
    // The line style goes back to red so that the black checked below must come from the pattern:
    // pure red has a qGray of 87, not 0.
    f.button.SetLineStyle(Solid(0xFFFF0000, 2));
    f.button.m_nMode = 1;
    PatternBlock ladder;
    ladder.kind = 2;
    ladder.sizeA = 8;
    ladder.sizeB = 6;
    f.button.SetLineParams(ladder);
    face = Render(f.button);
    SaveScreenshot(face, QStringLiteral("control-line-pattern"));
    // The rails are at the middle row 15 and at 15 + 6 = 21. Row 18 between them shows ground, so
    // x = 40 is not on a rung.
    EXPECT_EQ(qGray(face.pixel(40, 15)), 0);
    EXPECT_EQ(qGray(face.pixel(40, 21)), 0);
    EXPECT_EQ(face.pixel(40, 18), Grey);
}

TEST(LineSampleButton, CustomDashesAreCopied)
{
    CLineSampleButton button;
    LineStyle style = Solid(0xFF0000FF, 1);
    style.dashStyle = 5;
    // The count rules over the list: of the three lengths given the first two are kept and 9 is
    // dropped.
    style.count = 2;
    style.dashes = {4, 2, 9};
    button.SetLineStyle(style);
    EXPECT_EQ(button.GetLineStyle().dashes, (QVector<float>{4, 2}));
    // Feeding the button its own style back must not lose the dashes, even where source and target
    // are the same data.
    button.SetLineStyle(button.GetLineStyle());
    EXPECT_EQ(button.GetLineStyle().count, 2);
}

TEST(LineSampleButton, HoverBorderAndPressNotification)
{
    SampleButtonFixture f;
    QTest::mouseMove(&f.button, QPoint(60, 15));
    QImage face = Render(f.button);
    EXPECT_EQ(face.pixel(0, 15), 0xFFFFFFFF);
    EXPECT_EQ(face.pixel(119, 15), ColorOfRef(0x99A8AC).rgb());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&f.button, &leave);
    EXPECT_EQ(Render(f.button).pixel(0, 15), 0xFF000000);

    QSignalSpy clicked(&f.button, &QAbstractButton::clicked);
    bool seenDuringPress = false;
    // Set before the press and checked before the release, so the flag shows that the parent was
    // told during the press itself.
    f.parent.onNotify = [&](const Notification &) { seenDuringPress = true; };
    QTest::mousePress(&f.button, Qt::LeftButton, {}, QPoint(60, 15));
    EXPECT_TRUE(seenDuringPress);
    QTest::mouseRelease(&f.button, Qt::LeftButton, {}, QPoint(60, 15));
    // Still one entry after the release: letting go sends nothing more, and the button's own
    // clicked signal stays silent too.
    EXPECT_EQ(f.parent.received, (std::vector<Notification>{{WM_CTRL_CLICKED, 61691, 0}}));
    EXPECT_EQ(clicked.count(), 0);
    // Disabled: the same face, nothing sent.
    f.button.setEnabled(false);
    QTest::mouseClick(&f.button, Qt::LeftButton, {}, QPoint(60, 15));
    EXPECT_EQ(f.parent.received.size(), 1u);
}

} // namespace
