/*
 * Drives the picture strip against a real database, with its controls built in a small panel in
 * place of a full pane. Records go into the file table, the strip loads one record with those
 * belonging to it, and the tests compare its keys and picture bytes with what the windows, caption
 * and scroll bar show. The panel has to be visible before window visibility means anything, and it
 * collects the click notices that selecting a picture sends. The tests run once for each back end.
 */
#include "DocumentFixture.h"

#include "draw/dialogs/controls/CPicTileButton.h"
#include "draw/dialogs/controls/ControlMessages.h"
#include "draw/dialogs/controls/OwnerDraw.h"
#include "draw/dialogs/panes/CPicStrip.h"

#include <QBuffer>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace {

// A picture of one colour, so the colour identifies it. The tests compare encoded bytes, not
// pixels, which works because the same picture encodes to the same bytes here.
QByteArray Png(QColor colour)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// The row's controls in a panel that records the clicks the strip sends.
struct StripPanel : QWidget
{
    // The strip gets plain pointers to the controls, and all of them have to be set before it is
    // used. The panel is their Qt parent and deletes them. The windows get the ids 6500 to 6504,
    // which come back in the click notices.
    StripPanel() : strip(theApp.m_dataSet)
    {
        strip.m_pCaption = new QLabel(QStringLiteral("款式图:"), this);
        strip.m_pPlaceholder = new QWidget(this);
        strip.m_pScrollBar = new QScrollBar(Qt::Horizontal, this);
        strip.m_pLockButton = new QPushButton(QStringLiteral("锁"), this);
        strip.m_pReplaceButton = new QPushButton(QStringLiteral("替"), this);
        strip.m_pDeleteButton = new QPushButton(QStringLiteral("删"), this);
        for (int i = 0; i < CPicStrip::Windows; ++i) {
            strip.m_pWindows[i] = new CPicTileButton(this, 6500 + i);
            strip.m_pWindows[i]->m_nMode = 10;
        }
        // A child widget counts as visible only while its parent is shown, so without this
        // shownWindows would report false throughout.
        show();
    }
    // Control notices are taken here and go no further; a click adds the id of its window to the
    // list. Other events take the normal way through QWidget.
    bool event(QEvent *event) override
    {
        if (event->type() == ControlNotifyEvent::eventType()) {
            const auto *notify = static_cast<ControlNotifyEvent *>(event);
            if (notify->message() == WM_CTRL_CLICKED)
                clicked << int(notify->wParam());
            return true;
        }
        return QWidget::event(event);
    }
    // Index of the window marked as selected, -1 for none and -2 for more than one, so comparing
    // with an index also proves that no second window is marked.
    int framed() const
    {
        int which = -1;
        for (int i = 0; i < CPicStrip::Windows; ++i)
            if (strip.m_pWindows[i]->m_bSelected)
                which = which == -1 ? i : -2;
        return which;
    }
    std::vector<bool> shownWindows() const
    {
        std::vector<bool> shown;
        for (CPicTileButton *window : strip.m_pWindows)
            shown.push_back(window->isVisible());
        return shown;
    }

    CPicStrip strip;
    QList<int> clicked;
};

class PicStripTest : public DocumentFixture
{
protected:
    // An empty image is stored as a NULL of byte-array type, not as zero bytes. The parent is the
    // key of another record or of a style, or empty.
    void addRecord(const QString &key, const QString &parent, const QString &made, const QByteArray &image)
    {
        run(QStringLiteral("INSERT INTO TBX_File (MID, LID, cType, cFileName, tMakeDate, iImage) "
                           "VALUES (?, ?, 'Draw', 'f.qod', ?, ?)"),
            {key, parent, made,
             image.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(image)});
    }
};

