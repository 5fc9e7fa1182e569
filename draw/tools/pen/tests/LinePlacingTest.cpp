// The line placing dialog opened by the pen line tool on curves through the clicked point,
// driven while it runs modally.
#include "CLinePositionDlg.h"
#include "PenTestSupport.h"

#include "kernel/CZqMeasure.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Starts a line at (x, y) with line placing on and runs act on the dialog while it is open.
void StartPlacedLine(PenFixture &f, double x, double y, const std::function<void(CLinePositionDlg &)> &act)
{
    // Set only once the open dialog was found. The assertion inside the lambda leaves just the
    // lambda, so this flag is what tells the test after the click that act never ran.
    bool ran = false;
    // Queued before the click, because the click does not return while the dialog runs modally;
    // the zero timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<CLinePositionDlg *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ran = true;
        act(*dialog);
        // An act that neither accepts nor ends the dialog would leave the click waiting, so the
        // dialog is cancelled here; one already closed is left with its own result.
        if (dialog->isVisible())
            dialog->EndDialog(CNumberedDialog::ResultCancel);
    });
    f.Click(x, y);
    EXPECT_TRUE(ran);
}

void Type(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    // With the old text selected the first typed key replaces it, so successive calls do not add
    // up to one long number.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

CZqPoint Start(PenFixture &f)
{
    // The first point of the line being drawn, read from the tool at each call, so it follows the
    // dialog while it is open.
    return f.view->LineTool().GetPenCurve().GetPoint(0);
}

} // namespace

TEST(LinePlacing, OneCurveIncrementsAndFallBacks)
{
    PenFixture f;
    f.Show();
    // 100 units long and clicked at 40, which the dialog shows as 4.00, so 1 cm is 10 units.
    // Forward 2 gives 40 + 20 = 60, and 7 would give 110, past the end, so the start falls back to
    // the click. From the other end 3 gives 40 - 30 = 10, and 5 would give -10 and falls back too.
    f.AddLine(0, 0, 100, 0);
    f.Key(Qt::Key_5);
    StartPlacedLine(f, 40, 0, [&](CLinePositionDlg &dialog) {
        EXPECT_FALSE(dialog.previousButton->isEnabled());
        EXPECT_FALSE(dialog.nextButton->isEnabled());
        EXPECT_FALSE(dialog.lengthEdit->isEnabled());
        EXPECT_EQ(dialog.lengthEdit->text(), QStringLiteral("4.00"));
        const struct
        {
            const char *name;
            bool otherEnd;
            const char *increment;
            double x;
        } cases[] = {
            {"forward 2 cm", false, "2", 60},
            {"forward past the end", false, "7", 40},
            {"other end 3 cm", true, "3", 10},
            {"other end below 0", true, "5", 40},
        };
        for (const auto &c : cases) {
            // A click toggles the box, so it is clicked only where the row wants the other
            // direction than the row before.
            if (dialog.otherEndCheck->isChecked() != c.otherEnd)
                dialog.otherEndCheck->click();
            Type(dialog.incrementEdit, QString::fromLatin1(c.increment));
            // Placing moves the line's single start point; a second point would mean that each
            // typed increment had been added to the line.
            EXPECT_EQ(f.view->LineTool().GetPenCurve().GetPtSize(), 1) << c.name;
            EXPECT_NEAR(Start(f).x, c.x, 1e-9) << c.name;
            EXPECT_NEAR(Start(f).y, 0.0, 1e-9) << c.name;
        }
        // The last row fell back to the click at 40. Typing 3 again, still from the other end,
        // puts the start at 10, so the check after OK can tell a kept placing from the clicked
        // point.
        Type(dialog.incrementEdit, QStringLiteral("3"));
        dialog.accept();
    });
    EXPECT_NEAR(Start(f).x, 10.0, 1e-9) << "OK keeps the placed start";
}

TEST(LinePlacing, CancelRestartsAtTheClick)
{
    PenFixture f;
    f.Show();
    f.AddLine(0, 0, 100, 0);
    f.Key(Qt::Key_5);
    StartPlacedLine(f, 40, 0, [&](CLinePositionDlg &dialog) {
        Type(dialog.incrementEdit, QStringLiteral("2"));
        // Shows that the placing took effect first; otherwise the start at 40 after Cancel would
        // prove nothing.
        EXPECT_NEAR(Start(f).x, 60.0, 1e-9);
        dialog.EndDialog(CNumberedDialog::ResultCancel);
    });
    EXPECT_NEAR(Start(f).x, 40.0, 1e-9);
    // Cancel gives up the placing only: the pen line tool stays active with its line begun at the
    // click.
    EXPECT_EQ(f.view->OpMode().current, CZqPenLineTool::kOpMode);
}

