#include "BrowseCardDelegate.h"
#include "BrowseListPane.h"
#include "BrowserDemoTest.h"
#include "ClientDataSet.h"
#include "DetailFrmControls.h"
#include "DetailFrmPatternFileCommands.h"
#include "DetailFrmSettings.h"
#include "FieldPictureView.h"
#include "FourGridMenus.h"
#include "FourGridPage.h"
#include "NeighbourWindows.h"
#include "NewFileCommands.h"
#include "SilentStop.h"
#include "StylePicturePane.h"
#include "TDataModule2.h"
#include "TDetailFrm.h"
#include "TSysMgr.h"

#include <QAbstractButton>
#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray pngOf(const QSize &size, Qt::GlobalColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// The lists' style-picture pane and the four-grid sheet's style picture, sheet editor
// button and new-drawing button.
class StylePictureTest : public BrowserWindowTest
{
protected:
    void SetUp() override
    {
        BrowserWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        loginAs(u"u2"_s, 2);
        qelvo::ado::Recordset rows(connection());
        ASSERT_TRUE(rows.open(u"SELECT MID, cCompStyleNo, cStyleType, cStyleSeries, cTempleteNo FROM "
                              u"JqTemplete WHERE cMaker = 'u2' "
                              "ORDER BY cTempleteNo"_s));
        sheet = rows.field(u"MID"_s).toText();
        styleNo = rows.field(u"cCompStyleNo"_s).toText();
        type = rows.field(u"cStyleType"_s).toText();
        series = rows.field(u"cStyleSeries"_s).toText();
        sheetNo = rows.field(u"cTempleteNo"_s).toText();
        insertRow(u"JqBasicStyle"_s, {{u"MID"_s, u"STYLE-1"_s}, {u"cCompStyleNo"_s, styleNo}});
        insertRow(u"jqerppictur.JqPicture"_s, {{u"MID"_s, u"PIC-STYLE"_s},
                                               {u"LID"_s, u"STYLE-1"_s},
                                               {u"cFileType"_s, u"Plate"_s},
                                               {u"iPicture"_s, pngOf({160, 120}, Qt::darkCyan)},
                                               {u"iMinPicture"_s, pngOf({80, 60}, Qt::darkCyan)}});
        for (const QString &extension : enabledExtensions(u"u2"_s))
            if (file.isEmpty())
                file = value(u"SELECT MIN(MID) FROM TBX_File WHERE cMaker = 'u2' AND cFileExt = ?"_s,
                             {extension})
                           .toString();
        ASSERT_FALSE(file.isEmpty());
    }
    QAction *stylePictureInCards() const
    {
        return window->controls().Popup_PicViewStyle->findChild<QAction *>(u"N_ViewStylePic"_s);
    }
    static int loadedPictures(const TDetailFrm &frm)
    {
        const ClientDataSet &pictures = frm.ShowTempletePic().ADOQuery1();
        return pictures.isActive() ? pictures.recordCount() : -1;
    }

    QString sheet, styleNo, type, series, sheetNo, file;
};

TEST_P(StylePictureTest, ThePaneLoadsTheStylePicturesOfTheRowsSheetWhenItMay)
{
    const struct
    {
        const char *name;
        bool files;          // the file list, else the sheet list
        bool fileHasSheet;   // the file's LID is the sheet
        bool open;           // the pane open
        bool cards;          // the card views
        bool pictureInCards; // "显示款式图" checked
        int loaded;          // rows of ADOQuery1; -1 closed
    } cases[] = {
        {"sheet table, open", false, true, true, false, false, 1},
        {"sheet table, closed", false, true, false, false, false, -1},
        {"sheet cards with another card picture", false, true, true, true, false, 1},
        {"sheet cards showing the style picture", false, true, true, true, true, -1},
        {"file of the sheet", true, true, true, false, false, 1},
        {"file without sheet", true, false, true, false, false, -1},
        {"file of the sheet, closed", true, true, false, false, false, -1},
    };
    for (const auto &c : cases) {
        ASSERT_GE(connection().execute(u"UPDATE TBX_File SET LID = ? WHERE MID = ?"_s,
                                       QVariantList{c.fileHasSheet ? sheet : QString(), file}),
                  1);
        TDetailFrm &frm = open();
        stylePictureInCards()->setChecked(c.pictureInCards);
        frm.OpenFunctionAtRecord(c.files ? u"_lbbtn_CAD"_s : u"_lbbtn_Template"_s, c.files ? file : sheet);
        ClientDataSet &list = c.files ? frm.ADOQuery3() : frm.Qry_Template();
        ASSERT_EQ(list.recNo() >= 0 ? list.field(u"MID"_s).toText() : QString(), c.files ? file : sheet)
            << c.name;
        frm.controls().tlBtn_ViewCard->setChecked(c.cards);
        frm.controls().tlBtn_ViewRcrd->setChecked(!c.cards);
        frm.ShowTempletePic().setOpenState(c.open);
        frm.LocateFileRow(list, list.field(u"MID"_s).toText());
        EXPECT_EQ(loadedPictures(frm), c.loaded) << c.name;
    }
}

