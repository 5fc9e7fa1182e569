// Every command the ribbon, its menus, the classic menus and the search box show, listed with
// its state: the command menu's entries whose tools the program lacks (their handlers would
// only record them) are disabled and say so, no caption is a menu resource's number, a dead
// and a live command never share a caption, and a plain menu entry shows no check box.
#include "CRibbonStatusBar.h"
#include "CommandFrame.h"
#include "CommandSearchWords.h"
#include "FrameSeams.h"

#include "guikit/CommandButton.h"
#include "guikit/RibbonBar.h"

#include <QAbstractButton>
#include <QAction>
#include <QCompleter>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>

namespace {

// The command menu's entries that have no work but to record themselves as the
// current tool command ("sets; nothing more", and 33160, 33161 of the tool block).
const std::set<int> &OnlyRecordingCommands()
{
    static const std::set<int> commands = {
        33077, 33090, 33091, 33092, 33093, 33094, 33096, 33097, 33098, 33099, 33100,
        33101, 33103, 33104, 33105, 33106, 33114, 33115, 33116, 33117, 33118, 33120,
        33121, 33123, 33124, 33125, 33126, 33127, 33128, 33129, 33130, 33160, 33161,
    };
    return commands;
}

struct ShownCommand
{
    QString where;
    int command = 0;
    QString caption;
    bool enabled = false;
    QString tip;
    // A menu entry that shows a check box (checked or not).
    bool boxShown = false;
    bool checked = false;
};

void MenuCommands(const QMenu &menu, const QString &where, std::vector<ShownCommand> &shown,
                  QStringList &popupTitles)
{
    for (const QAction *entry : menu.actions()) {
        if (const QMenu *sub = entry->menu()) {
            popupTitles << PlainCommandText(sub->title());
            MenuCommands(*sub, where + QLatin1Char('/') + PlainCommandText(sub->title()), shown, popupTitles);
            continue;
        }
        const int command = entry->property("commandId").toInt();
        if (entry->isSeparator() || command == 0)
            continue;
        shown.push_back({where, command, PlainCommandText(entry->text()), entry->isEnabled(),
                         entry->toolTip(), entry->isCheckable(), entry->isChecked()});
    }
}

// What the frame shows of its commands after the update pass, and the captions of its popups.
std::vector<ShownCommand> ShownCommands(CMainFrame &frame, QStringList &popupTitles)
{
    frame.commands().runUpdatePass();
    std::vector<ShownCommand> shown;
    RibbonBar &ribbon = *frame.ribbonBar();
    for (const RibbonCategory &category : ribbon.categories())
        for (const RibbonPanel &panel : category.panels) {
            popupTitles << SplitKeyTip(panel.caption).text;
            for (const RibbonButton &button : panel.buttons)
                if (button.kind == RibbonButtonKind::Menu)
                    popupTitles << SplitKeyTip(button.caption).text;
        }
    for (QAbstractButton *button : ribbon.findChildren<QAbstractButton *>()) {
        const int command = button->property("commandId").toInt();
        const auto *tool = qobject_cast<QToolButton *>(button);
        if (command != 0 && !(tool && tool->menu()))
            shown.push_back(
                {QStringLiteral("ribbon"), command,
                 button->text().isEmpty() ? button->toolTip().section(u'\n', 0, 0) : button->text(),
                 button->isEnabled(), button->toolTip()});
    }
    for (QMenu *menu : ribbon.findChildren<QMenu *>())
        if (!menu->parentWidget() || !qobject_cast<QMenu *>(menu->parentWidget()))
            MenuCommands(*menu, QStringLiteral("ribbon menu ") + PlainCommandText(menu->title()), shown,
                         popupTitles);
    if (auto *backstage = ribbon.backstageView()->findChild<QListWidget *>(QStringLiteral("BackstageList")))
        for (int row = 0; row < backstage->count(); ++row) {
            const QListWidgetItem *item = backstage->item(row);
            if (const int command = item->data(Qt::UserRole).toInt())
                shown.push_back({QStringLiteral("backstage"), command, item->text(),
                                 (item->flags() & Qt::ItemIsEnabled) != 0, item->toolTip()});
        }
    for (const QAction *popup : frame.menuBar()->actions())
        if (const QMenu *menu = popup->menu()) {
            popupTitles << PlainCommandText(popup->text());
            MenuCommands(*menu, QStringLiteral("menu bar ") + PlainCommandText(popup->text()), shown,
                         popupTitles);
        }
    MenuCommands(*frame.commandMenu(), QStringLiteral("command menu"), shown, popupTitles);
    // The search box's lines, each with its command's state.
    const QAbstractItemModel &lines = *ribbon.searchBox()->completer()->model();
    for (int row = 0; row < lines.rowCount(); ++row) {
        const QModelIndex line = lines.index(row, 0);
        const int command = line.data(Qt::UserRole).toInt();
        const QAction *action = frame.commands().find(command);
        shown.push_back({QStringLiteral("search"), command, line.data().toString(),
                         action && action->isEnabled(), action ? CommandTip(QString(), *action) : QString()});
    }
    return shown;
}

} // namespace