TEST(LinePlacing, NextAndPreviousWrap)
{
    PenFixture f;
    f.Show();
    // All three lines pass through (40, 0), at different distances from their starts: 40, 30 and
    // the diagonal's 40 x √2 = 56.57, shown as 4.00, 3.00 and 5.66. The length field thus tells
    // which curve is current.
    f.AddLine(0, 0, 100, 0);
    f.AddLine(40, -30, 40, 70);
    f.AddLine(0, -40, 80, 40);
    f.Key(Qt::Key_5);
    StartPlacedLine(f, 40, 0, [&](CLinePositionDlg &dialog) {
        EXPECT_TRUE(dialog.nextButton->isEnabled());
        // Beginning at index 0, Next goes 1, 2 and wraps to 0; Previous then wraps back to 2.
        const struct
        {
            QPushButton *button;
            int index;
            const char *length;
        } steps[] = {
            {dialog.nextButton, 1, "3.00"},
            {dialog.nextButton, 2, "5.66"},
            {dialog.nextButton, 0, "4.00"},
            {dialog.previousButton, 2, "5.66"},
        };
        for (const auto &s : steps) {
            s.button->click();
            EXPECT_EQ(dialog.curveIndex, s.index);
            EXPECT_EQ(dialog.lengthEdit->text(), QString::fromLatin1(s.length)) << s.index;
            EXPECT_EQ(f.view->LineTool().placingForward, 1);
        }
        dialog.grab().save(
            QDir(QStringLiteral(QELVO_SCREENSHOT_DIR)).filePath(QStringLiteral("line-placing.png")));
    });
}

TEST(LinePlacing, InchUnitAppendsTheFraction)
{
    PenFixture f;
    f.host.unit = 16;
    f.Show();
    // Long enough for the placed start near 103 to lie on it; on a line of 100 the increment would
    // run past the end and fall back.
    f.AddLine(0, 0, 500, 0);
    f.Key(Qt::Key_5);
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    StartPlacedLine(f, 40, 0, [&](CLinePositionDlg &dialog) {
        Type(dialog.incrementEdit, QStringLiteral("2"));
        // Queued before the key, since the key opens the popup and returns only after it closes.
        // By then the active modal widget is the popup and no longer the line placing dialog.
        QTimer::singleShot(0, [] {
            auto *popup = qobject_cast<CInchFractionDlg *>(QApplication::activeModalWidget());
            ASSERT_NE(popup, nullptr);
            popup->ClickControl(1042);
        });
        QTest::keyClick(dialog.incrementEdit, Qt::Key_Period);
        // The increment counts from the length as shown, not from the click itself: 40 mm is 25.2
        // sixteenths, shown as 25, which is 39.6875 mm. The 2 1/2 in add 2.5 x 25.4 = 63.5 mm.
        EXPECT_EQ(dialog.incrementEdit->text(), QStringLiteral("2'1/2"));
        // The length field shows the click at 1'9/16 in (39.6875 mm), the increment is 2 1/2 in.
        EXPECT_NEAR(Start(f).x, 39.6875 + 63.5, 1e-6);
    });
}

// The decimal point in an inch unit: the typed whole inches stay and the fraction picked
// replaces any fraction typed; the popup closed without a pick changes nothing. The quick
// input bar gives the same texts for the same keys.
TEST(LinePlacing, InchFractionKeepsTheWholeInchesLikeTheQuickBar)
{
    const struct
    {
        const char *typed;
        bool pick;
        const char *shown;
    } cases[] = {{"2", true, "2'1/2"}, {"3'", true, "3'1/2"}, {"3'1/4", true, "3'1/2"}, {"2", false, "2"}};
    for (const auto &c : cases) {
        // Each row gets a fresh fixture, so no typed text or begun line carries over from the row
        // before.
        PenFixture f;
        f.host.unit = 16;
        f.Show();
        f.AddLine(0, 0, 500, 0);
        f.Key(Qt::Key_5);
        StartPlacedLine(f, 40, 0, [&](CLinePositionDlg &dialog) {
            Type(dialog.incrementEdit, QString::fromUtf8(c.typed));
            QTimer::singleShot(0, [&c] {
                auto *popup = qobject_cast<CInchFractionDlg *>(QApplication::activeModalWidget());
                ASSERT_NE(popup, nullptr);
                if (c.pick)
                    popup->ClickControl(1042);
                else
                    QTest::keyClick(popup, Qt::Key_Escape);
            });
            QTest::keyClick(dialog.incrementEdit, Qt::Key_Period);
            EXPECT_EQ(dialog.incrementEdit->text(), QString::fromUtf8(c.shown)) << c.typed << " " << c.pick;
            // Without a pick the text stays as typed, so there is no fraction to compare with the
            // quick bar's.
            if (c.pick) {
                EXPECT_EQ(
                    dialog.incrementEdit->text(),
                    CZhiNengInPutDlg::WithInchFraction(QString::fromUtf8(c.typed), CZqMeasure::m_strlen));
            }
        });
    }
}
