// The frame's ways in besides the two tool categories: the menu category built from the
// classic menus, the pane and strip check boxes, the search box over every command, the
// customisation sheet behind the quick-access menu, and the backstage's command states.
#include "ClassicMenus.h"
#include "CommandFrame.h"
#include "FrameRibbon.h"
#include "FrameScope.h"
#include "GlobalHelpers.h"

#include "draw/tools/pen/CCornerDartPane.h"
#include "draw/tools/pen/CZqFreePenView.h"
#include "draw/views/base/ViewRegistry.h"

#include "guikit/RibbonBar.h"
#include "guikit/RibbonCustomiseDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The entry of the command in the menu and its submenus; none when it has none.
QAction *EntryOf(const QMenu &menu, int command)
{
    for (QAction *entry : menu.actions()) {
        if (const QMenu *sub = entry->menu())
            if (QAction *found = EntryOf(*sub, command))
                return found;
        if (entry->property("commandId").toInt() == command)
            return entry;
    }
    return nullptr;
}

QAction *EntryOfBar(const QMenuBar &bar, int command)
{
    for (const QAction *popup : bar.actions())
        if (QAction *found = popup->menu() ? EntryOf(*popup->menu(), command) : nullptr)
            return found;
    return nullptr;
}

// The modal dialog a step opens, handled by the callback and then closed.
template <typename Dialog>
void WhileModal(const std::function<void(Dialog &)> &handle, const std::function<void()> &step)
{
    QTimer poll;
    bool handled = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget()); dialog && !handled) {
            handled = true;
            handle(*dialog);
        }
    });
    poll.start(10);
    step();
}

} // namespace

TEST(FrameMenuCategory, OnePanelPerPopupWithTheClassicMenusCommandsAndStates)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    const RibbonBar &ribbon = *shown.frame->ribbonBar();
    ASSERT_EQ(ribbon.categories().size(), 3u);
    const RibbonCategory &menus = ribbon.categories()[2];
    EXPECT_EQ(menus.caption, QStringLiteral("菜单\nm"));
    // The menu bar's popups, then the command menu's.
    QStringList panels;
    for (const RibbonPanel &panel : menus.panels) {
        panels << panel.caption;
        ASSERT_EQ(panel.buttons.size(), 1u) << panel.caption.toStdString();
        EXPECT_EQ(panel.buttons[0].kind, RibbonButtonKind::Menu);
    }
    const QStringList expected = {"文件",     "编辑", "视图", "工具",   "装饰", "标注", "设计库管理",
                                  "图像",     "颜色", "设置", "外观",   "窗口", "绘图", "图案",
                                  "线迹标注", "配色", "工艺", "工具条", "其他"};
    EXPECT_EQ(panels, expected);
    const QMenuBar &bar = *shown.frame->menuBar();
    EXPECT_FALSE(bar.isVisible());
    // Each entry runs its command and shows its state, as the classic menu's does.
    const struct
    {
        int command;
        const char *text;
    } entries[] = {{32951, "袋形设计"}, {33036, "减淡工具"},         {33026, "色相/明度/饱和度"},
                   {33219, "效果搭配"}, {33020, "保存任务相关文件"}, {33175, "拟合调整"},
                   {33507, "&Silver"}};
    for (const auto &entry : entries) {
        QAction *onRibbon = ribbon.menuEntry(entry.command);
        QAction *classic = entry.command >= 33072 && entry.command <= 33225 && entry.command != 33219
                               ? EntryOf(*shown.frame->commandMenu(), entry.command)
                               : EntryOfBar(bar, entry.command);
        ASSERT_TRUE(onRibbon) << entry.command;
        ASSERT_TRUE(classic) << entry.command;
        EXPECT_EQ(onRibbon->text(), QString::fromUtf8(entry.text));
        EXPECT_EQ(classic->text(), QString::fromUtf8(entry.text));
    }
    int ran = 0;
    bool enabled = false;
    shown.frame->commands().route(33036, [&](int) { ++ran; });
    shown.frame->commands().update(33036, [&](int, CommandState &state) {
        state.enabled = enabled;
        state.checked = enabled;
    });
    shown.frame->commands().runUpdatePass();
    EXPECT_FALSE(ribbon.menuEntry(33036)->isEnabled());
    EXPECT_FALSE(EntryOfBar(bar, 33036)->isEnabled());
    enabled = true;
    shown.frame->commands().runUpdatePass();
    EXPECT_TRUE(ribbon.menuEntry(33036)->isEnabled());
    EXPECT_TRUE(ribbon.menuEntry(33036)->isChecked());
    EXPECT_TRUE(EntryOfBar(bar, 33036)->isChecked());
    ribbon.menuEntry(33036)->trigger();
    EntryOfBar(bar, 33036)->trigger();
    EXPECT_EQ(ran, 2);
    // The look in use is the checked one of the looks' popup.
    EXPECT_TRUE(ribbon.menuEntry(33506)->isChecked());
    EXPECT_FALSE(ribbon.menuEntry(33507)->isChecked());
}

