#pragma once

#include "RecordsTest.h"
#include "db/DemoBrowserRows.h"

#include <functional>
#include <memory>

class TDetailFrm;

// A database test over the demo account set's browser rows, logged in as u1 on the
// pattern side.
class BrowserDemoTest : public RecordsTest
{
protected:
    void SetUp() override;
    // The rows are dated from today, so a test run that passes midnight fills them again.
    QString prefillKey() const override;
    bool prefill(qelvo::ado::Connection &main, QString *error) override;

    // Logs in as the demo user with its rights; mode 1 pattern side, 2 template side.
    void loginAs(const QString &user, int mode);
    // The demo files, sheets or messages of the table that the predicate picks.
    template <typename Group>
    static int demoCount(const QList<Group> &groups, const std::function<bool(const Group &)> &pick)
    {
        int count = 0;
        for (const Group &group : groups)
            if (pick(group))
                count += group.count;
        return count;
    }
    static int demoFiles(const std::function<bool(const qelvo::db::DemoBrowserRows::FileGroup &)> &pick)
    {
        return demoCount(qelvo::db::DemoBrowserRows::files(), pick);
    }
    static int demoSheets(const std::function<bool(const qelvo::db::DemoBrowserRows::SheetGroup &)> &pick)
    {
        return demoCount(qelvo::db::DemoBrowserRows::sheets(), pick);
    }
    static int demoMessages(const std::function<bool(const qelvo::db::DemoBrowserRows::MessageGroup &)> &pick)
    {
        return demoCount(qelvo::db::DemoBrowserRows::messages(), pick);
    }
    // Whether the user enabled the type of the extension (a typed, stored, non-drawing file).
    static bool enabledFor(const char *extension, const QString &user);
    // The extensions the user enabled.
    static QStringList enabledExtensions(const QString &user);
    // Runs the command as a menu would and returns the boxes it showed.
    QStringList boxesOf(const std::function<void()> &command);
};

// A demo-rows test of the data browser window: open() makes a new window (the previous one
// goes), which the test ends with.
class BrowserWindowTest : public BrowserDemoTest
{
protected:
    void TearDown() override;
    TDetailFrm &open();

    std::unique_ptr<TDetailFrm> window;
};
