// The part-save view with the real part-save tool: elements framed with the mouse and a right
// click become a part in the add-attachment dialog, which hands the named part to the panel of
// the tool's kind; the drawing keeps its elements and the selection ends with every save.
#include "CZqPartSaveTool.h"
#include "PartSaveGeometry.h"
#include "PartSaveGestures.h"
#include "PartSaveHandOver.h"
#include "ResourceToolMakers.h"

#include "draw/dialogs/PanelCalls.h"
#include "draw/dialogs/PartGroupReceiver.h"
#include "kernel/CZqPartDatas.h"
#include "kernel/FillColorRegion.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <gtest/gtest.h>

namespace {

// A library panel as far as the dialog reaches it: keeps the last part it was given.
class ReceivingPanel : public QWidget, public PanelCalls, public PartGroupReceiver
{
public:
    void AddPartToCurrentGroup(const CZqPartDatas &part, const QString &name) override
    {
        received = std::make_unique<CZqPartDatas>(part);
        Record(QStringLiteral("AddPartToCurrentGroup ") + name);
    }
    void SaveCurrentGroup() override { Record(QStringLiteral("SaveCurrentGroup")); }
    std::unique_ptr<CZqPartDatas> received;
};

// A triangle c1-c3 inside (0,0)-(60,60), a line c4 outside it, a fill on the triangle, one on
// c1 and c4, one without outline; the part-save view shown, its panels in the frame.
struct PartSaveFixture : FamilyFixture
{
    PartSaveFixture() : FamilyFixture(false, ResourceAndFrameworkTools())
    {
        c1 = AddLine(10, 10, 50, 10);
        c2 = AddLine(50, 10, 30, 40);
        c3 = AddLine(30, 40, 10, 10);
        c4 = AddLine(100, 100, 150, 100);
        AddRegion({c1, c2, c3}, 0x0000FF);
        AddRegion({c1, c4}, 0x00FF00);
        AddRegion({}, 0xFF0000);
        layer.DaoSaveTempFile();
        Show(QStringLiteral("CZqPartSaveView"), 600, 400);
        tool = view->MemberAs<CZqPartSaveTool>(QStringLiteral("E"));
        for (const char *name : {"CFujianDlg", "CZokPeiJianDlg", "CElementRoomDlg"}) {
            panels.push_back(std::make_unique<ReceivingPanel>());
            host.panels.insert(QString::fromLatin1(name), panels.back().get());
        }
    }
    ReceivingPanel &Panel(int kind) const { return *panels[size_t(kind - 1)]; }

    CZqPartSaveTool *tool = nullptr;
    std::vector<std::unique_ptr<ReceivingPanel>> panels;
    int c1 = 0, c2 = 0, c3 = 0, c4 = 0;
};

} // namespace

TEST(PartSaveTool, AFramedSelectionBecomesANamedPartOfThePanelOfItsKind)
{
    const struct
    {
        int kind;
        const char *defaultName;
        int regions;
    } cases[] = {
        {CZqPartSaveTool::ElementGraphicKind, "新图形", 2},
        {CZqPartSaveTool::AccessoryKind, "新附件", 0},
        {CZqPartSaveTool::FastenerKind, "新附件", 0},
    };
    for (const auto &c : cases) {
        PartSaveFixture fx;
        MessageBoxRecorder boxes;
        fx.tool->m_nSaveKind = c.kind;
        FrameElements(fx, 0, 0, 60, 60);
        ASSERT_EQ(fx.layer.GetDragInfoApt().GetSize(), 3) << c.kind;
        QString shownName;
        SaveFramedPart(fx, [&shownName](CAddAttachmentDlg &dialog) {
            shownName = dialog.nameEdit()->text();
            NameAndConfirm(dialog, QStringLiteral("Hook"));
        });
        EXPECT_EQ(shownName, QString::fromUtf8(c.defaultName)) << c.kind;
        const QStringList filed = {"AddPartToCurrentGroup Hook", "SaveCurrentGroup"};
        for (int kind = 1; kind <= 3; ++kind)
            EXPECT_EQ(fx.Panel(kind).Calls(), kind == c.kind ? filed : QStringList())
                << c.kind << " " << kind;
        CZqPartDatas *part = fx.Panel(c.kind).received.get();
        ASSERT_NE(part, nullptr) << c.kind;
        EXPECT_EQ(part->GetObjectNum(), 3) << c.kind;
        for (int i = 0; i < part->GetObjectNum(); ++i)
            EXPECT_EQ(part->GetObjectPtr(i)->GetSelState(), 0) << "a saved element shows unselected";
        ASSERT_EQ(part->GetRegionApt().size(), c.regions) << c.kind;
        if (c.regions) {
            // The triangle's fill, then the one bounded by no element, in layer order.
            EXPECT_EQ(part->GetRegionApt()[0].fillColor, COLORREF(0x0000FF));
            EXPECT_EQ(part->GetRegionApt()[1].fillColor, COLORREF(0xFF0000));
        }
        const CZqPoint middle = part->DaoGetMiddlePoint();
        EXPECT_DOUBLE_EQ(part->GetBasePoint().x, middle.x) << c.kind;
        EXPECT_DOUBLE_EQ(part->GetBasePoint().y, middle.y) << c.kind;
        EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), 4) << "the drawing keeps its elements";
        EXPECT_EQ(fx.layer.GetFillRegionApt().size(), 3);
        EXPECT_TRUE(fx.layer.GetDragInfoApt().isEmpty()) << c.kind;
        EXPECT_EQ(fx.view->OpMode().current, -1) << c.kind;
        EXPECT_EQ(fx.tool->m_nSaveKind, c.kind) << "the kind stays";
        EXPECT_TRUE(boxes.boxes().isEmpty());
        EXPECT_TRUE(fx.host.lostEdits.isEmpty()) << "a save changes nothing to undo";
    }
}

