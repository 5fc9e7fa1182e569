/*
 * Checks the helpers behind owner-drawn controls: the conversion of Windows colour values to
 * opaque ARGB, and the fitting of a picture into a rectangle with its proportions kept. It also
 * checks that a control's notification reaches both dialog base classes. The fitting is compared
 * with a table and with cases worked out by hand. For the notifications one template wraps either
 * base and records what arrives, so both go through the same press.
 */
#include "ControlTestSupport.h"

#include "controls/AlignedFit.h"
#include "controls/CColorButton.h"
#include "controls/ControlMessages.h"
#include "controls/OwnerDraw.h"

#include "CBCGPBaseLanguageDlg.h"
#include "CResizableDialog.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The source value keeps red in its lowest byte, so red and blue change places: 0x0099A8AC becomes
// 0xFFACA899. The top byte is ignored, whether 0 or FF, and FF is put there.
TEST(OwnerDraw, ToArgbAlwaysOpaque)
{
    EXPECT_EQ(ToArgb(0x000000FF), 0xFFFF0000u);
    EXPECT_EQ(ToArgb(0x00FF0000), 0xFF0000FFu);
    EXPECT_EQ(ToArgb(0x0099A8AC), 0xFFACA899u);
    EXPECT_EQ(ToArgb(0xFF123456), 0xFF563412u);
}

TEST(OwnerDraw, FitInsideMatchesTheReferenceTable)
{
    QFile file(QStringLiteral(QELVO_TEST_DATA "/fit_inside.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    int rows = 0;
    while (!file.atEnd()) {
        const QList<QByteArray> v = file.readLine().trimmed().split(',');
        // Stops at a row of the wrong length before its fields are indexed.
        ASSERT_EQ(v.size(), 10);
        const QRectF fitted = FitInside(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble(),
                                        v[4].toDouble(), v[5].toDouble());
        // Single precision, as the table gives it.
        const float expected[] = {v[6].toFloat(), v[7].toFloat(), v[8].toFloat(), v[9].toFloat()};
        const float got[] = {float(fitted.x()), float(fitted.y()), float(fitted.width()),
                             float(fitted.height())};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(got[i], expected[i]) << v.join(',').toStdString();
        ++rows;
    }
    EXPECT_EQ(rows, 9);
    // 200 x 100 is halved to 100 x 50, which leaves 50 rows free; half of them go above, so y =
    // 25.
    EXPECT_EQ(FitInside(200, 100, 0, 0, 100, 100), QRectF(0, 25, 100, 50));
}

TEST(OwnerDraw, FitInsideAlignsAlongTheFreeDirection)
{
    struct OwnerDrawCase
    {
        double width;
        double height;
        FitAlign align;
        QRectF place;
    };
    // A portrait picture in a landscape rectangle (10, 20)-(110, 70) moves along x, a
    // landscape one in a portrait rectangle (0, 0)-(40, 100) along y.
    const OwnerDrawCase cases[] = {
        {50, 100, FitAlign::Centre, QRectF(47.5, 20, 25, 50)},
        {50, 100, FitAlign::Start, QRectF(10, 20, 25, 50)},
        {50, 100, FitAlign::End, QRectF(85, 20, 25, 50)},
        {80, 40, FitAlign::Centre, QRectF(0, 40, 40, 20)},
        {80, 40, FitAlign::Start, QRectF(0, 0, 40, 20)},
        {80, 40, FitAlign::End, QRectF(0, 80, 40, 20)},
    };
    // The portrait case scales by 0.5 to 25 x 50 and leaves 75 of the width 100. Start stays at x
    // = 10, centre gives 10 + 37.5 = 47.5 and end gives 10 + 75 = 85.
    for (const OwnerDrawCase &c : cases) {
        const bool portrait = c.height > c.width;
        const QRectF place = portrait ? FitInsideAligned(c.width, c.height, 10, 20, 110, 70, c.align)
                                      : FitInsideAligned(c.width, c.height, 0, 0, 40, 100, c.align);
        EXPECT_EQ(place, c.place) << c.width << "x" << c.height << " " << int(c.align);
    }
}

template <class Base> class NotifiedDialog : public Base
{
public:
    NotifiedDialog() : Base(432) {}
    std::vector<Notification> received;

protected:
    bool OnInitDialog() override { return Base::OnInitDialog(); }
    void OnControlNotify(int message, qint64 wParam, qint64 lParam) override
    {
        received.push_back({message, wParam, lParam});
    }
};

// Works for any dialog type with a received list. The dialog is declared before the cell, so the
// cell is gone before its parent is destroyed.
template <class Dialog> void ExpectNotified()
{
    Dialog dialog;
    CColorButton cell(&dialog, 61675);
    cell.setGeometry(0, 0, 20, 20);
    dialog.show();
    // No release follows: the press alone has to produce the notification.
    QTest::mousePress(&cell, Qt::LeftButton);
    EXPECT_EQ(dialog.received, (std::vector<Notification>{{WM_CTRL_CLICKED, 61675, 0}}));
}

TEST(OwnerDraw, BothDialogBasesHearTheirControls)
{
    ExpectNotified<NotifiedDialog<CBCGPBaseLanguageDlg>>();
    ExpectNotified<NotifiedDialog<CResizableDialog>>();
}

} // namespace
