// The pattern stitch as a user runs it in the program: command 33083 opens the stitch window
// beside the tool, the rows chosen on its pattern page (and a stitch list from a stitch button)
// are the rows the tool draws, and its second page starts the sewing marks.
#include "ProgramFrame.h"

#include "draw/dialogs/ClassRunner.h"
#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CDrawItemCombo.h"
#include "draw/imaging/CDaoHuaYangXDlg.h"
#include "draw/imaging/CStitchEditDlg.h"
#include "draw/shell/tests/ToolViewChecks.h"
#include "draw/tools/lines/CLineBaseDlg.h"
#include "draw/tools/sewing/CZqHuaYangXTool.h"
#include "draw/tools/sewing/CZqSewMarkTool.h"
#include "kernel/CZqLayer.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

TEST(PatternStitchCommand, TheToolDrawsTheRowsOfTheStitchWindowsPanel)
{
    ProgramFrame shown;
    ASSERT_TRUE(shown.document);
    shown.Baseline();
    ASSERT_TRUE(shown.frame->commands().execute(33083));
    CQoTableToolView *view = ShownTableView(QStringLiteral("CZqHuaYangXView"));
    ASSERT_NE(view, nullptr);
    auto *engine = dynamic_cast<CZqHuaYangXTool *>(view->MemberAs<CZqToolObject>(QStringLiteral("E")));
    ASSERT_NE(engine, nullptr);
    QWidget *window = shown.frame->m_pPatternStitchWnd.data();
    ASSERT_NE(window, nullptr);
    auto *panel = window->findChild<CDaoHuaYangXDlg *>();
    ASSERT_NE(panel, nullptr);

    // Row 1 crosses, its stitch list from the editor; row 3 none.
    auto *combo = qobject_cast<CDrawItemCombo *>(FindControl(panel, CDaoHuaYangXDlg::Rows[0].combo));
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    combo = qobject_cast<CDrawItemCombo *>(FindControl(panel, CDaoHuaYangXDlg::Rows[2].combo));
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    ClassRunner<CStitchEditDlg>::Set([](CStitchEditDlg &editor) {
        editor.m_pRuns = {4, 2};
        editor.m_nRuns = 2;
        return CStitchEditDlg::OkButtonId;
    });
    qobject_cast<QPushButton *>(FindControl(panel, CDaoHuaYangXDlg::Rows[0].stitchButton))->click();
    ClassRunner<CStitchEditDlg>::Set({});

    CZqLayer *layer = view->GetLayer();
    const int curves = layer->GetCurveApt().GetSize();
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, DeviceOf(view, 50, 80));
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, DeviceOf(view, 250, 80));
    ASSERT_EQ(engine->Rows()[0].kind, CLineStyleItem::Crosses);
    EXPECT_EQ(engine->Rows()[0].dashEntries, (QList<int>{4, 2}));
    EXPECT_EQ(engine->Rows()[1].kind, CLineStyleItem::Ticks);
    EXPECT_EQ(engine->Rows()[2].kind, CLineStyleItem::None);
    EXPECT_TRUE(engine->Outputs()[2].isEmpty());
    EXPECT_FALSE(engine->Outputs()[0].isEmpty());
    QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, DeviceOf(view, 250, 80));
    EXPECT_GT(layer->GetCurveApt().GetSize(), curves);
    view->OnDraw();
    QTest::qWait(100);
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    shown.frame->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-pattern-stitch-in-frame.png"));
    window->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-stitch-window.png"));

    // The second page is the line base panel: a pick starts the sewing marks with its style.
    auto *special = window->findChild<CLineBaseDlg *>();
    ASSERT_NE(special, nullptr);
    QTest::mouseClick(FindControl(special, CLineBaseDlg::FirstSampleButtonId + 1), Qt::LeftButton);
    CQoTableToolView *marks = ShownTableView(QStringLiteral("CZqSewMarkView"));
    ASSERT_NE(marks, nullptr);
    auto *sewMark = dynamic_cast<CZqSewMarkTool *>(marks->MemberAs<CZqToolObject>(QStringLiteral("E")));
    ASSERT_NE(sewMark, nullptr);
    EXPECT_EQ(sewMark->MarkSpacing(), 8);
    EXPECT_EQ(shown.frame->m_pPatternStitchWnd.data(), window) << "the stitch window stays open";
}
