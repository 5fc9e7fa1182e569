/*
 * Builds the main frame without a drawing and checks it from the outside: the ribbon's contents
 * and layout, the looks, the status bar, the command routing, the window messages and the docked
 * panes. The frame tests share one opening order, with a FrameScope first, then the application,
 * then the frame, and LoadFrame before anything is read from it. Expected contents stand in tables
 * of command numbers and texts that are compared with the loaded frame. Command states change in
 * an update pass, so tests set a condition, run the pass and then look at the buttons. Some tests
 * also save pictures for viewing, which nothing compares.
 */
#include "ApplicationLooks.h"
#include "CMainFrame.h"
#include "CRibbonStatusBar.h"
#include "CSketchloomApp.h"
#include "FrameCommands.h"
#include "FrameRibbon.h"
#include "FrameScope.h"
#include "PaletteEntries.h"

#include "guikit/ProgramPictures.h"
#include "guikit/RibbonBar.h"
#include "guikit/RibbonPage.h"
#include "platform/MessagePort.h"
#include "platform/Registry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QProgressBar>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

// The folder is created on demand, so a picture can be saved in a fresh build tree. A picture of
// the same name is overwritten.
void mainFrameSavePicture(QWidget &widget, const char *name)
{
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    widget.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/") + QLatin1String(name));
}

// One row of a ribbon table. An empty caption is itself an expectation: such a button shows just
// its picture and is known by its tip.
struct ExpectedButton
{
    int command;
    const char *caption;
    bool large;
    const char *tip;
};

struct ExpectedPanel
{
    const char *caption;
    std::vector<ExpectedButton> buttons;
};

// Compares a category with its table by position, so a moved button fails as well as a changed
// one. The counts are asserted before indexing. For each entry both the stored description and the
// real widget are checked, as the widget could be missing although the description is right.
void expectPanels(const RibbonBar &ribbon, const RibbonCategory &category,
                  const std::vector<ExpectedPanel> &expected)
{
    ASSERT_EQ(category.panels.size(), expected.size()) << category.caption.toStdString();
    for (size_t p = 0; p < expected.size(); ++p) {
        const RibbonPanel &panel = category.panels[p];
        EXPECT_EQ(panel.caption, QString::fromUtf8(expected[p].caption));
        ASSERT_EQ(panel.buttons.size(), expected[p].buttons.size()) << expected[p].caption;
        for (size_t b = 0; b < panel.buttons.size(); ++b) {
            const ExpectedButton &want = expected[p].buttons[b];
            const RibbonButton &have = panel.buttons[b];
            EXPECT_EQ(have.command, want.command) << expected[p].caption << " " << b;
            EXPECT_EQ(have.caption, QString::fromUtf8(want.caption)) << want.command;
            EXPECT_EQ(have.large, want.large) << want.command;
            EXPECT_EQ(have.tip, QString::fromUtf8(want.tip)) << want.command;
            // Check boxes and tool buttons are looked up through different calls. The cast gives
            // both branches one common pointer type.
            const QAbstractButton *shown = have.kind == RibbonButtonKind::CheckBox
                                               ? static_cast<QAbstractButton *>(ribbon.checkBox(want.command))
                                               : ribbon.button(want.command);
            ASSERT_TRUE(shown) << want.command;
            // A command with a key names it after its tip.
            const QString key = want.command == 32901 ? QStringLiteral(" (Ctrl+M)") : QString();
            EXPECT_EQ(shown->toolTip(), QString::fromUtf8(want.tip) + key) << want.command;
        }
    }
}

