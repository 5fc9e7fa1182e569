// Marking a selection as a fastener through its view: the fastener dialog as the user fills
// it, the part that replaces the selection, fills that follow it, Cancel and one undo step.
#include "CZqMarkKouJuTool.h"
#include "ToolViewFamilySupport.h"

#include "draw/dialogs/ControlId.h"
#include "draw/materials/CMarkFastenerDlg.h"
#include "draw/materials/MaterialContext.h"
#include "kernel/CZqCircle.h"
#include "kernel/CZqEllipse.h"
#include "kernel/CZqPartDatas.h"
#include "kernel/FillColorRegion.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QStringList Typed = {QStringLiteral("四合扣"), QStringLiteral("B2"),    QStringLiteral("17"),
                           QStringLiteral("K-9"),    QStringLiteral("华辅"),  QStringLiteral("客A"),
                           QStringLiteral("广州"),   QStringLiteral("020-1"), QStringLiteral("0.35")};

// Answers the next modal dialog as a user: types the nine texts (in the boxes' order) and
// presses OK, or presses Cancel.
void AnswerDialog(bool ok)
{
    QTimer::singleShot(0, [ok] {
        auto *dialog = qobject_cast<CMarkFastenerDlg *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("图形标记为扣具"));
        EXPECT_FALSE(FindControl(dialog, CMarkFastenerDlg::PickMaterialId)->isEnabled());
        // Chinese text arrives as input, not as key codes.
        for (int i = 0; i < 9; ++i)
            qobject_cast<QLineEdit *>(FindControl(dialog, CMarkFastenerDlg::EditIds[i]))->insert(Typed[i]);
        QTest::mouseClick(qobject_cast<QPushButton *>(FindControl(dialog, ok ? 1 : 2)), Qt::LeftButton);
    });
}

struct FastenerFixture : FamilyFixture
{
    FastenerFixture() : FamilyFixture(false)
    {
        a = AddLine(0, 0, 40, 0);
        b = AddLine(40, 0, 40, 30);
        unselected = AddLine(0, 0, 0, 30);
        circle = layer.AddCircle(CZqCircle(CZqPoint(20, 10, 0), 5));
        ellipse = layer.AddEllipse(CZqEllipse());
        AddRegion({a, b}, 0x0000FF);
        AddRegion({a, unselected}, 0x00FF00);
        AddRegion({}, 0xFF0000);
        layer.DaoSaveTempFile();
        Show(QStringLiteral("CZqMarkKouJuView"));
        for (const auto &[id, kind] :
             {std::pair{a, ZQ_KIND_CURVE}, std::pair{b, ZQ_KIND_CURVE}, std::pair{circle, ZQ_KIND_CIRCLE},
              std::pair{ellipse, ZQ_KIND_ELLIPSE}, std::pair{7777, ZQ_KIND_CURVE}}) {
            layer.GetDragInfoApt().Add(GetInfoBy3Val(id, kind, 0));
            // A box shows what it selected dashed.
            if (CZqBase *element = layer.GetElementByInfo(GetInfoBy3Val(id, kind, 0)))
                element->SetSelState(1);
        }
    }
    void RightClick() { Send(ToolMessage::RButtonDown, Device(20, 20)); }
    int a = 0, b = 0, unselected = 0, circle = 0, ellipse = 0;
};

} // namespace

