// No dead commands in the client: every command a user reaches on the main window's floating
// tool bar and its notification-area menu, and on the data browser's tool bars and row
// menus, either does something a user or the program can tell, or is disabled by the
// update pass of its menu. The client runs as its start wires it, over the demo rows.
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
            if (QWidget *popup = QApplication::activePopupWidget()) {
                m_seen << u"menu "_s + popup->objectName();
                popup->close();
            }
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                m_seen << u"dialog "_s + QLatin1String(dialog->metaObject()->className());
                dialog->reject();
            }
        });
        m_poll.start(10);
    }
    int count() const { return int(m_seen.size()); }

private:
    QStringList m_seen;
    QTimer m_poll;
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
    const QString where = bar->objectName();
    for (QAction *action : bar->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action));
        if (!button) {
            if (!bar->widgetForAction(action))
                commands.append({where, nullptr, action, {}});
            continue;
        }
        if (!button->isVisible())
            continue;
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
        for (const qelvo::db::DemoBrowserRows::User &demo : qelvo::db::DemoBrowserRows::users())
            if (module.cUserCode == QLatin1String(demo.code))
                module.UserRights = static_cast<quint32>(demo.rights);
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

    // Runs every command; the names of the enabled ones that changed nothing.
    QStringList deadAmong(const QList<ClientCommand> &commands, int &walked, int &disabled)
    {
        QStringList dead;
        for (const ClientCommand &command : commands) {
            if (!command.button && !command.action)
                continue;
            bool reachable = true;
            for (const QPointer<QMenu> &menu : command.menus) {
                if (!menu)
                    continue;
                emit menu->aboutToShow();
                reachable = reachable && menu->menuAction()->isEnabled() && menu->menuAction()->isVisible();
            }
            if (command.action && !command.action->isVisible())
                continue;
            const bool enabled =
                reachable && (command.button ? command.button->isEnabled() : command.action->isEnabled());
            ++walked;
            if (!enabled) {
                ++disabled;
                continue;
            }
            prepareIdleCommand(command.objectName());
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
                dead << command.name();
            closeOtherWindows();
        }
        return dead;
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

TEST_P(ClientDeadCommandTest, EveryEnabledCommandDoesSomething)
{
    QList<ClientCommand> commands;
    ClientCommandsOfBar(window->controls().dxBarManager1Bar1, commands);
    ClientCommandsOfMenu(window->controls().PopupMenu2, u"PopupMenu2"_s, commands);
    // The commands that end this main window come last.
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

    int walked = 0;
    int disabled = 0;
    QStringList dead;
    // The browser's bars and row menus in each function the user can switch to.
    for (const char *function : {"_lbbtn_CAD", "_lbbtn_Template", "_lbbtn_FourGrids", "_lbbtn_Blog"}) {
        if (!window->dataBrowser() || !window->dataBrowser()->isVisible())
            window->controls().dxBarButton1->click();
        QWidget *browser = window->dataBrowser();
        ASSERT_TRUE(browser);
        // Wide enough for every button of its bar (none in the bar's overflow).
        browser->showNormal();
        browser->resize(2400, 1000);
        QCoreApplication::processEvents();
        auto *button = browser->findChild<QToolButton *>(QLatin1String(function));
        if (!button || !button->isVisible() || !button->isEnabled())
            continue;
        button->click();
        QTest::qWait(20);
        QList<ClientCommand> browserCommands;
        for (QToolBar *bar : browser->findChildren<QToolBar *>())
            if (bar->isVisible())
                ClientCommandsOfBar(bar, browserCommands);
        for (QMenu *menu : browser->findChildren<QMenu *>())
            if (menu->objectName().startsWith(u"Pop"_s))
                ClientCommandsOfMenu(menu, menu->objectName(), browserCommands);
        for (ClientCommand &command : browserCommands)
            command.where = QLatin1String(function) + u':' + command.where;
        dead += deadAmong(browserCommands, walked, disabled);
    }
    dead += deadAmong(commands, walked, disabled);
    std::printf("client commands walked: %d, disabled: %d, seam commands: %d\n", walked, disabled,
                int(seams.size()));
    EXPECT_TRUE(dead.isEmpty()) << dead.join(u'\n').toStdString();
    // The browser's home page and support chat went to the desktop's browser.
    EXPECT_TRUE(addresses.opened.contains(QUrl(u"https://example.com/"_s)));
    EXPECT_TRUE(std::any_of(addresses.opened.begin(), addresses.opened.end(),
                            [](const QUrl &address) { return address.query().contains(u"uin=12345678"_s); }));
}

TEST_P(ClientDeadCommandTest, AnUnhookedCommandIsFound)
{
    window->controls().dxBarButton1->click();
    ASSERT_TRUE(window->dataBrowser());
    auto *refresh = window->dataBrowser()->findChild<QToolButton *>(u"btn_Refresh"_s);
    ASSERT_TRUE(refresh);
    int walked = 0;
    int disabled = 0;
    const QList<ClientCommand> planted{{u"Custom 2"_s, refresh, nullptr, {}}};
    EXPECT_TRUE(deadAmong(planted, walked, disabled).isEmpty()) << "hooked, it refreshes the list";
    QObject::disconnect(refresh, &QAbstractButton::clicked, nullptr, nullptr);
    EXPECT_EQ(deadAmong(planted, walked, disabled), QStringList{u"Custom 2/btn_Refresh"_s});
}

QELVO_BACKEND_TESTS(ClientDeadCommandTest);

} // namespace

#include "ClientDeadCommandTest.moc"