TEST(MainFrameRibbon, CategoriesPanelsAndButtons)
{
    // The scope is declared first and therefore destroyed last, after the frame and the
    // application that run inside it.
    FrameScope scope;
    CSketchloomApp app;
    CMainFrame frame(app);
    ASSERT_TRUE(frame.LoadFrame());
    frame.resize(1400, 800);
    frame.show();
    const RibbonBar &ribbon = *frame.ribbonBar();
    ASSERT_EQ(ribbon.categories().size(), 3u);
    EXPECT_EQ(ribbon.categories()[0].caption, QStringLiteral("开始\nw"));
    EXPECT_EQ(ribbon.categories()[1].caption, QStringLiteral("原来的功能\nw"));
    // The caption is stored with a second line, "开始\nw", but the tab shows only the part before
    // the line break.
    EXPECT_EQ(ribbon.tabBar()->tabText(0), QStringLiteral("开始"));
    expectPanels(ribbon, ribbon.categories()[0],
                 {
                     {"绘图\nzz", {{33132, "智能笔\nv", true, "智能笔"}, {33134, "", false, "任意文字"}}},
                     {"移动\nzz", {{32901, "平移", true, "平移"}}},
                     {"对称\nzz", {{33136, "对称操作", true, "对称操作"}}},
                     {"编辑\nzz",
                      {{33138, "对接", true, "对接"},
                       {33146, "", false, "整体拉伸"},
                       {33154, "", true, "提取放大"},
                       {33152, "", false, "物料标记"},
                       {33151, "", false, "扣具标记"},
                       {32994, "", false, "贴图编辑"}}},
                     {"标注\nzz",
                      {{33038, "规格标注\nv", true, "规格标注"},
                       {32910, "", false, "箭头标注"},
                       {32912, "", false, "厂型标注"},
                       {32911, "", false, "两点标记"},
                       {32913, "", false, "文字标注"},
                       {33220, "", false, "板单功能"}}},
                     {"线迹\nzz",
                      {{33148, "辑明线\nv", true, "辑明线"},
                       {33149, "", false, "刷新辑明线"},
                       {33144, "", false, "打枣标记"}}},
                     {"视图\nzz",
                      {{61853, "面料表", false, "面料表"},
                       {61854, "扣具表", false, "扣具表"},
                       {61855, "色彩表", false, "色彩表"},
                       {61856, "图案表", false, "图案表"},
                       {61857, "规格表", false, "规格表"},
                       {61858, "标注表", false, "标注表"},
                       {61907, "款式参考图", false, "款式参考图"},
                       {61911, "款式模板", false, "款式模板"},
                       {61912, "面料辅料", false, "面料辅料"},
                       {62275, "样品图", false, "样品图"}}},
                     {"设计库\nzz",
                      {{32866, "颜色库", false, "颜色库"},
                       {32867, "面料库", false, "面料库"},
                       {32868, "扣具库", false, "扣具库"},
                       {32869, "部件库", false, "部件库"},
                       {32870, "线类库", false, "线类库"},
                       {32959, "图类库", false, "图类库"},
                       {32958, "参考库", false, "参考库"}}},
                 });
    // In this panel each button is large and its tip equals its caption, so the rows are built
    // from pairs of command and caption.
    std::vector<ExpectedButton> first;
    for (const auto &[command, caption] : std::vector<std::pair<int, const char *>>{
             {33133, "徒手笔"},   {33138, "对接"},       {33139, "剪开"},     {33141, "线打断"},
             {33142, "几何图形"}, {33145, "波浪线"},     {33146, "整体拉伸"}, {33147, "局部拉伸"},
             {33148, "辑明线"},   {33149, "刷新辑明线"}, {33150, "规格标注"}, {33151, "扣具标记"},
             {33152, "物料标记"}, {33153, "色彩搭配"},   {33154, "提取放大"}, {33155, "辅料搭配"},
             {33156, "线上阵列"}, {33157, "圆周阵列"},   {33158, "交点排列"}, {33159, "FERVO"},
             {33226, "提取裁片"}})
        first.push_back({command, caption, true, caption});
    // This panel mixes three large captioned buttons with small ones that have just a tip, so its
    // rows are written out in full.
    std::vector<ExpectedButton> second = {{33162, "尺寸设置", true, "尺寸设置"},
                                          {33172, "面料编辑", true, "面料编辑"},
                                          {33181, "标准颜色", true, "标准颜色"},
                                          {32901, "", false, "平移"},
                                          {32904, "", false, "补正"},
                                          {32905, "", false, "对称"},
                                          {32906, "", false, "镜像"},
                                          {32907, "", false, "旋转"},
                                          {32908, "", false, "端点移动"},
                                          {32909, "", false, "系统删除"},
                                          {32910, "", false, "箭头标注"},
                                          {32911, "", false, "两点标记"},
                                          {32912, "", false, "厂型标注"},
                                          {32913, "", false, "文字标注"},
                                          {32914, "", false, "填充删除"},
                                          {32902, "", false, "物料显示"},
                                          {32915, "", false, "面料编辑"},
                                          {32994, "", false, "贴图编辑"},
                                          {32916, "", false, "预览图"},
                                          {32917, "", false, "线框/填充"}};
    expectPanels(ribbon, ribbon.categories()[1],
                 {{"工具条1 新工具栏\nzz", first}, {"工具条2 新工具栏\nzz", second}});
    // A disabled command keeps its button's caption and picture; a click runs its route.
    bool penEnabled = false;
    int ran = 0;
    // The handler holds penEnabled by reference, so one handler serves both passes: the first
    // finds false, the second true. Changing the flag alone does nothing to the button until the
    // next pass runs.
    frame.commands().update(33132, [&](int, CommandState &state) { state.enabled = penEnabled; });
    frame.commands().route(33138, [&](int) { ++ran; });
    frame.commands().runUpdatePass();
    QToolButton *pen = ribbon.button(33132);
    EXPECT_FALSE(pen->isEnabled());
    EXPECT_EQ(pen->text(), QStringLiteral("智能笔"));
    EXPECT_FALSE(pen->icon().isNull());
    penEnabled = true;
    frame.commands().runUpdatePass();
    EXPECT_TRUE(pen->isEnabled());
    // A real mouse click is used instead of calling execute, which also covers the link from the
    // button to the command.
    QTest::mouseClick(ribbon.button(33138), Qt::LeftButton);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(ribbon.categories()[0].largeImages, FrameRibbon::StartLarge);
    EXPECT_EQ(ribbon.categories()[1].largeImages, FrameRibbon::FormerLarge);
}