TEST(MarkFastener, SelectionBecomesAFastenerPart)
{
    FastenerFixture fx;
    const int nextId = fx.layer.GetElementCounter() + 1;
    AnswerDialog(true);
    fx.RightClick();

    ASSERT_EQ(fx.layer.GetPartApt().GetSize(), 1);
    CZqPartDatas &part = fx.layer.GetPartApt()[0];
    EXPECT_EQ(part.GetPartKind(), 6);
    EXPECT_EQ(part.GetID(), nextId);
    // Curves a, b and the circle; the ellipse is no kind a fastener takes. They show as drawn,
    // not as the selection they were made from.
    EXPECT_EQ(part.GetObjectNum(), 3);
    for (int k = 0; k < part.GetObjectNum(); ++k)
        EXPECT_EQ(part.GetObjectPtr(k)->GetSelState(), 0) << k;
    const CZqPoint middle = part.DaoGetMiddlePoint();
    EXPECT_DOUBLE_EQ(part.GetBasePoint().x, middle.x);
    EXPECT_DOUBLE_EQ(part.GetBasePoint().y, middle.y);
    ASSERT_EQ(part.GetPartMatInfo().size(), 1);
    const StruMatInfo &m = part.GetPartMatInfo()[0];
    // Material name, book, page, number, supplier, address, telephone, customer, price.
    const QList<std::pair<int, QString>> textSlots = {
        {4, Typed[0]},  {38, Typed[1]}, {39, Typed[2]}, {40, Typed[3]}, {41, Typed[4]},
        {43, Typed[6]}, {44, Typed[7]}, {42, Typed[5]}, {16, Typed[8]}, {21, QStringLiteral("0")}};
    for (const auto &[slot, text] : textSlots)
        EXPECT_EQ(m.GetText(slot), text) << slot;
    // The fill bounded by the selection and the one without outline go with it, then the
    // outline fill; the one using an unselected line does not.
    QList<COLORREF> fills;
    for (const FillColorRegion &r : part.GetRegionApt())
        fills << r.fillColor;
    EXPECT_EQ(fills, (QList<COLORREF>{0x0000FF, 0xFF0000, 0xFFFFE0}));

    EXPECT_LT(fx.layer.GetIndex(fx.a, ZQ_KIND_CURVE), 0);
    EXPECT_LT(fx.layer.GetIndex(fx.circle, ZQ_KIND_CIRCLE), 0);
    EXPECT_GE(fx.layer.GetIndex(fx.unselected, ZQ_KIND_CURVE), 0);
    EXPECT_GE(fx.layer.GetIndex(fx.ellipse, ZQ_KIND_ELLIPSE), 0);
    EXPECT_TRUE(fx.layer.GetDragInfoApt().isEmpty());
    EXPECT_TRUE(fx.document.IsModified());
}

TEST(MarkFastener, OneUndoRestoresTheSelection)
{
    FastenerFixture fx;
    const int steps = fx.layer.GetCurFileIndex();
    AnswerDialog(true);
    fx.RightClick();
    EXPECT_EQ(fx.layer.GetCurFileIndex(), steps + 1);
    fx.view->OnEditUndo();
    EXPECT_EQ(fx.layer.GetPartApt().GetSize(), 0);
    EXPECT_GE(fx.layer.GetIndex(fx.a, ZQ_KIND_CURVE), 0);
    EXPECT_GE(fx.layer.GetIndex(fx.circle, ZQ_KIND_CIRCLE), 0);
}

TEST(MarkFastener, CancelKeepsEverything)
{
    FastenerFixture fx;
    AnswerDialog(false);
    fx.RightClick();
    EXPECT_EQ(fx.layer.GetPartApt().GetSize(), 0);
    EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), 3);
    EXPECT_EQ(fx.layer.GetDragInfoApt().size(), 5);
    EXPECT_EQ(fx.layer.GetFillRegionApt().size(), 3);
}

TEST(MarkFastener, EmptySelectionOpensNoDialog)
{
    FastenerFixture fx;
    fx.layer.GetDragInfoApt().clear();
    fx.RightClick();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(fx.layer.GetPartApt().GetSize(), 0);
}

TEST(MarkFastener, PictureOfTheDialog)
{
    CMarkFastenerDlg dialog;
    dialog.show();
    for (int i = 0; i < 9; ++i)
        qobject_cast<QLineEdit *>(FindControl(&dialog, CMarkFastenerDlg::EditIds[i]))->insert(Typed[i]);
    QTest::qWait(20);
    const QImage picture = dialog.grab().toImage();
    // Every box and both buttons lie inside the window.
    for (int id : {1557, 1268, 1122, 1})
        EXPECT_TRUE(dialog.rect().contains(FindControl(&dialog, id)->geometry())) << id;
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(picture.save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-mark-fastener.png")));
}

TEST(MarkFastener, MaterialPickIsOfferedWhereTheProgramHandsInItsMaterials)
{
    struct Materials : MaterialContext
    {
        CSQLDataSetBase data;
        CSQLDataSetBase &DataSet() override { return data; }
        QString UserCode() const override { return {}; }
        QString BranchCode() const override { return {}; }
        QString ProgramFolder() const override { return {}; }
        void ShowPopupMessage(int, const QString &, const QString &, const QString &) override {}
        bool HasActiveDocument() const override { return false; }
        void MarkActiveDocumentChanged() override {}
        QString PictureExtension() const override { return {}; }
        void SetPictureExtension(const QString &) override {}
        QString ChoosePictureFile(const QString &, QWidget *) override { return {}; }
    } materials;
    FastenerFixture fx;
    fx.host.materials = &materials;
    bool offered = false;
    QTimer::singleShot(0, [&offered] {
        auto *dialog = qobject_cast<CMarkFastenerDlg *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        offered = FindControl(dialog, CMarkFastenerDlg::PickMaterialId)->isEnabled();
        dialog->EndDialog(2);
    });
    fx.RightClick();
    EXPECT_TRUE(offered);
}
