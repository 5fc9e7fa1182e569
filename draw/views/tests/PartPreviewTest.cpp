// The part preview: its field and frame colours as pixels, the active preview, and the hand
// over of a click to the owner found by the run-time class of its parent.
#include "CQoPartPreviewView.h"
#include "ViewTestSupport.h"

#include "FastenerPartDialog.h"
#include "FastenerPartPanel.h"
#include "RecordingAccessoryPanel.h"
#include "RecordingElementRoomPanel.h"
#include "draw/resources/PreviewPickTarget.h"

#include <QHBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A part of one thick green line across its extent.
CZqPartDatas GreenLine()
{
    CZqPartDatas part;
    // Pure green has the same value in red-first and blue-first order, so the pixel checks do not
    // depend on how the curve stores its colour.
    auto *line = new CZqCurve(1, 0, 3.0, 0x00FF00);
    line->SetIsDrawStaEndpt(0);
    line->m_ptArray.append(CZqPoint(0, 0, 0));
    line->m_ptArray.append(CZqPoint(100, 50, 0));
    part.AddData(line);
    return part;
}

QColor Pixel(QWidget &widget, int x, int y)
{
    // grab() paints the widget afresh even when it was never shown, so each call sees the current
    // state.
    return widget.grab().toImage().pixelColor(x, y);
}

// The style-template strip as far as a preview reaches it: the calls it received, in order.
// The fastener management dialog as far as its previews reach it.
class RecordingFastenerDialog : public QWidget, public FastenerPartDialog, public PanelCalls
{
public:
    // The preview recognises its parent by this property rather than by the C++ type, so each
    // recording class has to set the name it plays.
    RecordingFastenerDialog() { setProperty("runtimeClass", QStringLiteral("CBCGPDialog")); }
    void SetCurrentPart(CZqPartDatas *part) override
    {
        // A null part gets its own text, so it cannot pass for a real one in the expected calls.
        Record(part ? QStringLiteral("SetCurrentPart") : QStringLiteral("SetCurrentPart null"));
    }
    void ApplyPartSize(int flag) override { Record(QStringLiteral("ApplyPartSize %1").arg(flag)); }
};

// Plays two roles in the click test: the parent of the preview, and the main frame's strip that
// switches the tool when the parent is the resource panel.
class RecordingTemplateStrip : public QWidget, public PanelCalls, public PreviewPickTarget
{
public:
    RecordingTemplateStrip() { setProperty("runtimeClass", QStringLiteral("CDaoMoBangDlg")); }
    void ActivatePartLoadTool() override { Record(QStringLiteral("ActivatePartLoadTool")); }
    void OnLButtonDown(int place) override { Record(QStringLiteral("OnLButtonDown %1").arg(place)); }
};

// The resource panel as far as a preview reaches it.
class RecordingResourcePanel : public QWidget, public PanelCalls, public PreviewPickTarget
{
public:
    RecordingResourcePanel() { setProperty("runtimeClass", QStringLiteral("CDbResourceDlg")); }
    // For a click in this panel the tool switch is expected at the template strip. Recording it
    // here too would reveal a call sent to the wrong one.
    void ActivatePartLoadTool() override { Record(QStringLiteral("ActivatePartLoadTool")); }
    void OnLButtonDown(int place) override { Record(QStringLiteral("OnLButtonDown %1").arg(place)); }
};

// The load-DXF-resource dialog as far as a preview reaches it: the window messages it got.
class RecordingResourceDialog : public QWidget, public PanelCalls
{
public:
    RecordingResourceDialog() { setProperty("runtimeClass", QStringLiteral("CLoadResDxfDlg")); }

protected:
    // A message that RecordNotify takes is finished here; the others go on to QWidget, which needs
    // them to work normally.
    bool event(QEvent *event) override { return RecordNotify(event) || QWidget::event(event); }
};

// Looks for one exact match anywhere, for content whose place depends on how the part is scaled
// into the field. The widget is grabbed once, not per pixel.
bool HasPixel(QWidget &widget, const QColor &colour)
{
    const QImage image = widget.grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// The active preview is static and would otherwise carry over into the next test. Declare the
// fixture before the views: they use its host and its part, and locals are destroyed in reverse
// order, so it then outlives them.
struct PreviewFixture
{
    ~PreviewFixture() { CQoPartPreviewView::SetActivePreview(nullptr); }
    RecordingHost host;
    CZqPartDatas part = GreenLine();
};

} // namespace

