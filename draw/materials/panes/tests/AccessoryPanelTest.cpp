// The accessory parts panel on a real database and part folder, driven through its tree, menus,
// scroll bar and previews: groups made, stored and deleted with their rows, parts added, scrolled
// and deleted, and the selection the figure pen is joined to.
#include "MaterialDatabase.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/tests/AnsweringMenu.h"
#include "draw/materials/panes/CFujianDlg.h"
#include "draw/resources/CNewGroupDlg.h"
#include "draw/views/base/CQoViewHost.h"
#include "draw/views/base/PaneHost.h"
#include "draw/views/family/CQoPartPreviewView.h"
#include "kernel/CZqCurve.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatas.h"
#include "kernel/CZqRect.h"
#include "libs/partfile/CQoPartFile.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

namespace {

// The active drawing is the test's layer; tool view switches are recorded.
class DrawingHost : public PaneHost
{
public:
    bool SwitchActiveToolView(const QString &view) override
    {
        // Kept in call order, so a test reads the latest switch with last().
        switches << view;
        return true;
    }
    std::optional<ActiveDrawingFacts> ActiveDrawing() const override
    {
        ActiveDrawingFacts facts;
        // The method is const but the facts carry a pointer to a mutable layer. It points at this
        // host's own member, so what a test selects in host.layer is what the panel finds.
        facts.layer = const_cast<CZqLayer *>(&layer);
        return facts;
    }

