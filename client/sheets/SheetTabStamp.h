#pragma once

#include "platform/ado/Parameters.h"
#include "platform/ado/RecordVersions.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

class ClientDataSet;
class TSizeFrm;

// The edit stamp of one tab's rows of the open sheet (kind: the tab's table, key: the sheet).
// The tab reads it before its rows; every save or delete of those rows raises it in the same
// transaction, so a write over another user's write since the rows were read is refused with
// that user's name, and the sheet is reloaded when the user wants.
// A tab whose rows are in a data set (each row known by its MID) names the row a write
// changes: after another user's write it is merged (the lines merge) and written when that
// user left the row alone, and only a row both changed is refused; the reload then puts the
// typed row back over the stored one, ready to be saved again.
class SheetTabStamp
{
public:
    // A row a write changes: its key as it was read (empty for a new row) and the row as the
    // write leaves it (none: deleted).
    struct RowChange
    {
        QString key;
        std::optional<QVariantMap> row;
    };

    using RowChanges = QList<RowChange>;

    // record: the rows as the question names them ("缝制工艺"...); rows: the tab's data set;
    // derived: fields that every save of the rows writes anew from elsewhere (they do not
    // make a row changed).
    SheetTabStamp(TSizeFrm &editor, QString kind, QString record, ClientDataSet *rows = nullptr,
                  QStringList derived = {});

    // Before the tab's rows are read.
    void read();
    // After they are read into the data set.
    void rowsRead();
    // The rows of the data set that differ from the rows as read (the current one being
    // edited always counts: its fields are written even when set to the same value), and
    // the rows read that it no longer holds.
    RowChanges pendingRows() const;
    // The current row, deleted.
    RowChange deletedRow() const;

    // Runs write in one transaction on the sheet's connection with the stamp raised. False,
    // with nothing written, when another user wrote the rows first and the write cannot be
    // merged: then afterReload ran after the sheet was reloaded (the user's choice), or the
    // typed rows stay as they are. Without a change a tab with a data set only adds rows.
    bool write(const std::function<void()> &write, const std::function<void()> &afterReload = {});
    bool write(const RowChanges &changes, const std::function<void()> &write,
               const std::function<void()> &afterReload = {});

    // The question of a write refused for a row both users changed; typedKept: the reload puts
    // the typed rows back.
    static QString SameRowQuestion(const QString &record, const qelvo::ado::RecordStamp &savedBy,
                                   bool typedKept);

private:
    bool writeOnce(const RowChanges &changes, const std::function<void()> &write,
                   const std::function<void()> &afterReload, bool &merged);
    bool mergeable(const RowChanges &changes) const;
    QList<QVariantMap> storedRows() const;
    void putBack(const RowChanges &typed, const QList<QVariantMap> &opened);

    TSizeFrm &m_editor;
    QString m_kind;
    QString m_record;
    ClientDataSet *m_rows;
    QStringList m_derived;
    qelvo::ado::RecordStamp m_stamp;
    // The rows as stored when last read or written, and the select they were read by.
    QList<QVariantMap> m_opened;
    QString m_select;
    qelvo::ado::Parameters m_selectParameters;
};
