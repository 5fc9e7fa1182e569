// The fastener table as a user opens it: its status-bar command shows the table of the active
// drawing's fittings, a row selects its part and zooms the drawing to it, Esc closes it.
#include "CommandFrame.h"
#include "GlobalHelpers.h"

#include "draw/dialogs/controls/CInfoGridCtrl.h"
#include "draw/dialogs/panes/CDockingPaneBar.h"
#include "draw/resources/panes/CFastenerInfoDlg.h"
#include "draw/views/base/CQoBaseView.h"
#include "guikit/CButtonST.h"
#include "kernel/CZqLayer.h"

#include <QDir>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The command number opens the table, while the pane number finds the dock bar that holds it.
constexpr int FastenerTableCommand = 61854;
constexpr int FastenerPane = 141;

} // namespace

TEST(FastenerTableInFrame, TheTableCommandListsTheDrawingsFittingsAndARowZoomsToOne)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    // Two parts share a name and the third has its own, so the table groups them as Button with 2
    // and Hook with 1, followed by the total.
    for (const char *name : {"Button", "Button", "Hook"}) {
        CZqPartDatas part;
        part.SetPartName(QString::fromLatin1(name));
        part.SetContainerName(QStringLiteral("扣具"));
        part.SetPartType(CZqPartDatas::TypePeiJian);
        auto *edge = new CZqCurve(1, 0, 1.0, 255);
        edge->SetIsDrawStaEndpt(0);
        edge->m_ptArray.append(CZqPoint(0, 0, 0));
        edge->m_ptArray.append(CZqPoint(40, 20, 0));
        part.AddData(edge);
        document->Layer().AddPart(part);
    }

    shown.run(FastenerTableCommand);
    QApplication::processEvents();
    QDockWidget *bar = shown.pane(FastenerPane);
    ASSERT_TRUE(bar && bar->isVisible());
    // The dock bar only wraps the table, so the dialog is reached through the bar's pane.
    auto *table = qobject_cast<CFastenerInfoDlg *>(qobject_cast<CDockingPaneBar *>(bar)->pane());
    ASSERT_TRUE(table);
    ASSERT_EQ(table->fastenerRows()->rowCount(), 3) << "two groups and the total";
    EXPECT_EQ(table->fastenerRows()->item(0, CFastenerInfoDlg::GraphCountColumn)->text(),
              QStringLiteral("2"));

    // Row 1 is the Hook group. Its one part was added last, after the two Buttons at 0 and 1, so
    // the selection must land on part 2.
    table->fastenerGrid()->setCurrentIndex(table->fastenerRows()->index(1, 1));
    EXPECT_EQ(document->Layer().GetPartApt()[2].GetSelState(), 1);

    table->standardWidthButton()->click();
    QApplication::processEvents();
    // The width is measured on the dock bar rather than on the table inside it, hence the
    // tolerance of 10 pixels.
    EXPECT_NEAR(bar->width(), CFastenerInfoDlg::StandardWidth, 10);
    // The wait runs the event loop, so pending repaints are done before the frame is grabbed.
    QTest::qWait(50);
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(shown.frame->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/fastener-table-frame.png")));

    QTest::keyClick(table, Qt::Key_Escape);
    EXPECT_FALSE(bar->isVisible());
    // Closing the table also takes back the selection its row made, so no part stays marked in the
    // drawing.
    EXPECT_EQ(document->Layer().GetPartApt()[2].GetSelState(), 0);
}
