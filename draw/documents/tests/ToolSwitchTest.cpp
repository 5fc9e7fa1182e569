// The frame's tool switch on real documents, with test factories for the tool views.
#include "FrameScope.h"

#include "draw/shell/CChildFrame.h"
#include "draw/shell/CMainFrame.h"
#include "draw/shell/CRibbonStatusBar.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/GlobalHelpers.h"
#include "draw/shell/ToolTable.h"
#include "draw/views/base/ViewRegistry.h"
#include "draw/views/family/CZqMandiView.h"
#include "kernel/CZqBase.h"
#include "kernel/CZqLayer.h"
#include "kernel/ZqCurveGeometry.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The view classes the cases use; each has its factory for the test, one of them failing.
const char *const TestClasses[] = {"CZqFreePenView", "CZqEntityMoveView", "CZqJiaFengView", "CZqDaKongView",
                                   "CZqLineCaoView"};

// Puts stub factories into the program-wide view registry before the frame exists and takes them
// out after it is gone. Classes outside the list, such as CZqParalView and CZqMandiView, are not
// replaced here, so the tests on them work with whatever the program registered.
class ToolSwitchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // QTemporaryDir gives its path without a trailing slash, so one is added for code that
        // appends file names.
        theApp.m_strProgramFolder = m_program.path() + QLatin1Char('/');
        theApp.m_settings.TimeSaveSet = 0;
        ViewRegistry &registry = ViewRegistry::Program();
        for (const char *name : TestClasses) {
            // CZqDaKongView gets a factory that returns null, which lets tool 40 test a switch
            // whose view cannot be created.
            const bool fails = qstrcmp(name, "CZqDaKongView") == 0;
            registry.Register(QLatin1String(name), QStringLiteral("CQoBaseView"),
                              [fails](ViewDocument &, QWidget *parent) -> QWidget * {
                                  // A plain widget is enough: the tests ask the registry for the
                                  // class name, which goes by the registration and not by the C++
                                  // type.
                                  return fails ? nullptr : new QWidget(parent);
                              });
        }
        m_frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(m_frame->LoadFrame());
        // Must be set before a test makes a drawing, since documents and tools are reached through
        // the main frame.
        theApp.m_pMainWnd = m_frame.get();
        m_frame->show();
    }

    void TearDown() override
    {
        // Cleared before the frame is destroyed, so that nothing run by its destructor finds a
        // half-destroyed main window.
        theApp.m_pMainWnd = nullptr;
        m_frame.reset();
        // The registry outlives the test, and the stubs must not reach other suites in the same
        // program.
        for (const char *name : TestClasses)
            ViewRegistry::Program().Unregister(QLatin1String(name));
        theApp.m_openRecordKeys.clear();
        theApp.m_recentFiles.clear();
    }

    QString ViewClass() const
    {
        // Needs an active drawing; without one there is no sub-window to ask.
        return ViewRegistry::ClassName(m_frame->mdiArea()->activeSubWindow()->widget());
    }
    QString StatusText() const
    {
        return qobject_cast<QLabel *>(m_frame->statusBarElements()->FindElement(110))->text();
    }

    FrameScope m_scope;
    QTemporaryDir m_program;
    MessageBoxRecorder m_boxes;
    std::unique_ptr<CMainFrame> m_frame;
};

TEST_F(ToolSwitchTest, RowsSwitchTheViewAndSetStatusOpTypeOrTheirMessage)
{
    ASSERT_TRUE(theApp.NewDrawing());
    EXPECT_EQ(ViewClass(), QStringLiteral("CZqFreePenView"));
    EXPECT_EQ(StatusText(), QStringLiteral("智能笔"));
    // The rows build on each other, because each starts from the view the last one left. Tool 3
    // brings the operation type back from 11005 to -1. Tool 40 then fails, so view and status text
    // stay those of tool 3 and only the message is new. Tool 39 likewise shows its message and
    // leaves the parallel-line view in place.
    const struct
    {
        int tool;
        const char *viewClass;
        const char *status;
        int opType;
        const char *message;
    } cases[] = {
        {10, "CZqEntityMoveView", "平移", 11005, ""},
        {3, "CZqJiaFengView", "拟合调整", -1, ""},
        {40, "CZqJiaFengView", "拟合调整", -1, "dakong failed"},
        {14, "CZqParalView", "平行线", -1, ""},
        {6, "CZqParalView", "平行线", -1, ""},
        {7, "CZqParalView", "平行线", -1, ""},
        {57, "CZqParalView", "平行线", -1, ""},
        {58, "CZqParalView", "平行线", -1, ""},
        {39, "CZqParalView", "平行线", -1, "线修改"},
        {0, "CZqFreePenView", "智能笔", -1, ""},
    };
    for (const auto &c : cases) {
        m_boxes.clear();
        m_frame->SwitchTool(c.tool);
        EXPECT_EQ(ViewClass(), QLatin1String(c.viewClass)) << c.tool;
        EXPECT_EQ(StatusText(), QString::fromUtf8(c.status)) << c.tool;
        EXPECT_EQ(AfxGetActiveLayer()->GetOpType(), c.opType) << c.tool;
        const QString message = m_boxes.boxes().isEmpty() ? QString() : m_boxes.boxes().first().text;
        EXPECT_EQ(message, QString::fromUtf8(c.message)) << c.tool;
    }
}

