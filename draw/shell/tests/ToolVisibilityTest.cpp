// What a tool adds is seen: each tool that adds curves, circles, parts, texts, marks or fills runs
// through its real view in the program's frame, on the default black canvas, on a white and on a
// mid-grey one; once the events the gesture posted have run (no redraw forced), pixels that stand
// out from the canvas must lie along the added geometry, not only at its ends, and inside fills.
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "FramePicture.h"
#include "GlobalHelpers.h"
#include "ProgramTools.h"
#include "ShownFrame.h"
#include "ToolViewChecks.h"
#include "draw/tools/sewing/PunchHoleSettings.h"
#include "draw/views/family/TextInputSettings.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/tests/KeysIntoNextMenu.h"
#include "draw/materials/CMarkFastenerDlg.h"
#include "draw/materials/CMaterialInfoDlg.h"
#include "draw/resources/records/CDecorProcessInfoDlg.h"
#include "draw/resources/tools/CZqPartLoadTool.h"
#include "draw/tools/edit/PicturePixels.h"
#include "draw/tools/lines/CZqArtPenTool.h"
#include "draw/tools/lines/CZqParalTool.h"
#include "draw/tools/lines/CZqTextureFillTool.h"
#include "draw/tools/pen/CCrossPtArrangeDlg.h"
#include "draw/tools/sewing/CCircularArrayDlg.h"
#include "draw/tools/sewing/CHalfTrapezoidDlg.h"
#include "draw/views/base/CQoViewHost.h"
#include "draw/views/family/CTextInputDlg.h"
#include "draw/views/family/CZhiNengInPutDlg.h"
#include "draw/views/family/CZqLinearFillView.h"
#include "draw/views/family/CZqSewMarkView.h"
#include "kernel/CZqCircle.h"
#include "kernel/CZqColor.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatas.h"
#include "kernel/CZqText.h"
#include "kernel/ZqPaint.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr COLORREF kCanvases[] = {0x000000, 0xFFFFFF, 0x808080};

// The elements of a layer by kind and id; regions and pictures, which have no id, by index.
enum AddedKind
{
    AddedCurve,
    AddedCircle,
    AddedText,
    AddedPart,
    AddedRegion,
    AddedPicture
};
using ElementKey = QPair<int, int>;

QSet<ElementKey> ElementsOf(CZqLayer &layer)
{
    QSet<ElementKey> keys;
    for (int i = 0; i < layer.GetCurveApt().GetSize(); ++i)
        keys.insert({AddedCurve, layer.GetCurveApt()[i].GetID()});
    for (int i = 0; i < layer.GetCircleApt().GetSize(); ++i)
        keys.insert({AddedCircle, layer.GetCircleApt()[i].GetID()});
    for (int i = 0; i < layer.GetTextApt().GetSize(); ++i)
        keys.insert({AddedText, layer.GetTextApt()[i].GetID()});
    for (int i = 0; i < layer.GetPartApt().GetSize(); ++i)
        keys.insert({AddedPart, layer.GetPartApt()[i].GetID()});
    for (int i = 0; i < layer.GetFillRegionApt().GetSize(); ++i)
        keys.insert({AddedRegion, i});
    for (int i = 0; i < layer.GetElementRegionApt().GetSize(); ++i)
        keys.insert({AddedPicture, i});
    return keys;
}

