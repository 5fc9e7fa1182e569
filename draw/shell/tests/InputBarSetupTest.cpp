/*
 * Drives the main frame's input bar through numbered setups and checks which controls, texts and
 * presets each one shows. SetupInputBar picks the state by number, and the tests read it back from
 * the bar's controls, found by their numeric ids, and from the frame's own flags. Some setups show
 * the bar, others relabel or hide it, so the order of calls matters wherever one frame goes
 * through several of them. The last test checks that the bar sits in the status bar and leaves the
 * drawing area unmoved.
 */
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "DrawStrings.h"
#include "FrameScope.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/panes/CWorkRoomBar.h"
#include "draw/views/family/CZhiNengInPutDlg.h"
#include "guikit/RibbonBar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <map>

namespace {

// One row of the table: a control missing from the map must be hidden, so a row states the whole
// visible content of the bar, not just part of it.
struct Expected
{
    int setup;
    // Visible control number -> its text (fields: their value).
    std::map<int, const char *> shown;
    bool barShown;
    // Compared with the frame's m_bInputBarShown, which is kept apart from the bar's real
    // visibility; setup 24 below shows the two differing.
    int flag;
};

QString textOf(QWidget *control)
{
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->text();
    // What is neither label nor button is taken for a line edit without a check, so the function
    // may be called for these three kinds of control and no other.
    return static_cast<QLineEdit *>(control)->text();
}

class InputBarSetup : public ::testing::Test
{
protected:
    // As a fixture member it is built before each test body and destroyed after it, and so
    // outlives the application and frame made inside.
    FrameScope m_scope;
};

TEST_F(InputBarSetup, EachSetupShowsItsControlsTextsAndPresets)
{
    // A field shown without a preset holds "", the text the bar starts with.
    const Expected cases[] = {
        {0, {{1013, "不焊接"}, {1017, "焊接"}}, true, 1},
        {1, {}, true, 1},
        {2, {{1030, "尺寸"}, {1014, ""}, {1031, "数量"}, {1015, ""}, {1155, "间距"}, {1016, ""}}, true, 1},
        {5, {{1013, "不修正"}, {1017, "端修正"}}, true, 1},
        {6, {{1030, "宽度"}, {1014, "2"}}, true, 1},
        {8,
         {{1030, "容位量"}, {1014, ""}, {1031, "动偏距"}, {1015, ""}, {1013, "无容位"}, {1017, "加容位"}},
         true,
         1},
        {9,
         {{1030, "横比例"}, {1014, ""}, {1031, "纵比例"}, {1015, ""}, {1013, "比例缩放"}, {1017, "比值缩放"}},
         true,
         1},
        {11,
         {{1030, "长度"},
          {1014, ""},
          {1031, "宽度"},
          {1015, ""},
          {1155, "缩进"},
          {1016, ""},
          {1013, "链窗图一"},
          {1017, "链窗图二"}},
         true,
         1},
        {14, {{1013, "单箭头"}, {1017, "双箭头"}}, true, 1},
        {15, {{1030, "长度"}, {1014, "2"}, {1031, "宽度"}, {1015, "2"}}, true, 1},
        {20, {{1030, "半径1"}, {1014, ""}, {1031, "半径2"}, {1015, ""}}, true, 1},
        {22, {{1030, "等分数"}, {1014, ""}, {1031, "长度"}, {1015, ""}, {1155, "角度"}, {1016, ""}}, true, 1},
        {23, {{1030, "等分数"}, {1014, "2"}, {1013, "捕捉"}, {1017, "不捕捉"}}, true, 1},
        {25, {{1030, "宽度："}, {1014, ""}}, true, 1},
    };
    // The controls compared in each setup. 1019 stands in no row above, so it has to stay hidden
    // in all of them.
    const int all[] = {1030, 1014, 1031, 1015, 1155, 1016, 1013, 1017, 1019};
    for (const Expected &c : cases) {
        // A new application and frame for each row, so texts and presets of one setup cannot be
        // mistaken for those of the next.
        CSketchloomApp app;
        CMainFrame frame(app);
        ASSERT_TRUE(frame.LoadFrame());
        frame.show();
        CZhiNengInPutDlg &bar = *frame.inputBar();
        frame.SetupInputBar(c.setup);
        for (const int id : all) {
            QWidget *control = FindControl(&bar, id);
            const auto found = c.shown.find(id);
            // isVisibleTo asks whether the control would show once the bar does, so the answer
            // does not depend on the bar or the frame being on screen.
            EXPECT_EQ(control->isVisibleTo(&bar), found != c.shown.end())
                << "setup " << c.setup << " control " << id;
            if (found != c.shown.end()) {
                EXPECT_EQ(textOf(control), QString::fromUtf8(found->second))
                    << "setup " << c.setup << " control " << id;
            }
        }
        // The slider belongs to none of the setups in this table.
        EXPECT_FALSE(FindControl(&bar, 1343)->isVisibleTo(&bar)) << c.setup;
        EXPECT_EQ(bar.isVisible(), c.barShown) << c.setup;
        EXPECT_EQ(frame.m_bInputBarShown, c.flag) << c.setup;
    }
}

TEST_F(InputBarSetup, HidingSetupsRelabellingAndNumbersWithoutASetup)
{
    CSketchloomApp app;
    CMainFrame frame(app);
    ASSERT_TRUE(frame.LoadFrame());
    frame.show();
    CZhiNengInPutDlg &bar = *frame.inputBar();
    QWidget *slider = FindControl(&bar, 1343);
    const auto label1 = [&] { return static_cast<QLabel *>(FindControl(&bar, 1030))->text(); };

    // 16 relabels a hidden bar and leaves it hidden.
    frame.SetupInputBar(16);
    EXPECT_FALSE(bar.isVisible());
    EXPECT_EQ(label1(), QStringLiteral("---"));
    EXPECT_EQ(frame.m_bInputBarShown, 0);

    frame.SetupInputBar(6);
    EXPECT_TRUE(bar.isVisible());
    // 24 hides the bar and keeps the flag; 13 hides it and clears the flag.
    frame.SetupInputBar(24);
    // Bar and flag part here: the bar is hidden while the flag stays 1, and the label still has
    // the text of setup 6.
    EXPECT_FALSE(bar.isVisible());
    EXPECT_EQ(frame.m_bInputBarShown, 1);
    EXPECT_EQ(label1(), QStringLiteral("宽度"));
    // The flag is still 1 at this point, and even so 16 does not bring the bar back.
    frame.SetupInputBar(16);
    EXPECT_FALSE(bar.isVisible());
    frame.SetupInputBar(6);
    frame.SetupInputBar(13);
    EXPECT_FALSE(bar.isVisible());
    EXPECT_EQ(frame.m_bInputBarShown, 0);

    // 17 and numbers outside 0-25 only hide the slider and the combo.
    for (const int setup : {17, 26, -1, 1000}) {
        // Setup 18 gives a known start, a visible bar labelled "角度". The slider is then shown by
        // hand, so that hiding it can be seen as the work of the next call.
        frame.SetupInputBar(18);
        slider->show();
        frame.SetupInputBar(setup);
        EXPECT_FALSE(slider->isVisibleTo(&bar)) << setup;
        EXPECT_TRUE(bar.isVisible()) << setup;
        EXPECT_EQ(label1(), QStringLiteral("角度")) << setup;
    }
}

TEST_F(InputBarSetup, OverallStretchSetupLetsAAndBRelabel)
{
    RegisterDrawStrings();
    CSketchloomApp app;
    CMainFrame frame(app);
    ASSERT_TRUE(frame.LoadFrame());
    frame.show();
    CZhiNengInPutDlg &bar = *frame.inputBar();
    EXPECT_EQ(frame.m_nStretchInput, 0);
    // Setup 9 sets m_nStretchInput to 1, and while it is set the two buttons relabel the fields as
    // well as switch the mode.
    frame.SetupInputBar(9);
    EXPECT_EQ(frame.m_nStretchInput, 1);
    // The second button goes to values: new labels, 0 in the first field and input mode 1. The
    // first button then brings back the ratios, with 1.0 as the neutral factor and mode 0.
    QTest::mouseClick(FindControl(&bar, 1017), Qt::LeftButton);
    EXPECT_EQ(static_cast<QLabel *>(FindControl(&bar, 1030))->text(), QStringLiteral("横向值"));
    EXPECT_EQ(static_cast<QLabel *>(FindControl(&bar, 1031))->text(), QStringLiteral("纵向值"));
    EXPECT_EQ(static_cast<QLineEdit *>(FindControl(&bar, 1014))->text(), QStringLiteral("0"));
    EXPECT_EQ(bar.m_nInputMode, 1);
    QTest::mouseClick(FindControl(&bar, 1013), Qt::LeftButton);
    EXPECT_EQ(static_cast<QLabel *>(FindControl(&bar, 1030))->text(), QStringLiteral("横比例"));
    EXPECT_EQ(static_cast<QLineEdit *>(FindControl(&bar, 1015))->text(), QStringLiteral("1.0"));
    EXPECT_EQ(bar.m_nInputMode, 0);
    // Another tool's setup: A only hides field 1 again.
    frame.SetupInputBar(15);
    EXPECT_EQ(frame.m_nStretchInput, 0);
    // The handler is called directly. With m_nStretchInput at 0 it leaves the texts alone, so
    // field 1015 still holds the 2 of setup 15 at the end of the test.
    bar.OnRatioMode();
    EXPECT_FALSE(FindControl(&bar, 1014)->isVisibleTo(&bar));
    // The fabric library pane is the work-room bar with its panel.
    ASSERT_NE(frame.workRoomBar(), nullptr);
    EXPECT_EQ(frame.framePanes().pane(FramePanes::FabricLibraryPane), frame.workRoomBar());
    EXPECT_EQ(frame.workRoomBar()->pane(), &frame.workRoomBar()->workRoom());
    EXPECT_EQ(static_cast<QLineEdit *>(FindControl(&bar, 1015))->text(), QStringLiteral("2"));
}

TEST_F(InputBarSetup, StandsInTheStatusBarWhereItCoversNoDrawing)
{
    // The drawings' tabs and views keep their place and size whether a tool shows the bar or not.
    CSketchloomApp app;
    CMainFrame frame(app);
    ASSERT_TRUE(frame.LoadFrame());
    frame.resize(1366, 768);
    frame.show();
    // Layout work is partly queued, so events are processed before a rectangle is read; otherwise
    // sizes from before the layout could be compared.
    QApplication::processEvents();
    // The widgets have different parents, so their rectangles can be compared only in global
    // coordinates.
    const auto globalRect = [](const QWidget *widget) {
        return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    };
    const QRect drawingsBefore = globalRect(frame.mdiArea());
    frame.SetupInputBar(2);
    QApplication::processEvents();
    CZhiNengInPutDlg *bar = frame.inputBar();
    ASSERT_TRUE(bar->isVisible());
    const QRect shown = globalRect(bar);
    EXPECT_TRUE(globalRect(frame.statusBar()).contains(shown));
    EXPECT_FALSE(shown.intersects(globalRect(frame.mdiArea())));
    EXPECT_FALSE(shown.intersects(globalRect(frame.ribbonBar())));
    // Equal to the rectangle from before, not merely free of overlap: showing the bar must not
    // shrink or shift the drawings.
    EXPECT_EQ(globalRect(frame.mdiArea()), drawingsBefore);
    frame.inputBar()->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-inputbar-setup2.png"));
    frame.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-mainframe-inputbar.png"));
    frame.SetupInputBar(13);
    QApplication::processEvents();
    EXPECT_FALSE(bar->isVisible());
    // Hiding the bar must not move the drawings either, so the area is compared with the same
    // first rectangle again.
    EXPECT_EQ(globalRect(frame.mdiArea()), drawingsBefore);
}

} // namespace
