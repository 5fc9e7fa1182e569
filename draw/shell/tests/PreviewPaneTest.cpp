#include "CChildFrame.h"
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "DrawStrings.h"
#include "FrameScope.h"

#include "draw/dialogs/panes/CNameListDlg.h"
#include "draw/dialogs/panes/CNewPreviewDlg.h"
#include "draw/dialogs/panes/CPreviewBar.h"
#include "draw/views/base/PaneHost.h"
#include "kernel/CZqCurve.h"
#include "kernel/CZqLayer.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QDir>
#include <QMdiArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A frame over a fresh program folder on a screen of the given size, the frame's client as
// wide as the screen.
struct PreviewFrame
{
    explicit PreviewFrame(QSize screen)
    {
        SetPaneScreenSize(screen);
        RegisterDrawStrings();
        theApp.m_strProgramFolder = program.path() + QLatin1Char('/');
        theApp.m_nNewFileCount = 0;
        frame = std::make_unique<CMainFrame>(theApp);
        loaded = frame->LoadFrame();
        theApp.m_pMainWnd = frame.get();
        frame->resize(screen.width(), 800);
        frame->show();
        QApplication::processEvents();
        // The frame may not get as narrow as the screen: the pane is told the screen's width.
        if (loaded)
            pane().OnPreviewWidth(screen.width());
    }
    ~PreviewFrame()
    {
        for (CSketchloomDoc *document : theApp.m_openDocuments)
            document->SetModifiedFlag(false);
        frame.reset();
        theApp.m_pMainWnd = nullptr;
        SetPaneScreenSize({});
    }
    CNewPreviewDlg &pane() { return frame->previewBar()->previewPane(); }
    void open(int count)
    {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(theApp.NewDrawing());
        QApplication::processEvents();
    }
    // Shows the bar and its pane (the program's ribbon mode hides the pane).
    void showPane()
    {
        for (int i = 0; i < theApp.m_openDocuments.size(); ++i)
            drawSomething(theApp.m_openDocuments[i]->Layer(), i);
        frame->previewBar()->show();
        frame->resizeDocks({frame->previewBar()}, {110}, Qt::Vertical);
        pane().show();
        QApplication::processEvents();
    }

    // A garment-like outline, a little different per drawing.
    static void drawSomething(CZqLayer &layer, int n)
    {
        const double w = 200 + 40 * n, h = 240;
        const QPointF outline[] = {{0, 40},     {60, 0}, {w - 60, 0}, {w, 40},  {w - 30, 90}, {w - 40, 70},
                                   {w - 40, h}, {40, h}, {40, 70},    {30, 90}, {0, 40}};
        CZqCurve curve(CZqCurve::StylePolyline, 0, 1.0, 0xC04020);
        curve.SetIsDrawStaEndpt(0);
        for (const QPointF &p : outline)
            curve.Add(CZqPoint(p.x(), p.y(), 0), 1);
        layer.AddCurve(curve);
    }

    FrameScope scope;
    QTemporaryDir program;
    std::unique_ptr<CMainFrame> frame;
    bool loaded = false;
};

void previewPaneSavePicture(QWidget &widget, const char *name)
{
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    widget.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/") + QLatin1String(name));
}

struct Shown
{
    std::vector<int> x, documents, ids;
    int selected = -1;
};

Shown shown(CNewPreviewDlg &pane)
{
    Shown s;
    for (size_t k = 0; k < pane.thumbs().size(); ++k) {
        const CPreviewThumbButton *thumb = pane.thumbs()[k];
        s.x.push_back(thumb->x());
        s.documents.push_back(thumb->m_nDocIndex);
        s.ids.push_back(thumb->m_nCtrlId);
        if (thumb->m_bSelected)
            s.selected = thumb->m_nDocIndex;
    }
    return s;
}

