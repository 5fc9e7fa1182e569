/*
 * Tests the combo boxes whose entries are objects that draw themselves: how long these objects
 * live, what they paint and what a choice reports. Lifetime is followed with a counter of live
 * objects. Painting is checked by letting an entry draw into a plain image, so no popup has to be
 * opened. Choices are made mostly by emitting activated, the signal of a user's choice, while a
 * NotifyRecorder as parent collects what the combo sends.
 */
#include "ControlTestSupport.h"

#include "controls/CComboImageItem.h"
#include "controls/CDrawItemCombo.h"
#include "controls/CLineWidthCombo.h"
#include "controls/COwnerDrawCombo.h"
#include "controls/CPenStyleItem.h"
#include "controls/ComboItemDelegate.h"
#include "controls/ControlMessages.h"
#include "guikit/BitmapResource.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Counts the live entry objects of the tests.
int liveItems = 0;

// Construction and destruction move the counter by one, so a leaked entry leaves it too high and
// an entry freed twice too low.
class CountedItem : public CComboItem
{
public:
    CountedItem() { ++liveItems; }
    ~CountedItem() override { --liveItems; }
    void DrawItem(QPainter &, const QRect &, bool) const override {}
};

class CountingCombo : public COwnerDrawComboBase
{
public:
    using COwnerDrawComboBase::COwnerDrawComboBase;
    // Hands the new object over to the combo at once. The caller keeps no pointer, so the combo
    // has to free it even when it refuses the entry.
    int Add() { return AddItemObject(new CountedItem); }
    std::vector<int> chosen;

protected:
    void OnSelChange(int index) override { chosen.push_back(index); }
};

TEST(OwnerDrawCombos, EntryObjectsAreFreedOnce)
{
    liveItems = 0;
    {
        CountingCombo combo;
        combo.setMaxCount(3);
        EXPECT_EQ(combo.Add(), 0);
        EXPECT_EQ(combo.Add(), 1);
        EXPECT_EQ(combo.Add(), 2);
        // Refused: CB_ERR and the object is gone at once.
        EXPECT_EQ(combo.Add(), CB_ERR);
        EXPECT_EQ(liveItems, 3);
        // Entries are removed through the ordinary combo box calls, and their objects must go with
        // them.
        combo.removeItem(1);
        EXPECT_EQ(liveItems, 2);
        combo.clear();
        EXPECT_EQ(liveItems, 0);
        // Two entries are left in place on purpose, so that the combo's destructor has something
        // to free when the block ends.
        combo.Add();
        combo.Add();
        EXPECT_EQ(liveItems, 2);
        EXPECT_EQ(combo.ItemObject(5), nullptr);
        EXPECT_EQ(combo.ItemObject(-1), nullptr);
    }
    EXPECT_EQ(liveItems, 0);
}

TEST(OwnerDrawCombos, EntriesAreFifteenPixelsHigh)
{
    COwnerDrawCombo combo;
    combo.AddItem(0);
    const auto *delegate = dynamic_cast<const ComboItemDelegate *>(combo.itemDelegate());
    ASSERT_NE(delegate, nullptr);
    QStyleOptionViewItem option;
    // The offered rectangle is 40 high, so a hint of 15 cannot have been taken from it.
    option.rect = QRect(0, 0, 97, 40);
    EXPECT_EQ(delegate->sizeHint(option, combo.model()->index(0, 0)).height(), 15);
}

TEST(OwnerDrawCombos, CurveChoiceSendsTheBandNumber)
{
    NotifyRecorder parent;
    COwnerDrawCombo combo(&parent, 1234);
    for (int band = 0; band <= 22; ++band)
        EXPECT_EQ(combo.AddItem(band), band);
    combo.setCurrentIndex(0);
    parent.show();
    // A programmatic change sends nothing.
    combo.setCurrentIndex(3);
    EXPECT_TRUE(parent.received.empty());
    QSignalSpy spy(&combo, &COwnerDrawCombo::notified);
    int selectedDuringSend = -1;
    // Reads the field while the notification is being handled, which proves that the choice is
    // stored before it is sent.
    parent.onNotify = [&](const Notification &) { selectedDuringSend = combo.m_nSelected; };
    emit combo.activated(5);
    EXPECT_EQ(parent.received, (std::vector<Notification>{{WM_COMBO_SELECTED, 5, 1234}}));
    EXPECT_EQ(selectedDuringSend, 5);
    EXPECT_EQ(spy.count(), 1);
    // A user's choice through the keyboard goes the same way.
    parent.received.clear();
    combo.setFocus();
    // Emitting activated(5) did not move the current index, which is still 3, so one step down
    // chooses 4.
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(parent.received, (std::vector<Notification>{{WM_COMBO_SELECTED, 4, 1234}}));
}

// Paints one entry into an image of its own. The magenta ground makes areas the entry leaves
// unpainted stand out in comparisons.
QImage DrawnEntry(const CComboItem &item, bool selected, QSize size = QSize(97, 18))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    item.DrawItem(painter, image.rect(), selected);
    return image;
}