TEST(CommandStates, EveryShownCommandIsLiveOrSaysItIsNotAvailable)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    QStringList popupTitles;
    const std::vector<ShownCommand> commands = ShownCommands(*shown.frame, popupTitles);
    ASSERT_GT(commands.size(), 300u);
    std::map<QString, std::set<bool>> liveByCaption;
    std::set<int> seen;
    for (const ShownCommand &command : commands) {
        std::cout << command.where.toStdString() << " | " << command.command << " | "
                  << command.caption.toStdString() << " | " << (command.enabled ? "enabled" : "disabled")
                  << '\n';
        seen.insert(command.command);
        const bool recordsOnly = OnlyRecordingCommands().count(command.command) != 0;
        const bool dead = recordsOnly || FrameSeams::IsSeam(command.command);
        if (dead) {
            EXPECT_FALSE(command.enabled) << command.where.toStdString() << ' ' << command.command;
            EXPECT_TRUE(command.tip.contains(FrameSeams::Reason()))
                << command.where.toStdString() << ' ' << command.command
                << " tip: " << command.tip.toStdString();
        }
        if (!command.caption.isEmpty())
            liveByCaption[command.caption].insert(!dead);
        // A plain command's menu entry shows no box; a checked one shows its mark.
        EXPECT_EQ(command.boxShown, command.checked) << command.where.toStdString() << ' ' << command.command;
    }
    // Every dead command is shown (so it is reached and seen disabled).
    for (const int command : OnlyRecordingCommands())
        EXPECT_TRUE(seen.count(command)) << command;
    // No caption is a number (the menu resource's "11111" … "7777", "21", "29") nor stands for a
    // dead and a live command alike.
    static const QRegularExpression number(QStringLiteral("^[0-9]+$"));
    for (const ShownCommand &command : commands)
        EXPECT_FALSE(number.match(command.caption).hasMatch())
            << command.where.toStdString() << ' ' << command.command << ' ' << command.caption.toStdString();
    for (const QString &title : popupTitles)
        EXPECT_FALSE(number.match(title).hasMatch()) << title.toStdString();
    for (const auto &[caption, live] : liveByCaption)
        EXPECT_EQ(live.size(), 1u) << caption.toStdString() << " stands for a dead and a live command";
    // A dead command says so in its caption only where a live one carries the rest of it.
    const QString mark = QStringLiteral("(未开放)");
    for (const auto &[caption, live] : liveByCaption) {
        if (!caption.endsWith(mark))
            continue;
        const auto twin = liveByCaption.find(caption.chopped(mark.size()));
        EXPECT_TRUE(twin != liveByCaption.end() && twin->second.count(true)) << caption.toStdString();
    }
}