// One tool's gesture in the frame over a fresh drawing.
struct Gesture
{
    explicit Gesture(CMainFrame &f) : frame(f)
    {
        document = theApp.NewDrawing();
        layer = document ? &document->Layer() : nullptr;
        if (layer)
            before = ElementsOf(*layer);
    }
    // The drawing the gesture starts from is set up: stored as an undo step, and what it holds
    // is not what the gesture adds.
    void Ready()
    {
        layer->DaoSaveTempFile();
        before = ElementsOf(*layer);
    }
    CQoTableToolView *Open(const char *viewClass)
    {
        if (!document || !document->SwitchToolView(QLatin1String(viewClass)))
            return nullptr;
        view = ShownTableView(QLatin1String(viewClass));
        return view;
    }
    QWidget *Active() const { return view ? static_cast<QWidget *>(view) : AfxGetActiveToolView(); }
    QPoint At(double x, double y) const
    {
        CZqPoint pt(x, y, 0.0);
        if (auto *base = qobject_cast<CQoBaseView *>(Active()))
            base->LayerToDevice(pt);
        return QPoint(qRound(pt.x), qRound(pt.y));
    }
    void Move(double x, double y, Qt::MouseButtons held = Qt::NoButton)
    {
        const QPointF at(At(x, y));
        QMouseEvent move(QEvent::MouseMove, at, Active()->mapToGlobal(at), Qt::NoButton, held,
                         Qt::NoModifier);
        QApplication::sendEvent(Active(), &move);
    }
    void Click(double x, double y, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Move(x, y);
        QTest::mouseClick(Active(), button, modifiers, At(x, y));
    }
    void Key(Qt::Key key) { QTest::keyClick(Active(), key); }
    void SelectAll()
    {
        layer->GetDragInfoApt().clear();
        for (int i = 0; i < layer->GetCurveApt().GetSize(); ++i)
            Select({layer->GetCurveApt()[i].GetID()});
    }
    // Puts the elements into the drag selection, as a box around them does.
    void Select(std::initializer_list<int> ids, int kind = ZQ_KIND_CURVE)
    {
        for (int id : ids)
            layer->GetDragInfoApt().append(GetInfoBy3Val(id, kind, 0));
    }
    void Drag(std::initializer_list<QPointF> path)
    {
        const QPointF first = *path.begin();
        QTest::mousePress(Active(), Qt::LeftButton, Qt::NoModifier, At(first.x(), first.y()));
        QPointF last = first;
        for (const QPointF &p : path) {
            for (int i = 1; i <= 4; ++i) {
                const QPointF step = last + (p - last) * i / 4.0;
                Move(step.x(), step.y(), Qt::LeftButton);
            }
            last = p;
        }
        QTest::mouseRelease(Active(), Qt::LeftButton, Qt::NoModifier, At(last.x(), last.y()));
    }
    // The values typed into the input bar's fields, key by key, as a user types them.
    void Fields(const QString &f1, const QString &f2 = QStringLiteral("0"),
                const QString &f3 = QStringLiteral("0"))
    {
        CZhiNengInPutDlg *bar = frame.inputBar();
        for (const auto &[edit, text] : {std::pair{bar->m_editField1, f1}, std::pair{bar->m_editField2, f2},
                                         std::pair{bar->m_editField3, f3}}) {
            edit->selectAll();
            QTest::keyClicks(edit, text);
            EXPECT_EQ(edit->text(), text) << "the bar took what was typed";
        }
        bar->UpdateData(true);
    }
    int AddLine(std::initializer_list<QPointF> points) { return AddPlainLine(*layer, points); }
    void InputMode(int mode)
    {
        CZhiNengInPutDlg *bar = frame.inputBar();
        bar->UpdateData(true);
        bar->m_nInputMode = mode;
        bar->UpdateData(false);
    }
    // The free pen's two-point construction: a click, space, a second click answered in the menu
    // by its entry, the fields typed and the third click.
    void Construct(int entry, QPointF a, QPointF b, QPointF m, const QString &f1 = QStringLiteral("0"),
                   const QString &f2 = QStringLiteral("0"), const QString &f3 = QStringLiteral("0"))
    {
        Click(a.x(), a.y());
        QTest::keyClick(Active(), Qt::Key_Space);
        std::vector<Qt::Key> keys(size_t(entry), Qt::Key_Down);
        keys.push_back(Qt::Key_Return);
        KeysIntoNextMenu chooser(keys);
        Click(b.x(), b.y());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !chooser.shownItems().isEmpty(); }, 1000)) << "no menu";
        Fields(f1, f2, f3);
        Move(m.x(), m.y());
        Click(m.x(), m.y());
    }
    // Answers the next window of that class once it shows, modal or not.
    // A window that never shows is not answered in a later gesture: the watch ends with this one.
    template <typename Dialog> void WhenShown(std::function<void(Dialog &)> answer)
    {
        auto *poll = new QTimer(&watches);
        QObject::connect(poll, &QTimer::timeout, [poll, answer] {
            for (QWidget *window : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<Dialog *>(window); dialog && dialog->isVisible()) {
                    poll->stop();
                    answer(*dialog);
                    return;
                }
        });
        poll->start(20);
    }
    // The text dialog the label tools open, answered once it shows: typed into and confirmed.
    void AnswerText(const QString &text)
    {
        WhenShown<CTextInputDlg>([text](CTextInputDlg &dialog) {
            qobject_cast<QLineEdit *>(FindControl(&dialog, 1045))->setText(text);
            dialog.OnOK();
        });
    }

    CMainFrame &frame;
    CSketchloomDoc *document = nullptr;
    CZqLayer *layer = nullptr;
    CQoTableToolView *view = nullptr;
    QSet<ElementKey> before;
    QObject watches;
};

struct VisibilityCase
{
    const char *tool;
    const char *name;
    std::function<void(Gesture &)> run;
};

// What the gesture added and how much of it shows.
struct Seen
{
    int elements = 0;
    int samples = 0;
    int shown = 0;

    void Sample(bool show)
    {
        ++samples;
        if (show)
            ++shown;
    }
};

