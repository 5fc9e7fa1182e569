// No dead commands in the client: every command a user reaches on the main window's floating
// tool bar and its notification-area menu, and on the data browser's tool bars and row
// menus in each of its functions, either does something a user or the program can tell, or
// is disabled by the update pass of its menu. The client runs as its start wires it, over
// the demo rows, for a user with every right, so that no entry is hidden for want of one.
// The walk is cut in shards, one per browser function and one for the main window.
#include "ClientStart.h"
#include "DetailFrmControls.h"
#include "FourGridPage.h"
#include "MainFrmToolBar.h"
#include "MainWindowTest.h"
#include "NeighbourWindows.h"
#include "SheetLayoutControl.h"
#include "TDataModule2.h"
#include "TDetailFrm.h"
#include "TMainFrm.h"
#include "ToastRegistry.h"
#include "db/DemoBrowserRows.h"
#include "platform/ClientSettingsFile.h"
#include "platform/IniFile.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDialog>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QUuid>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Modal dialogs and popup menus that a command opens are recorded and closed at once, as a
// user would cancel them.
class ClientDialogCanceller
{
public:
    ClientDialogCanceller()
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            // A window that asks before it closes runs its question inside close() or reject():
            // each is closed outside this slot, so that the next turns of the timer answer the
            // question.
            if (QWidget *popup = QApplication::activePopupWidget())
                closeLater(popup, u"menu "_s + popup->objectName(), [popup] { popup->close(); });
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                closeLater(dialog, u"dialog "_s + QLatin1String(dialog->metaObject()->className()),
                           [dialog] { dialog->reject(); });
        });
        m_poll.start(10);
    }
    int count() const { return int(m_seen.size()); }

private:
    void closeLater(QWidget *window, const QString &seen, std::function<void()> close)
    {
        if (m_closing.contains(window))
            return;
        m_seen << seen;
        m_closing << window;
        QMetaObject::invokeMethod(
            window,
            [this, window, close = std::move(close)] {
                close();
                m_closing.removeAll(window);
            },
            Qt::QueuedConnection);
    }

    QStringList m_seen;
    QTimer m_poll;
    QList<QPointer<QWidget>> m_closing; // asked to close, not closed yet
};

