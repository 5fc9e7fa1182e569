// What a tool adds is seen: each tool that adds curves, texts or marks runs through its real view
// in the program's frame, on the default black canvas, on a white and on a mid-grey one; the
// view is rendered and pixels that stand out from the canvas must lie along the added geometry,
// not only at its ends.
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "GlobalHelpers.h"
#include "ShownFrame.h"
#include "ToolViewChecks.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/tests/KeysIntoNextMenu.h"
#include "draw/materials/CMaterialInfoDlg.h"
#include "draw/tools/lines/CZqArtPenTool.h"
#include "draw/tools/sewing/CHalfTrapezoidDlg.h"
#include "draw/views/CZhiNengInPutDlg.h"
#include "draw/views/base/CQoViewHost.h"
#include "draw/views/family/CTextInputDlg.h"
#include "draw/views/family/CZqSewMarkView.h"
#include "kernel/CZqColor.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqText.h"
#include "kernel/ZqPaint.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QApplication>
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

// One tool's gesture in the frame over a fresh drawing.
struct Gesture
{
    explicit Gesture(CMainFrame &f) : frame(f)
    {
        document = theApp.NewDrawing();
        layer = document ? &document->Layer() : nullptr;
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
    void Click(double x, double y, Qt::MouseButton button = Qt::LeftButton)
    {
        Move(x, y);
        QTest::mouseClick(Active(), button, Qt::NoModifier, At(x, y));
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
    void Fields(const QString &f1, const QString &f2 = QStringLiteral("0"),
                const QString &f3 = QStringLiteral("0"))
    {
        CZhiNengInPutDlg *bar = frame.inputBar();
        bar->UpdateData(true);
        bar->m_strField1 = f1;
        bar->m_strField2 = f2;
        bar->m_strField3 = f3;
        bar->UpdateData(false);
    }
    int AddLine(std::initializer_list<QPointF> points) { return AddPlainLine(*layer, points); }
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
    template <typename Dialog> void WhenShown(std::function<void(Dialog &)> answer)
    {
        auto *poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [poll, answer] {
            for (QWidget *window : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<Dialog *>(window); dialog && dialog->isVisible()) {
                    poll->stop();
                    poll->deleteLater();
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
};

struct VisibilityCase
{
    const char *tool;
    const char *name;
    std::function<void(Gesture &)> run;
};

// Whether a pixel within radius of p stands out from the canvas.
bool ShowsNear(const QImage &image, QPoint p, COLORREF canvas, int radius = 3)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (image.rect().contains(q) && ZqPaint::ColourDistance(ZqPaint::FromQColor(image.pixelColor(q)),
                                                                    canvas) >= ZqPaint::kMinColourDistance)
                return true;
        }
    return false;
}

// What the gesture added and how much of it shows.
struct Seen
{
    int elements = 0;
    int samples = 0;
    int shown = 0;
};

Seen SeenOf(Gesture &g, const QSet<int> &before, COLORREF canvas)
{
    Seen seen;
    auto *view = qobject_cast<CQoBaseView *>(g.Active());
    if (!view || !g.layer)
        return seen;
    view->OnDraw();
    const QImage image = view->CleanBuffer();
    auto device = [&](QPointF p) { return g.At(p.x(), p.y()); };
    const ZqArray<CZqCurve> &curves = g.layer->GetCurveApt();
    for (int i = 0; i < curves.GetSize(); ++i) {
        const CZqCurve &curve = curves[i];
        if (before.contains(curve.GetID()) || curve.GetPtSize() < 2)
            continue;
        ++seen.elements;
        QPainterPath path = curve.GetCurStyle() == CZqCurve::StyleSmooth && curve.GetPtSize() >= 3
                                ? curve.GetDrawPath()
                                : QPainterPath();
        if (path.isEmpty()) {
            const QPolygonF outline = curve.GetOutline();
            path.addPolygon(outline);
        }
        // Along the inner four fifths: the end points carry marks of their own.
        for (double t = 0.1; t < 0.91; t += 0.1) {
            ++seen.samples;
            if (ShowsNear(image, device(path.pointAtPercent(t)), canvas))
                ++seen.shown;
        }
    }
    const ZqArray<CZqText> &texts = g.layer->GetTextApt();
    for (int i = 0; i < texts.GetSize(); ++i) {
        const CZqText &text = texts[i];
        if (before.contains(text.GetID()) || text.GetText().isEmpty())
            continue;
        ++seen.elements;
        const QPolygonF box = text.GetOutline();
        const QRect pixels =
            QRect(device(box.boundingRect().topLeft()), device(box.boundingRect().bottomRight()))
                .normalized();
        for (int k = 1; k <= 4; ++k) {
            ++seen.samples;
            const QRect quarter(pixels.left() + pixels.width() * (k - 1) / 4, pixels.top(),
                                pixels.width() / 4 + 1, pixels.height());
            bool any = false;
            for (int y = quarter.top(); y <= quarter.bottom() && !any; ++y)
                for (int x = quarter.left(); x <= quarter.right() && !any; ++x)
                    any = ShowsNear(image, QPoint(x, y), canvas, 0);
            if (any)
                ++seen.shown;
        }
    }
    ZqList<FillColorRegion> &regions = g.layer->GetFillRegionApt();
    for (int i = 0; i < regions.GetSize(); ++i) {
        const FillColorRegion &region = regions[i];
        if (!region.materialFlag || region.refPoint.IsInfPt() || before.contains(-1 - i))
            continue;
        ++seen.elements;
        ++seen.samples;
        if (ShowsNear(image, device(QPointF(region.refPoint.x, region.refPoint.y)), canvas, 8))
            ++seen.shown;
    }
    return seen;
}

// The ids of the layer's curves and texts, and the regions as -1 - index.
QSet<int> ElementsOf(CZqLayer &layer)
{
    QSet<int> ids;
    for (int i = 0; i < layer.GetCurveApt().GetSize(); ++i)
        ids.insert(layer.GetCurveApt()[i].GetID());
    for (int i = 0; i < layer.GetTextApt().GetSize(); ++i)
        ids.insert(layer.GetTextApt()[i].GetID());
    for (int i = 0; i < layer.GetFillRegionApt().GetSize(); ++i)
        ids.insert(-1 - i);
    return ids;
}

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
         g.layer->DaoSaveTempFile();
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
         g.layer->DaoSaveTempFile();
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
         g.layer->DaoSaveTempFile();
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
};

} // namespace

TEST(ToolVisibility, WhatEachToolAddsShowsOnEveryCanvas)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    // The text dialog's keyword lists find no database here; their messages are recorded.
    MessageBoxRecorder boxes;
    const COLORREF canvasBefore = theApp.m_settings.BKGClr;
    const COLORREF textBefore = theApp.m_textInput.colour;
    // The default settings: element and text colour 0.
    CZqColor::s_colorBase = 0;
    theApp.m_textInput.colour = 0;
    for (const COLORREF canvas : kCanvases) {
        theApp.m_settings.BKGClr = canvas;
        for (const VisibilityCase &c : kCases) {
            SCOPED_TRACE(std::string(c.tool) + ", " + c.name + ", canvas " +
                         QString::number(canvas, 16).toStdString());
            Gesture g(*shown.frame);
            ASSERT_TRUE(g.layer);
            const QSet<int> before = ElementsOf(*g.layer);
            c.run(g);
            const Seen seen = SeenOf(g, before, canvas);
            EXPECT_GT(seen.elements, 0) << "the gesture added nothing";
            EXPECT_GE(seen.shown * 4, seen.samples * 3)
                << seen.shown << " of " << seen.samples << " places show";
            if (canvas == 0) {
                QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
                shown.frame->grab().save(
                    QStringLiteral(QELVO_SCREENSHOT_DIR "/visible-") +
                    QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('-')) +
                    QStringLiteral(".png"));
            }
            g.document->SetModifiedFlag(false);
            shown.frame->CloseAllDocuments();
        }
    }
    theApp.m_settings.BKGClr = canvasBefore;
    theApp.m_textInput.colour = textBefore;
}