TEST(CommandStates, ADisabledSearchHitSaysWhyInTheStatusBar)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    RibbonBar &ribbon = *shown.frame->ribbonBar();
    int ran = 0;
    shown.frame->commands().route(33021, [&](int) { ++ran; });
    const int toolBefore = shown.frame->m_nCurrentToolCmd;
    shown.frame->commands().runUpdatePass();
    const struct
    {
        const char *typed;
        const char *message;
    } cases[] = {
        // A command without work: its reason.
        {"蕾丝功能", "“蕾丝功能”不可用：此功能未开放"},
        {"图片导入", "“图片导入”不可用：此功能未开放"},
        // A command that waits for a drawing of its kind, with no drawing open.
        {"另存为款式任务", "“另存为款式任务”当前不可用"},
        {"效果搭配", "“效果搭配”不可用：请先打开产品款式图"},
    };
    QLineEdit &box = *ribbon.searchBox();
    for (const auto &step : cases) {
        shown.frame->statusBarElements()->clearMessage();
        box.setText(QString::fromUtf8(step.typed));
        QTest::keyClick(&box, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(shown.frame->statusBarElements()->currentMessage(), QString::fromUtf8(step.message))
            << step.typed;
        EXPECT_TRUE(box.text().isEmpty());
    }
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(shown.frame->m_nCurrentToolCmd, toolBefore);
    // While typing, the lines of disabled commands are greyed and say why in their tips.
    box.setText(QStringLiteral("功能"));
    emit box.textEdited(box.text());
    const QAbstractItemModel &lines = *box.completer()->model();
    int greyed = 0;
    int plain = 0;
    for (int row = 0; row < lines.rowCount(); ++row) {
        const QModelIndex line = lines.index(row, 0);
        const QAction *action = shown.frame->commands().find(line.data(Qt::UserRole).toInt());
        ASSERT_TRUE(action) << line.data().toString().toStdString();
        EXPECT_EQ(line.data(Qt::ForegroundRole).isValid(), !action->isEnabled())
            << line.data().toString().toStdString();
        if (line.data().toString() == QStringLiteral("蕾丝功能")) {
            ++greyed;
            EXPECT_EQ(line.data(Qt::ToolTipRole).toString(), FrameSeams::Reason());
        }
        if (line.data().toString() == QStringLiteral("配色功能")) {
            ++plain;
            EXPECT_TRUE(action->isEnabled());
        }
    }
    EXPECT_EQ(greyed, 1);
    EXPECT_EQ(plain, 1);
    box.clear();
    // An enabled hit runs and leaves the status bar alone.
    shown.frame->statusBarElements()->clearMessage();
    int pockets = 0;
    shown.frame->commands().route(32951, [&](int) { ++pockets; });
    box.setText(QStringLiteral("袋形设计"));
    QTest::keyClick(&box, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(pockets, 1);
    EXPECT_TRUE(shown.frame->statusBarElements()->currentMessage().isEmpty());
}

namespace {

// The darkest lightness in a part of the frame as it is drawn.
int DarkestLightness(CMainFrame &frame, const QRect &part)
{
    const QImage shown = frame.grab(part).toImage();
    int darkest = 255;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            darkest = std::min(darkest, shown.pixelColor(x, y).lightness());
    return darkest;
}

} // namespace

TEST(CommandStates, ADisabledCommandsCaptionIsDrawnGreyed)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    RibbonBar &ribbon = *shown.frame->ribbonBar();
    // A large ribbon button's caption under its picture, disabled beside an enabled one.
    shown.frame->commands().update(32901, [](int, CommandState &state) { state.enabled = false; });
    shown.frame->commands().runUpdatePass();
    QApplication::processEvents();
    // The command's button on the shown page "开始".
    const auto buttonOf = [&](int command) -> QToolButton * {
        for (QToolButton *button : ribbon.findChildren<QToolButton *>())
            if (button->property("commandId").toInt() == command && button->isVisible())
                return button;
        return nullptr;
    };
    const auto captionOf = [&](int command) {
        const QToolButton *button = buttonOf(command);
        const QRect caption(0, button->height() - button->fontMetrics().height() - 4, button->width(),
                            button->fontMetrics().height());
        return QRect(button->mapTo(shown.frame.get(), caption.topLeft()), caption.size());
    };
    ASSERT_TRUE(buttonOf(32901) && buttonOf(33136));
    ASSERT_FALSE(buttonOf(32901)->isEnabled());
    ASSERT_TRUE(buttonOf(33136)->isEnabled());
    EXPECT_GT(DarkestLightness(*shown.frame, captionOf(32901)),
              DarkestLightness(*shown.frame, captionOf(33136)) + 40);
    // The backstage's entry of a command without work beside a working one, their texts only.
    ribbon.setBackstageMode(true);
    ribbon.openApplicationMenu();
    QApplication::processEvents();
    auto *list = ribbon.backstageView()->findChild<QListWidget *>(QStringLiteral("BackstageList"));
    ASSERT_TRUE(list);
    const auto textOf = [&](int command) {
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->data(Qt::UserRole).toInt() == command) {
                const QRect item =
                    list->visualItemRect(list->item(row)).adjusted(list->iconSize().width() + 8, 0, 0, 0);
                return QRect(list->viewport()->mapTo(shown.frame.get(), item.topLeft()), item.size());
            }
        return QRect();
    };
    EXPECT_GT(DarkestLightness(*shown.frame, textOf(33043)),
              DarkestLightness(*shown.frame, textOf(57665)) + 40);
}

// The search words' table names each command by a caption the frame shows for it, and every
// word of a row finds its command.
TEST(CommandStates, EachSearchWordsRowNamesAShownCommandAndEachWordFindsIt)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    QStringList popupTitles;
    const std::vector<ShownCommand> commands = ShownCommands(*shown.frame, popupTitles);
    for (const CommandSearchWordsRow &row : CommandSearchWords::Rows()) {
        const bool named = std::any_of(commands.begin(), commands.end(), [&row](const ShownCommand &command) {
            return command.command == row.command && command.caption == QString::fromUtf8(row.caption);
        });
        EXPECT_TRUE(named) << row.command << ' ' << row.caption;
        for (const QString &word : CommandSearchWords::WordsOf(row)) {
            const std::vector<int> found = shown.frame->ribbonBar()->searchCommands(word);
            EXPECT_NE(std::find(found.begin(), found.end(), row.command), found.end())
                << row.command << ' ' << word.toStdString();
        }
    }
}
