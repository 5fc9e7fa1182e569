/*
 * Checks which links, tabs, columns and card rows TDetailFrm shows after SwitchFunction(), for the
 * file list and the sheet list and with system flag "b13" off and on. The helpers read the state
 * back from the navigation bar, the tab widget and the list panes. The flag is set before the
 * window is opened and the function chosen after it, and the last part switches back within the
 * same window.
 */
#include "BrowseCardDelegate.h"
#include "BrowseListPane.h"
#include "BrowseTableModel.h"
#include "BrowserDemoTest.h"
#include "DetailFrmControls.h"
#include "DetailTabs.h"
#include "TDetailFrm.h"

#include <QListWidget>
#include <QTabWidget>
#include <QTreeView>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

class FunctionViewTest : public BrowserWindowTest
{
protected:
    // columnOf() gives a negative number for a field the model does not have, and such a field
    // counts as not shown.
    static bool columnShown(const BrowseListPane *pane, const QString &field)
    {
        const int column = pane->tableModel()->columnOf(field);
        return column >= 0 && !pane->tableView()->isColumnHidden(column);
    }
    static bool cardRowShown(const BrowseListPane *pane, const QString &field)
    {
        // The field is compared with regard to case, so callers must write it as the card rows do.
        for (const CardColumnMask::Row &row : pane->cardDelegate()->shownRows())
            if (row.field == field)
                return true;
        return false;
    }
    QStringList shownLinks() const
    {
        QStringList names;
        // The outer loop runs over the expected names, so the result is in their order whatever
        // the order in the bar. It equals FileFunctionLinks() only when none of them is hidden or
        // missing.
        for (const QString &name : TDetailFrm::FileFunctionLinks())
            for (int row = 0; row < window->controls().dxNavBar1->count(); ++row) {
                const QListWidgetItem *item = window->controls().dxNavBar1->item(row);
                if (item->data(Qt::UserRole).toString() == name && !item->isHidden())
                    names << name;
            }
        return names;
    }
    bool tabShown(const QString &name) const
    {
        // The tab is found through its page widget, so the check does not rely on a fixed position
        // among the tabs.
        QTabWidget &tabs = window->detailTabs().cxPageControl4();
        return tabs.isTabVisible(tabs.indexOf(window->detailTabs().tab(name)));
    }
};

TEST_P(FunctionViewTest, EachListShowsItsLinksTabsAndColumnsBySyncLights)
{
    const struct
    {
        const char *name;
        bool lights; // system flag "b13"
        QString button;
        bool fileLinks; // the links and the extension list of the file list
        bool versions;  // TabSheet_FileHistory
        bool backups;   // TabSheet_BackUp
        bool syncColumns;
    } cases[] = {
        {"files without lights", false, u"_lbbtn_CAD"_s, true, false, true, false},
        {"files with lights", true, u"_lbbtn_CAD"_s, true, true, true, true},
        {"sheets without lights", false, u"_lbbtn_Template"_s, false, false, false, false},
        {"sheets with lights", true, u"_lbbtn_Template"_s, false, false, false, true},
    };
    for (const auto &c : cases) {
        setSystemFlag(u"b13"_s, c.lights);
        open();
        window->SwitchFunction(c.button);
        const DetailFrmControls &controls = window->controls();
        EXPECT_EQ(shownLinks(), c.fileLinks ? TDetailFrm::FileFunctionLinks() : QStringList()) << c.name;
        // isHidden() tells whether the widget itself was hidden, which holds even when its parents
        // are not on screen; isVisible() would depend on them.
        EXPECT_EQ(!controls.cxCheckListBox2->isHidden(), c.fileLinks) << c.name;
        EXPECT_EQ(tabShown(u"TabSheet_FileHistory"_s), c.versions) << c.name;
        EXPECT_EQ(tabShown(u"TabSheet_BackUp"_s), c.backups) << c.name;
        if (c.fileLinks) {
            const BrowseListPane *files = controls.cxGrid1;
            EXPECT_EQ(columnShown(files, u"cSort"_s), c.syncColumns) << c.name;
            EXPECT_EQ(columnShown(files, u"cSynchState"_s), c.syncColumns) << c.name;
            EXPECT_EQ(cardRowShown(files, u"cSynchState"_s), c.syncColumns) << c.name;
            // These two are expected with the flag on and off: only the sync columns follow it.
            EXPECT_TRUE(columnShown(files, u"cGradingMan"_s)) << c.name;
            EXPECT_TRUE(cardRowShown(files, u"GradingFile_"_s)) << c.name;
        } else {
            EXPECT_EQ(columnShown(controls.cxGrid3, u"cSynchState"_s), c.syncColumns) << c.name;
        }
    }
    // The file list's columns come back for the next visit of the function.
    setSystemFlag(u"b13"_s, true);
    // The window is the one from the last case, where the sheets had hidden the file links, so
    // this switch has to restore them.
    window->SwitchFunction(u"_lbbtn_CAD"_s);
    EXPECT_TRUE(columnShown(window->controls().cxGrid1, u"cSort"_s));
    EXPECT_EQ(shownLinks(), TDetailFrm::FileFunctionLinks());
}

QELVO_BACKEND_TESTS(FunctionViewTest);

} // namespace