TEST(OwnerDrawCombos, CurveEntryIsItsBandOfTheStrip)
{
    const QImage strip = LoadBitmapResource(1096).convertToFormat(QImage::Format_RGB32);
    const QImage lit = LoadBitmapResource(1097).convertToFormat(QImage::Format_RGB32);
    // 23 bands of 18 rows use 414 of the 416 rows; band 7 starts at row 126 and band 22 at row
    // 396.
    ASSERT_EQ(strip.size(), QSize(97, 416));
    for (const int band : {0, 7, 22}) {
        EXPECT_EQ(DrawnEntry(CComboImageItem(band), false), strip.copy(0, band * 18, 97, 18)) << band;
        EXPECT_EQ(DrawnEntry(CComboImageItem(band), true), lit.copy(0, band * 18, 97, 18)) << band;
    }
    // Guards the comparison above: if neighbouring bands looked alike, a wrong band number would
    // go unnoticed.
    EXPECT_NE(strip.copy(0, 0, 97, 18), strip.copy(0, 18, 97, 18));
}

TEST(OwnerDrawCombos, RowLineChoiceSendsTheType)
{
    NotifyRecorder parent;
    CDrawItemCombo combo(&parent, 128);
    for (int type = 0; type <= 5; ++type)
        combo.AddItem(type);
    emit combo.activated(3);
    EXPECT_EQ(parent.received, (std::vector<Notification>{{WM_COMBO_SELECTED, 3, 128}}));
    EXPECT_EQ(combo.m_nSelected, 3);
    // An entry of type 0 shows only its background.
    const QRgb window = QApplication::palette().color(QPalette::Base).rgb();
    const QImage blank = DrawnEntry(*combo.ItemObject(0), false, QSize(200, 15));
    EXPECT_FALSE(HasDarkerPixels(blank, blank.rect(), window));
    EXPECT_TRUE(HasDarkerPixels(DrawnEntry(*combo.ItemObject(2), false, QSize(200, 15)), QRect(0, 0, 200, 15),
                                window));
}

// The last x of the middle row that the line reaches.
int LineEnd(const QImage &entry)
{
    int last = -1;
    for (int x = 0; x < entry.width(); ++x)
        if (qGray(entry.pixel(x, entry.height() / 2)) < 60)
            last = x;
    return last;
}

TEST(OwnerDrawCombos, PenStyleEntriesAndTheRecordedChoice)
{
    NotifyRecorder parent;
    CLineWidthCombo combo(&parent, 1189);
    for (int style = 0; style <= 4; ++style)
        combo.AddItem(style, QString::number(style));
    combo.AddItem(CPenStyleItem::UserStyle, QStringLiteral("8,2"), std::pair(8, 2));
    combo.AddItem(CPenStyleItem::UserStyle, QStringLiteral("1,5"), std::pair(1, 5));
    EXPECT_EQ(combo.count(), 7);
    QImage sheet(220, 7 * 15, QImage::Format_RGB32);
    QPainter painter(&sheet);
    for (int index = 0; index < 7; ++index) {
        const QImage entry = DrawnEntry(*combo.ItemObject(index), index == 0, QSize(220, 15));
        painter.drawImage(0, index * 15, entry);
        // Styles 0 to 4 reach up to x 180, the own dashes up to 140 (a gap may end them).
        const int reach = index < 5 ? 180 : 140;
        // The last dark pixel must lie in the 19 columns before the reach, 161 to 179 for a reach
        // of 180, which leaves room for a closing gap.
        EXPECT_LT(LineEnd(entry), reach) << index;
        EXPECT_GT(LineEnd(entry), reach - 20) << index;
    }
    painter.end();
    SaveScreenshot(sheet, QStringLiteral("control-pen-styles"));
    // The dashes of (8, 2) leave gaps: pen widths 16 on, 4 off.
    const QImage dashed = DrawnEntry(*combo.ItemObject(5), false, QSize(220, 15));
    // With a dash over x 0 to 15 and a gap over 16 to 19, column 8 must be dark and column 18
    // light.
    EXPECT_LT(qGray(dashed.pixel(8, 7)), 60);
    EXPECT_GT(qGray(dashed.pixel(18, 7)), 200);

    // This combo sends nothing to its parent; the choice is found in its fields alone. They hold
    // the entry's style number 7, not its index 5, and the two dash lengths.
    emit combo.activated(5);
    EXPECT_TRUE(parent.received.empty());
    EXPECT_EQ(LineEnd(DrawnEntry(*combo.ItemObject(0), false, QSize(220, 15))), 179);
    EXPECT_EQ(combo.m_nPenStyle, 7);
    EXPECT_EQ(combo.m_nDashA, 8);
    EXPECT_EQ(combo.m_nDashB, 2);
}

TEST(OwnerDrawCombos, ClosedBoxShowsTheCurrentEntry)
{
    NotifyRecorder parent;
    COwnerDrawCombo combo(&parent, 1234);
    for (int band = 0; band <= 22; ++band)
        combo.AddItem(band);
    combo.setGeometry(10, 10, 130, 24);
    combo.setCurrentIndex(4);
    parent.show();
    const QImage face = Render(combo);
    SaveScreenshot(face, QStringLiteral("control-curve-combo"));
    EXPECT_TRUE(HasDarkerPixels(face, QRect(4, 4, 90, 16), qRgb(255, 255, 255)));
}

} // namespace