// Samples what the gesture added in the frame's window as it reaches the screen, the palette
// painted over it, once the events the gesture posted have run and the view's render thread has
// shown what it was given: without a redraw forced here, so a result that waits for the next
// redraw is not seen, nor one the palette or a bar covers.
class SeenSampler
{
public:
    SeenSampler(Gesture &g, COLORREF canvas)
        : m_gesture(g), m_canvas(canvas), m_image(Shown(g)), m_palette(PaletteInFrame(g.frame))
    {
    }

    Seen Added()
    {
        const QSet<ElementKey> &before = m_gesture.before;
        CZqLayer &layer = *m_gesture.layer;
        for (int i = 0; i < layer.GetCurveApt().GetSize(); ++i)
            if (!before.contains({AddedCurve, layer.GetCurveApt()[i].GetID()}))
                Outline(layer.GetCurveApt()[i]);
        for (int i = 0; i < layer.GetCircleApt().GetSize(); ++i)
            if (!before.contains({AddedCircle, layer.GetCircleApt()[i].GetID()}))
                Outline(layer.GetCircleApt()[i]);
        for (int i = 0; i < layer.GetTextApt().GetSize(); ++i)
            if (!before.contains({AddedText, layer.GetTextApt()[i].GetID()}))
                Text(layer.GetTextApt()[i]);
        for (int i = 0; i < layer.GetPartApt().GetSize(); ++i) {
            const CZqPartDatas &part = layer.GetPartApt()[i];
            if (before.contains({AddedPart, part.GetID()}))
                continue;
            for (int k = 0; k < part.GetObjectNum(); ++k)
                if (const CZqBase *object = part.GetObjectPtr(k))
                    Outline(*object);
            if (part.GetPartKind() == CZqPartDatas::KindFastener)
                FastenerFrame(part);
        }
        ZqList<FillColorRegion> &regions = layer.GetFillRegionApt();
        for (int i = 0; i < regions.GetSize(); ++i)
            if (!before.contains({AddedRegion, i}))
                Region(regions[i]);
        ZqList<DaoElementRegion> &pictures = layer.GetElementRegionApt();
        for (int i = 0; i < pictures.GetSize(); ++i)
            if (!before.contains({AddedPicture, i}))
                Inside(pictures[i].bounds.GetOutline());
        return m_seen;
    }

private:
    static QImage Shown(Gesture &g)
    {
        QCoreApplication::sendPostedEvents();
        if (auto *view = qobject_cast<CQoBaseView *>(g.Active())) {
            EXPECT_TRUE(QTest::qWaitFor(
                [view] {
                    const QRect client = view->rect();
                    return !view->IsDirty() &&
                           view->PresentedImage().copy(client) == view->ComposedBuffer().copy(client);
                },
                5000))
                << "the view never showed what it composed";
        }
        return FramePicture(g.frame);
    }
    // Where a drawing point lands in the frame's picture.
    QPoint Device(QPointF p) const
    {
        return m_gesture.Active()->mapTo(&m_gesture.frame, m_gesture.At(p.x(), p.y()));
    }
    // Whether a pixel within radius of p stands out from the canvas; under the palette nothing of
    // the drawing shows.
    bool ShowsNear(QPoint p, int radius = 3) const
    {
        return !m_palette.contains(p) && StandsOut(m_image, p, m_canvas, radius);
    }
    // Along the inner four fifths of a curve's or circle's line: the end points carry marks of
    // their own.
    void Outline(const CZqBase &element)
    {
        const auto *curve = dynamic_cast<const CZqCurve *>(&element);
        if (curve && curve->GetPtSize() < 2)
            return;
        ++m_seen.elements;
        QPainterPath path = curve && curve->GetCurStyle() == CZqCurve::StyleSmooth && curve->GetPtSize() >= 3
                                ? curve->GetDrawPath()
                                : QPainterPath();
        if (path.isEmpty())
            path.addPolygon(element.GetOutline());
        for (double t = 0.1; t < 0.91; t += 0.1)
            m_seen.Sample(ShowsNear(Device(path.pointAtPercent(t))));
    }
    // Each quarter of the text's box holds a pixel that stands out.
    void Text(const CZqText &text)
    {
        if (text.GetText().isEmpty())
            return;
        ++m_seen.elements;
        const QRectF box = text.GetOutline().boundingRect();
        const QRect pixels = QRect(Device(box.topLeft()), Device(box.bottomRight())).normalized();
        for (int k = 1; k <= 4; ++k) {
            const QRect quarter(pixels.left() + pixels.width() * (k - 1) / 4, pixels.top(),
                                pixels.width() / 4 + 1, pixels.height());
            bool any = false;
            for (int y = quarter.top(); y <= quarter.bottom() && !any; ++y)
                for (int x = quarter.left(); x <= quarter.right() && !any; ++x)
                    any = ShowsNear(QPoint(x, y), 0);
            m_seen.Sample(any);
        }
    }
    // A fastener's frame along the four sides of its extent, a few pixels inside, where none of
    // its elements runs.
    void FastenerFrame(const CZqPartDatas &part)
    {
        ++m_seen.elements;
        const QRectF box = part.GetOutline().boundingRect();
        const QRect pixels = QRect(Device(box.topLeft()), Device(box.bottomRight())).normalized();
        const QRect frame = pixels.adjusted(3, 3, -3, -3);
        const QPointF corners[] = {frame.topLeft(), frame.topRight(), frame.bottomRight(),
                                   frame.bottomLeft()};
        for (int side = 0; side < 4; ++side)
            for (double t = 0.2; t < 0.81; t += 0.2) {
                const QPointF p = corners[side] + (corners[(side + 1) % 4] - corners[side]) * t;
                m_seen.Sample(ShowsNear(p.toPoint(), 1));
            }
    }
    // A material mark at its point; a fill inside its outline.
    void Region(const FillColorRegion &region)
    {
        if (region.materialFlag && !region.refPoint.IsInfPt()) {
            ++m_seen.elements;
            m_seen.Sample(ShowsNear(Device(QPointF(region.refPoint.x, region.refPoint.y)), 8));
            return;
        }
        QPolygonF outline;
        for (const CurveRecord &record : region.outlineRecords)
            outline << record.curve.GetOutline();
        if (outline.size() >= 3)
            Inside(outline);
    }
    // The inner points of a grid over the polygon's middle that lie inside it.
    void Inside(const QPolygonF &polygon)
    {
        ++m_seen.elements;
        const QRectF box = polygon.boundingRect();
        for (double fy = 0.3; fy < 0.71; fy += 0.2)
            for (double fx = 0.3; fx < 0.71; fx += 0.2) {
                const QPointF p(box.left() + box.width() * fx, box.top() + box.height() * fy);
                if (polygon.containsPoint(p, Qt::OddEvenFill))
                    m_seen.Sample(ShowsNear(Device(p), 0));
            }
    }