TEST(PartPreview, FieldAndFrameColours)
{
    PreviewFixture fx;
    // One view for each state: no part, a part and active, a part but not active.
    CQoPartPreviewView empty(fx.host), shown(fx.host), other(fx.host);
    for (CQoPartPreviewView *view : {&empty, &shown, &other})
        view->resize(60, 40);
    // Without a part the field is one flat colour, so corner and centre agree and there is no
    // frame.
    EXPECT_EQ(Pixel(empty, 0, 0), QColor(100, 100, 100));
    EXPECT_EQ(Pixel(empty, 30, 20), QColor(100, 100, 100));
    shown.SetPartDatas(&fx.part);
    other.SetPartDatas(&fx.part);
    shown.Activate();
    // The active one: red field, black frame 5 pixels in, dark grey inside, the part drawn.
    EXPECT_EQ(Pixel(shown, 4, 4), QColor(255, 0, 0));
    EXPECT_EQ(Pixel(shown, 59, 39), QColor(255, 0, 0));
    // In a width of 60 the frame stands at x = 5 and at 59 - 5 = 54; 55 is field again.
    EXPECT_EQ(Pixel(shown, 5, 20), QColor(0, 0, 0));
    EXPECT_EQ(Pixel(shown, 54, 20), QColor(0, 0, 0));
    EXPECT_EQ(Pixel(shown, 55, 20), QColor(255, 0, 0));
    // The inner corner: the first column right of the frame and the last row above its lower edge
    // at y = 34.
    EXPECT_EQ(Pixel(shown, 6, 33), QColor(64, 64, 64));
    EXPECT_TRUE(HasPixel(shown, QColor(0, 255, 0)));
    // Not active: a (50, 50, 50) field around the grey stock brush.
    EXPECT_EQ(Pixel(other, 2, 2), QColor(50, 50, 50));
    EXPECT_EQ(Pixel(other, 6, 33), QColor(128, 128, 128));
    EXPECT_TRUE(HasPixel(other, QColor(0, 255, 0)));
}

TEST(PartPreview, OneActivePreviewAndItsEnd)
{
    PreviewFixture fx;
    // Held by pointer so that it can end in the middle of the test.
    auto first = std::make_unique<CQoPartPreviewView>(fx.host);
    CQoPartPreviewView second(fx.host);
    first->Activate();
    EXPECT_TRUE(first->IsActivePreview());
    second.Activate();
    EXPECT_FALSE(first->IsActivePreview());
    EXPECT_TRUE(second.IsActivePreview());
    // Activating the active preview again must keep it active, not toggle it.
    second.Activate();
    EXPECT_TRUE(second.IsActivePreview());
    // The call returns the preview that was active before and makes the first one active, which
    // the reset below depends on.
    EXPECT_EQ(CQoPartPreviewView::SetActivePreview(first.get()), &second);
    // The active preview's end leaves none behind; another's end leaves it as it is.
    first.reset();
    // A pointer kept here would refer to a destroyed view.
    EXPECT_EQ(CQoPartPreviewView::GetActivePreview(), nullptr);
    second.Activate();
    {
        // This view is never activated, so its destructor must leave the active preview alone.
        CQoPartPreviewView passing(fx.host);
    }
    EXPECT_EQ(CQoPartPreviewView::GetActivePreview(), &second);
}

