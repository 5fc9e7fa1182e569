// The frame's tool, export and About commands as a user runs them in the program: through the
// frame's router and the program's own dialogs.
#include "ProgramFrame.h"

#include "draw/dialogs/CBackStagePageRecentFiles.h"
#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/frame/COutputImageDlg.h"
#include "draw/dialogs/frame/CSewLineTypeDlg.h"
#include "draw/shell/CAboutDlg.h"
#include "draw/shell/tests/ToolViewChecks.h"
#include "draw/views/base/ViewRegistry.h"
#include "draw/views/family/CQoTableToolView.h"
#include "kernel/CZqLayer.h"
#include "kernel/ZqRecords.h"
#include "libs/sqldb/AfxRegistryKeys.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

void ProgramCommandsScreenshot(QWidget &window, const char *name)
{
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    window.grab().save(QDir(QStringLiteral(QELVO_SCREENSHOT_DIR)).filePath(QLatin1String(name)));
}

// Runs the command and hands the modal dialog of that class it opens to the answer.
template <typename Dialog>
bool AnswerModal(ProgramFrame &shown, int command, std::function<void(Dialog &)> answer)
{
    // The dialog's own event loop holds up the call to run, so the answer has to come from a timer
    // that fires inside that loop. The answer must also close the dialog, or run does not return.
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
            // Stopped before the answer, which may itself process events: a second timeout would
            // hand it the same dialog again.
            poll.stop();
            seen = true;
            answer(*dialog);
        }
    });
    poll.start(20);
    shown.run(command);
    // False when no modal dialog of this class came up while the command ran; one of another class
    // is left alone by the poll.
    return seen;
}

} // namespace

TEST(ProgramCommands, PaneToolCommandsRunTheirToolRows)
{
    ProgramFrame shown;
    ASSERT_TRUE(shown.document);
    const struct
    {
        int command;
        const char *viewClass;
        int currentCommand;
        // From 32904 on the pressed index is the command less 32902 (32914 gives 12), but 32901
        // gives 1, so each row names its own. -1 stands for no pressed tool.
        int pressed;
    } cases[] = {
        {32901, "CZqEntityMoveView", 32901, 1},   {32904, "CZqHVAlignView", 32904, 2},
        {32909, "CZqSystemDelView", 32909, 7},    {32910, "CZqArrowView", 32910, 8},
        {32912, "CZqSingleLabelView", 32912, 10}, {32914, "CZqFillAreaDelView", 32914, 12},
        {33011, "CZqLianChuangView", 0, -1},
    };
    for (const auto &c : cases) {
        // Puts back the view without tools, so that the view, current command and pressed index
        // seen below come from this row's command and not from the row before.
        shown.Baseline();
        shown.frame->commands().action(c.command);
        EXPECT_TRUE(shown.state(c.command).enabled) << c.command;
        ASSERT_TRUE(shown.run(c.command)) << c.command;
        EXPECT_EQ(ViewRegistry::ClassName(AfxGetActiveToolView()), QLatin1String(c.viewClass)) << c.command;
        EXPECT_EQ(shown.frame->m_nCurrentToolCmd, c.currentCommand) << c.command;
        EXPECT_EQ(shown.frame->m_nPressedPaneTool, c.pressed) << c.command;
        // 33011 opens its view without becoming the current command, so it is expected enabled but
        // unchecked; the other rows are expected checked.
        EXPECT_EQ(shown.state(c.command).checked, c.currentCommand != 0) << c.command;
    }
}