TEST(PartSaveTool, NothingSelectedAsksForElementsAndAnyEndOfTheDialogClearsTheSelection)
{
    PartSaveFixture fx;
    MessageBoxRecorder boxes;
    fx.Send(ToolMessage::RButtonDown, fx.Device(200, 200));
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("请首先选择要素"));
    EXPECT_EQ(fx.Panel(1).Calls(), QStringList{});

    // The close box stores nothing and still ends the gesture.
    FrameElements(fx, 0, 0, 60, 60);
    SaveFramedPart(fx, [](CAddAttachmentDlg &dialog) { dialog.close(); });
    EXPECT_EQ(fx.Panel(1).Calls(), QStringList{});
    EXPECT_TRUE(fx.layer.GetDragInfoApt().isEmpty());
    EXPECT_EQ(fx.view->OpMode().current, -1);

    // Esc clears a selection without saving.
    FrameElements(fx, 0, 0, 60, 60);
    ASSERT_FALSE(fx.layer.GetDragInfoApt().isEmpty());
    fx.Send(ToolMessage::KeyDown, fx.Device(0, 0));
    EXPECT_TRUE(fx.layer.GetDragInfoApt().isEmpty());
    EXPECT_EQ(boxes.boxes().size(), 1);
}

TEST(PartSaveTool, ThePackedPartTakesClickedElementsAndSkipsGroupsAndVanishedOnes)
{
    PartSaveFixture fx;
    // A click takes c4 into the pick list; the drag list holds c1, a group and a deleted id.
    ClickElement(fx, 125, 100);
    ASSERT_EQ(fx.layer.GetLInfoApt().GetSize(), 1);
    fx.layer.GetDragInfoApt().Add(GetInfoBy3Val(fx.c1, ZQ_KIND_CURVE, 0));
    fx.layer.GetDragInfoApt().Add(GetInfoBy3Val(1, ZQ_KIND_GROUP, 0));
    fx.layer.GetDragInfoApt().Add(GetInfoBy3Val(7777, ZQ_KIND_CURVE, 0));
    const ZqList<QOELEMENTINFO> selection = PartSaveSelection(fx.layer);
    ASSERT_EQ(selection.size(), 4);
    EXPECT_EQ(selection.last().id, fx.c4);
    CZqPartDatas part;
    PackSelectionIntoPart(fx.layer, selection, true, part);
    EXPECT_EQ(part.GetObjectNum(), 2);
    // c1 and c4 bound the green fill; the one without outline goes with any selection, but
    // the triangle's, one of whose sides is not selected, stays behind.
    ASSERT_EQ(part.GetRegionApt().size(), 2);
    EXPECT_EQ(part.GetRegionApt()[0].fillColor, COLORREF(0x00FF00));
    EXPECT_EQ(part.GetRegionApt()[1].fillColor, COLORREF(0xFF0000));
}

TEST(PartSaveTool, APanelStartsItWithItsKindOnTheActiveDrawing)
{
    PartSaveFixture fx;
    fx.Show(QStringLiteral("CZqPartLoadView"));
    DrawingPaneHost host(fx);
    MessageBoxRecorder boxes;
    CZqPartSaveTool *tool = StartPartSaveTool(host, CZqPartSaveTool::ElementGraphicKind);
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(host.switches, QStringList{"CZqPartSaveView"});
    EXPECT_EQ(tool, fx.view->MemberAs<CZqPartSaveTool>(QStringLiteral("E")));
    EXPECT_EQ(tool->m_nSaveKind, CZqPartSaveTool::ElementGraphicKind);
    EXPECT_EQ(fx.layer.GetOpType(), 11022);

    fx.layer.SetOpType(0);
    fx.Show(QStringLiteral("CZqPartLoadView"));
    host.refuse = true;
    EXPECT_EQ(StartPartSaveTool(host, CZqPartSaveTool::AccessoryKind), nullptr);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("failed to save part"));
    EXPECT_EQ(fx.layer.GetOpType(), 11022);

    fx.layer.SetOpType(0);
    host.drawingOpen = false;
    EXPECT_EQ(StartPartSaveTool(host, CZqPartSaveTool::AccessoryKind), nullptr);
    EXPECT_EQ(fx.layer.GetOpType(), 0);
    EXPECT_EQ(host.switches.size(), 2);
}
