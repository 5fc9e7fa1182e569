#include "SheetTabStamp.h"

#include "ClientDataSet.h"
#include "DatabaseErrorStop.h"
#include "LinesMerge.h"
#include "RecordStampSave.h"
#include "TDataModule2.h"
#include "TSizeFrm.h"
#include "platform/ado/Connection.h"
#include "platform/ado/RecordsetRows.h"
#include "platform/ado/ScopedTransaction.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString KeyField = u"MID"_s;

// The rows carry the data set's field names, in lower case on some back ends.
QString keyOf(const QVariantMap &row)
{
    const auto key = row.constFind(KeyField);
    if (key != row.cend())
        return key->toString();
    for (auto field = row.cbegin(); field != row.cend(); ++field)
        if (field.key().compare(KeyField, Qt::CaseInsensitive) == 0)
            return field->toString();
    return {};
}

std::optional<QVariantMap> rowOf(const QList<QVariantMap> &rows, const QString &key)
{
    for (const QVariantMap &row : rows)
        if (keyOf(row) == key)
            return row;
    return std::nullopt;
}

QVariantMap dataSetRow(const ClientDataSet &rows, int row)
{
    QVariantMap values;
    const QStringList fields = rows.fieldNames();
    for (int column = 0; column < fields.size(); ++column)
        values.insert(fields.at(column), rows.value(row, column));
    return values;
}

} // namespace

SheetTabStamp::SheetTabStamp(TSizeFrm &editor, QString kind, QString record, ClientDataSet *rows,
                             QStringList derived)
    : m_editor(editor), m_kind(std::move(kind)), m_record(std::move(record)), m_rows(rows),
      m_derived(std::move(derived))
{
}

void SheetTabStamp::read()
{
    m_select.clear();
    m_stamp = m_editor.SheetMID.isEmpty()
                  ? qelvo::ado::RecordStamp{}
                  : qelvo::ado::RecordVersions::Read(m_editor.services().data.ADOConnection1(), m_kind,
                                                     m_editor.SheetMID);
}

void SheetTabStamp::rowsRead()
{
    m_select = m_rows->statement();
    m_selectParameters = m_rows->statementParameters();
    m_opened.clear();
    for (int row = 0; row < m_rows->recordCount(); ++row)
        m_opened << dataSetRow(*m_rows, row);
}

SheetTabStamp::RowChanges SheetTabStamp::pendingRows() const
{
    RowChanges changes;
    QStringList held;
    const bool editing = m_rows->isEditing();
    for (int row = 0; row < m_rows->recordCount(); ++row) {
        const QVariantMap values = dataSetRow(*m_rows, row);
        const QString key = keyOf(values);
        held << key;
        const std::optional<QVariantMap> opened = rowOf(m_opened, key);
        if ((editing && row == m_rows->recNo()) || !LinesMerge::Same(values, opened, m_derived))
            changes << RowChange{opened ? key : QString(), values};
    }
    for (const QVariantMap &opened : m_opened)
        if (!held.contains(keyOf(opened)))
            changes << RowChange{keyOf(opened), std::nullopt};
    return changes;
}

SheetTabStamp::RowChange SheetTabStamp::deletedRow() const
{
    return {m_rows->field(KeyField).toText(), std::nullopt};
}

QString SheetTabStamp::SameRowQuestion(const QString &record, const qelvo::ado::RecordStamp &savedBy,
                                       bool typedKept)
{
    return u"该%1已被[%2]于[%3]修改并保存,本次保存未写入：对方与您修改了同一行。\r\n是否重新载入？%4"_s.arg(
        record, savedBy.man, savedBy.time,
        typedKept ? u"(您输入的内容将保留在重新载入的行中,可核对后再次保存)"_s : QString());
}

bool SheetTabStamp::write(const std::function<void()> &write, const std::function<void()> &afterReload)
{
    return this->write(RowChanges{}, write, afterReload);
}

bool SheetTabStamp::write(const RowChanges &changes, const std::function<void()> &write,
                          const std::function<void()> &afterReload)
{
    // A write merged with another user's is tried again from that user's stamp.
    bool merged = false;
    bool mergedOnce = false;
    do {
        merged = false;
        if (writeOnce(changes, write, afterReload, merged)) {
            // After a merge the rows show what the other user stored as well.
            if (m_rows && mergedOnce)
                DataSetOrStop(*m_rows, m_rows->requery());
            return true;
        }
        mergedOnce = mergedOnce || merged;
    } while (merged);
    return false;
}

