/*
 * Runs the message page by reacting to signals: the constructor connects both grids and the kind
 * buttons, cxTabSheet2Show loads today's rows, and a click works on the current row of the grid's
 * data set. The chosen kind lives in m_kindTag, which Img_1Click turns into a row filter and
 * button images. Database failures go to reportFailure. The data sets are held by reference and
 * must outlive this object.
 */
#include "MessageCentre.h"

#include "BrowseListPane.h"
#include "ClientDataSet.h"
#include "MessageButtons.h"
#include "MessageGridDelegate.h"
#include "NeighbourWindows.h"
#include "PaneColumns.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"

#include <QHeaderView>
#include <QToolButton>
#include <QTreeView>

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int PatternRightText = 61;
constexpr int SheetRightText = 62;
const QString Transfer = QString::fromLatin1(MessageButtons::Transfer);
const QString Delete = QString::fromLatin1(MessageButtons::Delete);

const QList<PaneColumns::Caption> &messageColumns()
{
    static const QList<PaneColumns::Caption> captions{
        {u"cType"_s, u"操作类型"_s},     {u"cSrcFunc"_s, u"来源"_s},
        {u"cDestFunc"_s, u"目的"_s},     {u"cMaker"_s, u"发送人"_s},
        {u"tMakeDate"_s, u"发送时间"_s}, {u"cContent"_s, u"内容"_s},
        {u"cReceiver"_s, u"接收人"_s},   {u"bViewed"_s, u"已读"_s},
        {Transfer, u"转到"_s},           {Delete, u"删除"_s}};
    return captions;
}

// Not shown, yet still needed in the rows: the click handler reads MID and cDestMID, and the kind
// filter reads iHintType.
const QStringList &hiddenMessageColumns()
{
    static const QStringList hidden{u"MID"_s,         u"cSrcMID"_s,   u"cDestMID"_s,
                                    u"cSynchState"_s, u"bSynchMsg"_s, u"iHintType"_s};
    return hidden;
}
} // namespace

MessageCentre::MessageCentre(Context context, Controls controls, QObject *parent)
    : QObject(parent), m_context(std::move(context)), m_controls(std::move(controls))
{
    // Without form texts, or with a list too short, this is empty, and the delegate then takes
    // just empty "已读" cells as unread.
    const QString unchecked = m_context.formTexts ? m_context.formTexts->value(UncheckedText) : QString();
    m_delegate = new MessageGridDelegate(true, unchecked, m_controls.todayGrid);
    m_controls.todayGrid->tableView()->setItemDelegate(m_delegate);
    // A view does not own its item delegate, so the grid is made the parent here.
    m_controls.pastGrid->tableView()->setItemDelegate(
        new MessageGridDelegate(false, unchecked, m_controls.pastGrid));
    connect(m_controls.todayGrid, &BrowseListPane::cellClicked, this,
            &MessageCentre::cxGrid8DBTableView1CellClick);
    connect(m_controls.pastGrid, &BrowseListPane::cellClicked, this,
            &MessageCentre::cxGrid9DBTableView1CellClick);
    for (QToolButton *kind : m_controls.kinds)
        connect(kind, &QToolButton::clicked, this,
                [this, kind] { Img_1Click(kind->property("Tag").toInt()); });
    for (BrowseListPane *grid : {m_controls.todayGrid, m_controls.pastGrid}) {
        PaneColumns::show(grid, messageColumns(), hiddenMessageColumns());
        grid->tableView()->header()->setDefaultSectionSize(110);
        // The position of cContent is looked up again on each reset and skipped while the model
        // has no such column; the grid as context ends the connection with itself.
        connect(&grid->dataSet(), &ClientDataSet::reset, grid, [grid] {
            const int content = grid->tableModel()->columnOf(u"cContent"_s);
            if (content >= 0)
                grid->tableView()->header()->resizeSection(content, 320);
        });
    }
}

// The dialect builds both sides of the day comparison, the second from its server time, so the
// client's clock plays no part. MID settles the order of messages with the same tMakeDate.
SqlFragment MessageCentre::todaysMessages(const qelvo::ado::Dialect &dialect, const QString &side,
                                          const QString &receiver)
{
    return {u"SELECT * FROM MessageCenter WHERE cDestFunc = :mcSide AND cReceiver = :mcReceiver AND %1 = %2 "
            "ORDER BY tMakeDate DESC, MID"_s.arg(dialect.dayText(u"tMakeDate"_s),
                                                 dialect.dayText(dialect.serverTime())),
            {{u"mcSide"_s, side}, {u"mcReceiver"_s, receiver}}};
}