// The name a button gives its command: its caption, else its tip without the key.
QString ButtonName(const QToolButton &button)
{
    // A command may have a caption in one place and just a tip in another, and both must give the
    // same name: 33146 is "整体拉伸" either way. Cutting at " (" turns "平移 (Ctrl+M)" into "平移".
    const QString name = button.text().isEmpty() ? button.toolTip() : button.text();
    return name.section(QStringLiteral(" ("), 0, 0);
}

// Groups the buttons by the pixels of their pictures. A group with two different names means that
// two commands cannot be told apart by their picture.
TEST(MainFrameRibbon, EveryButtonShowsAPictureOfItsOwnAndTheQuickAccessTipsNameTheirCommands)
{
    FrameScope scope;
    CSketchloomApp app;
    CMainFrame frame(app);
    ASSERT_TRUE(frame.LoadFrame());
    RibbonBar &ribbon = *frame.ribbonBar();
    // Each picture, drawn at the small size, by the names of the commands that show it.
    std::map<QByteArray, std::set<QString>> names;
    std::vector<QToolButton *> buttons;
    for (QToolButton *button : ribbon.findChildren<QToolButton *>()) {
        const int command = button->property("commandId").toInt();
        // A button without the property reads as command 0 and is no command button. Direct
        // children of the ribbon are left to the next loop, and buttons with a menu are left out.
        if (command == 0 || button->parent() == &ribbon || button->menu())
            continue;
        buttons.push_back(button);
    }
    // The quick-access buttons are the ribbon's direct children whose command is in the
    // quick-access list, so other direct children stay out.
    for (const int command : ribbon.quickAccessCommands())
        for (QToolButton *button : ribbon.findChildren<QToolButton *>())
            if (button->parent() == &ribbon && button->property("commandId").toInt() == command)
                buttons.push_back(button);
    // The status bar's buttons show their commands' pictures too.
    for (const int element : {32993, 32917, 32902, 33015}) {
        auto *button = qobject_cast<QToolButton *>(frame.statusBarElements()->FindElement(element));
        ASSERT_TRUE(button) << element;
        // The number is set on the status bar's buttons here, because the loop below reads the
        // command of each collected button from this property.
        button->setProperty("commandId", element);
        buttons.push_back(button);
    }
    // If the searches above found few or no buttons, the comparison would pass without testing
    // much. The lower bound prevents that.
    ASSERT_GT(buttons.size(), 60u);
    for (const QToolButton *button : buttons) {
        const int command = button->property("commandId").toInt();
        ASSERT_FALSE(button->icon().isNull()) << command;
        // Size and pixel format are made the same for each picture, because the raw bytes serve as
        // the map's key and equal pictures must give equal bytes. The QByteArray copies them, as
        // the image is gone at the end of the round.
        const QImage picture =
            button->icon().pixmap(QSize(22, 22)).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(picture.isNull()) << command;
        names[QByteArray(reinterpret_cast<const char *>(picture.constBits()), picture.sizeInBytes())].insert(
            ButtonName(*button));
    }
    // The names are a set, so a command that stands on both tabs counts once: 33138 is "对接" in
    // each. Two commands that carry the same name may share a picture too.
    for (const auto &[picture, shared] : names) {
        QStringList listed(shared.begin(), shared.end());
        EXPECT_EQ(shared.size(), 1u) << "one picture for " << listed.join(QStringLiteral(", ")).toStdString();
    }

    // The quick-access tips are the commands' Chinese names, not the main menu's placeholders.
    const std::map<int, QString> tips = {{57603, "保存"}, {57604, "另存为"}, {57607, "打印"},
                                         {32881, "撤销"}, {32882, "重做"},   {32873, "发布"},
                                         {32874, "审核"}, {32916, "预览图"}};
    // The direct-child test limits this to the quick-access row, since the same commands can have
    // buttons elsewhere on the ribbon with other tips.
    for (QToolButton *button : ribbon.findChildren<QToolButton *>()) {
        const auto tip = tips.find(button->property("commandId").toInt());
        if (button->parent() == &ribbon && tip != tips.end()) {
            EXPECT_EQ(ButtonName(*button), tip->second) << tip->first;
        }
    }
}

// The same comparison by pixels for the palette. It needs no frame, because the entries and their
// pictures can be read directly.
TEST(MainFrameRibbon, ThePaletteCellsLookApart)
{
    std::map<QByteArray, std::set<QString>> labels;
    for (const PaletteEntry &entry : PaletteEntries::All()) {
        const QImage cell =
            ProgramPictures::picture(ProgramPictures::Kind::Bitmap, entry.pictures[PaletteEntry::Normal])
                .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(cell.isNull()) << entry.label;
        // The label goes into a set, so entries with the same label may use one picture, while two
        // different labels on one picture fail.
        labels[QByteArray(reinterpret_cast<const char *>(cell.constBits()), cell.sizeInBytes())].insert(
            QString::fromUtf8(entry.label));
    }
    for (const auto &[cell, shared] : labels) {
        QStringList listed(shared.begin(), shared.end());
        EXPECT_EQ(shared.size(), 1u) << "one picture for " << listed.join(QStringLiteral(", ")).toStdString();
    }
}