// Web addresses the desktop would open.
class ClientOpenedAddresses : public QObject
{
    Q_OBJECT
public:
    ClientOpenedAddresses()
    {
        for (const char *scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    ~ClientOpenedAddresses() override
    {
        for (const char *scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QList<QUrl> opened;

public slots:
    void open(const QUrl &address) { opened << address; }
};

// One command as the user reaches it: a tool button or a menu item, with the menu whose
// opening runs the update pass.
struct ClientCommand
{
    QString where;
    QPointer<QAbstractButton> button;
    QPointer<QAction> action;
    // The menus that open on the way to the item, outermost first: each runs its update pass.
    QList<QPointer<QMenu>> menus;

    QString objectName() const { return button ? button->objectName() : action->objectName(); }
    QString name() const
    {
        return where + u'/' + (button ? button->objectName() : action->objectName() + u' ' + action->text());
    }
};

void ClientCommandsOfMenu(QMenu *menu, const QString &where, QList<ClientCommand> &commands,
                          QList<QPointer<QMenu>> outer = {})
{
    outer.append(menu);
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        if (action->menu())
            ClientCommandsOfMenu(action->menu(), where + u'/' + action->text(), commands, outer);
        else
            commands.append({where, nullptr, action, outer});
    }
}

void ClientCommandsOfBar(QToolBar *bar, QList<ClientCommand> &commands)
{
    // Hidden ones too: the walk counts them as hidden.
    const QString where = bar->objectName();
    for (QAction *action : bar->actions()) {
        if (action->isSeparator())
            continue;
        auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action));
        if (!button) {
            if (!bar->widgetForAction(action))
                commands.append({where, nullptr, action, {}});
            continue;
        }
        commands.append({where, button, nullptr, {}});
        if (button->menu())
            ClientCommandsOfMenu(button->menu(), where + u'/' + button->objectName(), commands);
    }
}

// What a user or the program can tell of the client: its windows and their controls, the
// boxes, toasts and questions, the rows of the browser's tables and the files it keeps.
// The check mark of the command that runs is left out: a check box that only flips is no work.
QByteArray ClientWidgetState(const QWidget *root, const ClientCommand &running)
{
    QByteArray state;
    for (const QWidget *widget : root->findChildren<QWidget *>()) {
        state += widget->objectName().toUtf8() + char(widget->isVisible()) + char(widget->isEnabled());
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            state += button->text().toUtf8() + char(button != running.button && button->isChecked());
        else if (const auto *label = qobject_cast<const QLabel *>(widget))
            state += label->text().toUtf8();
        else if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
            state += edit->text().toUtf8();
        else if (const auto *pages = qobject_cast<const QStackedWidget *>(widget))
            state += QByteArray::number(pages->currentIndex());
        else if (const auto *tabs = qobject_cast<const QTabWidget *>(widget))
            state += QByteArray::number(tabs->currentIndex());
        else if (const auto *view = qobject_cast<const QAbstractItemView *>(widget); view && view->model()) {
            const QAbstractItemModel *model = view->model();
            state += QByteArray::number(model->rowCount()) + ',' + QByteArray::number(model->columnCount());
            for (int row = 0; row < std::min(model->rowCount(), 40); ++row)
                for (int column = 0; column < std::min(model->columnCount(), 12); ++column)
                    state += model->index(row, column).data().toString().toUtf8() + '|';
            if (const auto *tree = qobject_cast<const QTreeView *>(view)) {
                int shown = 0;
                for (QModelIndex row = tree->model()->index(0, 0); row.isValid() && shown < 1000;
                     row = tree->indexBelow(row))
                    ++shown;
                state += ',' + QByteArray::number(shown);
            }
        }
    }
    for (const QAction *action : root->findChildren<QAction *>())
        state += action->text().toUtf8() + char(action != running.action && action->isChecked()) +
                 char(action->isEnabled());
    return state;
}

class ClientDeadCommandTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        QString error;
        ASSERT_TRUE(qelvo::db::DemoBrowserRows::insert(connection(), u"demo-pass"_s, &error))
            << error.toStdString();
        TDataModule2 &module = data();
        module.cUserCode = module.cUser = u"u1"_s;
        module.LoginMode = 1;
        module.UserRights = EveryRight;
        ASSERT_EQ(connection().execute(u"UPDATE SysUserDef SET iHelpUserRight = ? WHERE cUserCode = ?"_s,
                                       QVariantList{int(EveryRight), module.cUserCode}),
                  1);
        // Questions are answered No / Cancel, so that nothing is deleted or ended.
        answerOk = false;
        Neighbours().askYesCancel = [this](const QString &text) {
            asked << text;
            return false;
        };
        IniFile links(ClientSettingsFile::path(programFolder()));
        links.writeString(u"Links"_s, u"HomePage"_s, u"https://example.com/"_s);
        links.writeString(u"Links"_s, u"SupportAccount"_s, u"12345678"_s);
        window = makeWindow();
        ClientStart::wireNeighbourWindows(*window);
        window->show();
    }
    void TearDown() override
    {
        window.reset();
        MainWindowTest::TearDown();
    }

    QByteArray state(const ClientCommand &running)
    {
        QByteArray all;
        for (const QWidget *top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            all += top->metaObject()->className() + top->windowTitle().toUtf8();
            all += ClientWidgetState(top, running);
        }
        all += QByteArray::number(boxTexts().size()) + ',' + QByteArray::number(asked.size()) + ',' +
               QByteArray::number(ToastRegistry::instance().toasts().size()) + ',' +
               QByteArray::number(canceller.count()) + ',' + QByteArray::number(addresses.opened.size());
        for (const char *table : {"TBX_File", "TBX_File_Slave", "JqTemplete", "MessageCenter",
                                  "OperationLogFile", "QoLogManager", "FilePathExt"}) {
            qelvo::ado::Recordset rows(connection());
            if (!rows.open(u"SELECT * FROM "_s + QLatin1String(table)))
                continue;
            for (rows.moveFirst(); !rows.isEof(); rows.moveNext())
                for (int field = 0; field < rows.fieldCount(); ++field)
                    all += rows.field(field).toText().toUtf8() + '|';
        }
        for (const QString &folder : {programFolder(), driveRoot()}) {
            QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QFileInfo file = files.nextFileInfo();
                all += file.filePath().toUtf8() + QByteArray::number(file.size()) +
                       QByteArray::number(file.lastModified().toMSecsSinceEpoch());
            }
        }
        return QCryptographicHash::hash(all, QCryptographicHash::Sha1);
    }

    static constexpr quint32 EveryRight = 0x7FFFFFFF;

    // What a walk met: every command is pressed, disabled or hidden by its update pass.
    struct Walk
    {
        QStringList pressed;
        QStringList disabled;
        QStringList hidden;
        QStringList dead; // pressed, and nothing changed
    };

    // Runs every command, each after the step that puts the window back where the command
    // was found (a function's button switches the browser to another function).
    void walk(const QList<ClientCommand> &commands, Walk &walk, const std::function<void()> &backToStart = {})
    {
        for (const ClientCommand &command : commands) {
            if (!command.button && !command.action)
                continue;
            if (backToStart)
                backToStart();
            bool reachable = true;
            for (const QPointer<QMenu> &menu : command.menus) {
                if (!menu)
                    continue;
                emit menu->aboutToShow();
                reachable = reachable && menu->menuAction()->isEnabled() && menu->menuAction()->isVisible();
            }
            if ((command.action && !command.action->isVisible()) ||
                (command.button && command.button->isHidden())) {
                walk.hidden << command.name();
                continue;
            }
            const bool enabled =
                reachable && (command.button ? command.button->isEnabled() : command.action->isEnabled());
            if (!enabled) {
                walk.disabled << command.name();
                continue;
            }
            walk.pressed << command.objectName();
            prepareIdleCommand(command.objectName());
            // The counts of lists shown before come back first, so that they are not taken
            // for this command's work.
            if (const auto *browser = static_cast<const TDetailFrm *>(window->dataBrowser())) {
                EXPECT_TRUE(QTest::qWaitFor([browser] { return !browser->pageCountWaiting(); }, 30000));
            }
            const QByteArray before = state(command);
            if (command.button)
                command.button->click();
            else
                command.action->trigger();
            // A command may finish its work in later turns of the event loop (a list that
            // reloads, a page count that arrives), later still on a loaded machine; a command
            // that did its work ends the wait at once.
            QTest::qWait(20);
            if (!QTest::qWaitFor([&] { return state(command) != before; }, 10000))
                walk.dead << command.name();
            closeOtherWindows();
        }
    }

    // The browser shown, wide enough for every button of its bar (none in the bar's overflow),
    // in the function of the button.
    QWidget *browserIn(const QString &function)
    {
        if (!window->dataBrowser() || !window->dataBrowser()->isVisible())
            window->controls().dxBarButton1->click();
        QWidget *browser = window->dataBrowser();
        if (!browser)
            return nullptr;
        if (browser->width() < 2400) {
            browser->showNormal();
            browser->resize(2400, 1000);
            QCoreApplication::processEvents();
        }
        if (currentFunction() != ClientDeadCommandTest::function(function)) {
            auto *button = browser->findChild<QToolButton *>(function);
            // The pattern files and the sheets are the two sides of the tool switch.
            auto *toolSwitch = browser->findChild<QToolButton *>(u"btn_Switch"_s);
            if (button && button->isHidden() && toolSwitch && toolSwitch->isVisible() &&
                toolSwitch->isEnabled()) {
                toolSwitch->click();
                QTest::qWait(20);
            }
            if (!button || !button->isVisible() || !button->isEnabled())
                return nullptr;
            button->click();
            QTest::qWait(20);
        }
        return browser;
    }

    // Whether a user reaches the row menu in the browser's function: the menus of the lists
    // and trees open on their host, a button's menu from the button while it carries it.
    static bool rowMenuReached(const QWidget &browser, const QMenu &menu)
    {
        static const QMap<QString, QString> hosts{{u"Popup_Main"_s, u"cxGrid1"_s},
                                                  {u"Popup_Template"_s, u"cxGrid3"_s},
                                                  {u"Pop_Type"_s, u"dxDBTreeView1"_s},
                                                  {u"Popup_PicViewStyle"_s, u"tlBtn_ViewCard"_s}};
        const QString host = hosts.value(menu.objectName());
        if (host.isEmpty())
            return true;
        const auto *shown = browser.findChild<const QWidget *>(host);
        if (!shown || !shown->isVisible())
            return false;
        const auto *button = qobject_cast<const QToolButton *>(shown);
        return !button || button->menu() == &menu;
    }

    // Every command of the browser's bars and row menus in one function.
    Walk walkFunction(const QString &function)
    {
        Walk walked;
        QWidget *browser = browserIn(function);
        EXPECT_TRUE(browser) << function.toStdString() << " cannot be reached";
        if (!browser)
            return walked;
        QList<ClientCommand> commands;
        for (QToolBar *bar : browser->findChildren<QToolBar *>())
            if (bar->isVisible())
                ClientCommandsOfBar(bar, commands);
        QList<ClientCommand> unreached;
        for (QMenu *menu : browser->findChildren<QMenu *>())
            if (menu->objectName().startsWith(u"Pop"_s))
                ClientCommandsOfMenu(menu, menu->objectName(),
                                     rowMenuReached(*browser, *menu) ? commands : unreached);
        for (const ClientCommand &command : unreached)
            walked.hidden << command.name();
        for (ClientCommand &command : commands)
            command.where = function + u':' + command.where;
        walk(commands, walked, [this, &function] { browserIn(function); });
        std::printf("%s: pressed %d, disabled %d, hidden %d\n", qPrintable(function),
                    int(walked.pressed.size()), int(walked.disabled.size()), int(walked.hidden.size()));
        EXPECT_TRUE(walked.dead.isEmpty()) << walked.dead.join(u'\n').toStdString();
        // The browser's home page and support chat go to the desktop's browser.
        if (walked.pressed.contains(u"dxBarLargeButton5"_s)) {
            EXPECT_TRUE(addresses.opened.contains(QUrl(u"https://example.com/"_s)));
        }
        if (walked.pressed.contains(u"btn_QQ"_s)) {
            EXPECT_TRUE(
                std::any_of(addresses.opened.begin(), addresses.opened.end(),
                            [](const QUrl &address) { return address.query().contains(u"uin=12345678"_s); }));
        }
        return walked;
    }

    // The commands that show again what is stored find the window as stored: the shown state
    // is changed first, so that they have something to do.
    void prepareIdleCommand(const QString &name)
    {
        QWidget *browser = window->dataBrowser();
        auto *tree = browser->findChild<QTreeView *>(u"dxDBTreeView1"_s);
        if (name == u"N55"_s && tree) {
            tree->collapseAll();
        } else if (name == u"N52"_s && tree) {
            tree->expandAll();
        } else if (name == u"btn_Refresh"_s) {
            // A row each list would show arrives behind the window's back; the four grid shows
            // the sheets of one style or series, so its copy is of the sheet it shows.
            copyNewestRow(u"TBX_File"_s, u"cMaker = 'u1'"_s, u"tMakeDate"_s, u"cFileName"_s);
            copyNewestRow(u"JqTemplete"_s, u"1 = 1"_s, u"tMakeDate"_s, u"cTempleteNo"_s);
            copyNewestRow(u"MessageCenter"_s, u"cReceiver = 'u1'"_s, u"tMakeDate"_s, u"cContent"_s);
            const ClientDataSet &sheets =
                static_cast<const TDetailFrm *>(browser)->fourGrid().Qry_ProductPic();
            if (currentFunction() == 3 && sheets.recNo() >= 0)
                copyNewestRow(u"JqTemplete"_s, u"MID = ?"_s, u"tMakeDate"_s, u"cTempleteNo"_s,
                              {sheets.field(u"MID"_s).toText()});
            // The file and sheet lists may show a search or a link the newest row is not in: a
            // copy of the current row, its name and number kept, is in whatever list shows it.
            const auto *frm = static_cast<const TDetailFrm *>(browser);
            const ClientDataSet *shown = currentFunction() == 1   ? &frm->ADOQuery3()
                                         : currentFunction() == 2 ? &frm->Qry_Template()
                                                                  : nullptr;
            if (shown && shown->recNo() >= 0)
                copyNewestRow(currentFunction() == 1 ? u"TBX_File"_s : u"JqTemplete"_s, u"MID = ?"_s,
                              u"tMakeDate"_s, u"cDescription"_s, {shown->field(u"MID"_s).toText()});
        } else if (function(name) >= 0 && function(name) == currentFunction()) {
            // A function's button from another function.
            for (const char *other : {"_lbbtn_CAD", "_lbbtn_FourGrids", "_lbbtn_Blog", "_lbbtn_Template"}) {
                auto *button = browser->findChild<QToolButton *>(QLatin1String(other));
                if (button && button->isVisible() && button->isEnabled() &&
                    function(QLatin1String(other)) != function(name)) {
                    button->click();
                    break;
                }
            }
        } else if (auto *pictures = browser->findChild<QMenu *>(u"Popup_PicViewStyle"_s);
                   pictures && pictures->findChild<QAction *>(name)) {
            // The card picture chosen already stays chosen: another one is chosen first.
            for (QAction *other : pictures->actions())
                if (other->objectName() != name && other->isVisible() && other->isEnabled()) {
                    other->trigger();
                    break;
                }
        } else if (name == u"N_LayoutRead"_s || name == u"N_LayoutReset"_s) {
            for (SheetLayoutControl *layout : browser->findChildren<SheetLayoutControl *>()) {
                QList<SheetLayout::Item> items = layout->arrangement();
                for (SheetLayout::Item &item : items)
                    item.visible = false;
                layout->setArrangement(items);
            }
        }
    }

    static int function(const QString &buttonName)
    {
        return int(DetailFrmControls::functionButtons().indexOf(buttonName));
    }
    int currentFunction() const
    {
        return static_cast<const TDetailFrm *>(window->dataBrowser())->currentFunction();
    }
    // A copy of the newest row that the condition picks, with a key and a text of its own.
    void copyNewestRow(const QString &table, const QString &condition, const QString &dateColumn,
                       const QString &textColumn, const QVariantList &conditionValues = {})
    {
        QStringList columns = connection().tableInfo(table).columns;
        columns.removeIf(
            [](const QString &column) { return column.compare(u"MID"_s, Qt::CaseInsensitive) == 0; });
        const QString list = columns.join(u", "_s);
        const QString sql =
            u"INSERT INTO %1 (MID, %2) SELECT ?, %2 FROM %1 WHERE %3 ORDER BY %4 DESC LIMIT 1"_s.arg(
                table, list, condition, dateColumn);
        // The lists page in key order: a key before every other one moves the rows of every
        // page, whichever page is shown.
        const QString key = u"{00000000"_s + QUuid::createUuid().toString().mid(9);
        ASSERT_GE(connection().execute(sql, QVariantList{key} + conditionValues), 0)
            << connection().errorText().toStdString();
        ASSERT_GE(connection().execute(u"UPDATE %1 SET %2 = ? WHERE MID = ?"_s.arg(table, textColumn),
                                       QVariantList{u"refreshed "_s + key.mid(25, 8), key}),
                  0);
    }

    // Back to the main window and the data browser alone.
    void closeOtherWindows()
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible() && top != window.get() && top != window->dataBrowser() &&
                !top->inherits("TMsnForm"))
                top->close();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<TMainFrm> window;
    ClientDialogCanceller canceller;
    ClientOpenedAddresses addresses;
};

