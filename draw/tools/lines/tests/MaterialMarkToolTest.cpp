// The material mark view with its real engine: a marked point enables the right click, whose
// confirmed material information dialog stores a mark at the right-click point.
#include "CZqMarkMatTool.h"

#include "LineToolsFixture.h"

#include "draw/materials/CMaterialInfoDlg.h"
#include "kernel/CZqLayer.h"

#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct MarkFixture : FamilyFixture
{
    MarkFixture() : FamilyFixture(false, LineAndFrameworkTools())
    {
        layer.DaoSaveTempFile();
        Show(QStringLiteral("CZqMarkMatView"));
        tool = view->MemberAs<CZqMarkMatTool>(QStringLiteral("E"));
    }
    // A right click at the point; the dialog, when it opens, is filled and ended with result.
    bool RightClick(double x, double y, int result)
    {
        bool opened = false;
        // The answer dies with this call: a click that opens nothing leaves no timer behind to
        // answer the next click's dialog with this call's flag.
        QObject answerOwner;
        QTimer::singleShot(0, &answerOwner, [&] {
            auto *dialog = qobject_cast<CMaterialInfoDlg *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            opened = true;
            for (int field = 0; field < CMaterialInfoDlg::FieldCount; ++field)
                dialog->Edit(CMaterialInfoDlg::Field(field))->setText(QStringLiteral("t%1").arg(field));
            dialog->EndDialog(result);
        });
        tool->HandleMessage(ToolMessage::RButtonDown, 0, CZqPoint(x, y, 0));
        QApplication::processEvents();
        return opened;
    }
    void Mark(double x, double y) { tool->HandleMessage(ToolMessage::LButtonDown, 0, CZqPoint(x, y, 0)); }

    CZqMarkMatTool *tool = nullptr;
};

} // namespace

TEST(MaterialMark, AConfirmedDialogStoresTheMarkAtTheRightClick)
{
    MarkFixture fx;
    const int step = fx.layer.GetCurFileIndex();
    fx.Mark(10, 10);
    ASSERT_TRUE(fx.RightClick(30, 40, CMaterialInfoDlg::ResultConfirm));
    ASSERT_EQ(fx.layer.GetFillRegionApt().size(), 1);
    const FillColorRegion &mark = fx.layer.GetFillRegionApt()[0];
    EXPECT_DOUBLE_EQ(mark.refPoint.x, 30);
    EXPECT_DOUBLE_EQ(mark.refPoint.y, 40);
    EXPECT_EQ(mark.fillKind, FillColorRegion::KindTexture);
    EXPECT_TRUE(mark.outlineInfo.isEmpty());
    EXPECT_TRUE(mark.outlineRecords.isEmpty());
    EXPECT_TRUE(mark.picture.isEmpty());
    EXPECT_EQ(mark.materialFlag, 1);
    EXPECT_EQ(mark.matInfo.GetText(1).size(), 36);
    EXPECT_EQ(mark.matInfo.GetText(4), QStringLiteral("t0"));
    for (int slot = 38; slot <= 44; ++slot)
        EXPECT_EQ(mark.matInfo.GetText(slot), QStringLiteral("t%1").arg(slot - 37)) << slot;
    EXPECT_TRUE(fx.tool->Marker().IsInfPt());
    EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1);
    EXPECT_EQ(fx.host.lostEdits, QStringList());

    // The marker went with the first right click: the next one opens nothing.
    EXPECT_FALSE(fx.RightClick(30, 40, CMaterialInfoDlg::ResultConfirm));
    EXPECT_EQ(fx.layer.GetFillRegionApt().size(), 1);

    // Kept by value: the second mark may move the regions, and the reference with them.
    const QString firstKey = mark.matInfo.GetText(1);
    fx.Mark(60, 60);
    ASSERT_TRUE(fx.RightClick(70, 70, CMaterialInfoDlg::ResultConfirm));
    ASSERT_EQ(fx.layer.GetFillRegionApt().size(), 2);
    EXPECT_NE(fx.layer.GetFillRegionApt()[1].matInfo.GetText(1), firstKey);
}

TEST(MaterialMark, ACancelledDialogStoresNothingAndDropsTheMarker)
{
    MarkFixture fx;
    const int step = fx.layer.GetCurFileIndex();
    fx.Mark(10, 10);
    ASSERT_TRUE(fx.RightClick(30, 40, CMaterialInfoDlg::ResultCancel));
    EXPECT_TRUE(fx.layer.GetFillRegionApt().isEmpty());
    EXPECT_TRUE(fx.tool->Marker().IsInfPt());
    EXPECT_EQ(fx.layer.GetCurFileIndex(), step);
}