TEST(MainFrameRibbon, TheFrameFitsTheScreenAndEveryButtonStaysWithinReach)
{
    FrameScope scope;
    CSketchloomApp app;
    CMainFrame frame(app);
    ASSERT_TRUE(frame.LoadFrame());
    RibbonBar &ribbon = *frame.ribbonBar();
    // A top-level window with a layout is not made smaller than its minimum, so a wider minimum
    // would push the frame past the edge of a 1366 pixel screen.
    EXPECT_LE(frame.minimumSizeHint().width(), 1366);
    for (const QSize screen : {QSize(1366, 768), QSize(1600, 1000)}) {
        frame.resize(screen);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        // The width is read back after showing, because a layout that needs more room would have
        // widened the window despite the resize.
        EXPECT_EQ(frame.width(), screen.width());
        QList<RibbonPage *> pages = ribbon.findChildren<RibbonPage *>();
        ASSERT_EQ(pages.size(), 3);
        // The position of a page in its stacked widget is its tab number. This relies on the
        // page's parent being that stacked widget, as the cast does not check it.
        const auto tabOf = [](const RibbonPage *page) {
            return static_cast<const QStackedWidget *>(page->parentWidget())->indexOf(page);
        };
        // findChildren promises no tab order, so the pages are sorted before they are used by tab
        // number.
        std::sort(pages.begin(), pages.end(),
                  [&](const RibbonPage *a, const RibbonPage *b) { return tabOf(a) < tabOf(b); });
        // Just the first two tabs are walked, the ones whose panels are listed in the tables of
        // the first test.
        for (int tab = 0; tab < 2; ++tab) {
            ribbon.tabBar()->setCurrentIndex(tab);
            // Laying out one level can post new events for the next, so a single round might leave
            // the buttons at old places.
            for (int pass = 0; pass < 3; ++pass)
                QApplication::processEvents();
            for (const RibbonPanelBox *panel : pages[tab]->panels()) {
                // A collapsed panel shows one drop-down button in place of its own buttons, so
                // reaching that one is enough and the checks below do not apply.
                if (panel->panelSize() == RibbonPanelSize::Collapsed) {
                    EXPECT_TRUE(panel->dropDownButton()->isVisible()) << screen.width();
                    continue;
                }
                // Shown in its row, whole: inside the ribbon and not narrower than it asks.
                for (const QAbstractButton *button : panel->buttons()) {
                    const int command = button->property("commandId").toInt();
                    EXPECT_TRUE(button->isVisible()) << screen.width() << " " << command;
                    // A button's position is relative to its parent, so it is mapped to the ribbon
                    // before being compared with the ribbon's area.
                    const QRect shown(button->mapTo(&ribbon, QPoint()), button->size());
                    EXPECT_TRUE(ribbon.rect().contains(shown)) << screen.width() << " " << command;
                    EXPECT_GE(button->width(), button->sizeHint().width())
                        << screen.width() << " " << command;
                }
            }
        }
    }
}

