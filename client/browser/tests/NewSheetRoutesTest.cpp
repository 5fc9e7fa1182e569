/*
 * Follows the making of a new sheet or drawing through the windows that InstallSheetWindows puts
 * into Neighbours(). One test clicks from the sheet list to the started drawing program and checks
 * the rows written on the way; the other opens the two pages for screenshots and cancels them. The
 * TPublicFrm windows are modal, so the code that fills and closes one is always armed with
 * AnswerNextDialog before the call that opens it.
 */
#include "BrowserDemoTest.h"
#include "DetailFrmControls.h"
#include "DrawingPrograms.h"
#include "NeighbourWindows.h"
#include "NewDrawingSheetChoice.h"
#include "NewDrawingSheetPage.h"
#include "NewSheetPage.h"
#include "SheetDetails.h"
#include "SheetWindows.h"
#include "StandInProgram.h"
#include "TDetailFrm.h"
#include "TPublicFrm.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// The sheet list's "新增" of a new drawing, through the installed new-drawings page.
class NewSheetRoutesTest : public BrowserWindowTest
{
};

// The sheet, its two drawings and the style row must all come from this one dialog, after which
// the drawing program is started.
TEST_P(NewSheetRoutesTest, TheSheetListsNewDrawingMakesTheSheetDescribedOnTheNewDrawingsPage)
{
    loginAs(u"u2"_s, 2);
    InstallSheetWindows(Neighbours());
    const QString program = InstallStandIn(QDir(programFolder()).filePath(QLatin1String(DrawingProgramName)));
    QString caption;
    AnswerNextDialog(
        [&](QWidget *dialog) {
            auto *frame = static_cast<TPublicFrm *>(dialog);
            caption = frame->windowTitle();
            NewSheetPage &page = frame->newSheetPage();
            QTest::keyClicks(page.cxButtonEdit3(), u"NEW-1"_s);
            QTest::keyClicks(page.cxComboBox4()->lineEdit(), u"NEW-ST"_s);
            QTest::mouseClick(page.okButton(), Qt::LeftButton);
        },
        "TPublicFrm");
    TDetailFrm &frm = open();
    frm.SwitchFunction(u"_lbbtn_Template"_s);
    // Returns after the armed handler has pressed OK, so the caption and the new rows can be read
    // right below.
    frm.controls().btn_New->click();
    EXPECT_EQ(caption, u"新增工艺图形文件"_s);
    const QString sheet = value(u"SELECT MID FROM JqTemplete WHERE cTempleteNo = 'NEW-1'"_s).toString();
    ASSERT_FALSE(sheet.isEmpty()) << boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(count(u"JqTemplete"_s, u"MID = ? AND cCompStyleNo = 'NEW-ST'"_s, {sheet}), 1);
    EXPECT_EQ(count(u"TBX_File"_s, u"LID = ? AND cType = 'Draw'"_s, {sheet}), 2) << "both kinds ticked";
    // The style number was unknown before, so the sheet brings a basic style row with it.
    EXPECT_EQ(count(u"JqBasicStyle"_s, u"cCompStyleNo = 'NEW-ST'"_s), 1);
    EXPECT_FALSE(WaitForStart(program).arguments.isEmpty()) << "the drawing program opens the new drawing";
}

TEST_P(NewSheetRoutesTest, ScreenshotsOfTheNewSheetAndNewDrawingsPages)
{
    InstallSheetWindows(Neighbours());
    const QString shots = QStringLiteral(QELVO_BIN_DIR) + u"/screenshots"_s;
    QDir().mkpath(shots);
    const QString backend = QString::fromStdString(providerName({provider(), 0})).toLower();
    // Arms the handler for the next page. It runs after this function has returned, so name and
    // arrange are captured by copy, while shots and backend live as long as the test.
    const auto shoot = [&](const QString &name, const std::function<void(TPublicFrm &)> &arrange) {
        AnswerNextDialog(
            [&shots, &backend, name, arrange](QWidget *dialog) {
                auto *frame = static_cast<TPublicFrm *>(dialog);
                arrange(*frame);
                // Lets pending layout and paint events run before the picture is taken.
                QTest::qWait(50);
                EXPECT_TRUE(frame->grab().save(shots + u"/"_s + name + u"-"_s + backend + u".png"_s));
                // Ends the modal window, so that the call that opened it returns to the test.
                frame->reject();
            },
            "TPublicFrm");
    };
    shoot(u"sheet-new-sheet-page"_s, [](TPublicFrm &frame) {
        NewSheetPage &page = frame.newSheetPage();
        page.cxButtonEdit3()->setText(u"T-2027"_s);
        page.cxComboBox4()->setEditText(u"ST-2027"_s);
        QTest::mouseClick(page.cxLabel34(), Qt::LeftButton);
    });
    SheetDetails details;
    Neighbours().completeSheetDetails(details);
    shoot(u"sheet-new-drawings-page"_s,
          [](TPublicFrm &frame) { frame.newDrawingSheetPage().cxPageControl6()->setCurrentIndex(1); });
    NewDrawingSheetChoice choice;
    Neighbours().chooseNewDrawingSheet(u"新增工艺图形文件"_s, choice);
}

QELVO_BACKEND_TESTS(NewSheetRoutesTest);

} // namespace