    Gesture &m_gesture;
    COLORREF m_canvas;
    QImage m_image;
    QRect m_palette;
    Seen m_seen;
};

const VisibilityCase kCases[] = {
    {"CZqPenLineTool", "pen line",
     [](Gesture &g) {
         g.Click(100, 100);
         g.Click(300, 140);
         g.Click(300, 140, Qt::RightButton);
     }},
    {"CZqPenLineTool", "typed-length pen line",
     [](Gesture &g) {
         g.Fields(QStringLiteral("20"));
         g.Click(100, 100);
         g.Click(300, 100);
         g.Click(300, 100, Qt::RightButton);
     }},
    {"CZqPenConstructTool", "perpendicular",
     [](Gesture &g) {
         g.Construct(4, {100, 200}, {300, 200}, {200, 100});
     }},
    {"CZqPenConstructTool", "double compass",
     [](Gesture &g) {
         g.Construct(3, {100, 200}, {300, 200}, {200, 100}, QStringLiteral("15"), QStringLiteral("15"));
     }},
    {"CZqPenConstructTool", "angle bisector",
     [](Gesture &g) {
         g.Construct(5, {100, 200}, {300, 200}, {100, 50}, QStringLiteral("1"));
     }},
    {"CZqPenConstructTool", "arc",
     [](Gesture &g) {
         g.Construct(1, {200, 200}, {300, 200}, {200, 120});
     }},
    {"CZqBoLangXianTool", "wave line",
     [](Gesture &g) {
         g.AddLine({{100, 150}, {500, 150}});
         g.Ready();
         ASSERT_TRUE(g.Open("CZqBoLangXianView"));
         g.Click(150, 150);
         g.Click(450, 150);
         g.Click(300, 200);
     }},
    {"CZqDaZaoTool", "bartack",
     [](Gesture &g) {
         ASSERT_TRUE(g.Open("CZqDaZaoView"));
         g.Click(150, 100);
         g.Move(350, 100);
         g.Click(350, 100);
         g.Click(400, 300, Qt::RightButton);
     }},
    {"CZqLianChuangDrawTool", "chain window",
     [](Gesture &g) {
         ASSERT_TRUE(g.Open("CZqLianChuangView"));
         g.Drag({{150, 150}, {250, 170}, {350, 190}});
         g.Click(400, 300, Qt::RightButton);
     }},
    {"CZqSewMarkTool", "sewing marks",
     [](Gesture &g) {
         g.frame.StartSewMark();
         auto *view = qobject_cast<CZqSewMarkView *>(ShownTableView(QStringLiteral("CZqSewMarkView")));
         ASSERT_NE(view, nullptr);
         g.view = view;
         // The panel's ladder style, stitch 5 and mark 8 pixels, in the default colour 0.
         view->SetMarkParameters(8, 10, 0, 2, 0, 5, 5, 8, 0, 0);
         g.Click(150, 120);
         g.Click(300, 160);
         g.Click(450, 120);
         g.Click(450, 120, Qt::RightButton);
     }},
    {"CZqLabelTool", "free text",
     [](Gesture &g) {
         ASSERT_TRUE(g.Open("CZqRYWenZiView"));
         g.AnswerText(QStringLiteral("HHHH"));
         g.Click(100, 100);
         g.Click(300, 100);
         g.Click(300, 100, Qt::RightButton);
         QTest::qWait(200);
     }},
    {"CZqLineLabelTool", "size label",
     [](Gesture &g) {
         ASSERT_TRUE(g.Open("CZqLineLabelView"));
         g.AnswerText(QStringLiteral("HHHH"));
         g.Click(100, 200);
         g.Move(300, 200);
         g.Click(300, 200);
         QTest::qWait(200);
     }},
    {"CZqMarkMatTool", "material mark",
     [](Gesture &g) {
         ASSERT_TRUE(g.Open("CZqMarkMatView"));
         g.Click(200, 150);
         g.WhenShown<CMaterialInfoDlg>([](CMaterialInfoDlg &dialog) {
             qobject_cast<QPushButton *>(FindControl(&dialog, 1042))->click();
         });
         g.Click(200, 150, Qt::RightButton);
     }},
    {"CZqArrowTool", "arrow",
     [](Gesture &g) {
         ASSERT_TRUE(g.Open("CZqArrowView"));
         g.Click(100, 150);
         g.Click(300, 150);
         g.Click(300, 150, Qt::RightButton);
     }},
    {"CZqJiMingXianTool", "topstitch",
     [](Gesture &g) {
         const int seam = g.AddLine({{100, 100}, {400, 100}});
         g.Ready();
         ASSERT_TRUE(g.Open("CZqJiMingXianView"));
         g.layer->GetDragInfoApt().append(GetInfoBy3Val(seam, ZQ_KIND_CURVE, -1));
         g.Click(250, 130);
     }},
    {"CZqArtPenTool", "art pen stroke",
     [](Gesture &g) {
         ASSERT_TRUE(g.Open("CZqArtPenView"));
         qint64 now = 0;
         g.view->MemberAs<CZqArtPenTool>(QStringLiteral("E"))->SetClock([now]() mutable {
             return now += 40;
         });
         g.Drag({{100, 150}, {200, 150}, {300, 150}});
     }},
    {"CZqZhNTixingTool", "pocket",
     [](Gesture &g) {
         g.AddLine({{10, 10}, {30, 10}});
         g.Ready();
         ASSERT_TRUE(g.Open("CZqZhNTixingView"));
         g.WhenShown<CHalfTrapezoidDlg>([](CHalfTrapezoidDlg &dialog) {
             qobject_cast<QPushButton *>(FindControl(&dialog, 1))->click();
         });
         g.Drag({{260, 100}, {340, 130}});
     }},
    {"CZqSingleLabelTool", "single label",
     [](Gesture &g) {
         ASSERT_TRUE(g.Open("CZqSingleLabelView"));
         g.AnswerText(QStringLiteral("HHHH"));
         g.Click(120, 200);
         g.Click(160, 150);
         g.Move(320, 150);
         g.Click(320, 150);
         QTest::qWait(200);
     }},
    {"CZqMultiLabelTool", "multi label",
     [](Gesture &g) {
         ASSERT_TRUE(g.Open("CZqMultiLabelView"));
         g.AnswerText(QStringLiteral("HHHH"));
         g.Click(100, 200);
         g.Click(200, 200);
         g.Click(300, 120);
         QTest::qWait(200);
     }},
    {"CZqFreeDrawTool", "freehand stroke",
     [](Gesture &g) {
         ASSERT_TRUE(g.Open("CZqFreeDrawView"));
         g.Drag({{100, 150}, {180, 120}, {260, 160}, {340, 130}});
     }},
    {"CZqPenEllipseTool", "pen rectangle",
     [](Gesture &g) {
         g.Fields(QStringLiteral("0"));
         g.Click(100, 100, Qt::LeftButton, Qt::ShiftModifier);
         g.Move(200, 150);
         g.Click(300, 200);
     }},
    {"CZqPenEllipseTool", "pen ellipse",
     [](Gesture &g) {
         g.Fields(QStringLiteral("0"));
         g.Click(100, 100, Qt::LeftButton, Qt::ShiftModifier);
         g.Key(Qt::Key_Control);
         g.Move(200, 150);
         g.Click(300, 200);
     }},
    {"CZqDaKongTool", "punch hole",
     [](Gesture &g) {
         ASSERT_TRUE(g.Open("CZqDaKongView"));
         g.InputMode(1);
         g.frame.viewHost().Settings<PunchHoleSettings>() = PunchHoleSettings();
         g.Click(200, 150);
         g.InputMode(0);
     }},
    {"CZqSewLineTypeTool", "sewing line types",
     [](Gesture &g) {
         const int seam = g.AddLine({{100, 150}, {400, 150}});
         g.Ready();
         ASSERT_TRUE(g.Open("CZqSewLineTypeView"));
         g.Fields(QStringLiteral("0"), QStringLiteral("2"));
         g.Select({seam});
         // The program's dialog answered "确定" with its first choices: solid lines.
         theApp.m_chooseSewLineTypes = [](SewLineChoices &lines) {
             lines.fill(SewLineChoice{0, 0, 0});
             return kSewLineTypeOk;
         };
         g.Click(250, 230, Qt::RightButton);
         theApp.m_chooseSewLineTypes = nullptr;
     }},
    {"CZqHuaYangXTool", "pattern stitch",
     [](Gesture &g) {
         ASSERT_TRUE(g.Open("CZqHuaYangXView"));
         g.Click(100, 150);
         g.Click(400, 150);
         g.Click(400, 150, Qt::RightButton);
     }},
    {"CZqParalTool", "welded parallel",
     [](Gesture &g) {
         const int source = g.AddLine({{100, 150}, {400, 150}});
         const int left = g.AddLine({{120, 50}, {120, 300}});
         const int right = g.AddLine({{380, 50}, {380, 300}});
         g.Ready();
         ASSERT_TRUE(g.Open("CZqParalView"));
         g.InputMode(CZqParalTool::kWeld);
         g.Fields(QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("1"));
         g.Select({source});
         for (int id : {left, right})
             g.layer->GetLInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
         g.Click(250, 200);
         g.InputMode(0);
     }},
    {"CZqLineZhenLieTool", "line array",
     [](Gesture &g) {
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
     [](Gesture &g) {
         AddSelectedRectangle(*g.layer, {150, 100}, {350, 250});
         g.Ready();
         // As the colour library's swatch starts it.
         g.frame.Colours().StartPlainFill(0x0000FF);
         g.view = ShownTableView(QStringLiteral("CZqBasicFillView"));
         ASSERT_TRUE(g.view);
         g.Click(250, 175, Qt::RightButton);
     }},
    {"CZqLinearFillTool", "effect fill",
     [](Gesture &g) {
         AddSelectedRectangle(*g.layer, {150, 100}, {350, 250});
         g.Ready();
         g.frame.StartLinearFill();
         g.view = ShownTableView(QStringLiteral("CZqLinearFillView"));
         ASSERT_TRUE(g.view);
         qobject_cast<CZqLinearFillView *>(g.view)->SetGradient(2, 0x0000FF, 0x00FF00);
         g.SelectAll();
         g.Click(250, 175, Qt::RightButton);
     }},
    {"CZqTuXingPenTool", "figure pen",
     [](Gesture &g) {
         const int figure = g.AddLine({{100, 100}, {120, 100}, {120, 120}, {100, 120}, {100, 100}});
         g.Ready();
         ASSERT_TRUE(g.Open("CZqTuXingPenView"));
         g.Select({figure});
         g.Click(110, 110, Qt::RightButton);
         g.Click(100, 250);
         g.Click(400, 250);
         g.Click(400, 250, Qt::RightButton);
     }},
    {"CZqMarkKouJuTool", "fastener",
     [](Gesture &g) {
         const int a = g.AddLine({{150, 100}, {350, 100}});
         const int b = g.AddLine({{350, 100}, {350, 250}});
         g.Ready();
         ASSERT_TRUE(g.Open("CZqMarkKouJuView"));
         g.Select({a, b});
         g.WhenShown<CMarkFastenerDlg>([](CMarkFastenerDlg &dialog) {
             qobject_cast<QLineEdit *>(FindControl(&dialog, CMarkFastenerDlg::EditIds[0]))
                 ->insert(QStringLiteral("四合扣"));
             qobject_cast<QPushButton *>(FindControl(&dialog, 1))->click();
         });
         g.Click(250, 175, Qt::RightButton);
     }},
    {"CZqPartLoadTool", "part load",
     [](Gesture &g) {
         ASSERT_TRUE(g.Open("CZqPartLoadView"));
         CZqPartDatas part;
         part.SetPartName(QStringLiteral("P"));
         auto *hook = new CZqCurve(1, 0, 1.0, 0);
         for (const QPointF &p : {QPointF(0, 0), QPointF(200, 0), QPointF(200, 100)})
             hook->m_ptArray.append(CZqPoint(p.x(), p.y(), 0));
         part.AddData(hook);
         part.SetBasePoint(CZqPoint(0, 0, 0));
         g.view->MemberAs<CZqPartLoadTool>(QStringLiteral("E"))->SetPart(&part);
         g.Click(150, 100);
         g.Click(150, 100, Qt::RightButton);
     }},
    {"CZqEntityMirrorTool", "mirror copies",
     [](Gesture &g) {
         const int line = g.AddLine({{300, 100}, {400, 200}});
         g.Ready();
         ASSERT_TRUE(g.Open("CZqEntityMirrorView"));
         g.Select({line});
         g.Click(450, 250, Qt::RightButton);
         g.Click(250, 50);
         g.Move(250, 300);
         g.Click(250, 300, Qt::LeftButton, Qt::ShiftModifier);
     }},
    {"CZqEntitySymmetryTool", "symmetric copies",
     [](Gesture &g) {
         const int line = g.AddLine({{300, 100}, {400, 200}});
         g.AddLine({{250, 50}, {250, 300}});
         g.Ready();
         ASSERT_TRUE(g.Open("CZqEntitySymmetryView"));
         g.Select({line});
         g.Click(450, 250, Qt::RightButton);
         g.Click(250, 175, Qt::LeftButton, Qt::ShiftModifier);
     }},
    {"CZqCPTiquTool", "piece extraction",
     [](Gesture &g) {
         const int a = g.AddLine({{90, 100}, {310, 100}});
         const int b = g.AddLine({{310, 90}, {90, 310}});
         const int c = g.AddLine({{100, 310}, {100, 90}});
         g.Ready();
         ASSERT_TRUE(g.Open("CZqCPTiquView"));
         g.Select({a, b, c});
         g.Click(150, 150, Qt::RightButton);
         // The pending outline is dragged off the lines it was made from and placed.
         g.Drag({{400, 300}, {500, 350}});
     }},
    {"CZqHuaWeiTool", "circular array",
     [](Gesture &g) {
         const int source = g.AddLine({{300, 150}, {350, 150}});
         g.Ready();
         ASSERT_TRUE(g.Open("CZqHuaWeiView"));
         g.Select({source});
         g.Click(450, 300, Qt::RightButton);
         g.WhenShown<CCircularArrayDlg>([](CCircularArrayDlg &dialog) {
             dialog.countEdit->setText(QStringLiteral("4"));
             dialog.EndDialog(1);
         });
         g.Click(250, 150);
     }},
    {"CZqMandiTool", "all-over fill",
     [](Gesture &g) {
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
     [](Gesture &g) {
         g.AddLine({{100, 150}, {400, 150}});
         g.Ready();
         ASSERT_TRUE(g.Open("CZqLineCaoView"));
         g.Click(150, 150);
         g.Click(350, 150);
         g.Click(250, 190, Qt::RightButton);
     }},
    {"CZqCrossPtPaiLieTool", "cross arrange",
     [](Gesture &g) {
         g.AddLine({{100, 150}, {400, 150}});
         g.AddLine({{100, 190}, {400, 190}});
         g.Ready();
         ASSERT_TRUE(g.Open("CZqCrossPtPaiLieView"));
         g.Click(350, 150);
         g.Click(250, 300, Qt::RightButton);
         g.Click(350, 190);
         g.Click(250, 300, Qt::RightButton);
         g.WhenShown<CCrossPtArrangeDlg>([](CCrossPtArrangeDlg &dialog) {
             dialog.radiusEdit->setText(QStringLiteral("3"));
             dialog.EndDialog(1);
         });
         g.Click(200, 150);
     }},
    {"CZqPenCornerRoundTool", "corner rounding",
     [](Gesture &g) {
         g.Fields(QStringLiteral("0"));
         g.AddLine({{80, 100}, {400, 100}});
         g.AddLine({{100, 80}, {100, 300}});
         g.Ready();
         g.Drag({{60, 60}, {420, 320}});
         g.Key(Qt::Key_Shift);
         g.Drag({{160, 160}, {160, 160}});
     }},
    {"CZqPenFrameTool", "repeat frame",
     [](Gesture &g) {
         g.AddLine({{350, 200}, {450, 250}});
         g.Ready();
         g.Click(300, 150, Qt::LeftButton, Qt::ControlModifier);
         g.Move(400, 200);
         g.Click(500, 300);
     }},
    {"CZqSymModifyTool", "symmetric modification",
     [](Gesture &g) {
         CZqCurve source(1, 0, 1.0, 0);
         for (const double y : {100.0, 175.0, 250.0})
             source.m_ptArray.append(CZqPoint(350, y, 0.0));
         const int id = g.layer->AddCurve(source);
         g.Ready();
         ASSERT_TRUE(g.Open("CZqSymModifyView"));
         g.layer->GetLInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
         g.Click(450, 300, Qt::RightButton);
         g.Click(250, 80);
         g.Move(250, 175);
         g.Click(250, 270);
     }},
    {"CZqDigRegionTool", "region dig",
     [](Gesture &g) {
         const int line = g.AddLine({{80, 150}, {420, 150}});
         g.Ready();
         ASSERT_TRUE(g.Open("CZqDigRegionView"));
         g.Drag({{100, 100}, {300, 200}});
         g.layer->GetDragInfoApt().clear();
         g.Select({line});
         g.Click(200, 150, Qt::RightButton);
         g.Drag({{350, 250}, {400, 300}});
     }},
    {"CZqCaiKaiTool", "cut open",
     [](Gesture &g) {
         g.AddLine({{250, 80}, {250, 320}});
         g.AddLine({{100, 200}, {400, 200}});
         g.Ready();
         ASSERT_TRUE(g.Open("CZqCaiKaiView"));
         g.Drag({{80, 60}, {420, 340}});
         g.Click(450, 350, Qt::RightButton);
         g.Click(250, 300);
         g.Click(450, 350, Qt::RightButton);
         g.Drag({{180, 230}, {130, 230}});
     }},
    {"CZqTextureFillTool", "texture fill",
     [](Gesture &g) {
         AddSelectedRectangle(*g.layer, {150, 100}, {350, 250});
         g.Ready();
         g.frame.StartTextureFill();
         g.view = ShownTableView(QStringLiteral("CZqTextureFillView"));
         ASSERT_TRUE(g.view);
         QImage picture(8, 8, QImage::Format_RGB32);
         picture.fill(Qt::red);
         g.view->MemberAs<CZqTextureFillTool>(QStringLiteral("E"))->SetPicture(EncodePng(picture));
         g.SelectAll();
         g.Click(250, 175, Qt::RightButton);
         g.Click(250, 175, Qt::RightButton);
     }},
    {"CZqElementRoomTool", "element room",
     [](Gesture &g) {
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

TEST(ToolVisibility, EveryRegisteredToolThatAddsHasARow)
{
    QSet<QString> rows;
    for (const VisibilityCase &c : kCases)
        rows.insert(QLatin1String(c.tool));
    const ToolMakers &makers = ProgramToolViews().Makers();
    for (const QString &row : rows)
        EXPECT_TRUE(makers.Has(row)) << row.toStdString() << " is no registered tool";
    for (const QString &name : makers.Names()) {
        const char *addsNothing = makers.Facts(name)->addsNothing;
        if (addsNothing) {
            EXPECT_FALSE(rows.contains(name))
                << name.toStdString() << " has a row but is declared as adding nothing (" << addsNothing
                << ")";
        } else {
            EXPECT_TRUE(rows.contains(name)) << name.toStdString() << " has no visibility row";
        }
    }
}

TEST(ToolVisibility, WhatEachToolAddsShowsOnEveryCanvas)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    // The text dialog's keyword lists find no database here; their messages are recorded.
    MessageBoxRecorder boxes;
    const COLORREF canvasBefore = theApp.m_settings.BKGClr;
    const COLORREF textBefore = theApp.m_toolSettings.Get<TextInputSettings>().colour;
    const COLORREF fillBefore = theApp.m_crCurrentFill;
    const int fillKindBefore = theApp.m_nCurrentFillMode;
    // The default settings: element and text colour 0.
    CZqColor::s_colorBase = 0;
    theApp.m_toolSettings.Get<TextInputSettings>().colour = 0;
    for (const COLORREF canvas : kCanvases) {
        theApp.m_settings.BKGClr = canvas;
        for (const VisibilityCase &c : kCases) {
            SCOPED_TRACE(std::string(c.tool) + ", " + c.name + ", canvas " +
                         QString::number(canvas, 16).toStdString());
            Gesture g(*shown.frame);
            ASSERT_TRUE(g.layer);
            c.run(g);
            const Seen seen = SeenSampler(g, canvas).Added();
            EXPECT_GT(seen.elements, 0) << "the gesture added nothing";
            EXPECT_GE(seen.shown * 4, seen.samples * 3)
                << seen.shown << " of " << seen.samples << " places show";
            if (canvas == 0) {
                QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
                FramePicture(*shown.frame)
                    .save(QStringLiteral(QELVO_SCREENSHOT_DIR "/visible-") +
                          QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('-')) +
                          QStringLiteral(".png"));
            }
            g.document->SetModifiedFlag(false);
            shown.frame->CloseAllDocuments();
        }
    }
    theApp.m_settings.BKGClr = canvasBefore;
    theApp.m_toolSettings.Get<TextInputSettings>().colour = textBefore;
    theApp.m_crCurrentFill = fillBefore;
    theApp.m_nCurrentFillMode = fillKindBefore;
}
