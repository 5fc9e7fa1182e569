// A table tool view over a small layer (one line from (10, 10) to (40, 10) unless asked for
// none, 2 pixels to the millimetre), with its call trace on from the start; messages go in as window events.
#pragma once

#include "AllOverFillStandIn.h"
#include "BackendTest.h"
#include "CZqSeamTool.h"
#include "EffectFillStandIn.h"
#include "ElementRoomStandIn.h"
#include "LabelMarkerStandIn.h"
#include "LabelStandIn.h"
#include "LeaderStandIn.h"
#include "TextureFillStandIn.h"
#include "ToolSeams.h"
#include "ToolViewTable.h"
#include "TopstitchStandIn.h"
#include "ViewTools.h"
// Its PrintTo shows QString values in failure messages.
#include "BackendTest.h"
#include "ViewTestSupport.h"

#include <QImage>
#include <QPainter>

#include <ostream>

// The framework's tools, registered as the program registers them. The engines that tool
// libraries register (this library links none of them) are logging stand-ins here, with the
// modes they answer; their own tests drive them through these views.
inline ToolMakers FrameworkTools()
{
    ToolMakers makers;
    ViewTools::RegisterTools(makers);
    const ToolSeam libraryTools[] = {{"CZqEntityMoveTool", 11121},
                                     {"CZqEntityRotateTool", 11131},
                                     {"CZqEntityMirrorTool", 11123},
                                     {"CZqEntitySymmetryTool", 11122},
                                     {"CZqHVAlignTool", 11149},
                                     {"CZqBasicFillTool", -1},
                                     {"CZqPtMoveTool", 11190},
                                     {"CZqScaleTool", 11201},
                                     {"CZqCurveBreakTool", 11116},
                                     {"CZqCaiKaiTool", 11128},
                                     {"CZqPartLoadTool", 11170},
                                     {"CZqJiaFengTool", 11129},
                                     {"CZqRefreshJMXTool", 11162},
                                     {"CZqLSHGongjuTool", 11106},
                                     {"CZqZhNTixingTool", 11100},
                                     {"CZqCPTiquTool", 11127},
                                     {"CZqDigRegionTool", 11127},
                                     {"CZqPingJieTool", 11117},
                                     {"CZqSymModifyTool", 11188},
                                     {"CZqCurvePickTool", 11101},
                                     {"CZqBoLangXianTool", 11103},
                                     {"CZqDaZaoTool", 11207},
                                     {"CZqLianChuangDrawTool", 11139},
                                     {"CZqSewMarkTool", 11092},
                                     {"CZqHuaWeiTool", 11189},
                                     {"CZqFreeDrawTool", -1},
                                     {"CZqArtPenTool", -1},
                                     {"CZqSystemDelTool", 11164},
                                     {"CZqCrossPtPaiLieTool", 11191},
                                     {"CZqDaKongTool", 11120},
                                     {"CZqSewLineTypeTool", 11115},
                                     {"CZqHuaYangXTool", 11092},
                                     {"CZqFillAreaDelTool", 11203},
                                     {"CZqParalTool", 11115},
                                     {"CZqLineZhenLieTool", 11200},
                                     {"CZqDesaltTool", -1},
                                     {"CZqMarkMatTool", 11092},
                                     {"CZqLinePropertyTool", 11142},
                                     {"CZqLinePropertyDelTool", 11163},
                                     {"CZqLineCaoTool", 11194},
                                     {"CZqLabelBoundTool", -1},
                                     {"CZqPartSaveTool", 11169},
                                     // The free pen's members.
                                     {"CZqPenLineTool", 11092},
                                     {"CZqPenEllipseTool", 11094},
                                     {"CZqPenConstructTool", 11095},
                                     {"CZqPenChamferTool", 11098},
                                     {"CZqPenCurveJoinTool", 11111},
                                     {"CZqPenAngleTransferTool", 11125},
                                     {"CZqCrossPointTool", 11126},
                                     {"CZqPenPreviewTool", -1},
                                     {"CZqPenStretchTool", -1},
                                     {"CZqPenStraightenTool", 11143},
                                     {"CZqPenSegmentSplitTool", 11144},
                                     {"CZqPenCornerRoundTool", 11091},
                                     {"CZqPenFrameTool", 11209},
                                     {"CZqPenAdjustTool", 11097}};
    for (const ToolSeam &tool : libraryTools) {
        const QString name = QString::fromLatin1(tool.toolClass);
        const int mode = tool.opMode;
        // Name and mode are captured by value because the maker runs later, when a view is built,
        // and by then the loop variables and the local table are gone. Each call makes a new tool
        // that logs into the trace it is given.
        makers.Add(name, [name, mode](ToolCallTrace *trace) {
            return std::make_unique<CZqSeamTool>(name, mode, trace);
        });
    }
    makers.Add(QStringLiteral("CZqElementRoomTool"),
               [](ToolCallTrace *trace) { return std::make_unique<ElementRoomStandIn>(trace); });
    makers.Add(QStringLiteral("CZqLinearFillTool"),
               [](ToolCallTrace *trace) { return std::make_unique<EffectFillStandIn>(trace); });
    makers.Add(QStringLiteral("CZqTextureFillTool"),
               [](ToolCallTrace *trace) { return std::make_unique<TextureFillStandIn>(trace); });
    makers.Add(QStringLiteral("CZqMandiTool"),
               [](ToolCallTrace *trace) { return std::make_unique<AllOverFillStandIn>(trace); });
    makers.Add(QStringLiteral("CZqArrowTool"),
               [](ToolCallTrace *trace) { return std::make_unique<LeaderStandIn>(trace); });
    makers.Add(QStringLiteral("CZqLabelTool"),
               [](ToolCallTrace *trace) { return std::make_unique<LabelStandIn>(trace); });
    for (const char *marker : {"CZqSingleLabelTool", "CZqMultiLabelTool", "CZqLineLabelTool"}) {
        const QString name = QString::fromLatin1(marker);
        makers.Add(
            name, [name](ToolCallTrace *trace) { return std::make_unique<LabelMarkerStandIn>(name, trace); });
    }
    makers.Add(QStringLiteral("CZqJiMingXianTool"),
               [](ToolCallTrace *trace) { return std::make_unique<TopstitchStandIn>(trace); });
    return makers;
}