bool SheetTabStamp::writeOnce(const RowChanges &changes, const std::function<void()> &write,
                              const std::function<void()> &afterReload, bool &merged)
{
    const SheetServices &services = m_editor.services();
    qelvo::ado::Connection &connection = services.data.ADOConnection1();
    ScopedTransaction transaction(connection, ScopedTransaction::Write, StopOnDatabaseError);
    qelvo::ado::RecordStamp savedBy;
    const auto merge = [this, &changes, &savedBy, &merged](const qelvo::ado::RecordStamp &stampNow) {
        savedBy = stampNow;
        if (!mergeable(changes))
            return false;
        // The other user's rows stay as they are stored; this write goes on from their stamp.
        m_stamp = stampNow;
        merged = true;
        return true;
    };
    const bool typedKept =
        afterReload && std::any_of(changes.cbegin(), changes.cend(),
                                   [](const RowChange &change) { return change.row.has_value(); });
    const auto ask = [this, &services, &savedBy, typedKept](const QString &question) {
        return services.askYesNo(&m_editor,
                                 m_rows ? SameRowQuestion(m_record, savedBy, typedKept) : question);
    };
    const auto reload = [this, &changes, &afterReload] {
        const QList<QVariantMap> opened = m_opened;
        m_editor.reloadSheet();
        // A tab that takes its typed rows back into its edit state says so by afterReload.
        if (!afterReload)
            return;
        putBack(changes, opened);
        afterReload();
    };
    qelvo::ado::RecordStamp stamp = m_stamp;
    const StampClaim claim = ClaimStampOrAsk(
        connection, m_kind, m_editor.SheetMID, stamp, services.data.cUserCode, m_record, ask, reload,
        m_rows ? std::function<bool(const qelvo::ado::RecordStamp &)>(merge) : nullptr);
    if (claim != StampClaim::Written)
        return false;
    write();
    // The rows as this transaction leaves them are what the next merge starts from.
    const QList<QVariantMap> written = m_rows ? storedRows() : QList<QVariantMap>();
    transaction.commit();
    m_stamp = stamp;
    m_opened = written;
    return true;
}

bool SheetTabStamp::mergeable(const RowChanges &changes) const
{
    QList<QVariantMap> mine = m_opened;
    for (const RowChange &change : changes) {
        mine.removeIf([&change](const QVariantMap &row) { return keyOf(row) == change.key; });
        if (change.row)
            mine << *change.row;
    }
    const QList<QVariantMap> theirs = storedRows();
    if (!LinesMerge::Merge(m_opened, mine, theirs, keyOf, m_derived))
        return false;
    // A row being edited is written with every field set in it, changed or not: it must not
    // go over the other user's change of that row.
    for (const RowChange &change : changes) {
        if (change.key.isEmpty() || !change.row)
            continue;
        const std::optional<QVariantMap> opened = rowOf(m_opened, change.key);
        if (LinesMerge::Same(change.row, opened, m_derived) &&
            !LinesMerge::Same(rowOf(theirs, change.key), opened, m_derived))
            return false;
    }
    return true;
}

QList<QVariantMap> SheetTabStamp::storedRows() const
{
    // The rows as the tab's own select reads them now (a tab may list more than the sheet's
    // own rows); before the tab read any, the sheet's rows of the table.
    const bool readByTab = !m_select.isEmpty();
    qelvo::ado::Recordset stored = SelectOrStop(
        m_editor.services().data.ADOConnection1(),
        readByTab ? m_select : u"SELECT * FROM %1 WHERE LID = ?"_s.arg(m_kind),
        readByTab ? m_selectParameters : qelvo::ado::Parameters(QVariantList{m_editor.SheetMID}));
    return qelvo::ado::ReadRows(stored, m_rows->fieldNames());
}

void SheetTabStamp::putBack(const RowChanges &typed, const QList<QVariantMap> &opened)
{
    // Over each stored row go the fields the user changed; a row the other user removed, or
    // a new one, comes back whole.
    for (const RowChange &change : typed) {
        if (!change.row || !m_rows->isActive())
            continue;
        const std::optional<QVariantMap> was = rowOf(opened, change.key);
        const bool found = was && m_rows->locate({KeyField}, {change.key}) && m_rows->edit();
        if (!found && !m_rows->append())
            return;
        for (auto value = change.row->cbegin(); value != change.row->cend(); ++value)
            if (!found || value.value().toString() != was->value(value.key()).toString())
                m_rows->setFieldValue(value.key(), value.value());
    }
}