TEST_F(ToolSwitchTest, TheStatusBarNamesTheToolOfTheActiveDrawingHoweverItWasChosen)
{
    CSketchloomDoc *first = theApp.NewDrawing();
    m_frame->SwitchTool(10);
    EXPECT_EQ(StatusText(), QStringLiteral("平移"));
    // A view that hands over to another itself (as a right click leaves for the free pen).
    ASSERT_TRUE(first->SwitchToolView(QStringLiteral("CZqFreePenView")));
    EXPECT_EQ(StatusText(), QStringLiteral("智能笔"));
    CSketchloomDoc *second = theApp.NewDrawing();
    m_frame->SwitchTool(22);
    EXPECT_EQ(StatusText(), QStringLiteral("补丁装饰线"));
    // Back in the first drawing: its tool, not the one chosen last.
    m_frame->mdiArea()->setActiveSubWindow(first->frame());
    // Lets pending activation events run before the active document and the status text are read.
    QApplication::processEvents();
    ASSERT_EQ(AfxGetActiveDoc(), first);
    EXPECT_EQ(StatusText(), QStringLiteral("智能笔"));
    m_frame->mdiArea()->setActiveSubWindow(second->frame());
    QApplication::processEvents();
    EXPECT_EQ(StatusText(), QStringLiteral("补丁装饰线"));
}

TEST(ToolTable, EveryToolRowNamesItsToolForTheStatusBar)
{
    // Numbers without a row are passed over, as are rows that merely show a message and so have no
    // tool to name. A null text and an empty one both fail.
    for (int number = 0; number <= 57; ++number) {
        const ToolRow *row = ToolTable::Find(number);
        if (row && !(row->steps & ToolRow::MessageOnly)) {
            EXPECT_TRUE(row->statusText && *row->statusText) << number;
        }
    }
}

TEST_F(ToolSwitchTest, EachDocumentKeepsItsElementIdRunAndTheHookFollowsTheView)
{
    CSketchloomDoc *first = theApp.NewDrawing();
    m_frame->SwitchTool(24);
    // The counter is global, while each document keeps its own copy. The 500 belongs to the first
    // drawing and the 20 set below to the second; activating the first again must store 20 in the
    // second and bring 500 back.
    CZqBase::m_nStaticID = 500;
    CSketchloomDoc *second = theApp.NewDrawing();
    ASSERT_NE(first, second);
    CZqBase::m_nStaticID = 20;
    m_frame->SwitchTool(26);
    m_frame->mdiArea()->setActiveSubWindow(first->frame());
    EXPECT_EQ(AfxGetActiveDoc(), first);
    EXPECT_EQ(CZqBase::m_nStaticID, 500);
    EXPECT_EQ(second->m_nStaticID, 20);
    m_frame->mdiArea()->setActiveSubWindow(second->frame());
    EXPECT_EQ(CZqBase::m_nStaticID, 20);
    // Tool 26 gave the second drawing the multi-label view, whose command is 9.
    EXPECT_EQ(m_frame->m_nCurrentToolCmd, 9);

    // Tool 22 changes the second drawing's command from 9 to 8. Leaving and returning must give 8,
    // the command of the view now shown.
    m_frame->SwitchTool(22);
    m_frame->mdiArea()->setActiveSubWindow(first->frame());
    m_frame->mdiArea()->setActiveSubWindow(second->frame());
    EXPECT_EQ(m_frame->m_nCurrentToolCmd, 8);
}

TEST_F(ToolSwitchTest, LeavingTheAllOverViewWithAPendingStrokeAsksWhetherToPlaceIt)
{
    // One round per case: whether a stroke is drawn, the answer to the question, and the expected
    // number of questions and of added curves.
    struct ToolSwitchCase
    {
        bool stroke;
        int answer;
        int boxes;
        int added;
    };
    const ToolSwitchCase cases[] = {{true, IDYES, 1, 1}, {true, IDNO, 1, 0}, {false, IDYES, 0, 0}};
    for (const ToolSwitchCase &c : cases) {
        ASSERT_TRUE(theApp.NewDrawing());
        m_frame->SwitchTool(54);
        auto *view = qobject_cast<CZqMandiView *>(AfxGetActiveToolView());
        ASSERT_NE(view, nullptr);
        CZqLayer *layer = AfxGetActiveLayer();
        // The motif is an upright line from (10, 10) to (10, 30), entered in the drag list as the
        // selected curve.
        const int motif = layer->AddCurve(TwoPtGetCurve(CZqPoint(10, 10, 0), CZqPoint(10, 30, 0)));
        layer->GetDragInfoApt().append(GetInfoBy3Val(motif, ZQ_KIND_CURVE, 0));
        // Mouse events need widget pixels, so layer coordinates go through the view's own mapping
        // and are rounded.
        const auto device = [view](double x, double y) {
            CZqPoint pt(x, y, 0.0);
            view->LayerToDevice(pt);
            return QPoint(qRound(pt.x), qRound(pt.y));
        };
        // The right click on the middle of the motif comes before the stroke; the two left clicks
        // then leave a stroke from (50, 90) to (50, 50) pending.
        QTest::mouseClick(view, Qt::RightButton, {}, device(10, 20));
        if (c.stroke) {
            QTest::mouseClick(view, Qt::LeftButton, {}, device(50, 90));
            QTest::mouseClick(view, Qt::LeftButton, {}, device(50, 50));
        }
        // Counted after the clicks, so the difference below comes from the tool switch alone: one
        // curve for yes, none for no, and no question without a stroke.
        const int curves = layer->GetCurveApt().GetSize();
        m_boxes.clear();
        // The answer has to be in place before the switch, which asks the question while it runs.
        m_boxes.setAnswer(c.answer);
        m_frame->SwitchTool(0);
        EXPECT_EQ(m_boxes.boxes().size(), c.boxes) << c.stroke << " " << c.answer;
        EXPECT_EQ(AfxGetActiveLayer()->GetCurveApt().GetSize(), curves + c.added);
        EXPECT_EQ(ViewClass(), QStringLiteral("CZqFreePenView"));
    }
}

} // namespace