// Whether the click is handed on and whether the preview becomes active are separate results. For
// accessories, the right button activates without a call, while display-only still calls but does
// not activate. The fastener dialog accepts both buttons, and display-only stops it altogether.
TEST(PartPreview, AClickGoesToTheOwnerItsParentsClassNames)
{
    struct PartPreviewCase
    {
        const char *name;
        // A factory, because each case needs a new parent that is deleted at the end of its round.
        std::function<QWidget *()> owner;
        Qt::MouseButton button;
        int displayOnly;
        bool mainWindow;
        QStringList ownerCalls;
        // Calls expected at the main frame's template strip. They are compared only when the
        // parent is not itself that strip.
        QStringList templateCalls;
        bool active;
    };
    // Filled by the factory of the style-template case, which captures it by reference; null means
    // the parent is something else.
    RecordingTemplateStrip *templates = nullptr;
    const PartPreviewCase cases[] = {
        {"accessories",
         [] { return new RecordingAccessoryPanel; },
         Qt::LeftButton,
         0,
         true,
         {"ActivatePartTool", "PickPart 4"},
         {},
         true},
        {"accessories, display only",
         [] { return new RecordingAccessoryPanel; },
         Qt::LeftButton,
         1,
         true,
         {"ActivatePartTool", "PickPart 4"},
         {},
         false},
        {"accessories, right button",
         [] { return new RecordingAccessoryPanel; },
         Qt::RightButton,
         0,
         true,
         {},
         {},
         true},
        {"accessories without a main window",
         [] { return new RecordingAccessoryPanel; },
         Qt::LeftButton,
         0,
         false,
         {},
         {},
         true},
        {"element room",
         [] { return new RecordingElementRoomPanel; },
         Qt::LeftButton,
         0,
         true,
         {"ActivatePartLoadTool", "PickPart 4"},
         {},
         true},
        {"style templates",
         [&templates] { return templates = new RecordingTemplateStrip; },
         Qt::LeftButton,
         0,
         true,
         {"ActivatePartLoadTool", "OnLButtonDown 4"},
         {"ActivatePartLoadTool", "OnLButtonDown 4"},
         true},
        {"DXF resources",
         [] { return new RecordingResourcePanel; },
         Qt::LeftButton,
         0,
         true,
         {"OnLButtonDown 4"},
         {"ActivatePartLoadTool"},
         true},
        {"DXF resource dialog",
         [] { return new RecordingResourceDialog; },
         Qt::LeftButton,
         0,
         true,
         {"message 2029 4"},
         {},
         true},
        {"fastener management",
         [] { return new RecordingFastenerDialog; },
         Qt::LeftButton,
         0,
         true,
         {"SetCurrentPart", "ApplyPartSize 0"},
         {},
         true},
        {"fastener management, right button",
         [] { return new RecordingFastenerDialog; },
         Qt::RightButton,
         0,
         true,
         {"SetCurrentPart", "ApplyPartSize 0"},
         {},
         true},
        {"fastener management, display only",
         [] { return new RecordingFastenerDialog; },
         Qt::LeftButton,
         1,
         true,
         {},
         {},
         false},
        {"any other", [] { return new QWidget; }, Qt::LeftButton, 0, true, {}, {}, true},
    };
    for (const PartPreviewCase &c : cases) {
        PreviewFixture fx;
        fx.host.mainWindow = c.mainWindow;
        // The strip of an earlier round is already deleted, so the pointer must be cleared before
        // the factory runs.
        templates = nullptr;
        std::unique_ptr<QWidget> owner(c.owner());
        // The main frame's panels: the owner itself where it is one, a style-template panel
        // for the DXF resources' switch.
        RecordingTemplateStrip frameTemplates;
        // When the parent is the strip, this and the next insert store the same widget under the
        // same name.
        fx.host.panels.insert(QStringLiteral("CDaoMoBangDlg"), templates ? templates : &frameTemplates);
        fx.host.panels.insert(CQoPartPreviewView::RuntimeClassName(owner.get()), owner.get());
        // The parent owns the preview and deletes it at the end of the round.
        auto *preview = new CQoPartPreviewView(fx.host, owner.get());
        preview->SetPartDatas(&fx.part);
        // This index is the 4 in the expected calls, such as "PickPart 4" or "message 2029 4".
        preview->m_nItemIndex = 4;
        preview->m_bDisplayOnly = c.displayOnly;
        preview->resize(40, 40);
        // Only a press is sent, so the hand over has to happen without waiting for the release.
        QTest::mousePress(preview, c.button, Qt::NoModifier, QPoint(10, 10));
        // A cast across to the recording base: the plain QWidget of the last case has none, gives
        // null and counts as no calls.
        const auto *calls = dynamic_cast<PanelCalls *>(owner.get());
        EXPECT_EQ(calls ? calls->Calls() : QStringList(), c.ownerCalls) << c.name;
        if (!templates) {
            EXPECT_EQ(frameTemplates.Calls(), c.templateCalls) << c.name;
        }
        EXPECT_EQ(preview->IsActivePreview(), c.active) << c.name;
    }
}

// The materials panel as far as its previews reach it, in a chosen mode.
class RecordingFastenerPanel : public QWidget, public FastenerPartPanel, public PanelCalls
{
public:
    explicit RecordingFastenerPanel(int mode) : m_mode(mode)
    {
        setProperty("runtimeClass", QStringLiteral("CZokPeiJianDlg"));
    }
    int ShowMode() const override { return m_mode; }
    void LoadPartIntoTool(const QString &group, const QString &part, const QString &material) override
    {
        // The separators keep empty arguments visible: with no material the text ends in a bar, as
        // in "Buttons|B-12|".
        Record(QStringLiteral("LoadPartIntoTool %1|%2|%3").arg(group, part, material));
    }

private:
    int m_mode;
};