TEST(FrameMenuCategory, TheMenuTextsComeFromTheLanguageFile)
{
    FrameScope scope;
    QTemporaryDir language;
    QFile file(language.filePath(QStringLiteral("LanguageCN.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first popup of the menu bar and one of its entries, one entry of the command menu.
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    file.write(utf16(QStringLiteral("[128]\r\n|0=File\r\n57600=New\r\n[993]\r\n33132=Smart pen\r\n")));
    file.close();
    CSketchloomApp app;
    app.m_strLanguageFolder = language.path() + QLatin1Char('/');
    app.m_strLanguageName = QStringLiteral("LanguageCN");
    CMainFrame frame(app);
    ASSERT_TRUE(frame.LoadFrame());
    const RibbonBar &ribbon = *frame.ribbonBar();
    EXPECT_EQ(ribbon.categories()[2].panels[0].caption, QStringLiteral("File"));
    EXPECT_EQ(ribbon.menuEntry(57600)->text(), QStringLiteral("New"));
    EXPECT_EQ(ribbon.menuEntry(33132)->text(), QStringLiteral("Smart pen"));
    // An entry the file does not name keeps its own text.
    EXPECT_EQ(ribbon.menuEntry(57601)->text(), QStringLiteral("打开(&O)..."));
}

TEST(FramePaneCheckBoxes, CheckedWhileTheirPaneOrStripIsShown)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    RibbonBar &ribbon = *shown.frame->ribbonBar();
    const struct
    {
        int command;
        QDockWidget *pane;
    } boxes[] = {{61853, shown.pane(140)},
                 {61854, shown.pane(141)},
                 {61855, shown.pane(142)},
                 {61856, shown.pane(143)},
                 {61857, shown.pane(144)},
                 {61858, shown.pane(145)},
                 {61907, shown.frame->pictureStrip(0)},
                 {61911, shown.frame->pictureStrip(1)},
                 {61912, shown.frame->pictureStrip(2)},
                 {62275, shown.frame->pictureStrip(3)}};
    for (const auto &box : boxes) {
        QCheckBox *check = ribbon.checkBox(box.command);
        ASSERT_TRUE(check) << box.command;
        ASSERT_TRUE(box.pane) << box.command;
        QTest::mouseClick(check, Qt::LeftButton);
        QApplication::processEvents();
        shown.frame->commands().runUpdatePass();
        EXPECT_TRUE(box.pane->isVisible()) << box.command;
        EXPECT_TRUE(check->isChecked()) << box.command;
        QTest::mouseClick(check, Qt::LeftButton);
        QApplication::processEvents();
        shown.frame->commands().runUpdatePass();
        EXPECT_FALSE(box.pane->isVisible()) << box.command;
        EXPECT_FALSE(check->isChecked()) << box.command;
    }
    // A table pane closed on its own title bar unchecks its box, and the next press shows it.
    QCheckBox *fabric = ribbon.checkBox(61853);
    QTest::mouseClick(fabric, Qt::LeftButton);
    shown.pane(140)->close();
    QApplication::processEvents();
    shown.frame->commands().runUpdatePass();
    EXPECT_FALSE(fabric->isChecked());
    QTest::mouseClick(fabric, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(shown.pane(140)->isVisible());
}

TEST(FrameSearch, FindsEveryKindOfCommandAndRunsTheChosenOne)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    RibbonBar &ribbon = *shown.frame->ribbonBar();
    // Classic menu, command menu, pane toggle, backstage, palette label.
    const struct
    {
        const char *text;
        int command;
    } finds[] = {{"袋形设计", 32951},     {"减淡工具", 33036}, {"FERVO设计任务", 33217},
                 {"规格表", 61857},       {"导入DXF", 33178},  {"辅料搭配", 33155},
                 {"缝迹", 33227},         {"缝迹", 33083},     {"裁剪", 33201},
                 {"Print direct", 57608}, {"V", 33132},        {"dxf", 33178}};
    for (const auto &find : finds) {
        const std::vector<int> found = ribbon.searchCommands(QString::fromUtf8(find.text));
        EXPECT_NE(std::find(found.begin(), found.end(), find.command), found.end()) << find.text;
    }
    // Choosing a line of the list runs that line's command once, even when the text is part of
    // other commands' texts too.
    int ran = 0;
    int other = 0;
    shown.frame->commands().route(33010, [&](int) { ++ran; });
    shown.frame->commands().route(32951, [&](int) { ++other; });
    QLineEdit &box = *ribbon.searchBox();
    QCompleter &completer = *box.completer();
    completer.setCompletionPrefix(QStringLiteral("袋"));
    ASSERT_EQ(completer.completionCount(), 1);
    const QModelIndex line = completer.completionModel()->index(0, 0);
    EXPECT_EQ(line.data().toString(), QStringLiteral("袋形设计"));
    ASSERT_EQ(line.data(Qt::UserRole).toInt(), 32951);
    emit completer.activated(line);
    QTest::keyClick(&box, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(other, 1);
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(box.text().isEmpty());
    // Enter on a part of a text runs the first command found.
    box.setText(QStringLiteral("袋形"));
    QTest::keyClick(&box, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(other, 2);
}

TEST(FrameQuickAccess, TheMenuOpensTheSheetAndAnAddedCommandStaysAfterARestart)
{
    FrameScope scope;
    const auto customiseOnce = [](CMainFrame &frame,
                                  const std::function<void(RibbonCustomiseDialog &)> &handle) {
        QMenu *menu = frame.ribbonBar()->quickAccessMenuButton()->menu();
        ASSERT_TRUE(menu);
        ASSERT_EQ(menu->actions().size(), 1);
        WhileModal<RibbonCustomiseDialog>(handle, [&] { menu->actions().first()->trigger(); });
    };
    {
        CSketchloomApp app;
        CMainFrame frame(app);
        ASSERT_TRUE(frame.LoadFrame());
        // The button and its menu speak the component texts of the quick-access bar.
        QToolButton *button = frame.ribbonBar()->quickAccessMenuButton();
        EXPECT_EQ(button->toolTip(), QStringLiteral("自定义快速访问工具栏"));
        ASSERT_TRUE(button->menu());
        ASSERT_FALSE(button->menu()->actions().isEmpty());
        EXPECT_EQ(button->menu()->actions().first()->text(), QStringLiteral("其他命令(&M)..."));
        bool opened = false;
        customiseOnce(frame, [&](RibbonCustomiseDialog &sheet) {
            opened = true;
            // The sheet's own texts are the suite's component texts, none left in English.
            EXPECT_EQ(sheet.windowTitle(), QStringLiteral("选项"));
            QStringList texts{sheet.windowTitle()};
            for (const QLabel *label : sheet.findChildren<QLabel *>())
                texts << label->text();
            for (const QAbstractButton *button : sheet.findChildren<QAbstractButton *>())
                texts << button->text();
            for (int row = 0; row < sheet.groupChooser()->count(); ++row)
                texts << sheet.groupChooser()->itemText(row);
            for (const QListWidget *list : sheet.findChildren<QListWidget *>())
                if (list != sheet.commandList() && list != sheet.quickAccessList())
                    for (int row = 0; row < list->count(); ++row)
                        texts << list->item(row)->text();
            EXPECT_TRUE(texts.contains(QStringLiteral("确定")) && texts.contains(QStringLiteral("取消")))
                << texts.join(u' ').toStdString();
            static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
            for (const QString &text : texts)
                EXPECT_FALSE(PlainCommandText(text).contains(latin)) << text.toStdString();
            // Every group's lines name their commands; none is blank.
            for (int group = 0; group < sheet.groupChooser()->count(); ++group) {
                sheet.groupChooser()->setCurrentIndex(group);
                EXPECT_GT(sheet.commandList()->count(), 0) << group;
                for (int row = 0; row < sheet.commandList()->count(); ++row)
                    EXPECT_FALSE(sheet.commandList()->item(row)->text().isEmpty()) << group << ' ' << row;
            }
            // "All Commands", the pocket tool added; Save As removed.
            sheet.groupChooser()->setCurrentIndex(2);
            for (int row = 0; row < sheet.commandList()->count(); ++row)
                if (sheet.commandList()->item(row)->data(Qt::UserRole).toInt() == 32951)
                    sheet.commandList()->setCurrentRow(row);
            sheet.addChosen();
            sheet.addChosen();
            sheet.quickAccessList()->setCurrentRow(3);
            sheet.removeChosen();
            sheet.accept();
        });
        EXPECT_TRUE(opened);
        EXPECT_EQ(frame.ribbonBar()->quickAccessCommands(),
                  (std::vector<int>{57600, 57601, 57603, 57607, 32881, 32882, 32873, 32874, 32916, 32951}));
    }
    CSketchloomApp app;
    CMainFrame restarted(app);
    ASSERT_TRUE(restarted.LoadFrame());
    EXPECT_EQ(restarted.ribbonBar()->quickAccessCommands(),
              (std::vector<int>{57600, 57601, 57603, 57607, 32881, 32882, 32873, 32874, 32916, 32951}));
    // A command without a picture shows its text on the bar.
    bool textShown = false;
    for (const QToolButton *button : restarted.ribbonBar()->findChildren<QToolButton *>())
        if (button->property("commandId").toInt() == 32951 && button->text() == QStringLiteral("袋形设计"))
            textShown = true;
    EXPECT_TRUE(textShown);
    // Cancel keeps the bar as it is.
    customiseOnce(restarted, [](RibbonCustomiseDialog &sheet) {
        sheet.quickAccessList()->clear();
        sheet.reject();
    });
    EXPECT_EQ(restarted.ribbonBar()->quickAccessCommands().size(), 10u);
}

TEST(FrameQuickAccess, AStoredListIsReadWordByWord)
{
    const struct
    {
        const char *text;
        std::vector<int> commands;
    } cases[] = {{"", {}}, {"57600,32951", {57600, 32951}}, {" 57600 , x, -3,57600,,33010", {57600, 33010}}};
    for (const auto &step : cases)
        EXPECT_EQ(FrameRibbon::QuickAccessFromText(QString::fromUtf8(step.text)), step.commands) << step.text;
    EXPECT_EQ(FrameRibbon::QuickAccessText({57600, 32951}), QStringLiteral("57600,32951"));
}

TEST(FrameBackstage, EntriesShowTheirCommandsStatesAndADisabledOneDoesNothing)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    RibbonBar &ribbon = *shown.frame->ribbonBar();
    theApp.m_rights.m_bGovernor = 0;
    ribbon.setBackstageMode(true);
    ribbon.openApplicationMenu();
    auto *list = ribbon.backstageView()->findChild<QListWidget *>(QStringLiteral("BackstageList"));
    ASSERT_TRUE(list);
    const auto itemOf = [list](int command) -> QListWidgetItem * {
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->data(Qt::UserRole).toInt() == command)
                return list->item(row);
        return nullptr;
    };
    // "图片导入" has no work, "权限分配" is for administrators; "退出" is open to all.
    const struct
    {
        int command;
        bool enabled;
    } states[] = {{33043, false}, {33023, false}, {57665, true}};
    for (const auto &state : states) {
        QListWidgetItem *item = itemOf(state.command);
        ASSERT_TRUE(item) << state.command;
        EXPECT_EQ(bool(item->flags() & Qt::ItemIsEnabled), state.enabled) << state.command;
    }
    int rightsOpened = 0;
    shown.frame->commands().route(33023, [&](int) { ++rightsOpened; });
    emit list->itemClicked(itemOf(33023));
    EXPECT_EQ(rightsOpened, 0);
    EXPECT_TRUE(ribbon.backstageView()->isVisible());
    // An administrator's entry is enabled the next time the backstage opens, and runs.
    theApp.m_rights.m_bGovernor = 1;
    ribbon.backstageView()->hide();
    ribbon.openApplicationMenu();
    EXPECT_TRUE(itemOf(33023)->flags() & Qt::ItemIsEnabled);
    emit list->itemClicked(itemOf(33023));
    EXPECT_EQ(rightsOpened, 1);
    EXPECT_FALSE(ribbon.backstageView()->isVisible());
    theApp.m_rights.m_bGovernor = 0;
}

TEST(FrameToolMenu, StitchLineTypesAndTheCornerDartPaneHaveTheirEntries)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    const RibbonBar &ribbon = *shown.frame->ribbonBar();
    ASSERT_TRUE(ribbon.menuEntry(33227));
    ASSERT_TRUE(ribbon.menuEntry(33228));
    EXPECT_EQ(ribbon.menuEntry(33227)->text(), QStringLiteral("车缝线型工具"));
    EXPECT_EQ(ribbon.menuEntry(33228)->text(), QStringLiteral("角省"));
    ribbon.menuEntry(33227)->trigger();
    EXPECT_EQ(ViewRegistry::ClassName(AfxGetActiveToolView()), QStringLiteral("CZqSewLineTypeView"));
    EXPECT_EQ(shown.frame->m_nCurrentToolCmd, 33227);
    EXPECT_TRUE(shown.state(33227).checked);
    // The dart pane waits while the pen has handed its dart tool no seam.
    EXPECT_FALSE(shown.state(33228).enabled);
    shown.frame->StartFreePen();
    auto *pen = qobject_cast<CZqFreePenView *>(AfxGetActiveToolView());
    ASSERT_TRUE(pen);
    EXPECT_FALSE(shown.state(33228).enabled);
    CZqCurve &seam = pen->ConstructTool().CornerDart().m_Seam;
    seam.Add(CZqPoint(0, 0, 0), 1);
    seam.Add(CZqPoint(100, 0, 0), 1);
    ASSERT_TRUE(shown.state(33228).enabled);
    ribbon.menuEntry(33228)->trigger();
    QApplication::processEvents();
    auto *pane = pen->findChild<CCornerDartPane *>();
    ASSERT_TRUE(pane);
    EXPECT_TRUE(pane->isVisible());
    EXPECT_EQ(pane->tool, &pen->ConstructTool().CornerDart());
    pane->close();
}

namespace {

// The frame as the screen shows it, with the open popup menu drawn where it stands.
void SaveWithPopup(QWidget &frame, QWidget *popup, const QString &name)
{
    QImage shot = frame.grab().toImage();
    if (popup) {
        QPainter painter(&shot);
        painter.drawPixmap(frame.mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->grab());
    }
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    shot.save(QStringLiteral(QELVO_SCREENSHOT_DIR "/") + name);
}

// The menu button of the menu category's panel with that caption.
QToolButton *MenuButtonOf(const RibbonBar &ribbon, const QString &caption)
{
    for (QToolButton *button : ribbon.findChildren<QToolButton *>())
        if (button->menu() && button->menu()->title() == caption && button->isVisible())
            return button;
    return nullptr;
}

// Clicks the entry of the popup that the click on the button opens; the screenshot shows the
// open popup first.
void ClickMenuEntry(QWidget &frame, QToolButton &button, int command, const QString &shot)
{
    QTimer::singleShot(50, [&frame, command, shot] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction *entry = EntryOf(*menu, command);
        SaveWithPopup(frame, menu, shot);
        if (!entry) {
            menu->close();
            return;
        }
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    QApplication::processEvents();
}

} // namespace

// A freshly opened drawing: each tool and window in at most three clicks (the tab, the menu
// button, the entry; the strip's check box on the first tab).
TEST(FrameThreeClicks, ToolsPicturesAndStripsFromAFreshDrawing)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    RibbonBar &ribbon = *shown.frame->ribbonBar();
    QTabBar &tabs = *ribbon.tabBar();
    const struct
    {
        const char *popup;
        int command;
        const char *view;
        const char *shot;
    } tools[] = {{"工具", 32951, "CZqZhNTixingView", "draw-ways-in-pocket.png"},
                 {"装饰", 33036, "CZqDesaltView", "draw-ways-in-dodge.png"},
                 {"装饰", 33007, "CZqZipSewView", "draw-ways-in-seam-walk.png"}};
    for (const auto &tool : tools) {
        document->SwitchToolView(QStringLiteral("CQoInitView"));
        QTest::mouseClick(&tabs, Qt::LeftButton, Qt::NoModifier, tabs.tabRect(2).center());
        QToolButton *button = MenuButtonOf(ribbon, QString::fromUtf8(tool.popup));
        ASSERT_TRUE(button) << tool.popup;
        ClickMenuEntry(*shown.frame, *button, tool.command, QString::fromLatin1(tool.shot));
        EXPECT_EQ(ViewRegistry::ClassName(AfxGetActiveToolView()), QLatin1String(tool.view)) << tool.command;
    }
    // Hue, lightness and saturation: its dialog.
    QString dialogTitle;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            dialogTitle = dialog->metaObject()->className();
            SaveWithPopup(*shown.frame, dialog, QStringLiteral("draw-ways-in-hue.png"));
            dialog->reject();
        }
    });
    poll.start(20);
    ClickMenuEntry(*shown.frame, *MenuButtonOf(ribbon, QStringLiteral("图像")), 33026,
                   QStringLiteral("draw-ways-in-picture-menu.png"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialogTitle.isEmpty(); }, 2000));
    poll.stop();
    EXPECT_EQ(dialogTitle, QStringLiteral("CDaoBrightDlg"));
    // Effect matching stands in the same popup, enabled for product style drawings only.
    EXPECT_EQ(ribbon.menuEntry(33219)->isEnabled(), shown.state(33219).enabled);
    // The style template strip: the first tab's check box.
    QTest::mouseClick(&tabs, Qt::LeftButton, Qt::NoModifier, tabs.tabRect(0).center());
    QTest::mouseClick(ribbon.checkBox(61911), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(shown.frame->pictureStrip(1)->isVisible());
    SaveWithPopup(*shown.frame, nullptr, QStringLiteral("draw-ways-in-style-templates.png"));
}

