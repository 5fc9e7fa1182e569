/*
 * Drives each tool from an empty or prepared layer to the click that leaves something drawn, one
 * table entry per tool. An entry is a lambda without captures that works through the ToolGesture
 * it is given, so nothing runs until a caller picks the entry and passes one in. Its steps depend
 * on their order: source figures come first, then the view, then the answers to dialogs, and last
 * the clicks that need them. VisibilityCases hands the table out as a view of the array.
 */
#include "LineVisibilityCases.h"

#include "draw/materials/CMaterialInfoDlg.h"
#include "draw/resources/records/CDecorProcessInfoDlg.h"
#include "draw/tools/edit/PicturePixels.h"
#include "draw/tools/lines/CZqArtPenTool.h"
#include "draw/tools/lines/CZqParalTool.h"
#include "draw/tools/lines/CZqTextureFillTool.h"
#include "draw/views/family/CZqLinearFillView.h"

#include <QImage>
#include <QPushButton>
#include <QTest>

namespace LineTools {
namespace {

// An ASSERT returns from its own lambda alone. When a view does not open, the rest of that gesture
// is skipped but the caller carries on, so the caller has to check for the fatal failure itself.
const VisibilityCase kCases[] = {
    {"CZqLabelTool", "free text",
     [](ToolGesture &g) {
         ASSERT_TRUE(g.Open("CZqRYWenZiView"));
         g.AnswerText(QStringLiteral("HHHH"));
         g.Click(100, 100);
         g.Click(300, 100);
         g.Click(300, 100, Qt::RightButton);
         // Keeps the event loop turning for 200 ms, so timers and posted events that the clicks
         // started can run before the entry ends; a plain sleep would not deliver them.
         QTest::qWait(200);
     }},
    {"CZqLineLabelTool", "size label",
     [](ToolGesture &g) {
         ASSERT_TRUE(g.Open("CZqLineLabelView"));
         g.AnswerText(QStringLiteral("HHHH"));
         g.Click(100, 200);
         g.Move(300, 200);
         g.Click(300, 200);
         QTest::qWait(200);
     }},
    {"CZqMarkMatTool", "material mark",
     [](ToolGesture &g) {
         ASSERT_TRUE(g.Open("CZqMarkMatView"));
         // Marks the point first: without a marked point the right click opens no dialog.
         g.Click(200, 150);
         // The answer has to be in place before the right click, because the modal dialog holds
         // that click until it is ended.
         g.WhenShown<CMaterialInfoDlg>([](CMaterialInfoDlg &dialog) {
             qobject_cast<QPushButton *>(FindControl(&dialog, 1042))->click();
         });
         g.Click(200, 150, Qt::RightButton);
     }},
    {"CZqArrowTool", "arrow",
     [](ToolGesture &g) {
         ASSERT_TRUE(g.Open("CZqArrowView"));
         g.Click(100, 150);
         g.Click(300, 150);
         g.Click(300, 150, Qt::RightButton);
     }},
    {"CZqArtPenTool", "art pen stroke",
     [](ToolGesture &g) {
         ASSERT_TRUE(g.Open("CZqArtPenView"));
         // The lambda counts in its own copy of now, so successive readings are 40, 80, 120 and so
         // on. The stroke's timing then does not hang on how fast the machine runs the drag.
         qint64 now = 0;
         g.view->MemberAs<CZqArtPenTool>(QStringLiteral("E"))->SetClock([now]() mutable {
             return now += 40;
         });
         g.Drag({{100, 150}, {200, 150}, {300, 150}});
     }},
    {"CZqSingleLabelTool", "single label",
     [](ToolGesture &g) {
         ASSERT_TRUE(g.Open("CZqSingleLabelView"));
         g.AnswerText(QStringLiteral("HHHH"));
         g.Click(120, 200);
         g.Click(160, 150);
         g.Move(320, 150);
         g.Click(320, 150);
         QTest::qWait(200);
     }},
    {"CZqMultiLabelTool", "multi label",
     [](ToolGesture &g) {
         ASSERT_TRUE(g.Open("CZqMultiLabelView"));
         g.AnswerText(QStringLiteral("HHHH"));
         g.Click(100, 200);
         g.Click(200, 200);
         g.Click(300, 120);
         QTest::qWait(200);
     }},
    {"CZqParalTool", "welded parallel",
     [](ToolGesture &g) {
         // The boundaries cross the source at x = 120 and x = 380, inside its ends at 100 and 400,
         // so a welded copy comes out shorter than the source.
         const int source = g.AddLine({{100, 150}, {400, 150}});
         const int left = g.AddLine({{120, 50}, {120, 300}});
         const int right = g.AddLine({{380, 50}, {380, 300}});
         g.Ready();
         ASSERT_TRUE(g.Open("CZqParalView"));
         g.InputMode(CZqParalTool::kWeld);
         g.Fields(QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("1"));
         g.Select({source});
         // Only the line to copy is selected here; the two boundaries go into the layer's other
         // selection list, since welding tells them apart by list.
         for (int id : {left, right})
             g.layer->GetLInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
         g.Click(250, 200);
         // Goes back to free mode, so that weld mode does not carry over to the next use of the
         // input.
         g.InputMode(0);
     }},
    {"CZqLineZhenLieTool", "line array",
     [](ToolGesture &g) {
         const int figure = g.AddLine({{100, 100}, {140, 100}});
         g.Ready();
         ASSERT_TRUE(g.Open("CZqLineZhenLieView"));
         g.Select({figure});
         g.WhenShown<CDecorProcessInfoDlg>(
             [](CDecorProcessInfoDlg &dialog) { dialog.EndDialog(CNumberedDialog::ResultCancel); });
         g.Click(120, 100, Qt::RightButton);
         g.Fields(QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("10"));
         g.Click(100, 200);
         g.Click(400, 200);
         g.Click(400, 200, Qt::RightButton);
     }},
    {"CZqBasicFillTool", "basic fill",
     [](ToolGesture &g) {
         AddSelectedRectangle(*g.layer, {150, 100}, {350, 250});
         g.Ready();
         // As the colour library's swatch starts it.
         g.frame.StartPlainFill(0x0000FF);
         // This entry does not go through Open, so the view that the frame has shown is stored by
         // hand and checked before the click.
         g.view = g.frame.ShownTableView(QStringLiteral("CZqBasicFillView"));
         ASSERT_TRUE(g.view);
         g.Click(250, 175, Qt::RightButton);
     }},
    {"CZqLinearFillTool", "effect fill",
     [](ToolGesture &g) {
         AddSelectedRectangle(*g.layer, {150, 100}, {350, 250});
         g.Ready();
         g.frame.StartLinearFill();
         g.view = g.frame.ShownTableView(QStringLiteral("CZqLinearFillView"));
         ASSERT_TRUE(g.view);
         qobject_cast<CZqLinearFillView *>(g.view)->SetGradient(2, 0x0000FF, 0x00FF00);
         // Selects again once the view is up, so the right click at the rectangle's centre,
         // (250,175), finds a selection whatever showing the view did to the first one.
         g.SelectAll();
         g.Click(250, 175, Qt::RightButton);
     }},
    {"CZqMandiTool", "all-over fill",
     [](ToolGesture &g) {
         const int motif = g.AddLine({{100, 100}, {120, 100}, {120, 140}});
         g.Ready();
         ASSERT_TRUE(g.Open("CZqMandiView"));
         g.Select({motif});
         g.Click(110, 140, Qt::RightButton);
         g.Click(250, 300);
         g.Click(250, 200);
         g.Click(450, 300, Qt::RightButton);
     }},
    {"CZqLineCaoTool", "patch strip",
     [](ToolGesture &g) {
         g.AddLine({{100, 150}, {400, 150}});
         g.Ready();
         ASSERT_TRUE(g.Open("CZqLineCaoView"));
         g.Click(150, 150);
         g.Click(350, 150);
         // Lies 40 off the line at y = 150, because the distance of this click sets how far the
         // strip reaches; on the line itself nothing would be added.
         g.Click(250, 190, Qt::RightButton);
     }},
    {"CZqTextureFillTool", "texture fill",
     [](ToolGesture &g) {
         AddSelectedRectangle(*g.layer, {150, 100}, {350, 250});
         g.Ready();
         g.frame.StartTextureFill();
         g.view = g.frame.ShownTableView(QStringLiteral("CZqTextureFillView"));
         ASSERT_TRUE(g.view);
         // A new QImage has uninitialised pixels, so it is filled before it is encoded.
         QImage picture(8, 8, QImage::Format_RGB32);
         picture.fill(Qt::red);
         g.view->MemberAs<CZqTextureFillTool>(QStringLiteral("E"))->SetPicture(EncodePng(picture));
         g.SelectAll();
         g.Click(250, 175, Qt::RightButton);
         g.Click(250, 175, Qt::RightButton);
     }},
    {"CZqElementRoomTool", "element room",
     [](ToolGesture &g) {
         ASSERT_TRUE(g.Open("CZqElementRoomView"));
         g.layer->SetDefaultElementBox(QSize(200, 200));
         QImage picture(40, 40, QImage::Format_ARGB32);
         picture.fill(Qt::red);
         DaoElementRegion pending;
         pending.picture = EncodePng(picture);
         g.layer->GetPendingElement() = pending;
         g.Move(250, 175);
         g.Click(250, 175);
     }},
};

} // namespace

std::span<const VisibilityCase> VisibilityCases()
{
    // The array has static storage, so the span stays valid to the end of the program and the
    // caller has nothing to free.
    return kCases;
}

} // namespace LineTools