TEST_P(StylePictureTest, OpeningIsRefusedInCardsShowingTheStylePictureAndLoadsOtherwise)
{
    const struct
    {
        const char *name;
        bool cards;
        bool pictureInCards;
        bool opens;
    } cases[] = {
        {"table view", false, true, true},
        {"cards with the product picture", true, false, true},
        {"cards with the style picture", true, true, false},
    };
    for (const auto &c : cases) {
        TDetailFrm &frm = open();
        frm.OpenFunctionAtRecord(u"_lbbtn_Template"_s, sheet);
        StylePicturePane &pane = frm.ShowTempletePic();
        pane.CloseSplitter();
        frm.ShowTempletePic().ClosePictures();
        stylePictureInCards()->setChecked(c.pictureInCards);
        frm.controls().tlBtn_ViewCard->setChecked(c.cards);
        frm.controls().tlBtn_ViewRcrd->setChecked(!c.cards);
        pane.caption->click();
        EXPECT_EQ(pane.isOpen(), c.opens) << c.name;
        EXPECT_EQ(loadedPictures(frm), c.opens ? 1 : -1) << c.name << ": opening loads the sheet's pictures";
    }
}

TEST_P(StylePictureTest, TheFunctionsShowOrHideThePaneAndTheCloseKeepsItsState)
{
    TDetailFrm &frm = open();
    stylePictureInCards()->setChecked(true);
    StylePicturePane &pane = frm.ShowTempletePic();
    frm.SwitchFunction(u"_lbbtn_Template"_s);
    EXPECT_TRUE(pane.isHidden()) << "the sheet cards show the style picture";
    EXPECT_FALSE(pane.isOpen());
    frm.SwitchFunction(u"_lbbtn_CAD"_s);
    EXPECT_FALSE(pane.isHidden()) << "the file list always shows the pane";
    stylePictureInCards()->setChecked(false);
    frm.SwitchFunction(u"_lbbtn_Template"_s);
    EXPECT_FALSE(pane.isHidden());
    stylePictureInCards()->setChecked(true);
    // In the sheet list the card button opens the chooser, which applies its checked item.
    const struct
    {
        const char *view;
        std::function<void()> choose;
        bool hidden;
    } views[] = {{"cards", [&] { frm.Popup_PicViewStylePopup(); }, true},
                 {"table", [&] { frm.controls().tlBtn_ViewRcrd->click(); }, false}};
    for (const auto &view : views) {
        view.choose();
        EXPECT_EQ(pane.isHidden(), view.hidden) << view.view;
    }

    frm.show();
    pane.CloseSplitter();
    frm.close();
    EXPECT_FALSE(DetailFrmSettings::Read(data().options().programFolder).stylePictureOpen);
    TDetailFrm &again = open();
    EXPECT_FALSE(again.ShowTempletePic().isOpen()) << "the state is read at creation";
    again.ShowTempletePic().OpenSplitter();
    again.show();
    again.close();
    EXPECT_TRUE(DetailFrmSettings::Read(data().options().programFolder).stylePictureOpen);
}