    CZqLayer layer;
    QStringList switches;
};

// The index moves the curve's end point, so p0 ends at (10, 5) and p3 at (13, 5), which keeps the
// parts of a group distinct.
CZqPartDatas Part(const QString &name, int i)
{
    CZqPartDatas part;
    part.SetPartName(name);
    CZqCurve curve(CZqCurve::StylePolyline, 0, 1.0, 0);
    curve.Add(CZqPoint(0, 0, 0), 1);
    curve.Add(CZqPoint(10 + i, 5, 0), 1);
    // The part gets a clone because the local curve ends with this function.
    part.AddData(curve.Clone());
    return part;
}

class AccessoryPanelTest : public MaterialDatabase
{
protected:
    void setUpDatabase() override
    {
        MaterialDatabase::setUpDatabase();
        qputenv("QELVO_HOME", folder.path().toUtf8());
    }
    void TearDown() override
    {
        // The panel goes first, while the environment variable and the base fixture it was opened
        // with are still in place.
        panel.reset();
        qunsetenv("QELVO_HOME");
        MaterialDatabase::TearDown();
    }
    // The group file part_dir1/<name>.qoprt with the parts p0 ...
    static void GroupFile(const QString &name, int parts)
    {
        CQoPartFile file(1);
        file.OpenContainer(name, 1);
        for (int i = 0; i < parts; ++i)
            file.AddPart(new CZqPartDatas(Part(QStringLiteral("p%1").arg(i), i)));
        // A failing ASSERT leaves only this helper; the calling test records the failure and runs
        // on.
        ASSERT_TRUE(file.SaveContainer());
    }
    // Group files have to be written before this call for the tests that expect them in the tree.
    // The context is set before Create.
    void Open()
    {
        panel = std::make_unique<CFujianDlg>(viewHost);
        panel->SetContext(&context, &host);
        panel->Create();
        panel->resize(150, 800);
        panel->show();
    }
    int Rows(const QString &name)
    {
        return scalar(
                   QStringLiteral("SELECT COUNT(*) FROM TBX_Fittings WHERE cName = ? AND cType = 'Accessory' "
                                  "AND cKind = 'Draw'"),
                   {name})
            .toInt();
    }
    QString GroupPath(const QString &name) const
    {
        return folder.filePath(QStringLiteral("part_dir1/") + name + QStringLiteral(".qoprt"));
    }
    void AddGroup(const QString &name)
    {
        // The answer has to be in place before the menu is requested, since the menu opens inside
        // that request. The second callable fills in and accepts the name dialog that the command
        // brings up.
        menu.answer = CFujianDlg::AddGroupCommand;
        WithModalDialog<CNewGroupDlg>(
            [this] { panel->Tree().customContextMenuRequested(QPoint(2, 2)); },
            [&name](CNewGroupDlg &ask) {
                static_cast<QLineEdit *>(FindControl(&ask, CNewGroupDlg::NameEdit))->setText(name);
                static_cast<QPushButton *>(FindControl(&ask, IDOK))->click();
            });
    }
    // The list has five entries whatever the group holds: a preview without a part gives an empty
    // string, which is why expected lists are padded with "".
    QStringList Shown() const
    {
        QStringList names;
        for (int k = 0; k < 5; ++k) {
            const CZqPartDatas *part = panel->Preview(k)->GetPartDatas();
            names << (part ? part->GetPartName() : QString());
        }
        return names;
    }
    void RightReleaseOn(QWidget *widget)
    {
        QTest::mousePress(widget, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(widget, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    }

    // Members are destroyed in reverse order, so the panel, declared last, goes before the hosts
    // and the menu it uses.
    CQoViewHost viewHost;
    DrawingHost host;
    AnsweringMenu menu;
    std::unique_ptr<CFujianDlg> panel;
};

TEST_P(AccessoryPanelTest, TheScrollBarShowsFivePartsAndStepsByOne)
{
    GroupFile(QStringLiteral("A"), 7);
    GroupFile(QStringLiteral("B"), 3);
    Open();
    ASSERT_EQ(panel->Tree().topLevelItemCount(), 2);
    const struct
    {
        // The expected maximum is the number of parts beyond the five previews: 7 - 5 = 2, and 0
        // for a group of 3.
        int group, parts, maximum;
        QStringList atZero;
    } groups[] = {{0, 7, 2, {"p0", "p1", "p2", "p3", "p4"}}, {1, 3, 0, {"p0", "p1", "p2", "", ""}}};
    for (const auto &c : groups) {
        panel->Tree().setCurrentItem(panel->Tree().topLevelItem(c.group));
        EXPECT_EQ(panel->ScrollBar().minimum(), 0) << c.group;
        EXPECT_EQ(panel->ScrollBar().maximum(), c.maximum) << c.group;
        EXPECT_EQ(Shown(), c.atZero) << c.group;
        // There is one zoom entry for each part of the group, not for each preview, and all start
        // at 0.
        EXPECT_EQ(panel->ZoomSteps(), std::vector<int>(size_t(c.parts), 0)) << c.group;
    }
    panel->Tree().setCurrentItem(panel->Tree().topLevelItem(0));
    panel->ScrollBar().setValue(2);
    EXPECT_EQ(Shown(), QStringList({"p2", "p3", "p4", "p5", "p6"}));
    EXPECT_EQ(panel->Preview(0)->toolTip(), QStringLiteral("附件名称:  p2"));
    // A page step moves one part, as a line step does; the ends hold.
    const struct
    {
        QAbstractSlider::SliderAction action;
        int position;
    } steps[] = {{QAbstractSlider::SliderPageStepSub, 1},   {QAbstractSlider::SliderSingleStepSub, 0},
                 {QAbstractSlider::SliderSingleStepSub, 0}, {QAbstractSlider::SliderPageStepAdd, 1},
                 {QAbstractSlider::SliderSingleStepAdd, 2}, {QAbstractSlider::SliderPageStepAdd, 2}};
    // The bar starts at 2 from the check above, so the positions run 1, 0, 0, 1, 2, 2; the third
    // and the last step push against an end and change nothing.
    for (const auto &step : steps) {
        panel->ScrollBar().triggerAction(step.action);
        EXPECT_EQ(panel->ScrollBar().value(), step.position) << step.action;
        EXPECT_EQ(Shown().first(), QStringLiteral("p%1").arg(step.position));
    }
    panel->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-accessory-panel.png"));
}

TEST_P(AccessoryPanelTest, ANewGroupIsWrittenAndStoredOnceAndOnlyUnderAPlainName)
{
    GroupFile(QStringLiteral("A"), 1);
    Open();
    AddGroup(QStringLiteral("G"));
    EXPECT_TRUE(QFile::exists(GroupPath(QStringLiteral("G"))));
    EXPECT_EQ(Rows(QStringLiteral("G")), 1);
    // Besides the row itself, its file column must be filled.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT COUNT(*) FROM TBX_Fittings WHERE cName = 'G' AND iFile IS NOT NULL"))
            .toInt(),
        1);
    // The tree lists it last and selects the first group.
    ASSERT_EQ(panel->Tree().topLevelItemCount(), 2);
    EXPECT_EQ(panel->Tree().topLevelItem(1)->text(0), QStringLiteral("G"));
    EXPECT_EQ(panel->Tree().currentItem(), panel->Tree().topLevelItem(0));
    // A listed name, and names that are no plain file names, make nothing.
    for (const QString &refused :
         {QStringLiteral("G"), QStringLiteral("../H"), QStringLiteral("a/b"), QString()}) {
        AddGroup(refused);
        EXPECT_EQ(panel->Tree().topLevelItemCount(), 2) << refused.toStdString();
        // "G" keeps the one row from its first creation; the refused names must have none.
        EXPECT_EQ(Rows(refused), refused == QLatin1String("G") ? 1 : 0) << refused.toStdString();
    }
    // Taken from part_dir1, "../H" would land in the folder above it, so a stray file is looked
    // for there.
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("H.qoprt"))));
    // Without a selected group only a new group is offered.
    panel->Tree().setCurrentItem(nullptr);
    // An answer of 0 chooses no command, so the request only records what the menu offered.
    menu.answer = 0;
    panel->Tree().customContextMenuRequested(QPoint(2, 2));
    EXPECT_EQ(menu.shown.last(), qMakePair(int(CFujianDlg::GroupMenu), 0));
    EXPECT_EQ(menu.items.last(), QList<int>{CFujianDlg::AddGroupCommand});
}