// Owns what a view needs around it: host, tool makers, view table, layer and document. The
// constructor prepares the drawing but makes no view; Show does that, and Converted, Snapped, Send
// and OverlayTrace use the view and so need Show first. Device and NearDevice get by with the
// document's mapping.
struct FamilyFixture
{
    // tools: the makers of the views' members (a tool library's tests add theirs first).
    explicit FamilyFixture(bool withLine = true, ToolMakers tools = FrameworkTools())
        : makers(std::move(tools))
    {
        // As the frame does: the document carries the host to its views; a pane or dialog
        // under test is handed it.
        document.SetHost(&host);
        // Set before the first save below, which puts its files into this folder; the temporary
        // directory goes away with the fixture.
        layer.SetTempFileInfo(folder.path(), QStringLiteral("f"), QStringLiteral(".qod"));
        if (withLine) {
            CZqCurve curve(1, 0, 1.0, 255);
            curve.SetIsDrawStaEndpt(0);
            curve.m_ptArray.append(CZqPoint(10, 10, 0.0));
            curve.m_ptArray.append(CZqPoint(40, 10, 0.0));
            lineId = layer.AddCurve(curve);
        }
        // Stored after the line is added, so the line belongs to the starting state and not to a
        // later edit. The routing test asks after each message whether the stored snapshot is
        // still current.
        layer.DaoTempFileSave(1, 0, QString());
        // Gives the scale of two pixels to the millimetre, so the 30 mm line is 60 pixels long on
        // the screen.
        document.GetViewMapping().SetViewportExt(2000, 2000);
        host.OpMode().current = -1;
        host.OpMode().pressFrame = 0;
    }
    // The view goes first, while the document, the layer and the recorded lists it was used with
    // still exist.
    ~FamilyFixture() { view.reset(); }
    // The order of the steps decides what initTrace holds. The trace is switched on after the view
    // is made but before its initial update, and copied before the window is shown, so it has the
    // calls of the initial update and nothing from later events. A second Show deletes the earlier
    // view, and references to it end there.
    CQoTableToolView &Show(const QString &name, int width = 400, int height = 300)
    {
        view.reset(table.MakeView(name, &document));
        view->CallTrace().SetEnabled(true);
        view->resize(width, height);
        view->OnInitialUpdate();
        initTrace = view->CallTrace().Names();
        view->show();
        // Called directly, so a first drawing has taken place whether or not the platform has sent
        // a paint event yet.
        view->OnDraw();
        return *view;
    }
    // View has to be the class the table makes for that name: for another class the cast gives
    // null, and the result is dereferenced at once.
    template <class View> View &ShowAs(const QString &name)
    {
        Show(name);
        return *dynamic_cast<View *>(view.get());
    }
    // Both parameters are copies that the mapping overwrites in place; the result is then rounded
    // to whole pixels, as a mouse event needs.
    QPoint Device(double x, double y) const
    {
        document.GetViewMapping().LayerToDevice(x, y);
        return QPoint(RoundHalfUp(x), RoundHalfUp(y));
    }
    // A device point a few pixels off the line, a little different for each n.
    QPoint NearDevice(int n) const { return Device(20 + n, 10) + QPoint(0, 3); }
    // The layer point of a pixel before snapping, which is what a tool is expected to get when its
    // view does not snap.
    CZqPoint Converted(QPoint device) const
    {
        CZqPoint pt(device.x(), device.y(), 0.0);
        view->DeviceToLayer(pt);
        return pt;
    }
    CZqPoint Snapped(QPoint device) const
    {
        CZqPoint pt = Converted(device);
        // Moves the point onto what it finds within the radius, and also leaves the view's own
        // snap point set. The call therefore affects the view in spite of the const, and the
        // routing test counts on that.
        view->SnapPoint(&pt, CQoBaseView::kSnapRadius);
        return pt;
    }
    // The events are delivered before this returns, so the trace can be read right after it. The
    // held buttons matter for a move alone, and a key press ignores the device point.
    void Send(ToolMessage message, QPoint device, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              Qt::MouseButtons held = Qt::NoButton)
    {
        switch (message) {
        case ToolMessage::LButtonDown:
            QTest::mousePress(view.get(), Qt::LeftButton, modifiers, device);
            break;
        case ToolMessage::LButtonUp:
            QTest::mouseRelease(view.get(), Qt::LeftButton, modifiers, device);
            break;
        case ToolMessage::RButtonDown:
            QTest::mousePress(view.get(), Qt::RightButton, modifiers, device);
            break;
        case ToolMessage::RButtonUp:
            QTest::mouseRelease(view.get(), Qt::RightButton, modifiers, device);
            break;
        // Built by hand because QTest::mouseMove takes neither held buttons nor modifiers. A move
        // has no button of its own, hence NoButton next to the held ones.
        case ToolMessage::MouseMove: {
            QMouseEvent move(QEvent::MouseMove, QPointF(device), view->mapToGlobal(QPointF(device)),
                             Qt::NoButton, held, modifiers);
            QApplication::sendEvent(view.get(), &move);
            break;
        }
        case ToolMessage::KeyDown:
            // Escape stands for the key message in tests that send it through here; other keys are
            // pressed on the view directly.
            QTest::keyPress(view.get(), Qt::Key_Escape, modifiers);
            break;
        // A message without a case sends nothing, and a test would see an empty trace.
        default:
            break;
        }
    }
    // Returns the id of the new curve and leaves lineId alone. No undo step is stored here, unlike
    // for the line of the constructor.
    int AddLine(double x1, double y1, double x2, double y2)
    {
        CZqCurve curve(1, 0, 1.0, 255);
        curve.m_ptArray.append(CZqPoint(x1, y1, 0.0));
        curve.m_ptArray.append(CZqPoint(x2, y2, 0.0));
        return layer.AddCurve(curve);
    }
    // A fill of that colour bounded by the curves.
    void AddRegion(const QList<int> &curveIds, COLORREF colour)
    {
        FillColorRegion region;
        // One outline entry per curve, in the order given, so the ids should follow the boundary
        // as the test wants it.
        for (int id : curveIds)
            region.outlineInfo.append(GetInfoBy3Val(id, ZQ_KIND_CURVE, -1));
        region.fillColor = colour;
        layer.AddRegion(region);
    }
    // Draws into a throwaway image, as the names of the calls are what counts. Clearing the trace
    // discards the calls logged earlier, so read those first.
    QStringList OverlayTrace()
    {
        QImage image(view->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        view->CallTrace().Clear();
        // On for this one drawing, so paint events during the messages add no overlay calls to the
        // trace.
        view->CallTrace().SetOverlayEnabled(true);
        view->DrawToolOverlay(&painter);
        view->CallTrace().SetOverlayEnabled(false);
        return view->CallTrace().Names();
    }

    RecordingHost host;
    // The constructor's own initializer takes the place of this default. The member has to stay
    // above the table, which is built from it.
    ToolMakers makers = FrameworkTools();
    ToolViewTable table{makers};
    // Declared before the layer, and so destroyed after it: the folder outlasts the layer that
    // saves into it.
    QTemporaryDir folder;
    CZqLayer layer;
    CQoViewDocument document{&layer};
    std::unique_ptr<CQoTableToolView> view;
    QStringList initTrace;
    // Keeps -1 when the fixture is made without its line.
    int lineId = -1;
};