TEST_P(StylePictureTest, TheFourGridSheetShowsItsStylePictureAndOffersItsDownloadAndEditor)
{
    QStringList reached;
    NeighbourWindows &seams = Neighbours();
    const auto editor = seams.openSheetEditor;
    const auto folder = seams.browseForFolder;
    seams.openSheetEditor = [&](const QString &key, int mode) {
        reached << key + u'/' + QString::number(mode);
    };
    seams.browseForFolder = [&](const QString &, const QString &, QString &) {
        reached << u"folder"_s;
        return false;
    };
    TDetailFrm &frm = open();
    frm.SwitchFunction(u"_lbbtn_FourGrids"_s);
    FourGridPage &page = frm.fourGrid();
    FourGridMenus &menus = frm.fourGridMenus();
    const struct
    {
        const char *name;
        bool styleShown;
        QStringList boxes;
        QStringList reached;
    } cases[] = {
        {"no sheet", false, {SysMgr().Text(131), u"无可操作记录"_s}, {}},
        {"the style's sheet", true, {}, {sheet + u"/0"_s, u"folder"_s}},
    };
    for (const auto &c : cases) {
        if (c.styleShown)
            page.SelectStyleNode(type, series, 2, styleNo);
        EXPECT_EQ(page.ImageEnDBView3->showsPicture(), c.styleShown) << c.name;
        reached.clear();
        const qsizetype boxes = boxTexts().size();
        RunUserOperation([&] { frm.OpenLinkedSheet(0); });
        RunUserOperation([&] { menus.N20Click(); });
        EXPECT_EQ(boxTexts().mid(boxes), c.boxes) << c.name;
        EXPECT_EQ(reached, c.reached) << c.name;
    }
    seams.openSheetEditor = editor;
    seams.browseForFolder = folder;
}

TEST_P(StylePictureTest, TheCardPictureChooserPicksTheSheetCardsPictureAndThePane)
{
    TDetailFrm &frm = open();
    frm.OpenFunctionAtRecord(u"_lbbtn_Template"_s, sheet);
    DetailFrmControls &c = frm.controls();
    QMenu *menu = c.Popup_PicViewStyle;
    EXPECT_EQ(c.tlBtn_ViewCard->menu(), menu) << "in the sheet list the button opens the chooser";
    StylePicturePane &pane = frm.ShowTempletePic();
    const auto item = [&](int tag) { return menu->actions().at(tag); };
    const auto checkedTags = [&] {
        QList<int> tags;
        for (const QAction *action : menu->actions())
            if (action->isChecked())
                tags << action->property("Tag").toInt();
        return tags;
    };
    const struct
    {
        int tag;
        const char *picture;
    } choices[] = {
        {1, "iProductPic"}, {2, "SpecMinPic"}, {3, "WorkUpMinPic"}, {4, "AccessoryPic"}, {0, "iMinPicture"}};
    for (const auto &choice : choices) {
        c.tlBtn_ViewRcrd->click();
        item(choice.tag)->trigger();
        EXPECT_EQ(checkedTags(), QList<int>{choice.tag}) << choice.tag;
        EXPECT_EQ(menu->property("Tag").toInt(), choice.tag);
        EXPECT_EQ(c.cxGrid3->cardDelegate()->pictureField(), QString::fromLatin1(choice.picture));
        EXPECT_EQ(pane.isHidden(), choice.tag == 0) << choice.tag;
        EXPECT_EQ(pane.isOpen(), choice.tag != 0) << choice.tag;
        EXPECT_TRUE(c.tlBtn_ViewCard->isChecked()) << choice.tag;
        EXPECT_TRUE(c.cxGrid3->isCardView()) << choice.tag;
    }

    c.tlBtn_ViewRcrd->click();
    item(0)->trigger();
    EXPECT_EQ(checkedTags(), QList<int>{0}) << "the chosen item stays checked";
    EXPECT_FALSE(c.tlBtn_ViewCard->isChecked()) << "choosing the chosen picture again does nothing";

    item(2)->setChecked(true);
    item(0)->setChecked(false);
    frm.Popup_PicViewStylePopup();
    EXPECT_EQ(c.cxGrid3->cardDelegate()->pictureField(), u"SpecMinPic"_s)
        << "the popup applies the check marks again";
    EXPECT_FALSE(pane.isHidden());
    EXPECT_EQ(menu->property("Tag").toInt(), 2);

    frm.show();
    frm.close();
    TDetailFrm &again = open();
    EXPECT_EQ(again.controls().cxGrid3->cardDelegate()->pictureField(), u"SpecMinPic"_s)
        << "the choice is read at creation";
    again.SwitchFunction(u"_lbbtn_CAD"_s);
    EXPECT_EQ(again.controls().tlBtn_ViewCard->menu(), nullptr) << "in the file list it switches the view";
}