TEST(ProgramCommands, ToolRowStepsAroundTheSwitch)
{
    ProgramFrame shown;
    ASSERT_TRUE(shown.document);
    CZqLayer &layer = shown.document->Layer();

    // The system delete takes the aid lines first.
    const int curves = layer.GetCurveApt().GetSize();
    // The first curve is taken as the one to delete, and at least one other has to remain.
    ASSERT_GT(curves, 1);
    // Names the first curve by its ID. The entry goes in before Baseline and has to outlast the
    // switch to the view without tools, since the command reads it only afterwards.
    layer.GetAidLInfoApt().append(GetInfoBy3Val(layer.GetCurveApt()[0].GetID(), 1, -1));
    shown.Baseline();
    ASSERT_TRUE(shown.run(32909));
    EXPECT_EQ(layer.GetCurveApt().GetSize(), curves - 1);
    EXPECT_TRUE(layer.GetAidLInfoApt().isEmpty());

    // The colour scheme is a dialog, not a view.
    shown.Baseline();
    EXPECT_EQ(ModalDialogOf(shown, 32956), QStringLiteral("539"));

    // The move closes the text window, which the tools own: whoever closes it may delete it.
    QPointer<QDialog> text = new QDialog;
    text->setWindowTitle(QStringLiteral("输入文字"));
    theApp.m_textInputWindow = text.data();
    shown.Baseline();
    // Shown only after Baseline, which hides visible top-level windows: shown earlier, the text
    // window would be hidden already and the check below would pass without the command.
    text->show();
    ASSERT_TRUE(shown.run(32901));
    EXPECT_TRUE(!text || !text->isVisible());
    // Does nothing when the tool switch has already deleted the dialog, as the pointer is then
    // null.
    delete text.data();
    EXPECT_EQ(layer.GetOpType(), 11005);
}

TEST(ProgramCommands, PictureExportWritesThePaperChosenAndCancelWritesNothing)
{
    ProgramFrame shown;
    ASSERT_TRUE(shown.document);
    QTemporaryDir out;
    const QString png = out.filePath(QStringLiteral("style.png"));
    shown.Baseline();
    // Leaves Baseline's view without tools for the free pen before the export's state is read.
    shown.run(33132);
    ASSERT_TRUE(shown.state(33210).enabled);
    QSize composed;
    ASSERT_TRUE(AnswerModal<COutputImageDlg>(shown, 33210, [&](COutputImageDlg &dialog) {
        auto *papers = qobject_cast<QComboBox *>(FindControl(&dialog, COutputImageDlg::PaperCombo));
        // The paper chosen with the keys, as a user steps to it.
        papers->setCurrentIndex(papers->findText(QStringLiteral("DL 长边")) - 1);
        // The row above was selected first, so one Down lands on the wanted paper and the change
        // passes through the combo box's own key handling.
        QTest::keyClick(papers, Qt::Key_Down);
        // Taken after the paper change and before the file is written, as the size the saved
        // picture must have.
        composed = dialog.m_output.size();
        dialog.resize(1000, 560);
        ProgramCommandsScreenshot(dialog, "picture-export-dialog.png");
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        name->setText(png);
        // Return in the file name box accepts the dialog, which writes the picture and lets run
        // return.
        QTest::keyClick(name, Qt::Key_Return);
    }));
    // Guards the division below against a zero height. 21.99 / 10.99 is about 2.001, so the
    // picture must be about twice as wide as it is high.
    ASSERT_FALSE(composed.isEmpty());
    // "DL 长边" is 21.99 by 10.99 cm.
    EXPECT_NEAR(double(composed.width()) / composed.height(), 21.99 / 10.99, 0.01);
    QImageReader reader(png);
    // The format is read from the file's bytes, so another format saved under a .png name would
    // fail here.
    reader.setDecideFormatFromContent(true);
    EXPECT_EQ(reader.format(), QByteArray("png"));
    EXPECT_EQ(reader.read().size(), composed);

    const QString cancelled = out.filePath(QStringLiteral("cancelled.png"));
    ASSERT_TRUE(AnswerModal<COutputImageDlg>(shown, 33210, [&](COutputImageDlg &dialog) {
        // A usable file name is filled in first, so that Cancel alone is what keeps the file from
        // being written.
        dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(cancelled);
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    }));
    EXPECT_FALSE(QFile::exists(cancelled));
}

TEST(ProgramCommands, AboutShowsTheProductAndItsVersion)
{
    ProgramFrame shown;
    ASSERT_TRUE(AnswerModal<CAboutDlg>(shown, 57664, [&](CAboutDlg &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("关于Inkframe Express"));
        EXPECT_EQ(qobject_cast<QLabel *>(FindControl(&dialog, CAboutDlg::VersionText))->text(),
                  GetAppVersion());
        EXPECT_EQ(qobject_cast<QLabel *>(FindControl(&dialog, CAboutDlg::OwnershipText))->text(),
                  QStringLiteral("版权所有"));
        ProgramCommandsScreenshot(dialog, "about.png");
        QTest::mouseClick(FindControl(&dialog, 1), Qt::LeftButton);
    }));
    // The click on control 1 must have ended the dialog, with no other modal window left behind
    // it.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ProgramCommands, TheFreePenKeySelectsTheFreePen)
{
    ProgramFrame shown;
    ASSERT_TRUE(shown.document);
    // Starts from the move tool, so the key has a tool view to go to and the free pen is a real
    // change.
    ASSERT_TRUE(shown.run(32901));
    // Shortcuts are matched only in the active window, so the key has to wait for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown.frame.get()));
    QTest::keyClick(AfxGetActiveToolView(), Qt::Key_QuoteLeft);
    EXPECT_EQ(ViewRegistry::ClassName(AfxGetActiveToolView()), QStringLiteral("CZqFreePenView"));
    EXPECT_EQ(shown.frame->m_nCurrentToolCmd, 33132);
}