TEST(MainFrameRibbon, ApplicationMenusQuickAccessTabRowAndSearch)
{
    FrameScope scope;
    CSketchloomApp app;
    CMainFrame frame(app);
    ASSERT_TRUE(frame.LoadFrame());
    const RibbonBar &ribbon = *frame.ribbonBar();
    // The lists are compared as whole vectors, so the order from left to right is part of what is
    // expected.
    EXPECT_EQ(ribbon.quickAccessCommands(),
              (std::vector<int>{57600, 57601, 57603, 57604, 57607, 32881, 32882, 32873, 32874, 32916}));
    EXPECT_EQ(ribbon.tabRowCommands(), (std::vector<int>{57664, 57602}));
    const std::vector<int> all = ribbon.allCommands();
    // No button for 33175: it stands only in the command menu's popup "其他".
    EXPECT_EQ(ribbon.button(33175), nullptr);
    EXPECT_NE(ribbon.menuEntry(33175), nullptr);

    // The backstage items are reduced to number and caption for one comparison. The entry with
    // command 0, "最近打开", carries no command of its own.
    std::vector<std::pair<int, QString>> backstage;
    for (const RibbonButton &item : ribbon.backstageButtons())
        backstage.emplace_back(item.command, item.caption);
    const std::vector<std::pair<int, QString>> expectedBackstage = {
        {57603, "保存"},     {33081, "打开本地文档"}, {0, "最近打开"},
        {33028, "系统设置"}, {33043, "图片导入"},     {33178, "导入DXF文件"},
        {33023, "权限分配"}, {33210, "图片导出"},     {57665, "退出"}};
    EXPECT_EQ(backstage, expectedBackstage);
    EXPECT_EQ(ribbon.backstageCaption(), QStringLiteral("File"));

    EXPECT_EQ(ribbon.mainCategoryCaption(), QStringLiteral("Main Menu"));
    std::vector<std::pair<int, QString>> mainMenu;
    // These are read from the real menu's actions, so the texts contain the mnemonic marks, as in
    // "保存(&S)".
    for (const QAction *item : ribbon.mainMenu()->actions())
        mainMenu.emplace_back(item->property("commandId").toInt(), item->text());
    // The entries show their commands' names; the placeholders of the table stay their tips.
    const std::vector<std::pair<int, QString>> expectedMain = {
        {57603, "保存(&S)"}, {57604, "另存为(&A)"}, {57607, "打印"}, {57608, "直接打印"}, {32881, "撤销"},
        {32882, "重做"},     {32873, "发布"},       {32874, "审核"}, {32916, "预览图"}};
    EXPECT_EQ(mainMenu, expectedMain);
    for (const RibbonButton &entry : ribbon.mainButtons())
        if (entry.command == 32874) {
            EXPECT_EQ(entry.tip, QStringLiteral("Though"));
        }
    EXPECT_EQ(ribbon.searchBox()->placeholderText(), QStringLiteral("Start Search"));
    EXPECT_EQ(ribbon.searchBox()->width(), 200);

    // A search matches part of a name, and the order of the hits counts. "print" finds 57607 and
    // 57608 although their menu texts are Chinese, so more than the shown text is searched. An
    // empty text finds nothing rather than everything.
    const struct
    {
        const char *text;
        std::vector<int> commands;
    } searches[] = {
        {"拉伸", {33146, 33147, 32934, 32933, 33085, 33086}},
        {"袋", {32951, 33010}},
        {"print", {57607, 57608}},
        {"", {}},
        {"nothing like it", {}},
    };
    for (const auto &search : searches)
        EXPECT_EQ(ribbon.searchCommands(QString::fromUtf8(search.text)), search.commands) << search.text;

    // The customise page sorts commands into groups. The popular group is the list passed in, and
    // the full group has as many entries as allCommands gave above.
    const RibbonCustomiseGroups groups = ribbon.customiseGroups(FrameRibbon::PopularCommands());
    EXPECT_EQ(groups.popular, (std::vector<int>{57600, 57601, 57603, 57609, 57608, 57643}));
    EXPECT_EQ(groups.all.size(), all.size());
    // Save As stands only in the main menu; the backstage's and the main menu's other commands
    // stand in the menu category too.
    EXPECT_NE(std::find(groups.notInRibbon.begin(), groups.notInRibbon.end(), 57604),
              groups.notInRibbon.end());
    // One command from the backstage, one from the menu category, one from quick access and one
    // from a panel must all be missing from the group of commands not in the ribbon.
    for (const int command : {57665, 33081, 32881, 33132})
        EXPECT_EQ(std::find(groups.notInRibbon.begin(), groups.notInRibbon.end(), command),
                  groups.notInRibbon.end())
            << command;
}

// Applies the looks one after another on the same frame, so each case also shows that nothing of
// the look before it stays behind.
TEST(MainFrameLooks, LookRangeStylesAndBackstage)
{
    FrameScope scope;
    CSketchloomApp app;
    CMainFrame frame(app);
    ASSERT_TRUE(frame.LoadFrame());
    // The numbers 33499 and 33509 lie just outside the looks and both end as 33500. The last case
    // goes from 33508 back to 33504, where backstage, scenic mode and the scenic text must be
    // switched off again.
    const struct
    {
        int command;
        int applied;
        bool backstage;
        bool scenic;
        const char *scenicText;
    } cases[] = {
        {33499, 33500, false, false, ""},   {33509, 33500, false, false, ""},
        {33501, 33501, false, false, ""},   {33505, 33505, false, true, ""},
        {33506, 33506, true, true, "File"}, {33507, 33507, true, true, "File"},
        {33508, 33508, true, true, "File"}, {33504, 33504, false, false, ""},
    };
    for (const auto &c : cases) {
        frame.OnApplicationLook(c.command);
        EXPECT_EQ(frame.looks().current(), c.applied) << c.command;
        EXPECT_EQ(frame.ribbonBar()->backstageMode(), c.backstage) << c.command;
        EXPECT_EQ(frame.ribbonBar()->scenicMode(), c.scenic) << c.command;
        EXPECT_EQ(frame.ribbonBar()->scenicText(), QLatin1String(c.scenicText)) << c.command;
        EXPECT_EQ(frame.looks().office2010(), c.applied >= 33506) << c.command;
        // A new Registry object reads the value back. What is stored is the look that was applied,
        // not the number asked for: 33499 is stored as 33500.
        Registry workspace;
        EXPECT_EQ(ApplicationLooks::Stored(workspace), c.applied) << c.command;
    }
    // 33504 keeps the 2007 colour style of the look before it.
    frame.commands().execute(33503);
    frame.commands().execute(33504);
    EXPECT_EQ(frame.looks().office2007Style(), 2);
    // The same command 33504 now follows 33501 and gives style 1, where after 33503 it gave 2.
    frame.commands().execute(33501);
    frame.commands().execute(33504);
    EXPECT_EQ(frame.looks().office2007Style(), 1);
    // The update pass checks exactly the current look.
    frame.commands().runUpdatePass();
    // The last look executed was 33504, so it alone may be checked. Walking the whole range would
    // also find a second check mark left over from an earlier look.
    for (int look = ApplicationLooks::First; look <= ApplicationLooks::Last; ++look)
        EXPECT_EQ(frame.commands().find(look)->isChecked(), look == 33504) << look;

    Registry workspace;
    // With the workspace deleted there is no stored look to read, and Stored answers with the
    // default.
    ApplicationLooks::DeleteWorkspace(workspace);
    EXPECT_EQ(ApplicationLooks::Stored(workspace), ApplicationLooks::Default);
}