TEST_P(StylePictureTest, TheJumpOverTheFourGridSheetPictureShowsWhileThePointerIsOnIt)
{
    TDetailFrm &frm = open();
    frm.resize(1280, 800);
    frm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    frm.SwitchFunction(u"_lbbtn_FourGrids"_s);
    FourGridPage &page = frm.fourGrid();
    page.SelectStyleNode(type, series, 2, styleNo);
    EXPECT_FALSE(page.Img1->isVisible());
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(page.ImageEnDBView3, &enter);
    EXPECT_TRUE(page.Img1->isVisible());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(page.ImageEnDBView3, &leave);
    EXPECT_FALSE(page.Img1->isVisible());

    for (QAbstractButton *jump :
         {static_cast<QAbstractButton *>(page.Img1), static_cast<QAbstractButton *>(page.cxButton9)}) {
        frm.SwitchFunction(u"_lbbtn_FourGrids"_s);
        page.SelectStyleNode(type, series, 2, styleNo);
        jump->click();
        EXPECT_EQ(frm.controls().cxPageControl2->currentWidget(), frm.controls().cxTabSheet5)
            << jump->objectName().toStdString();
        EXPECT_EQ(frm.Qry_Template().field(u"MID"_s).toText(), sheet) << jump->objectName().toStdString();
    }
    frm.close();
}

TEST_P(StylePictureTest, NewDrawingsWithoutSheetNeedTheRightOfNewSheetsInTheFourGrid)
{
    const struct
    {
        const char *user;
        bool enabled;
    } cases[] = {{"u2", true}, {"u1", false}};
    for (const auto &c : cases) {
        loginAs(QString::fromLatin1(c.user), 2);
        TDetailFrm &frm = open();
        frm.SwitchFunction(u"_lbbtn_FourGrids"_s);
        EXPECT_EQ(frm.fourGrid().LBtn_Template->isEnabled(), c.enabled) << c.user;
    }
    loginAs(u"u2"_s, 2);
    DetailFrmContext context;
    QStringList tasks;
    context.setCurrentTask = [&](const std::optional<WorkTask> &task) {
        tasks << (task ? task->key : u"-"_s);
    };
    window = std::make_unique<TDetailFrm>(data(), std::move(context));
    QStringList created;
    window->findChild<DetailFrmPatternFileCommands *>()->newFiles().createFile =
        [&](const QString &extension) { created << extension; };
    window->SwitchFunction(u"_lbbtn_FourGrids"_s);
    window->fourGrid().LBtn_Template->click();
    window->SwitchFunction(u"_lbbtn_Template"_s);
    window->controls().btn_New->click();
    EXPECT_EQ(created, (QStringList{u".qod"_s, u".qod"_s}));
    EXPECT_EQ(tasks, (QStringList{u"-"_s, u"-"_s})) << "no sheet is the current task";
}

TEST_P(StylePictureTest, ScreenshotOfTheStylePicturePane)
{
    TDetailFrm &frm = open();
    frm.resize(1280, 800);
    frm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    stylePictureInCards()->setChecked(false);
    frm.OpenFunctionAtRecord(u"_lbbtn_Template"_s, sheet);
    frm.ShowTempletePic().OpenSplitter();
    EXPECT_TRUE(frm.ShowTempletePic().isVisible());
    EXPECT_TRUE(frm.ShowTempletePic().ImageEnDBView1->showsPicture());
    QTest::qWait(50);
    const QString shots = QStringLiteral(QELVO_BIN_DIR) + u"/screenshots"_s;
    QDir().mkpath(shots);
    const QString backend = QString::fromStdString(providerName({provider(), 0})).toLower();
    EXPECT_TRUE(frm.grab().save(shots + u"/browser-style-picture-"_s + backend + u".png"_s));
    frm.SwitchFunction(u"_lbbtn_FourGrids"_s);
    frm.fourGrid().SelectStyleNode(type, series, 2, styleNo);
    EXPECT_TRUE(frm.fourGrid().ImageEnDBView3->showsPicture());
    QTest::qWait(50);
    EXPECT_TRUE(frm.grab().save(shots + u"/browser-four-grid-style-picture-"_s + backend + u".png"_s));
    frm.close();
}

QELVO_BACKEND_TESTS(StylePictureTest);

} // namespace
