// The stitch editor: clicks on the strip of twenty cells, the runs they make, the dashed
// preview, and the results its buttons and keys end with.
#include "draw/imaging/CStitchEditDlg.h"

#include "draw/dialogs/ControlId.h"

#include <QDir>
#include <QFrame>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A shown editor whose strip starts at x 10 and is 400 pixels wide: cells of 20.
struct Editor
{
    Editor()
    {
        dialog.Create();
        dialog.resize(430, dialog.height());
        dialog.StripFrame()->setGeometry(10, 60, 400, 24);
        dialog.show();
    }
    void clickAt(int x) { QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(x, 70)); }

    CStitchEditDlg dialog;
};

TEST(StitchEditor, ClicksFlipCellsAndTheRunsEndAtEachChange)
{
    const struct
    {
        std::vector<int> clicks;
        QList<float> runs;
    } cases[] = {
        {{75, 95}, {3, 2}},
        {{395}, {19}},
        {{30, 395}, {1, 1, 17}},
        // Cell 0 and points beside the strip change nothing.
        {{15, 5, 410}, {}},
        {{75, 75}, {}},
        // A separator's point belongs to the twentieth that holds it.
        {{69}, {2, 1}},
    };
    for (const auto &c : cases) {
        Editor editor;
        for (const int x : c.clicks)
            editor.clickAt(x);
        EXPECT_EQ(editor.dialog.m_pRuns, c.runs) << c.clicks.front();
        EXPECT_EQ(editor.dialog.m_nRuns, c.runs.size()) << c.clicks.front();
        EXPECT_EQ(editor.dialog.m_nCells[0], 0);
    }
}

TEST(StitchEditor, ThePreviewDashesInPenWidthsAndAStripUnderTwentyPixelsTakesNoClick)
{
    Editor editor;
    editor.clickAt(75);
    editor.clickAt(95);
    QTest::qWait(10);
    const QImage shown = editor.dialog.grab().toImage();
    const QRect preview = editor.dialog.PreviewFrame()->geometry();
    const int y = preview.center().y();
    // The first dash and gap along the line: 9 and 6 pixels.
    QList<int> lengths;
    bool black = true;
    int length = 0;
    for (int x = preview.left(); x < preview.right() && lengths.size() < 2; ++x) {
        const bool here = shown.pixelColor(x, y).lightness() < 60;
        if (here == black) {
            ++length;
            continue;
        }
        lengths << length;
        black = here;
        length = 1;
    }
    EXPECT_EQ(lengths, (QList<int>{9, 6}));
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(shown.save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-stitch-editor.png")));

    editor.dialog.StripFrame()->setGeometry(10, 60, 19, 24);
    editor.clickAt(20);
    EXPECT_EQ(editor.dialog.m_nRuns, 2);
    EXPECT_EQ(StitchRuns::DashPattern({3, 2, 4}), (QList<qreal>{3, 2, 4, 3, 2, 4}));
}

TEST(StitchEditor, OnlyItsOwnOkHandsTheRunsOver)
{
    const struct
    {
        int button;
        int key;
        int result;
    } cases[] = {{CStitchEditDlg::OkButtonId, 0, CStitchEditDlg::OkButtonId},
                 {CStitchEditDlg::CancelButtonId, 0, CStitchEditDlg::CancelResult},
                 {0, Qt::Key_Escape, 2},
                 {0, Qt::Key_Return, 1}};
    for (const auto &c : cases) {
        Editor editor;
        if (c.button)
            QTest::mouseClick(qobject_cast<QPushButton *>(FindControl(&editor.dialog, c.button)),
                              Qt::LeftButton);
        else
            QTest::keyClick(&editor.dialog, Qt::Key(c.key));
        EXPECT_FALSE(editor.dialog.isVisible()) << c.button << " " << c.key;
        EXPECT_EQ(editor.dialog.result(), c.result) << c.button << " " << c.key;
    }
}

} // namespace