TEST_P(AccessoryPanelTest, ASavedPartJoinsTheSelectedGroupWithItsZoomEntry)
{
    GroupFile(QStringLiteral("A"), 2);
    Open();
    // The part arrives named "drawn" but is stored under the second argument and takes the
    // container name of the selected group.
    panel->AddPartToCurrentGroup(Part(QStringLiteral("drawn"), 5), QStringLiteral("Bow"));
    panel->SaveCurrentGroup();
    ASSERT_EQ(panel->CurrentGroup()->GetPartNum(), 3);
    EXPECT_EQ(panel->CurrentGroup()->GetPartPtr(2)->GetPartName(), QStringLiteral("Bow"));
    EXPECT_EQ(panel->CurrentGroup()->GetPartPtr(2)->GetContainerName(), QStringLiteral("A"));
    EXPECT_EQ(panel->ZoomSteps().size(), 3u);
    EXPECT_EQ(Shown(), QStringList({"p0", "p1", "Bow", "", ""}));
    // Saving twice stores the file in the one row it inserted.
    panel->SaveCurrentGroup();
    // GroupFile writes no row, so the count starts at 0; two saves leaving 1 shows that the second
    // one reused the row.
    EXPECT_EQ(Rows(QStringLiteral("A")), 1);
    // A fresh object reads the group back from disk, so the three parts are proved to be in the
    // file and not just in the panel's memory.
    CQoPartFile stored(1);
    ASSERT_TRUE(stored.OpenContainer(QStringLiteral("A"), 0));
    EXPECT_EQ(stored.GetPartNum(), 3);
}

TEST_P(AccessoryPanelTest, APartWithoutAGroupMakesTheGroupOnYesAndWaitsToBeSavedAgain)
{
    Open();
    // Set beforehand, because the question is asked inside AddPartToCurrentGroup, ahead of the
    // name dialog.
    boxes.setAnswer(IDYES);
    WithModalDialog<CNewGroupDlg>(
        [this] { panel->AddPartToCurrentGroup(Part(QStringLiteral("drawn"), 1), QStringLiteral("Bow")); },
        [](CNewGroupDlg &ask) {
            static_cast<QLineEdit *>(FindControl(&ask, CNewGroupDlg::NameEdit))->setText(QStringLiteral("N"));
            static_cast<QPushButton *>(FindControl(&ask, IDOK))->click();
        });
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("分组为空，无法建立附件，现在添加分组信息?"));
    ASSERT_TRUE(panel->CurrentGroup());
    // Answering yes makes the group but does not add the part that led to it, and no row exists
    // until the group is saved.
    EXPECT_EQ(panel->CurrentGroup()->GetPartNum(), 0);
    EXPECT_EQ(Rows(QStringLiteral("N")), 0);
    // The first save of the group inserts its row.
    panel->SaveCurrentGroup();
    EXPECT_EQ(Rows(QStringLiteral("N")), 1);
}

