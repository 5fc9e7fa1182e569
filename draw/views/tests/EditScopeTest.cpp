// The edit scope around each routed message: a tool's commit makes one undo step and no
// report, a second commit with nothing new none; a message that stores two steps is reported;
// a tool that edits without committing is a lost edit, which the scope stores and reports; a
// message that changes nothing stores nothing.
#include "CZqToolObject.h"
#include "ToolMessage.h"
#include "ToolViewFamilySupport.h"

#include <gtest/gtest.h>

namespace {

// Adds a short curve on each left press (before each commit when editsEach); commits that many
// times (0: never).
class PressEditTool : public CZqToolObject, public ToolOwnHandlers
{
public:
    PressEditTool(int commits, bool edits, bool editsEach)
        : m_nCommits(commits), m_bEdits(edits), m_bEditsEach(editsEach)
    {
    }
    void HandleMessage(ToolMessage message, unsigned, CZqPoint point) override
    {
        if (message != ToolMessage::LButtonDown)
            return;
        if (m_bEdits)
            AddCurveAt(point);
        for (int i = 0; i < m_nCommits; ++i) {
            if (m_bEditsEach && i > 0)
                AddCurveAt(CZqPoint(point.x, point.y + 10 * i, 0.0));
            CommitEdit();
        }
    }

private:
    void AddCurveAt(const CZqPoint &point)
    {
        CZqCurve curve(1, 0, 1.0, 255);
        curve.m_ptArray.append(point);
        curve.m_ptArray.append(CZqPoint(point.x + 5, point.y, 0.0));
        m_pLayer->AddCurve(curve);
    }

    int m_nCommits;
    bool m_bEdits;
    bool m_bEditsEach;
};

} // namespace

TEST(EditScope, EachRoutedMessageLeavesTheDrawingInItsLastSnapshot)
{
    const struct
    {
        const char *name;
        int commits;
        bool edits;
        int steps;
        bool lost;
        bool undoBlocked = false;
        bool editsEach = false;
    } cases[] = {
        {"commits once", 1, true, 1, false},
        {"commits twice: the second has nothing new", 2, true, 1, false},
        {"edits and commits twice: reported", 2, true, 2, false, false, true},
        {"edits without committing", 0, true, 1, true},
        {"commits without an edit", 1, false, 0, false},
        {"changes nothing", 0, false, 0, false},
        {"edits while a tool holds undo blocked: its finish stores them", 0, true, 0, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FamilyFixture fx;
        fx.makers.Add(QStringLiteral("CPressEditTool"), [&c](ToolCallTrace *) {
            return std::make_unique<PressEditTool>(c.commits, c.edits, c.editsEach);
        });
        ToolViewRow row;
        row.viewClass = "CPressEditView";
        row.members[0] = {"E", "CPressEditTool"};
        row.attach = "E";
        row.cells[int(ToolMessage::LButtonDown)] = "P E";
        ToolViewClass viewClass;
        QString error;
        ASSERT_TRUE(viewClass.Read(row, fx.makers, &error)) << error.toStdString();
        CQoTableToolView view(&fx.document, viewClass);
        view.resize(200, 200);
        view.OnInitialUpdate();
        const int before = fx.layer.GetCurFileIndex();
        fx.layer.SetReDoState(c.undoBlocked ? CStorageFormat::kReDoBlocked : 0);
        QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, fx.Device(20, 20));
        EXPECT_EQ(fx.layer.GetCurFileIndex(), before + c.steps);
        EXPECT_EQ(fx.layer.IsSnapshotCurrent(), !c.undoBlocked);
        EXPECT_EQ(fx.host.lostEdits,
                  c.lost ? QStringList{QStringLiteral("CPressEditView: ButtonDown")} : QStringList());
        EXPECT_EQ(fx.host.extraSteps,
                  c.steps > 1 ? QStringList{QStringLiteral("CPressEditView: ButtonDown 2")} : QStringList());
        fx.host.lostEdits.clear();
    }
}

TEST(EditScope, SelectingChangesNoEditAndTakesNoSnapshot)
{
    FamilyFixture fx;
    const int before = fx.layer.GetCurFileIndex();
    const quint64 edits = fx.layer.GetEditCount();
    fx.layer.GetCurveApt()[0].SetState(CZqBase::StSel, 1);
    EXPECT_EQ(fx.layer.GetEditCount(), edits);
    EXPECT_TRUE(fx.layer.IsSnapshotCurrent());
    EXPECT_EQ(fx.layer.GetCurFileIndex(), before);
}