TEST(PreviewPane, ThumbnailsOfNoneOneAndThreeDrawings)
{
    PreviewFrame f({1280, 1024});
    ASSERT_TRUE(f.loaded);
    CNewPreviewDlg &pane = f.pane();
    EXPECT_FALSE(pane.isVisible()) << "ribbon mode hides the pane";
    EXPECT_FALSE(f.frame->previewBar()->strip().isVisible());
    EXPECT_EQ(pane.m_nFit, 5);
    const int w = pane.m_nWidth;
    EXPECT_TRUE(pane.thumbs().empty());
    EXPECT_TRUE(pane.listButton().isHidden());
    f.open(1);
    Shown s = shown(pane);
    EXPECT_EQ(s.x, std::vector<int>{w - 698});
    EXPECT_EQ(s.ids, std::vector<int>{120086});
    EXPECT_EQ(s.selected, 0);
    EXPECT_FALSE(pane.listButton().isHidden());
    f.open(2);
    s = shown(pane);
    EXPECT_EQ(s.x, (std::vector<int>{w - 698, w - 818, w - 938}));
    EXPECT_EQ(s.documents, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(s.ids, (std::vector<int>{120086, 120087, 120088}));
    EXPECT_EQ(s.selected, 2) << "the newest";
    EXPECT_TRUE(pane.forwardArrow().isHidden());
    EXPECT_TRUE(pane.backArrow().isHidden());
    EXPECT_EQ(pane.listButton().x(), w - 565);
    EXPECT_EQ(pane.backArrow().x(), w - 578);
    EXPECT_EQ(f.frame->mdiArea()->activeSubWindow(), theApp.m_openDocuments[2]->frame())
        << "the rebuild activates nothing";
}

TEST(PreviewPane, MoreDrawingsThanFitPageWithTheArrows)
{
    PreviewFrame f({1280, 1024});
    ASSERT_TRUE(f.loaded);
    CNewPreviewDlg &pane = f.pane();
    f.open(7);
    const int w = pane.m_nWidth;
    Shown s = shown(pane);
    EXPECT_EQ(s.documents, (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(s.x, (std::vector<int>{w - 698, w - 818, w - 938, w - 1058, w - 1178}));
    EXPECT_EQ(s.selected, 6);
    EXPECT_FALSE(pane.forwardArrow().isHidden());
    EXPECT_EQ(pane.forwardArrow().x(), w - 1178 - 13) << "left of the last thumbnail";
    EXPECT_FALSE(pane.backArrow().isHidden());
    f.showPane();
    previewPaneSavePicture(*f.frame, "draw-frame-seven-drawings.png");
    previewPaneSavePicture(*f.frame->previewBar(), "draw-pane-preview.png");
    const struct
    {
        int command;
        std::vector<int> documents;
        bool back, forward;
    } steps[] = {
        {61672, {1, 2, 3, 4, 5}, true, true},  {61672, {0, 1, 2, 3, 4}, false, true},
        {61672, {0, 1, 2, 3, 4}, false, true}, {61673, {1, 2, 3, 4, 5}, true, true},
        {61673, {2, 3, 4, 5, 6}, true, false}, {61673, {2, 3, 4, 5, 6}, true, false},
    };
    for (const auto &step : steps) {
        pane.OnCommand(step.command);
        QApplication::processEvents();
        EXPECT_EQ(shown(pane).documents, step.documents) << step.command;
        EXPECT_EQ(pane.backArrow().isHidden(), !step.back) << step.command;
        EXPECT_EQ(pane.forwardArrow().isHidden(), !step.forward) << step.command;
    }
    // A current index of 500 pages to the first.
    pane.m_nCurrent = 500;
    pane.m_bSelectPending = pane.m_bRecomputeFirst = true;
    pane.RebuildThumbs(pane.m_nFirst, false, false);
    EXPECT_EQ(shown(pane).documents, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(PreviewPane, CloseBoxAsksTheSaveQuestionAndActivatesTheNeighbour)
{
    PreviewFrame f({1280, 1024});
    ASSERT_TRUE(f.loaded);
    CNewPreviewDlg &pane = f.pane();
    f.open(3);
    f.showPane();
    for (CSketchloomDoc *document : theApp.m_openDocuments)
        document->SetModifiedFlag(false);
    CSketchloomDoc *second = theApp.m_openDocuments[1];
    second->SetModifiedFlag(true);
    MessageBoxRecorder boxes(IDCANCEL);
    CPreviewThumbButton *thumb = pane.thumbs()[1];
    QTest::mouseClick(thumb, Qt::LeftButton, Qt::NoModifier, QPoint(114, 5));
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(theApp.m_openDocuments.size(), 3);
    EXPECT_EQ(shown(pane).documents, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(shown(pane).selected, 2);

    boxes.setAnswer(IDNO);
    QTest::mouseClick(pane.thumbs()[1], Qt::LeftButton, Qt::NoModifier, QPoint(114, 5));
    QApplication::processEvents();
    ASSERT_EQ(theApp.m_openDocuments.size(), 2);
    EXPECT_FALSE(theApp.m_openDocuments.contains(second));
    EXPECT_EQ(f.frame->mdiArea()->activeSubWindow(), theApp.m_openDocuments[0]->frame()) << "the one before";
    EXPECT_EQ(shown(pane).documents, (std::vector<int>{0, 1}));
    EXPECT_EQ(shown(pane).selected, 0);

    // The first one closed activates the one that becomes first; an unmodified one asks nothing.
    boxes.clear();
    CSketchloomDoc *last = theApp.m_openDocuments[1];
    QTest::mouseClick(pane.thumbs()[0], Qt::LeftButton, Qt::NoModifier, QPoint(114, 5));
    QApplication::processEvents();
    EXPECT_TRUE(boxes.boxes().isEmpty());
    ASSERT_EQ(theApp.m_openDocuments.size(), 1);
    EXPECT_EQ(f.frame->mdiArea()->activeSubWindow(), last->frame());
    EXPECT_EQ(shown(pane).selected, 0);
}

TEST(PreviewPane, ClickSelectsAndTitlesTakeTheirColours)
{
    PreviewFrame f({1280, 1024});
    ASSERT_TRUE(f.loaded);
    CNewPreviewDlg &pane = f.pane();
    f.open(3);
    f.showPane();
    theApp.m_openDocuments[1]->m_bHasColor = 1;
    theApp.m_openDocuments[1]->m_nColorType = 0x00FF00;
    QTest::mouseClick(pane.thumbs()[0], Qt::LeftButton, Qt::NoModifier, QPoint(50, 40));
    QApplication::processEvents();
    EXPECT_EQ(shown(pane).selected, 0);
    EXPECT_EQ(f.frame->mdiArea()->activeSubWindow(), theApp.m_openDocuments[0]->frame());
    EXPECT_EQ(pane.m_nCurrent, 0);
    auto titleColours = [](QWidget &thumb) {
        const QImage face = thumb.grab().toImage();
        QSet<QRgb> colours;
        for (int y = face.height() - 14; y < face.height(); ++y)
            for (int x = 5; x < 60; ++x)
                colours.insert(face.pixel(x, y) & 0xFFFFFF);
        return colours;
    };
    EXPECT_EQ(pane.thumbs()[0]->grab().toImage().pixel(3, 40) & 0xFFFFFF, 0x6993DBu) << "selected fill";
    EXPECT_TRUE(titleColours(*pane.thumbs()[0]).contains(0xFFFF00)) << "selected: yellow";
    EXPECT_TRUE(titleColours(*pane.thumbs()[2]).contains(0x000000)) << "not hovered: black";
    EXPECT_TRUE(titleColours(*pane.thumbs()[1]).contains(0x00FF00)) << "the drawing's own colour";
    QTest::mouseMove(pane.thumbs()[2], QPoint(50, 40));
    QApplication::processEvents();
    EXPECT_TRUE(titleColours(*pane.thumbs()[2]).contains(qRgb(206, 149, 58) & 0xFFFFFF)) << "hovered";
    previewPaneSavePicture(*f.frame->previewBar(), "draw-pane-preview-hover.png");
}

TEST(NameList, EntriesScrollAndDeactivation)
{
    const struct
    {
        QSize screen;
        int drawings;
        int height, visible, entryHeight;
        bool scrollBar;
    } cases[] = {
        {{1280, 1024}, 3, 210, 3, 70, false},
        // 230 pixels for entries of 70: three entries of 230 / 3 = 76.
        {{1280, 110 + 230}, 5, 228, 3, 76, true},
        {{1280, 150}, 2, -1, 0, 70, false},
    };
    for (const auto &c : cases) {
        PreviewFrame f(c.screen);
        ASSERT_TRUE(f.loaded);
        f.open(c.drawings);
        CNewPreviewDlg &pane = f.pane();
        pane.OnCommand(CNewPreviewDlg::ListButtonId);
        CNameListDlg *list = pane.nameList();
        ASSERT_TRUE(list);
        EXPECT_TRUE(pane.m_bNameListShown || !list->isActiveWindow());
        EXPECT_EQ(int(list->m_nVisible), c.visible) << c.drawings;
        EXPECT_EQ(int(list->entries().size()), c.visible);
        EXPECT_EQ(list->scrollBar().isVisible(), c.scrollBar);
        if (c.height > 0) {
            EXPECT_EQ(list->height(), c.height);
            EXPECT_EQ(list->y(), 110);
            EXPECT_EQ(list->x(), c.screen.width() - list->width());
            EXPECT_EQ(list->entryHeight(), c.entryHeight);
            EXPECT_EQ(list->entries()[0]->m_strTitle, theApp.m_openDocuments[0]->GetTitle());
            previewPaneSavePicture(*list, c.scrollBar ? "draw-pane-name-list-scrolled.png"
                                                      : "draw-pane-name-list.png");
        }
        if (c.scrollBar) {
            EXPECT_EQ(list->scrollBar().maximum(), 2);
            list->scrollBar().triggerAction(QAbstractSlider::SliderSingleStepAdd);
            EXPECT_EQ(list->entries()[0]->m_nDocIndex, 1);
            EXPECT_EQ(list->entries()[2]->m_strTitle, theApp.m_openDocuments[3]->GetTitle());
            list->scrollBar().triggerAction(QAbstractSlider::SliderPageStepAdd);
            EXPECT_EQ(list->entries()[0]->m_nDocIndex, 2);
        }
        pane.m_bNameListShown = true;
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(list, &deactivate);
        EXPECT_FALSE(pane.m_bNameListShown);
        EXPECT_FALSE(list->isVisible());
    }
}

} // namespace
