/*
 * Shows the default branch's sizes in a grid with ticks, where they can be kept up or picked.
 * Showing the page reopens the list and ticks the names in the frame's sSizeList; afterwards
 * tickedSizes gives the ticked names back. Add and Edit open the panel and lock the grid until
 * Save or Cancel closes it. The data set caches its changes, so Save and Delete each send them on
 * with applyUpdates at once. OK goes through cxButton5Click, which checks the number of ticks
 * before it accepts the dialog.
 */
#include "BasicSizePage.h"

#include "ClientDataSet.h"
#include "DataSetGrid.h"
#include "DatabaseErrorStop.h"
#include "EditPanel.h"
#include "FilePathExtRows.h"
#include "KeyText.h"
#include "ListEditBar.h"
#include "MessageFormat.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TPublicFrm.h"
#include "TSysMgr.h"
#include "TickColumnModel.h"
#include "UserAccountStore.h"
#include "platform/ado/Connection.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Pairs of stored value and shown name. The grid's type column and the panel's choice both read
// this one list, so a kind added here appears in both.
const QList<std::pair<QString, QString>> &sizeKinds()
{
    static const QList<std::pair<QString, QString>> kinds{{u"English"_s, u"英文"_s},
                                                          {u"Number"_s, u"数字"_s},
                                                          {u"Model"_s, u"号型"_s},
                                                          {u"Chinese"_s, u"中文"_s},
                                                          {u"Other"_s, u"其它"_s}};
    return kinds;
}

} // namespace

BasicSizePage::BasicSizePage(TPublicFrm &frame, QWidget *parent)
    : QWidget(parent), m_frame(frame), m_sizes(new ClientDataSet(this))
{
    setObjectName(u"cxTabSheet11"_s);
    m_sizes->setObjectName(u"Qry_Size"_s);
    m_sizes->setConnection(&frame.services().data.ADOConnection1());
    // From here on a post or delete stays in memory until applyUpdates, so a write on this page
    // needs both calls.
    m_sizes->setCachedUpdates(true);
    m_listPane = new QWidget(this);
    m_bar = new ListEditBar(
        u"ToolBar_Size"_s,
        {u"Size_Add"_s, u"Size_Edit"_s, u"Size_Delete"_s, u"Size_Save"_s, u"Size_Cancel"_s},
        {[this] { Size_AddClick(); }, [this] { Size_EditClick(); }, [this] { Size_DeleteClick(); },
         [this] { Size_SaveClick(); }, [this] { Size_CancelClick(); }},
        m_listPane);
    m_grid = new DataSetGrid(m_sizes, u"cxGridDBTableView2"_s,
                             {{u"iSerialNo"_s, u"序号"_s, 45},
                              {u"cSize"_s, u"尺码"_s, 80},
                              {u"cMixName"_s, u"类型"_s, 70},
                              {QString::fromLatin1(DataSetGrid::TickField), u"选择"_s, 45},
                              {u"cDesc"_s, u"说明"_s, 0}},
                             m_listPane);
    m_grid->enableTicks(u"MID"_s);
    m_grid->setFilterRowVisible(true);
    // Translates only the type column: a stored "Number" shows as 数字. The field name is matched in
    // any case, the stored value exactly. Other fields and kinds outside the list give a null
    // string.
    m_grid->setCellText([](const QString &field, const QVariant &value) {
        if (field.compare(u"cMixName"_s, Qt::CaseInsensitive) != 0)
            return QString();
        for (const auto &[stored, shown] : sizeKinds())
            if (stored == value.toString())
                return shown;
        return QString();
    });
    connect(m_grid, &DataSetGrid::rowDoubleClicked, this, [this] { cxGridDBTableView2DblClick(); });
    m_panel = new EditPanel(u"Panel_SizeEdit"_s, m_listPane);
    m_panel->addBox(u"cSize"_s, u"尺码："_s, true);
    m_panel->addChoice(u"cMixName"_s, u"类型："_s, sizeKinds());
    m_panel->addBox(u"cDesc"_s, u"描述："_s);
    auto *listLayout = new QVBoxLayout(m_listPane);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addWidget(m_bar);
    listLayout->addWidget(m_grid, 1);
    listLayout->addWidget(m_panel);

    m_buttons = new QWidget(this);
    m_ok = new QPushButton(u"确 定(&O)"_s, m_buttons);
    m_ok->setObjectName(u"cxButton5"_s);
    auto *cancel = new QPushButton(u"取 消(&C)"_s, m_buttons);
    cancel->setObjectName(u"cxButton6"_s);
    // The click can end in a refusal, so it runs through RunUserOperation; Cancel has nothing to
    // check and rejects the dialog directly.
    connect(m_ok, &QPushButton::clicked, this, [this] { RunUserOperation([this] { cxButton5Click(); }); });
    connect(cancel, &QPushButton::clicked, &frame, &QDialog::reject);
    auto *buttons = new QHBoxLayout(m_buttons);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_listPane, 1);
    layout->addWidget(m_buttons);
    // Needs the bar, the grid and the panel to exist; it hides the panel for the start.
    setEditState(false);
}

