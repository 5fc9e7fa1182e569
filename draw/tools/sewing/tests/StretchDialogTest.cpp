// The stretch dialog on its own: the amount it offers, where it opens, the inch fractions of the
// decimal-point key and what a press hands the engine.
#include "CStretchDlg.h"
#include "CZqLSHGongjuTool.h"

#include "draw/dialogs/ControlId.h"
#include "kernel/CZqMeasure.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct DialogFixture
{
    explicit DialogFixture(int unit = 0)
    {
        engine.SetLengthUnit(unit);
        CStretchDlg::LastStretchAmount().clear();
        CZqMeasure::m_strlen.clear();
    }
    ~DialogFixture() { CStretchDlg::LastStretchAmount().clear(); }
    CZqLSHGongjuTool engine;
};

// Picks the fraction button of the popup that the key opens.
void PickFraction(int button)
{
    QTimer::singleShot(0, [button] {
        auto *popup = qobject_cast<CInchFractionDlg *>(QApplication::activeModalWidget());
        ASSERT_NE(popup, nullptr);
        popup->ClickControl(button);
    });
}

} // namespace

TEST(StretchDialog, OffersTenMillimetresFirstThenTheLastAmount)
{
    DialogFixture fx;
    {
        CStretchDlg dialog(&fx.engine, nullptr);
        dialog.Create();
        EXPECT_EQ(dialog.amountEdit->text(), QStringLiteral("1.00"));
        EXPECT_EQ(dialog.amountEdit->selectedText(), QStringLiteral("1.00"));
        dialog.amountEdit->clear();
        QTest::keyClicks(dialog.amountEdit, QStringLiteral("25"));
    }
    CStretchDlg again(&fx.engine, nullptr);
    again.Create();
    EXPECT_EQ(again.amountEdit->text(), QStringLiteral("25"));
    DialogFixture inches(1);
    CStretchDlg inInches(&inches.engine, nullptr);
    inInches.Create();
    EXPECT_EQ(inInches.amountEdit->text(), QStringLiteral("0.39"));
}

TEST(StretchDialog, OpensAboveTheCursor)
{
    DialogFixture fx;
    QCursor::setPos(400, 300);
    CStretchDlg dialog(&fx.engine, nullptr);
    dialog.Create();
    const QPoint cursor = QCursor::pos();
    EXPECT_EQ(dialog.geometry().topLeft(), QPoint(cursor.x(), cursor.y() - 110));
    EXPECT_EQ(dialog.size(), QSize(285, 100));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("拉伸"));
}

TEST(StretchDialog, TheAmountsCaptionEndsBeforeItsBox)
{
    DialogFixture fx;
    CStretchDlg dialog(&fx.engine, nullptr);
    dialog.Create();
    auto *caption = qobject_cast<QLabel *>(FindControl(&dialog, 1030));
    ASSERT_NE(caption, nullptr);
    EXPECT_GE(caption->width(), caption->sizeHint().width());
    EXPECT_LT(caption->geometry().right(), dialog.amountEdit->geometry().left());
    EXPECT_LE(dialog.amountEdit->geometry().right(), dialog.width());
}

// Each button hands the engine its axis and the signed amount of the typed length.
TEST(StretchDialog, ButtonsPressAlongTheirAxis)
{
    const struct
    {
        int id;
        bool horizontal;
        double amount;
    } cases[] = {{1042, false, -20.0}, {1043, true, -20.0}, {1044, false, 20.0}, {1045, true, 20.0}};
    for (const auto &c : cases) {
        DialogFixture fx;
        CStretchDlg dialog(&fx.engine, nullptr);
        dialog.Create();
        dialog.amountEdit->setText(QStringLiteral("2"));
        qobject_cast<QPushButton *>(FindControl(&dialog, c.id))->click();
        EXPECT_EQ(dialog.pressCount, 1) << c.id;
        EXPECT_EQ(fx.engine.m_bHorizontal, c.horizontal) << c.id;
        EXPECT_EQ(fx.engine.m_bVertical, !c.horizontal) << c.id;
        EXPECT_DOUBLE_EQ(fx.engine.m_dAmount, c.amount) << c.id;
        EXPECT_TRUE(fx.engine.m_bStretched);
    }
}

// In an inch unit the decimal point picks a fraction: after whole inches it is appended, after a
// text that holds one already it follows "0". On a button the key does nothing.
TEST(StretchDialog, TheDecimalPointPicksAnInchFraction)
{
    DialogFixture fx(16);
    CStretchDlg dialog(&fx.engine, nullptr);
    dialog.Create();
    dialog.amountEdit->setText(QStringLiteral("3"));
    PickFraction(1042);
    QTest::keyClick(dialog.amountEdit, Qt::Key_Period);
    EXPECT_EQ(dialog.amountEdit->text(), QStringLiteral("3'1/2"));
    EXPECT_EQ(CStretchDlg::LastStretchAmount(), QStringLiteral("3'1/2"));
    PickFraction(1043);
    QTest::keyClick(dialog.amountEdit, Qt::Key_Period);
    EXPECT_EQ(dialog.amountEdit->text(), QStringLiteral("0'1/4"));
    QTest::keyClick(dialog.rightButton, Qt::Key_Period);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(dialog.amountEdit->text(), QStringLiteral("0'1/4"));
    EXPECT_EQ(dialog.pressCount, 0);

    DialogFixture metric(0);
    CStretchDlg decimal(&metric.engine, nullptr);
    decimal.Create();
    decimal.amountEdit->setText(QStringLiteral("3"));
    decimal.amountEdit->setCursorPosition(1);
    QTest::keyClick(decimal.amountEdit, Qt::Key_Period);
    EXPECT_EQ(decimal.amountEdit->text(), QStringLiteral("3."));
}