TEST(ProgramCommands, ARecentEntryOpensItsDrawingByItsTitle)
{
    ProgramFrame shown;
    ASSERT_TRUE(shown.document);
    // Counted while the drawing is open; the close below ends it, and the reopened drawing is
    // compared with this number.
    const int curves = shown.document->Layer().GetCurveApt().GetSize();
    QListWidget *list = shown.frame->recentFilesPage()->fileList();
    const QList<QListWidgetItem *> entries = list->findItems(QStringLiteral("demo.qod"), Qt::MatchExactly);
    ASSERT_EQ(entries.size(), 1);
    // Closed from the tab row, the drawing asks first; with none open, the entry opens one.
    MessageBoxRecorder boxes(IDNO);
    ASSERT_TRUE(shown.run(57602));
    EXPECT_EQ(boxes.boxes().size(), 1);
    // With no active drawing left, the one found after the entry is activated can only have been
    // opened by it.
    ASSERT_EQ(AfxGetActiveDoc(), nullptr);
    emit list->itemActivated(entries.front());
    CSketchloomDoc *opened = AfxGetActiveDoc();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetTitle(), QStringLiteral("demo.qod"));
    EXPECT_EQ(opened->Layer().GetCurveApt().GetSize(), curves);
}

TEST(ProgramCommands, TheStitchLineTypeToolAsksTheSewingLineTypeDialog)
{
    ProgramFrame shown;
    ASSERT_TRUE(shown.document);
    shown.Baseline();
    shown.frame->SwitchTool(9);
    QApplication::processEvents();
    CQoTableToolView *view = ShownTableView(QStringLiteral("CZqSewLineTypeView"));
    ASSERT_NE(view, nullptr);
    CZqLayer *layer = view->GetLayer();
    ASSERT_GT(layer->GetCurveApt().GetSize(), 0);
    CZqCurve line(1, 0, 1.0, 0xFFFFFF);
    line.m_ptArray = {CZqPoint(10, 10, 0), CZqPoint(60, 10, 0)};
    const int id = layer->AddCurve(line);
    // Saves the added line, so the later snapshot check speaks for the change made by the dialog's
    // OK.
    layer->DaoSaveTempFile();
    const auto rightClickWith = [&](int button) {
        layer->OnClsState(0);
        // The line is entered as the dragged curve by its ID, so the tool does not depend on the
        // click to find it.
        layer->GetDragInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
        // 35 is the middle of the line from x 10 to x 60, and y 16 lies 6 below or above its y of
        // 10, depending on the view's axis.
        const QPoint at = DeviceOf(view, 35, 16);
        bool seen = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto *dialog = qobject_cast<CSewLineTypeDlg *>(QApplication::activeModalWidget())) {
                poll.stop();
                seen = true;
                qobject_cast<QPushButton *>(FindControl(dialog, button))->click();
            }
        });
        // Started before the mouse events, because the dialog opens while they are being handled
        // and they return only once it is closed.
        poll.start(20);
        QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, at);
        QTest::mouseRelease(view, Qt::RightButton, Qt::NoModifier, at);
        return seen;
    };
    // Counted with the added line included: Cancel must keep this number, and OK must raise it by
    // two.
    const int curves = layer->GetCurveApt().GetSize();
    ASSERT_TRUE(rightClickWith(CSewLineTypeDlg::ResultCancel));
    EXPECT_EQ(layer->GetCurveApt().GetSize(), curves);
    // The dialog's first line is solid, its third a zigzag: one line and one zigzag.
    ASSERT_TRUE(rightClickWith(CSewLineTypeDlg::ResultOk));
    EXPECT_EQ(layer->GetCurveApt().GetSize(), curves + 2);
    EXPECT_TRUE(layer->IsSnapshotCurrent());
}