TEST_P(PicStripTest, ARecordAndItsBelongingRecordsInCreationOrder)
{
    // P names S1 as its parent, which is how the caption comes to ST-7.
    run(QStringLiteral("INSERT INTO JqBasicStyle (MID, cCompStyleNo) VALUES ('S1', 'ST-7')"));
    addRecord(QStringLiteral("P"), QStringLiteral("S1"), QStringLiteral("2024-01-01 08:00:00"), Png(Qt::red));
    addRecord(QStringLiteral("C1"), QStringLiteral("P"), QStringLiteral("2024-01-03 08:00:00"),
              Png(Qt::blue));
    // C2 is inserted after C1 but dated a day earlier, so the expected order P, C2, C1 shows
    // sorting by date and not by insertion.
    addRecord(QStringLiteral("C2"), QStringLiteral("P"), QStringLiteral("2024-01-02 08:00:00"), QByteArray());
    StripPanel panel;
    CPicStrip &strip = panel.strip;
    EXPECT_FALSE(strip.UpdateScrollBar()) << "an empty strip";
    strip.AddDrawingPicture(QStringLiteral("P"));
    EXPECT_EQ(strip.keys(), (QStringList{"P", "C2", "C1"}));
    ASSERT_EQ(strip.pictures().size(), 3);
    EXPECT_EQ(strip.pictures()[0], Png(Qt::red));
    EXPECT_TRUE(strip.pictures()[1].isEmpty()) << "a record without a picture keeps its place";
    EXPECT_EQ(strip.pictures()[2], Png(Qt::blue));
    EXPECT_EQ(panel.shownWindows(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(strip.m_pWindows[2]->GetPicture(), Png(Qt::blue));
    EXPECT_EQ(strip.m_pCaption->text(), QStringLiteral("款号:ST-7"));
    EXPECT_TRUE(strip.m_pScrollBar->isVisible());
    EXPECT_FALSE(strip.m_pPlaceholder->isVisible());
    // The bar runs from 0 to the last picture, 3 - 1 = 2, although all three fit in the row.
    // ShowFrom refuses what lies outside that range.
    EXPECT_EQ(strip.m_pScrollBar->maximum(), 2);
    EXPECT_FALSE(strip.ShowFrom(3));
    EXPECT_FALSE(strip.ShowFrom(-1));

    // Eight pictures: selecting pages so that the selected one stays in the row.
    for (int i = 0; i < 7; ++i)
        addRecord(QStringLiteral("Q%1").arg(i), QStringLiteral("Q"),
                  QStringLiteral("2024-02-0%1 08:00:00").arg(i + 1), Png(QColor(i * 30, 0, 0)));
    // The parent goes in last but has the earliest date. With Q0 to Q6 that makes eight pictures,
    // Q at index 0 and Q6 at 7.
    addRecord(QStringLiteral("Q"), QString(), QStringLiteral("2024-01-05 08:00:00"), Png(Qt::green));
    strip.Clear();
    EXPECT_EQ(panel.shownWindows(), std::vector<bool>(5, false));
    strip.AddDrawingPicture(QStringLiteral("Q"));
    EXPECT_EQ(strip.m_pWindows[0]->GetPicture(), Png(Qt::green)) << "from the first window after Clear";
    EXPECT_EQ(strip.m_pCaption->text(), QStringLiteral("款号:"));
    EXPECT_EQ(strip.keys().size(), 8);
    strip.SelectPicture(3);
    EXPECT_EQ(panel.framed(), 3);
    EXPECT_EQ(strip.m_pWindows[0]->GetPicture(), Png(Qt::green));
    EXPECT_EQ(panel.clicked, QList<int>{6503});
    // The row shows 0 to 4, so picture 7 makes it move just far enough: it starts at 7 - 4 = 3,
    // and the picture sits in window 4, whose id is 6504.
    strip.SelectPicture(7);
    EXPECT_EQ(panel.framed(), 4);
    EXPECT_EQ(strip.m_pScrollBar->value(), 3);
    EXPECT_EQ(strip.m_pWindows[0]->GetPicture(), strip.pictures()[3]);
    EXPECT_EQ(strip.m_pWindows[4]->GetPicture(), strip.pictures()[7]);
    EXPECT_EQ(panel.clicked, (QList<int>{6503, 6504}));
    EXPECT_TRUE(strip.ShowFrom(0));
    EXPECT_EQ(panel.framed(), -1) << "the selected picture is out of the row";
    strip.m_bLocked = true;
    strip.HighlightSelection();
    // A COLORREF keeps red in its low byte, so this is pure red. With the lock set, window 2 gets
    // this frame colour although the selected picture is outside the row.
    EXPECT_EQ(strip.m_pWindows[2]->m_crFrame, COLORREF(0x0000FF));

    // A copy takes the other row's pictures, keys, selection and lock.
    StripPanel other;
    other.strip.CopyFrom(strip);
    EXPECT_EQ(other.strip.keys(), strip.keys());
    EXPECT_TRUE(other.strip.m_bLocked);
    EXPECT_EQ(other.strip.m_nSelected, 7);
}

// The whole text has to be taken as one key. Were its quotes read as SQL, the condition would hold
// for both records and pictures would appear; instead the key keeps one place with an empty
// picture.
TEST_P(PicStripTest, AKeyWithQuotesFindsNothing)
{
    addRecord(QStringLiteral("P"), QString(), QStringLiteral("2024-01-01 08:00:00"), Png(Qt::red));
    addRecord(QStringLiteral("C1"), QStringLiteral("P"), QStringLiteral("2024-01-03 08:00:00"),
              Png(Qt::blue));
    StripPanel panel;
    const QString hostile = QStringLiteral("x' OR '1'='1");
    panel.strip.AddDrawingPicture(hostile);
    EXPECT_EQ(panel.strip.keys(), QStringList{hostile});
    ASSERT_EQ(panel.strip.pictures().size(), 1);
    EXPECT_TRUE(panel.strip.pictures()[0].isEmpty());
    EXPECT_EQ(panel.shownWindows(), (std::vector<bool>{true, false, false, false, false}));
}

// Tests written with TEST_P run only once they are instantiated with parameters, here the back
// ends.
QELVO_BACKEND_TESTS(PicStripTest);

} // namespace