TEST_P(AccessoryPanelTest, DeletingAPartMovesTheViewOntoTheRemainingParts)
{
    const struct
    {
        // The slot is a preview, not a part: the part deleted is position + slot, so position 2
        // and slot 4 mean p6, the last of seven.
        int parts, position, slot;
        int leftPosition, highlighted;
        QStringList shown;
    } cases[] = {
        // The last part at position 0: the highlight moves up.
        {3, 0, 2, 0, 1, {"p0", "p1", "", "", ""}},
        // The last part further down: the scroll moves up, the highlight stays.
        {7, 2, 4, 1, 4, {"p1", "p2", "p3", "p4", "p5"}},
        // Another part: the rest close up.
        {3, 0, 0, 0, 0, {"p1", "p2", "", "", ""}},
    };
    for (const auto &c : cases) {
        // The trace number joins both values: 7 parts and slot 4 read as 74.
        SCOPED_TRACE(c.parts * 10 + c.slot);
        panel.reset();
        // With the rows cleared, the single row expected at the end must come from this case's own
        // deletion, which therefore also saves the group.
        run(QStringLiteral("DELETE FROM TBX_Fittings"));
        GroupFile(QStringLiteral("A"), c.parts);
        Open();
        panel->ScrollBar().setValue(c.position);
        menu.answer = CFujianDlg::DeletePartCommand;
        // The right button highlights the preview and opens the part menu on it.
        RightReleaseOn(panel->Preview(c.slot));
        ASSERT_EQ(menu.shown.last(), qMakePair(int(CFujianDlg::PartMenu), 0));
        EXPECT_EQ(panel->CurrentGroup()->GetPartNum(), c.parts - 1);
        // Six parts left allow a maximum of 6 - 5 = 1, so position 2 drops to 1; with two parts
        // left the position is 0 throughout.
        EXPECT_EQ(panel->ScrollBar().value(), c.leftPosition);
        // After the scroll, slot 4 holds p5 and can stay highlighted. In the first case slot 2 has
        // become empty, so the highlight goes to slot 1.
        EXPECT_TRUE(panel->Preview(c.highlighted)->IsActivePreview());
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(panel->ZoomSteps().size(), size_t(c.parts - 1));
        EXPECT_EQ(Rows(QStringLiteral("A")), 1);
        menu.answer = 0;
    }
}

// The command is refused at three stages, each with its own message: no group at all, a group with
// no preview highlighted, and a highlighted preview that holds no part. OnCommand returns true
// each time, so a refused command still counts as handled.
TEST_P(AccessoryPanelTest, DeletingAPartNeedsAGroupAndAHighlightedPart)
{
    Open();
    menu.answer = CFujianDlg::DeletePartCommand;
    EXPECT_TRUE(panel->OnCommand(CFujianDlg::DeletePartCommand));
    GroupFile(QStringLiteral("A"), 1);
    // The panel is rebuilt so that it opens with the group file just written.
    panel.reset();
    Open();
    EXPECT_TRUE(panel->OnCommand(CFujianDlg::DeletePartCommand));
    // The group has one part, shown in preview 0, so preview 3 is empty.
    panel->Preview(3)->Activate();
    EXPECT_TRUE(panel->OnCommand(CFujianDlg::DeletePartCommand));
    QStringList texts;
    for (const MessageBoxRequest &box : boxes.boxes())
        texts << box.text;
    EXPECT_EQ(texts, QStringList({"请首先选择附件组", "请先选择待删除的附件", "不存在附件"}));
    EXPECT_EQ(panel->CurrentGroup()->GetPartNum(), 1);
}