TEST(MainFrameLooks, PicturesInTwoLooks)
{
    FrameScope scope;
    CSketchloomApp app;
    CMainFrame frame(app);
    ASSERT_TRUE(frame.LoadFrame());
    frame.resize(1280, 720);
    frame.show();
    // Showing and switching looks post layout and paint events. They are handled before each grab,
    // or the picture would show the state before.
    QApplication::processEvents();
    mainFrameSavePicture(frame, "draw-mainframe-33506.png");
    frame.commands().execute(33500);
    QApplication::processEvents();
    mainFrameSavePicture(frame, "draw-mainframe-33500.png");
    frame.ribbonBar()->tabBar()->setCurrentIndex(1);
    QApplication::processEvents();
    mainFrameSavePicture(frame, "draw-mainframe-former.png");
    frame.commands().execute(33506);
    // Look 33506 uses the backstage, so the application menu opens as the backstage view. Under
    // 33500, chosen just before, that mode is off.
    frame.ribbonBar()->openApplicationMenu();
    QApplication::processEvents();
    EXPECT_TRUE(frame.ribbonBar()->backstageView()->isVisible());
    mainFrameSavePicture(frame, "draw-mainframe-backstage.png");
}

TEST(MainFrameStatusBar, ElementsAndProgress)
{
    FrameScope scope;
    CSketchloomApp app;
    CMainFrame frame(app);
    ASSERT_TRUE(frame.LoadFrame());
    frame.resize(1280, 720);
    frame.show();
    CRibbonStatusBar &bar = *frame.statusBarElements();
    // The elements are looked up by id first, because the lines below cast and use some of them
    // without a further check.
    for (const int id : {32993, 32917, 32902, 33015, 61919, 110, 32772, 32771})
        EXPECT_TRUE(bar.FindElement(id)) << id;
    EXPECT_EQ(static_cast<QLabel *>(bar.FindElement(110))->text(), QStringLiteral("test2"));
    EXPECT_EQ(static_cast<QLabel *>(bar.FindElement(32772))->text(), QStringLiteral("100%"));
    auto *slider = static_cast<QSlider *>(bar.FindElement(32771));
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 200);
    // The slider runs from 0 to 200 and starts in the middle at 100, in line with the "100%" shown
    // beside it.
    EXPECT_EQ(slider->value(), 100);
    const QMenu *region = static_cast<QToolButton *>(bar.FindElement(33015))->menu();
    ASSERT_TRUE(region);
    ASSERT_EQ(region->actions().size(), 2);
    EXPECT_EQ(region->actions()[0]->property("commandId").toInt(), 33017);
    EXPECT_EQ(region->actions()[1]->text(), QStringLiteral("设置限定区域"));

    // The width follows the free space between two limits. Below 20 there is no bar, so 19 gives
    // 0; from 20 on the space is taken as it is, up to 150, so 400 gives 150.
    for (const auto &[free, width] : {std::pair{19, 0}, {20, 20}, {149, 149}, {400, 150}})
        EXPECT_EQ(CRibbonStatusBar::ProgressWidth(free), width) << free;
    // Setting a position while no bar is shown must not create one.
    bar.SetProgressPos(3);
    EXPECT_EQ(bar.FindElement(CRibbonStatusBar::ProgressId), nullptr);
    frame.ShowProgressBar(true, 40);
    auto *progress = static_cast<QProgressBar *>(bar.FindElement(CRibbonStatusBar::ProgressId));
    ASSERT_TRUE(progress);
    // The 1280 pixel frame leaves enough free space for the bar to reach its upper limit of 150.
    EXPECT_EQ(progress->width(), 150);
    EXPECT_EQ(progress->maximum(), 40);
    EXPECT_EQ(progress->value(), 0);
    frame.SetProgressPos(12);
    EXPECT_EQ(progress->value(), 12);
    mainFrameSavePicture(bar, "draw-statusbar-progress.png");
    frame.ShowProgressBar(false, 0);
    // Hiding takes the element out of the status bar, so the pointer progress is not used from
    // here on.
    EXPECT_EQ(bar.FindElement(CRibbonStatusBar::ProgressId), nullptr);
    // A second hide finds no bar and has to pass quietly, since callers may end a progress that is
    // already gone.
    frame.ShowProgressBar(false, 0);
}