// In the graphic mode both buttons load the part. In the other modes the preview does not even
// become active, unlike under an accessory panel, where an ignored right click still activates it.
TEST(PartPreview, TheFastenerPanelTakesTheClickOnlyInItsGraphicMode)
{
    for (const int page : {FastenerPartPanel::GraphicMode, 1, 0}) {
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            PreviewFixture fx;
            RecordingFastenerPanel panel(page);
            fx.host.panels.insert(QStringLiteral("CZokPeiJianDlg"), &panel);
            auto *preview = new CQoPartPreviewView(fx.host, &panel);
            preview->m_strGroupName = QStringLiteral("Buttons");
            preview->m_strPartName = QStringLiteral("B-12");
            QTest::mousePress(preview, button, Qt::NoModifier, QPoint(3, 3));
            const bool onPage = page == FastenerPartPanel::GraphicMode;
            EXPECT_EQ(panel.Calls(), onPage ? QStringList{"LoadPartIntoTool Buttons|B-12|"} : QStringList())
                << page << " " << button;
            EXPECT_EQ(preview->IsActivePreview(), onPage) << page << " " << button;
        }
    }
}

TEST(PartPreview, ADoubleClickIsTwoClicks)
{
    PreviewFixture fx;
    RecordingAccessoryPanel panel;
    fx.host.panels.insert(QStringLiteral("CFujianDlg"), &panel);
    auto *preview = new CQoPartPreviewView(fx.host, &panel);
    preview->m_nItemIndex = 1;
    // The window system's order: press, release, then the second press as a double click.
    QTest::mouseClick(preview, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    // Built by hand so that exactly one double-click event follows the first click. A preview that
    // handled only plain presses would count one pick instead of two.
    QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(3, 3), preview->mapToGlobal(QPointF(3, 3)),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(preview, &second);
    // Only the picks are counted, since each click also records the switch of the tool.
    EXPECT_EQ(panel.Calls().count(QStringLiteral("PickPart 1")), 2);
}

TEST(PartPreview, TheElementRoomPanelGetsTheWheelTurns)
{
    PreviewFixture fx;
    RecordingElementRoomPanel room;
    RecordingAccessoryPanel other;
    // The casts give both panels the one type the list needs.
    for (QWidget *owner : {static_cast<QWidget *>(&room), static_cast<QWidget *>(&other)}) {
        auto *preview = new CQoPartPreviewView(fx.host, owner);
        // One notch forward and two back; sign and size must reach the panel unchanged, as
        // "message 2042 120" and "message 2042 -240".
        for (const int delta : {120, -240}) {
            QWheelEvent turn(QPointF(3, 3), preview->mapToGlobal(QPointF(3, 3)), QPoint(), QPoint(0, delta),
                             Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(preview, &turn);
            // Accepted under both parents, so the turn does not travel on to the parent even where
            // no message is sent.
            EXPECT_TRUE(turn.isAccepted());
        }
    }
    EXPECT_EQ(room.Calls(), QStringList({"message 2042 120", "message 2042 -240"}));
    EXPECT_TRUE(other.Calls().isEmpty());
}

TEST(PartPreview, PictureOfARowOfPreviews)
{
    PreviewFixture fx;
    RecordingAccessoryPanel panel;
    auto *row = new QHBoxLayout(&panel);
    CZqPartDatas second = GreenLine();
    CQoPartPreviewView *previews[3];
    // A reference to the array element, so that the new view is stored in the array.
    for (CQoPartPreviewView *&preview : previews) {
        preview = new CQoPartPreviewView(fx.host, &panel);
        preview->setFixedSize(96, 72);
        row->addWidget(preview);
    }
    // The third preview gets no part, so the picture shows a plain, an active and an empty one
    // side by side.
    previews[0]->SetPartDatas(&fx.part);
    previews[1]->SetPartDatas(&second);
    previews[1]->Activate();
    panel.resize(320, 90);
    panel.show();
    const QImage picture = panel.grab().toImage();
    // Saving an image does not create missing folders, so the path is made first; one that already
    // exists is no error.
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    // The folder is joined to the file name at compile time, so the macro has to be a string
    // literal.
    EXPECT_TRUE(picture.save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-part-previews.png")));
}
