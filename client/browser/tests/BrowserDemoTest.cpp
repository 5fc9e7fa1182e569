/*
 * Prepares what the browser tests share: demo rows added to those of the records test, a logged-in
 * demo user, and a window that is replaced on each open(). Login writes straight into the data
 * module, so a later call simply changes the user of the running test. The expected values come
 * from the same demo tables that fill the database.
 */
#include "BrowserDemoTest.h"

#include "SilentStop.h"
#include "TDetailFrm.h"
#include "TSysMgr.h"

#include <QDate>

using namespace Qt::Literals::StringLiterals;
using namespace qelvo::db;

void BrowserDemoTest::SetUp()
{
    RecordsTest::SetUp();
    // A skip or fatal failure in the base only ends the base's own function, so it has to be
    // checked here before going on.
    if (IsSkipped() || HasFatalFailure())
        return;
    loginAs(u"u1"_s, 1);
}

QString BrowserDemoTest::prefillKey() const
{
    return RecordsTest::prefillKey() + u" and the demo browser rows of "_s +
           QDate::currentDate().toString(Qt::ISODate);
}

bool BrowserDemoTest::prefill(qelvo::ado::Connection &main, QString *error)
{
    return RecordsTest::prefill(main, error) && DemoBrowserRows::insert(main, u"demo-pass"_s, error);
}

void BrowserDemoTest::loginAs(const QString &user, int mode)
{
    TDataModule2 &module = data();
    module.cUserCode = user;
    module.cUser = user;
    module.LoginMode = static_cast<quint8>(mode);
    // The rights come from the demo table; a user who is not in it keeps the rights set before.
    for (const DemoBrowserRows::User &demo : DemoBrowserRows::users())
        if (user == QLatin1String(demo.code))
            module.UserRights = static_cast<quint32>(demo.rights);
}

bool BrowserDemoTest::enabledFor(const char *extension, const QString &user)
{
    return enabledExtensions(user).contains(QLatin1String(extension));
}

QStringList BrowserDemoTest::enabledExtensions(const QString &user)
{
    QStringList extensions;
    for (const DemoBrowserRows::FileType &type : DemoBrowserRows::fileTypes())
        if (QString::fromLatin1(type.enabledFor).split(u',').contains(user))
            extensions << QLatin1String(type.extension);
    return extensions;
}

QStringList BrowserDemoTest::boxesOf(const std::function<void()> &command)
{
    // The list of boxes keeps growing over the test, so only those added after this point belong
    // to the command.
    const qsizetype before = boxTexts().size();
    RunUserOperation(command);
    return boxTexts().mid(before);
}

void BrowserWindowTest::TearDown()
{
    // The window was built on the data module, so it goes before the base takes its turn.
    window.reset();
    BrowserDemoTest::TearDown();
}

TDetailFrm &BrowserWindowTest::open()
{
    DetailFrmContext context;
    context.titlePrefix = u"KT"_s;
    window = std::make_unique<TDetailFrm>(data(), std::move(context));
    return *window;
}