BasicSizePage::~BasicSizePage() = default;

bool BasicSizePage::editing() const
{
    return !m_bar->browsing();
}

void BasicSizePage::openSizes()
{
    DataSetOrStop(*m_sizes,
                  m_sizes->open(u"SELECT * FROM JqBasicSize WHERE cBranchCode = ? ORDER BY iSerialNo"_s,
                                QVariantList{QString::fromLatin1(UserAccountStore::DefaultBranchCode)}));
}

void BasicSizePage::cxTabSheet11Show()
{
    // The rows have to be there first, as the ticks below are set by row number.
    openSizes();
    TickColumnModel *ticks = m_grid->ticks();
    ticks->clearTicks();
    if (!m_frame.sSizeList.isEmpty()) {
        const int column = m_sizes->fieldIndex(u"cSize"_s);
        // "S|M|XL" ticks up to three rows. Names are compared exactly, case included, and one that
        // is no longer in the list is passed over.
        for (const QString &size : m_frame.sSizeList.split(u'|')) {
            for (int row = 0; row < m_sizes->recordCount(); ++row) {
                if (m_sizes->value(row, column).toString() == size) {
                    ticks->setTicked(row, true);
                    // Only the first row with the name is ticked.
                    break;
                }
            }
        }
    }
    m_sizes->first();
}

QStringList BasicSizePage::tickedSizes() const
{
    QStringList sizes;
    const int column = m_sizes->fieldIndex(u"cSize"_s);
    // Goes through the rows and not the ticks, which gives list order whatever order the user
    // ticked them in.
    for (int row = 0; row < m_sizes->recordCount(); ++row)
        if (m_grid->ticks()->isTicked(row))
            sizes << m_sizes->value(row, column).toString();
    return sizes;
}

void BasicSizePage::cxGridDBTableView2DblClick()
{
    const int row = m_sizes->recNo();
    // Turns the tick of the data set's current row over. Nothing happens without a current row,
    // while the panel is open, or when setTickByDoubleClick has switched this off.
    if (m_tickByDoubleClick && row >= 0 && !editing())
        m_grid->ticks()->setTicked(row, !m_grid->ticks()->isTicked(row));
}

void BasicSizePage::cxButton5Click()
{
    const SheetServices &services = m_frame.services();
    // With no sizes listed there is nothing to count, so the setting is not read and the dialog is
    // accepted.
    if (m_sizes->recordCount() > 0) {
        FilePathExtRows settings(services.data.ADOConnection1(), services.sys);
        const int limit = settings.GetSizeSetting(1, 10);
        const int ticked = m_grid->ticks()->tickedCount();
        // The limit itself is allowed: with a limit of 10, ten ticks pass and eleven are refused
        // with both numbers in the message. The accept below counts on RefuseWith not returning.
        if (ticked > limit)
            services.sys.RefuseWith(FormatMessage(m_frame.Ary_Txt.value(113), {limit, ticked}));
    }
    m_frame.accept();
}

void BasicSizePage::setEditState(bool editing)
{
    m_bar->setBrowse(!editing);
    // Save stores the panel into the current row, so the row must not change while the panel is
    // open.
    m_grid->setEnabled(!editing);
    m_panel->setVisible(editing);
}