TEST_P(AccessoryPanelTest, DeletingAGroupTakesItsFileAndEveryRowOfItsName)
{
    GroupFile(QStringLiteral("A"), 2);
    GroupFile(QStringLiteral("B"), 1);
    // Two rows share the name A to show that deletion goes by name and not by a single key; the
    // row of B shows that other groups are left alone.
    run(QStringLiteral("INSERT INTO TBX_Fittings (MID, cName, cType, cKind) VALUES ('1', 'A', 'Accessory', "
                       "'Draw'), ('2', 'A', 'Accessory', 'Draw'), ('3', 'B', 'Accessory', 'Draw')"));
    Open();
    // The same menu request runs twice. The first is answered no and must leave both rows; only
    // the second may delete.
    boxes.setAnswer(IDNO);
    menu.answer = CFujianDlg::DeleteGroupCommand;
    panel->Tree().customContextMenuRequested(QPoint(2, 2));
    EXPECT_EQ(Rows(QStringLiteral("A")), 2);
    boxes.setAnswer(IDYES);
    panel->Tree().customContextMenuRequested(QPoint(2, 2));
    EXPECT_EQ(boxes.boxes().last().text, QStringLiteral("确定删除工艺?"));
    EXPECT_EQ(Rows(QStringLiteral("A")), 0);
    EXPECT_EQ(Rows(QStringLiteral("B")), 1);
    EXPECT_FALSE(QFile::exists(GroupPath(QStringLiteral("A"))));
    ASSERT_EQ(panel->Tree().topLevelItemCount(), 1);
    // Once A is gone the panel moves on to the remaining group and shows its part without a click
    // in the tree.
    EXPECT_EQ(panel->CurrentGroup()->GetContainerName(), QStringLiteral("B"));
    EXPECT_EQ(Shown(), QStringList({"p0", "", "", "", ""}));
}

TEST_P(AccessoryPanelTest, TheFigurePenIsJoinedToTheOneSelectedCurve)
{
    Open();
    CZqCurve line(CZqCurve::StylePolyline, 0, 1.0, 0);
    line.Add(CZqPoint(0, 0, 0), 1);
    line.Add(CZqPoint(10, 5, 0), 1);
    const int first = host.layer.AddCurve(line);
    const int second = host.layer.AddCurve(line);
    const int box = host.layer.AddRect(CZqRect(0, 1.0, 0));
    const struct
    {
        const char *selection;
        QList<QOELEMENTINFO> selected;
        // The expected value is a position among the curves, so the second curve added gives 1; -1
        // stands for no single curve selected, be it none, several or another kind of element.
        int index;
    } cases[] = {
        {"none", {}, -1},
        {"one curve", {GetInfoBy3Val(second, ZQ_KIND_CURVE, 0)}, 1},
        {"two curves", {GetInfoBy3Val(first, ZQ_KIND_CURVE, 0), GetInfoBy3Val(second, ZQ_KIND_CURVE, 0)}, -1},
        {"a rectangle", {GetInfoBy3Val(box, ZQ_KIND_RECT, 0)}, -1},
    };
    // The box decides which tool view ActivatePartTool asks for: the pen view when checked, as in
    // all the cases below, and the part loading view when cleared at the end.
    panel->PenBox().setChecked(true);
    for (const auto &c : cases) {
        // The layer outlives each case, so without clearing, the curve selected in the second case
        // would still be there in the third.
        host.layer.GetLInfoApt().RemoveAll();
        for (const QOELEMENTINFO &info : c.selected)
            host.layer.GetLInfoApt().append(info);
        panel->ActivatePartTool();
        EXPECT_EQ(panel->SelectedElement(), c.index) << c.selection;
        EXPECT_EQ(host.switches.last(), QStringLiteral("CZqTuXingPenView")) << c.selection;
    }
    panel->PenBox().setChecked(false);
    panel->ActivatePartTool();
    EXPECT_EQ(host.switches.last(), QStringLiteral("CZqPartLoadView"));
}

} // namespace

// googletest runs TEST_P cases only for a suite that is instantiated with parameters.
QELVO_BACKEND_TESTS(AccessoryPanelTest);