TEST_P(ClientDeadCommandTest, EveryEnabledCommandOfTheMainWindowDoesSomething)
{
    QList<ClientCommand> commands;
    ClientCommandsOfBar(window->controls().dxBarManager1Bar1, commands);
    ClientCommandsOfMenu(window->controls().PopupMenu2, u"PopupMenu2"_s, commands);
    // The commands that end this main window come last: first those that ask, then the new
    // login, which closes it.
    const auto rank = [](const ClientCommand &command) {
        const QString name = command.objectName();
        if (name == u"dxBarButton14"_s || name == u"X1"_s)
            return 1;
        return name == u"dxBarButton19"_s || name == u"dxBarButton20"_s ? 2 : 0;
    };
    std::stable_sort(commands.begin(), commands.end(),
                     [&](const ClientCommand &a, const ClientCommand &b) { return rank(a) < rank(b); });

    window->controls().dxBarButton1->click();
    ASSERT_TRUE(window->dataBrowser());
    ASSERT_TRUE(window->dataBrowser()->isVisible());
    const QString shots = QStringLiteral(QELVO_BIN_DIR) + u"/screenshots"_s;
    QDir().mkpath(shots);
    EXPECT_TRUE(window->grab().save(shots + u"/client-tool-bar.png"_s));
    EXPECT_TRUE(window->dataBrowser()->grab().save(shots + u"/client-data-browser.png"_s));

    // The commands whose work is a seam (docs/architecture.md, "Commands of the client kept
    // disabled") are disabled.
    const QStringList seams{u"dxBarButton2"_s};
    for (const ClientCommand &command : commands) {
        if (seams.contains(command.objectName())) {
            EXPECT_FALSE(command.button->isEnabled()) << command.name().toStdString();
        }
    }
    Walk walked;
    walk(commands, walked);
    std::printf("main window: pressed %d, disabled %d, hidden %d\n", int(walked.pressed.size()),
                int(walked.disabled.size()), int(walked.hidden.size()));
    EXPECT_TRUE(walked.dead.isEmpty()) << walked.dead.join(u'\n').toStdString();
}