TEST(MainFrameCommands, DefaultAcceleratorsRunTheirCommands)
{
    FrameScope scope;
    CSketchloomApp app;
    CMainFrame frame(app);
    ASSERT_TRUE(frame.LoadFrame());
    frame.show();
    // Shortcuts are matched against the active window, so the keys are sent only after the frame
    // has become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    const std::pair<QKeySequence, int> cases[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_N), 57600}, {QKeySequence(Qt::CTRL | Qt::Key_O), 57601},
        {QKeySequence(Qt::CTRL | Qt::Key_S), 57603}, {QKeySequence(Qt::CTRL | Qt::Key_P), 57607},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), 32881}, {QKeySequence(Qt::CTRL | Qt::Key_Y), 32882},
        {QKeySequence(Qt::CTRL | Qt::Key_M), 32901}};
    for (const auto &[key, command] : cases) {
        // The handler stores the command number it receives instead of counting, so a key that
        // runs the wrong command is seen as well.
        int ran = 0;
        frame.commands().route(command, [&](int number) { ran = number; });
        // A disabled action ignores its shortcut. The commands are therefore forced on and the
        // update pass is run before the key is sent.
        frame.commands().update(command, [](int, CommandState &state) { state.enabled = true; });
        frame.commands().runUpdatePass();
        QTest::keySequence(&frame, key);
        EXPECT_EQ(ran, command) << key.toString().toStdString();
    }
}

TEST(MainFrameCommands, InstalledDialogCommandsRunFromTheFrame)
{
    FrameScope scope;
    CSketchloomApp app;
    int opened = 0;
    // The dialog command is installed in the application before the frame is built, and the frame
    // then has to find it by its number.
    app.m_dialogCommands.insert(33028, [&] { ++opened; });
    CMainFrame frame(app);
    ASSERT_TRUE(frame.LoadFrame());
    EXPECT_TRUE(frame.commands().execute(33028));
    EXPECT_EQ(opened, 1);
}

TEST(MainFrameCommands, RightsCommandFollowsTheAdministratorFlag)
{
    FrameScope scope;
    CSketchloomApp app;
    CMainFrame frame(app);
    ASSERT_TRUE(frame.LoadFrame());
    // The flag goes on, off and on again, so the command must follow it in both directions. It is
    // read again at each update pass.
    for (const int governor : {1, 0, 1}) {
        app.m_rights.m_bGovernor = governor;
        frame.commands().runUpdatePass();
        EXPECT_EQ(frame.commands().action(33023)->isEnabled(), governor != 0);
    }
}

// Plays the calling program with two message ports: it announces itself, closes the frame by
// message and waits for the answer.
TEST(MainFrameMessages, CallerSheetFlagAndClose)
{
    FrameScope scope;
    CSketchloomApp app;
    CMainFrame frame(app);
    ASSERT_TRUE(frame.LoadFrame());
    MessagePort caller;
    MessagePort other;
    ASSERT_TRUE(caller.open());
    ASSERT_TRUE(other.open());
    std::vector<WindowMessage> received;
    // Just the first caller's port records messages, because that is the one the frame has to
    // answer.
    caller.setHandler([&](const WindowMessage &message) {
        received.push_back(message);
        return 0;
    });

    // The flag is cleared first, so the 1 read afterwards can come only from the message.
    frame.m_bSheetCommandEnabled = 0;
    EXPECT_TRUE(MessagePort::SendMessage(frame.handle(), WM_SHEET_SHOWN).delivered());
    EXPECT_EQ(frame.m_bSheetCommandEnabled, 1);

    EXPECT_TRUE(MessagePort::SendMessage(frame.handle(), WM_DRAW_CALLER, caller.handle()).delivered());
    EXPECT_EQ(app.m_hCallerWnd, caller.handle());
    // The test never calls show itself, so the caller's announcement is what brought the frame up.
    EXPECT_TRUE(frame.isVisible());
    // A second announcement keeps the first caller.
    EXPECT_TRUE(MessagePort::SendMessage(frame.handle(), WM_DRAW_CALLER, other.handle()).delivered());
    EXPECT_EQ(app.m_hCallerWnd, caller.handle());

    EXPECT_TRUE(MessagePort::SendMessage(frame.handle(), WM_DRAW_CLOSE).delivered());
    EXPECT_FALSE(frame.isVisible());
    // The answer comes back through the event loop, so it is awaited for up to three seconds
    // instead of being read at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !received.empty(); }, 3000));
    // Exactly one message is expected, the closed notice, so a close reported twice would fail
    // here.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].message, WM_DRAW_CLOSED);
    EXPECT_EQ(received[0].wParam, 0);
}