void BasicSizePage::Size_AddClick()
{
    // Add also works before the page has been shown, when the list is still closed.
    if (!m_sizes->isActive())
        openSizes();
    setEditState(true);
    // Every listed row counts, whatever the filter row shows.
    const int listed = m_sizes->recordCount();
    // The new row must exist before its fields are set, and the presets must be in before the
    // panel loads them. With 7 rows listed it gets number 8.
    m_sizes->append();
    m_sizes->setFieldValue(u"MID"_s, NewGuidText());
    m_sizes->setFieldValue(u"iSerialNo"_s, listed + 1);
    m_sizes->setFieldValue(u"cBranchCode"_s, QString::fromLatin1(UserAccountStore::DefaultBranchCode));
    m_panel->load(*m_sizes);
    m_panel->box(u"cSize"_s)->setFocus();
}

void BasicSizePage::Size_EditClick()
{
    // Without a current row there is nothing to load; the edit below relies on RefuseWith ending
    // the click.
    if (m_sizes->recNo() < 0)
        m_frame.services().sys.RefuseWith(m_frame.Ary_Txt.value(40));
    setEditState(true);
    m_sizes->edit();
    m_panel->load(*m_sizes);
    m_panel->box(u"cSize"_s)->setFocus();
}

void BasicSizePage::Size_DeleteClick()
{
    const SheetServices &services = m_frame.services();
    if (m_sizes->recNo() < 0)
        services.sys.RefuseWith(m_frame.Ary_Txt.value(40));
    // The delete is sent at once and Cancel on this page cannot bring the row back, so the
    // question comes first.
    if (!services.askYesCancel(&m_frame, u"\r\n"_s + services.sys.DeletedConfirm()))
        return;
    // Deleted at once: the cached delete goes out with nothing else pending.
    DataSetOrStop(*m_sizes, m_sizes->deleteRecord() && m_sizes->applyUpdates());
    services.sys.SuccessMSNPop(m_frame.Ary_Txt.value(30));
}

void BasicSizePage::Size_SaveClick()
{
    const SheetServices &services = m_frame.services();
    QLineEdit *size = m_panel->box(u"cSize"_s);
    // Checked on the box, before the data set is touched, so the edit simply goes on. The focus is
    // set first because nothing after RefuseWith is meant to run.
    if (size->text().isEmpty()) {
        size->setFocus();
        services.sys.RefuseWith(m_frame.Ary_Txt.value(128));
    }
    // Sizes are picked by name: one name (any case) once in the branch.
    const QVariant others = services.data.ADOConnection1().scalar(
        u"SELECT COUNT(*) FROM JqBasicSize WHERE UPPER(cSize) = UPPER(?) AND cBranchCode = ? AND MID <> ?"_s,
        QVariantList{size->text().trimmed(), m_sizes->field(u"cBranchCode"_s).toText(),
                     m_sizes->field(u"MID"_s).toText()});
    // A COUNT query always gives a row, so an invalid value means that the query failed.
    // Unchecked, it would read as 0 and pass for a free name.
    if (!others.isValid())
        StopOnDatabaseError(services.data.ADOConnection1().errorText());
    // The row's own MID is left out of the count, so a size can be saved again under its own name,
    // while "xl" clashes with another row's "XL".
    if (others.toInt() > 0) {
        size->setFocus();
        services.sys.RefuseWith(u"尺码“%1”已存在，请重新输入"_s.arg(size->text().trimmed()));
    }
    // The panel's values reach the data set only after both checks have passed.
    m_panel->store(*m_sizes);
    // The update goes out only if the post worked, and a failure of either ends in the same error
    // stop.
    DataSetOrStop(*m_sizes, m_sizes->post() && m_sizes->applyUpdates());
    services.sys.SuccessMSNPop(m_frame.Ary_Txt.value(44));
    // Reached only after a successful write; otherwise the panel stays open for another try.
    setEditState(false);
}

void BasicSizePage::Size_CancelClick()
{
    // Drops the new row or the changed fields before the grid is unlocked.
    m_sizes->cancel();
    setEditState(false);
}