// One shard per function of the data browser. Each walk presses, among the rest, the entries
// of "当前功能设置" that the function shows a user with every right.
struct FunctionShard
{
    const char *button;
    QStringList settings;
};

class ClientDeadCommandShard : public ClientDeadCommandTest
{
protected:
    void walkShard(const FunctionShard &shard)
    {
        if (IsSkipped() || HasFatalFailure())
            return;
        const Walk walked = walkFunction(QLatin1String(shard.button));
        for (const QString &setting : shard.settings) {
            EXPECT_TRUE(walked.pressed.contains(setting)) << setting.toStdString() << " not pressed";
        }
    }
};

TEST_P(ClientDeadCommandShard, MessageCentre)
{
    walkShard({"_lbbtn_Blog", {u"dxBarBtn_SetMsgCenter"_s}});
}

TEST_P(ClientDeadCommandShard, PatternFiles)
{
    walkShard({"_lbbtn_CAD", {u"dxBarBtn_SeColVis"_s, u"dxBarBtn_SetFileSort"_s, u"dxBarBtn_SetStyle"_s}});
}

TEST_P(ClientDeadCommandShard, Sheets)
{
    walkShard({"_lbbtn_Template",
               {u"dxBarBtn_SeColVis"_s, u"dxBarBtn_SetCustInfo"_s, u"dxBarBtn_SetColorSize"_s,
                u"dxBarBtn_SetMat"_s, u"dxBarBtn_SetBasicUnit"_s, u"dxBarBtn_SetSizeTemplate"_s,
                u"dxBarBtn_SetStyle"_s, u"dxBarBtn_SetFileSort"_s}});
}