// The frame's pane menu names every dock and strip, and a pane shown from it stands at a size
// to work in, not as a bare title bar.
TEST(FramePaneMenu, EveryRowHasATitleAndAShownPaneItsWorkingSize)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    std::unique_ptr<QMenu> menu(shown.frame->createPopupMenu());
    ASSERT_TRUE(menu);
    int rows = 0;
    for (QAction *row : menu->actions()) {
        if (row->isSeparator() || !row->isVisible())
            continue;
        ++rows;
        EXPECT_FALSE(row->text().trimmed().isEmpty()) << "an untitled row";
    }
    EXPECT_GE(rows, 20);
    for (QDockWidget *dock : shown.frame->findChildren<QDockWidget *>()) {
        if (dock->isVisible() || !dock->toggleViewAction()->isVisible())
            continue;
        dock->toggleViewAction()->trigger();
        QApplication::processEvents();
        if (!dock->isVisible())
            continue;
        // A strip keeps its own height; a pane stands at least at its panel's minimum size.
        EXPECT_GT(dock->height(), 60) << dock->windowTitle().toStdString();
        EXPECT_GE(dock->width(), 23) << dock->windowTitle().toStdString();
        if (QWidget *content = dock->widget()) {
            EXPECT_GE(dock->height(), std::min(content->minimumSizeHint().height(), 400))
                << dock->windowTitle().toStdString();
        }
        dock->toggleViewAction()->trigger();
        QApplication::processEvents();
    }
}