TEST(MainFrameMessages, CloseWithAGoneCallerSendsNothing)
{
    FrameScope scope;
    CSketchloomApp app;
    CMainFrame frame(app);
    ASSERT_TRUE(frame.LoadFrame());
    WindowHandle gone = 0;
    {
        // The port lives only in this block. When it ends, the handle kept in gone names a port
        // that no longer exists.
        MessagePort caller;
        ASSERT_TRUE(caller.open());
        gone = caller.handle();
    }
    app.m_hCallerWnd = gone;
    frame.show();
    // The frame still has the dead handle as its caller, and closing must succeed all the same.
    EXPECT_TRUE(frame.close());
}

} // namespace

namespace {

// Compares the docked panes with a table in the order in which the frame holds them, after the
// start and before anything has been opened.
TEST(MainFramePanes, FifteenPanesFilePanelAndPreviewHiddenAfterStartButTheAccessoryLibrary)
{
    FrameScope scope;
    CSketchloomApp app;
    CMainFrame frame(app);
    ASSERT_TRUE(frame.LoadFrame());
    frame.resize(1600, 900);
    frame.show();
    const Qt::DockWidgetAreas anywhere = Qt::AllDockWidgetAreas;
    // A width of 0 means that the width is not checked, as for the preview pane. The library panes
    // may dock at the right only, pane 146 at the left only, and the rest on any side.
    const struct
    {
        int id;
        const char *caption;
        int width;
        Qt::DockWidgetArea side;
        Qt::DockWidgetAreas areas;
    } expected[] = {
        {143, "图案表", 460, Qt::LeftDockWidgetArea, anywhere},
        {142, "色彩表", 460, Qt::LeftDockWidgetArea, anywhere},
        {144, "规格表", 460, Qt::LeftDockWidgetArea, anywhere},
        {145, "标注表", 460, Qt::LeftDockWidgetArea, anywhere},
        {151, "效果图", 460, Qt::LeftDockWidgetArea, anywhere},
        {140, "面料表", 460, Qt::LeftDockWidgetArea, anywhere},
        {141, "扣具表", 460, Qt::LeftDockWidgetArea, anywhere},
        {1111111, "图类库", 150, Qt::RightDockWidgetArea, Qt::RightDockWidgetArea},
        {1111112, "线类库", 150, Qt::RightDockWidgetArea, Qt::RightDockWidgetArea},
        {1111113, "面料库", 150, Qt::RightDockWidgetArea, Qt::RightDockWidgetArea},
        {1111114, "参考库", 150, Qt::RightDockWidgetArea, Qt::RightDockWidgetArea},
        {1111115, "颜色库", 150, Qt::RightDockWidgetArea, Qt::RightDockWidgetArea},
        {1111116, "部件库", 150, Qt::RightDockWidgetArea, Qt::RightDockWidgetArea},
        {1111118, "资源库", 150, Qt::RightDockWidgetArea, Qt::RightDockWidgetArea},
        {1111117, "配件库", 150, Qt::RightDockWidgetArea, Qt::RightDockWidgetArea},
        {146, "款式图", 280, Qt::LeftDockWidgetArea, Qt::LeftDockWidgetArea},
        {61658, "新的预览栏", 0, Qt::BottomDockWidgetArea, anywhere},
    };
    const std::vector<QDockWidget *> &panes = frame.framePanes().panes();
    ASSERT_EQ(panes.size(), std::size(expected));
    for (size_t i = 0; i < panes.size(); ++i) {
        const auto &want = expected[i];
        QDockWidget *pane = panes[i];
        // The pane at this position must also be the one found by its id, so the list and the
        // lookup cannot drift apart.
        EXPECT_EQ(pane, frame.framePanes().pane(want.id)) << want.id;
        EXPECT_EQ(pane->windowTitle(), QString::fromUtf8(want.caption)) << want.id;
        EXPECT_EQ(frame.dockWidgetArea(pane), want.side) << want.id;
        EXPECT_EQ(pane->allowedAreas(), want.areas) << want.id;
        // Only the accessory library pane stands docked from the start.
        EXPECT_EQ(pane->isVisible(), want.id == 1111117) << want.id;
        ASSERT_TRUE(pane->widget()) << want.id;
        // The width is that of the widget inside the pane, without the frame that the dock adds
        // around it.
        if (want.width > 0) {
            EXPECT_EQ(pane->widget()->width(), want.width) << want.id;
        }
    }
    // A pane shown docks at its side beside the drawings.
    QDockWidget *colours = frame.framePanes().pane(1111115);
    // The colour pane was hidden until now. It docks at the right, so its left edge must lie
    // further right than that of the drawing area.
    colours->show();
    QApplication::processEvents();
    EXPECT_GT(colours->x(), frame.mdiArea()->x());
    mainFrameSavePicture(frame, "draw-mainframe-colour-pane.png");
}

} // namespace