TEST_P(ClientDeadCommandShard, FourGrid)
{
    walkShard({"_lbbtn_FourGrids", {u"dxBarBtn_SetStyle"_s}});
}

TEST_P(ClientDeadCommandTest, AnUnhookedCommandIsFound)
{
    window->controls().dxBarButton1->click();
    ASSERT_TRUE(window->dataBrowser());
    auto *refresh = window->dataBrowser()->findChild<QToolButton *>(u"btn_Refresh"_s);
    ASSERT_TRUE(refresh);
    const QList<ClientCommand> planted{{u"Custom 2"_s, refresh, nullptr, {}}};
    Walk hooked;
    walk(planted, hooked);
    EXPECT_EQ(hooked.pressed, QStringList{u"btn_Refresh"_s});
    EXPECT_TRUE(hooked.dead.isEmpty()) << "hooked, it refreshes the list";
    QObject::disconnect(refresh, &QAbstractButton::clicked, nullptr, nullptr);
    Walk unhooked;
    walk(planted, unhooked);
    EXPECT_EQ(unhooked.dead, QStringList{u"Custom 2/btn_Refresh"_s});
}

QELVO_BACKEND_TESTS(ClientDeadCommandTest);
QELVO_BACKEND_TESTS(ClientDeadCommandShard);

} // namespace

#include "ClientDeadCommandTest.moc"