void MessageCentre::cxTabSheet2Show()
{
    ClientDataSet &today = m_controls.today;
    today.close();
    const SqlFragment messages =
        todaysMessages(m_context.connection->dialect(), m_context.side(), m_context.receiver);
    if (!today.open(messages.sql, messages.parameters))
        m_context.reportFailure(today.errorText());
    const QList<QToolButton *> &kinds = m_controls.kinds;
    // The images are set here because Img_1Click returns at once when the first kind is already
    // current. A button with tag 2 shows image 2, or 6 when it is the chosen one.
    for (QToolButton *kind : kinds) {
        const int tag = kind->property("Tag").toInt();
        kind->setProperty("ImageIndex", kind == kinds.value(0) ? tag + 4 : tag);
    }
    if (!kinds.isEmpty()) {
        const int first = kinds.first()->property("Tag").toInt();
        Img_1Click(first);
        m_kindTag = first;
        kinds.first()->setChecked(true);
    }
    m_context.showPastMessages(PastThreeDaysTag);
    m_context.messagesChanged();
}

void MessageCentre::Img_1Click(int tag)
{
    // A click on the current kind changes neither filter nor images; m_kindTag starts at 0, the
    // unfiltered state.
    if (tag == m_kindTag)
        return;
    ClientDataSet &today = m_controls.today;
    today.clearFilter();
    // Tag 0 leaves the rows unfiltered; tag 3 keeps those whose iHintType is 3. The lambda copies
    // its values because the filter is used after this method has returned.
    if (tag > 0) {
        const QString hintType = u"iHintType"_s;
        today.setFilter(
            [tag, hintType](const qelvo::ado::Recordset &row) { return row.field(hintType).toInt() == tag; });
    }
    m_kindTag = tag;
    for (QToolButton *kind : m_controls.kinds) {
        const int own = kind->property("Tag").toInt();
        kind->setProperty("ImageIndex", own == tag ? own + 4 : own);
    }
}

bool MessageCentre::askDelete() const
{
    return Neighbours().askYesCancel(u"\r\n"_s + SysMgr().DeletedConfirm());
}

// Delete ends here, while "转到" and a click on any other column go on to mark the message as read.
// A jump refused for lack of rights returns early and leaves the message unread.
void MessageCentre::cxGrid8DBTableView1CellClick(const QString &column)
{
    ClientDataSet &today = m_controls.today;
    if (today.recNo() < 0)
        return;
    if (column == Delete) {
        if (askDelete() && !today.deleteRecord())
            m_context.reportFailure(today.errorText());
        m_context.messagesChanged();
        return;
    }
    if (column == Transfer) {
        const QString target = today.field(u"cDestFunc"_s).toText();
        const QString key = today.field(u"cDestMID"_s).toText();
        // "Plate" leads to the file function and "Template" to the sheet function; another
        // destination has no jump and is just marked as read.
        const bool files = target == u"Plate"_s;
        if (files || target == u"Template"_s) {
            const QString button = files ? u"_lbbtn_CAD"_s : u"_lbbtn_Template"_s;
            if (!m_context.functionEnabled(button)) {
                SysMgr().WarningMSNPop(SysMgr().Text(files ? PatternRightText : SheetRightText));
                return;
            }
            // The jump may move or reload today's rows, so the message's MID is taken first and
            // located again afterwards. If the row is gone, nothing is marked, since markRead
            // would otherwise change a different message.
            const QString message = today.field(u"MID"_s).toText();
            m_context.openFunctionAtRecord(button, key);
            if (!today.locate({u"MID"_s}, {message}))
                return;
        }
    }
    markRead();
}

void MessageCentre::markRead()
{
    ClientDataSet &today = m_controls.today;
    if (!today.field(u"bViewed"_s).toBool()) {
        // The chain stops at the first step that fails. The error text is read before cancel,
        // which drops the half-made edit.
        if (!today.edit() || !today.setFieldValue(u"bViewed"_s, true) || !today.post()) {
            m_context.reportFailure(today.errorText());
            today.cancel();
        }
    }
    m_context.messagesChanged();
}

// Unlike in today's grid, a click outside the delete column does nothing here, and messagesChanged
// is not called.
void MessageCentre::cxGrid9DBTableView1CellClick(const QString &column)
{
    ClientDataSet &past = m_controls.past;
    if (past.recNo() < 0 || column != Delete)
        return;
    if (askDelete() && !past.deleteRecord())
        m_context.reportFailure(past.errorText());
}
