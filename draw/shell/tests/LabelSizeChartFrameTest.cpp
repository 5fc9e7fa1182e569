// Spec labels placed in the frame as a user places them ("规格标注", two clicks, the text
// dialog's text, part and size, OK) and the spec drawing saved: the sheet's size chart holds one
// row a label with the typed values, on both back ends.
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "DocumentFixture.h"
#include "FrameCommands.h"
#include "GlobalHelpers.h"
#include "ShownFrame.h"

#include "draw/dialogs/ControlId.h"
#include "draw/views/base/CQoBaseView.h"
#include "draw/views/base/CQoViewHost.h"
#include "draw/views/base/ViewRegistry.h"
#include "draw/views/family/CTextInputDlg.h"
#include "kernel/CZqLayer.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

// The fixture brings the database that the test fills and reads. The helper adds the user's side,
// from the command to the closed text dialog.
class LabelSizeChartFrameTest : public DocumentFixture
{
protected:
    // A line label from (x1, y) to (x2, y) through the ribbon's command and the text dialog.
    static void PlaceSpecLabel(CMainFrame &frame, double x1, double x2, double y, const QString &text,
                               const QString &part, const QString &size)
    {
        // An ASSERT in this helper leaves just the helper and the calling test goes on, which is
        // why the caller counts the labels afterwards.
        ASSERT_TRUE(frame.commands().execute(33038));
        auto *view = qobject_cast<CQoBaseView *>(AfxGetActiveToolView());
        ASSERT_TRUE(view);
        ASSERT_EQ(ViewRegistry::ClassName(view), QStringLiteral("CZqLineLabelView"));
        // LayerToDevice changes the point it is given, so a local copy is converted and then
        // rounded to whole pixels for the mouse.
        const auto device = [view](double x, double y) {
            CZqPoint pt(x, y, 0.0);
            view->LayerToDevice(pt);
            return QPoint(qRound(pt.x), qRound(pt.y));
        };
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, device(x1, y));
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, device(x2, y));
        // The dialog is looked up after the second click, since both ends of the line have to be
        // given before there is text to ask for.
        auto *dialog = qobject_cast<CTextInputDlg *>(frame.viewHost().TextInputWindow().data());
        ASSERT_TRUE(dialog);
        // Control 1045 takes the label's text, 1231 the part and 1232 the size. The number is
        // printed if a box is not found.
        for (const auto &[control, value] :
             {std::pair{1045, text}, std::pair{1231, part}, std::pair{1232, size}}) {
            auto *box = qobject_cast<QLineEdit *>(FindControl(dialog, control));
            ASSERT_TRUE(box) << control;
            box->setText(value);
        }
        dialog->OnOK();
        // The closed dialog may have left the frame inactive. Waiting up to two seconds for an
        // active tool view lets the next label start from a settled frame.
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([] { return AfxGetActiveToolView() != nullptr; }, 2000));
    }
};

TEST_P(LabelSizeChartFrameTest, SpecLabelsPlacedInTheFrameBecomeTheSheetsSizeChartRows)
{
    // The template row has to exist before the save. Its standard size 'L' is what the size column
    // of the chart rows is compared with below.
    run(QStringLiteral(
        "INSERT INTO JqTemplete (MID, cTempleteNo, cStandardSize) VALUES ('T1', 'YB-9', 'L')"));
    // The recorder lives through the whole test, and the number of boxes it caught is printed if
    // the row count is wrong.
    MessageBoxRecorder boxes;
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CMainFrame &frame = *shown.frame;
    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    // These fields tie the new drawing to the inserted row: T1 is its MID and also the LID under
    // which the chart rows are looked up.
    document->m_nDocType = 2;
    document->m_strTempletMID = QStringLiteral("T1");
    document->m_strSheetNo = QStringLiteral("YB-9");
    Edit(*document);
    // Zooming to fit comes before the clicks, because they are worked out from drawing coordinates
    // through the view's current scale. A view without actions is left as it is.
    if (ToolViewActions *actions = ViewRegistry::Actions(AfxGetActiveToolView()))
        actions->ZoomToFit();

    // The two labels lie at heights 20 and 60, so the clicks of the second do not fall on the
    // first.
    PlaceSpecLabel(frame, 0, 100, 20, QStringLiteral("胸围"), QStringLiteral("前胸"),
                   QStringLiteral("104.5"));
    PlaceSpecLabel(frame, 0, 100, 60, QStringLiteral("衣长"), QStringLiteral("后中"), QStringLiteral("72"));
    ASSERT_EQ(document->Layer().GetLabelApt().size(), 2);
    // The drawing must count as modified here, or the check after the save would prove nothing.
    ASSERT_TRUE(document->IsModified());
    document->OnFileSave();

    struct Row
    {
        QString desc, position;
        double value;
        QString size;
    };
    QList<Row> rows;
    // Sorting by serial number gives the rows a fixed order, so row 0 can be compared with the
    // first label placed and row 1 with the second.
    auto query = m_sales.select(QStringLiteral(
        "SELECT cDesc, cPositionCN, fNum, cSize FROM JqMeasure WHERE LID = 'T1' ORDER BY iSerialNo"));
    while (query && query->next())
        rows.append({query->value(0).toString(), query->value(1).toString(), query->value(2).toDouble(),
                     query->value(3).toString()});
    // This has to stop the test on a wrong count, since the lines below index both rows.
    ASSERT_EQ(rows.size(), 2) << boxes.boxes().size();
    EXPECT_EQ(rows[0].desc, QStringLiteral("胸围"));
    EXPECT_EQ(rows[0].position, QStringLiteral("前胸"));
    // The size was typed as the text "104.5" and comes back as a number, while the size column
    // holds the template's letter.
    EXPECT_DOUBLE_EQ(rows[0].value, 104.5);
    EXPECT_EQ(rows[0].size, QStringLiteral("L"));
    EXPECT_EQ(rows[1].desc, QStringLiteral("衣长"));
    EXPECT_DOUBLE_EQ(rows[1].value, 72.0);
    EXPECT_FALSE(document->IsModified());
}

// A TEST_P body does not run until its fixture is instantiated, so this line is what puts the test
// above into the run.
QELVO_BACKEND_TESTS(LabelSizeChartFrameTest);
