/*
 * Turns the date trees, the lock radio buttons and the search panel's button into SQL conditions
 * for the file list or the sheet list, whichever m_function selects (1 for files, 2 for sheets).
 * Each path collects SqlFragment parts, joins them with BrowserFilters::join and hands the result
 * to applyFileFilter or applySheetFilter. When the join fails, the error text is reported and the
 * path ends before a new filter is applied. Sheet conditions travel in two spellings, one with the
 * table alias "a." and one without it.
 */
#include "TDetailFrm.h"

#include "BrowserFilters.h"
#include "BrowserQueries.h"
#include "DateTreeChecks.h"
#include "DetailFrmControls.h"
#include "TDataModule2.h"
#include "TSysMgr.h"

#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

namespace {
// Catalogue texts of btn_Audit by the lock choice.
constexpr int LockText = 86;
constexpr int UnlockText = 87;
} // namespace

// The tree's "Tag" property separates the first click from later ones. The first click only sets
// it to 1, and a later click toggles the month when the remembered mouse position lies on the
// check box of the current item. A click beside the box leaves the check marks alone.
void TDetailFrm::TreeView_DesignClick(QTreeWidget *tree)
{
    if (tree->property("Tag").toInt() != 1)
        tree->setProperty("Tag", 1);
    else if (tree->currentItem() && DateTreeChecks::onCheckBox(tree, m_dateTreeMouse) &&
             tree->itemAt(m_dateTreeMouse) == tree->currentItem())
        DateTreeChecks::toggle(tree->currentItem());
    // The filter is applied after every click, including the first one and clicks that toggled
    // nothing.
    applyDateFilter(tree);
}

void TDetailFrm::applyDateFilter(QTreeWidget *tree)
{
    const QStringList months = DateTreeChecks::checkedMonths(tree);
    QString error;
    if (m_function == 1) {
        // Every click starts from the last navigation link's condition, so the list shows
        // the checked months of that link's rows, however often it is clicked.
        const SqlFragment link = m_lastFileLinkFilter.sql.isEmpty()
                                     ? SqlFragment{u" "_s + PagedFileQuery::FileRowsCondition, {}}
                                     : m_lastFileLinkFilter;
        // Three conditions must hold together: the link's own, the signed-in user as maker, and
        // the checked months. The user code is bound as :dtUser instead of being written into the
        // SQL text.
        const std::optional<SqlFragment> filter =
            BrowserFilters::join({link,
                                  {u" and cMaker = :dtUser"_s, {{u"dtUser"_s, m_data.cUserCode}}},
                                  DateTreeChecks::monthsCondition(months, u"tModifyDate"_s)},
                                 &error);
        if (!filter)
            return reportFailure(error);
        applyFileFilter(*filter, BrowserFilters::NoGroups, -1);
    } else if (m_function == 2) {
        // Stays empty for a user who may see all sheets, so that only the months narrow the list.
        SqlFragment own;
        if (!seesAllSheets())
            own = QuickSearch::visibility(QuickSearch::List::Sheets, 0, false, m_data.cUserCode);
        const std::optional<SqlFragment> aliased =
            BrowserFilters::join({own, DateTreeChecks::monthsCondition(months, u"a.tModifyDate"_s)}, &error);
        if (!aliased)
            return reportFailure(error);
        // The unaliased copy is derived from the joined text, so both spellings hold the same
        // conditions and share one parameter list.
        applySheetFilter(*aliased, {PagedFileQuery::withoutAlias(aliased->sql), aliased->parameters},
                         BrowserFilters::NoGroups, -1);
    }
}

// Gives the position of the first checked radio button, or 2 when none is checked, which
// withLockClause treats as no restriction.
int TDetailFrm::lockChoice() const
{
    for (int item = 0; item < m_controls->radioItems.size(); ++item)
        if (m_controls->radioItems.at(item)->isChecked())
            return item;
    return 2;
}

// Appends the lock condition to the end of a filter. The clause binds no values, so the parameters
// pass through unchanged. Choice 0 keeps rows whose cAuditMan is empty, choice 1 keeps rows where
// it is filled, and any other choice returns the filter as it came.
SqlFragment TDetailFrm::withLockClause(const SqlFragment &filter, bool aliased) const
{
    const QString column = aliased ? u"a.cAuditMan"_s : u"cAuditMan"_s;
    switch (lockChoice()) {
    case 0:
        // COALESCE makes NULL count as an empty string, so a row with NULL in this column is found
        // here and not by the opposite choice.
        return {filter.sql + u" and COALESCE("_s + column + u", '') = ''"_s, filter.parameters};
    case 1:
        return {filter.sql + u" and COALESCE("_s + column + u", '') <> ''"_s, filter.parameters};
    default:
        return filter;
    }
}

// Also brings the radio buttons in line with the index, which matters when the call does not come
// from a click on the button itself. An index outside the list checks nothing.
void TDetailFrm::cxRadioGroup1Click(int index)
{
    DetailFrmControls &c = *m_controls;
    if (index >= 0 && index < c.radioItems.size())
        c.radioItems.at(index)->setChecked(true);
    // Choice 0 lists unlocked rows, so the button offers locking (text 86); choice 1 offers
    // unlocking (text 87). Other choices keep the caption that is there.
    if (index == 0 || index == 1) {
        c.btn_Audit->setText(SysMgr().Text(index == 0 ? LockText : UnlockText));
        c.btn_Audit->setToolTip(c.btn_Audit->text());
    }
    if (m_function != 1 && m_function != 2)
        return;
    const SqlFragment grouping = m_queries->RecentChangeCaseSql();
    QString error;
    if (m_function == 1) {
        // The grouping SQL is passed on as a separate argument, but its parameters have to be
        // bound with the filter. A fragment with empty SQL carries them into the join.
        const std::optional<SqlFragment> filter =
            BrowserFilters::join({m_fileFilterBase, {QString(), grouping.parameters}}, &error);
        if (!filter)
            return reportFailure(error);
        applyFileFilter(*filter, PagedFileQuery::withoutAlias(grouping.sql), -1);
    } else {
        const std::optional<SqlFragment> aliased =
            BrowserFilters::join({m_sheetFilterBase, {QString(), grouping.parameters}}, &error);
        if (!aliased)
            return reportFailure(error);
        // The sheet list receives the grouping with its alias, whereas the file list above gets it
        // with the alias removed.
        applySheetFilter(*aliased, {PagedFileQuery::withoutAlias(aliased->sql), aliased->parameters},
                         grouping.sql, -1);
    }
}

// Runs the query again for the page that is open in PgCtrl_QryType: navigation link, date tree or
// category tree. A page with no current row or item runs nothing, and the panel is hidden in every
// case.
void TDetailFrm::cxButton3Click()
{
    DetailFrmControls &c = *m_controls;
    if (m_function == 1 || m_function == 2) {
        switch (c.PgCtrl_QryType->currentIndex()) {
        case 0:
            if (c.dxNavBar1->currentRow() >= 0) {
                // Has to be set before the link click, which is called directly here as if the
                // user had chosen the row again.
                m_refilter = true;
                dxNavBar1LinkClick(c.dxNavBar1->currentRow());
            }
            break;
        case 1:
            applyDateFilter(qobject_cast<QTreeWidget *>(c.dateTrees->currentWidget()));
            break;
        case 2:
            if (QTreeWidgetItem *item = c.dxDBTreeView1->currentItem())
                categorySelected(item);
            break;
        default:
            break;
        }
    }
    c.cxGroupBox3->hide();
}
