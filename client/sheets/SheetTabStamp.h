#pragma once

#include "platform/ado/RecordVersions.h"

#include <QString>

#include <functional>

class TSizeFrm;

// The edit stamp of one tab's rows of the open sheet (kind: the tab's table, key: the sheet).
// The tab reads it before its rows; every save or delete of those rows raises it in the same
// transaction, so a write over another user's write since the rows were read is refused with
// that user's name, and the sheet is reloaded when the user wants.
class SheetTabStamp
{
public:
    // record: the rows as the question names them ("缝制工艺"...).
    SheetTabStamp(TSizeFrm &editor, QString kind, QString record);

    // Before the tab's rows are read.
    void read();
    // Runs write in one transaction on the sheet's connection with the stamp raised. False,
    // with nothing written, when another user wrote the rows first: then afterReload ran
    // after the sheet was reloaded (the user's choice), or the typed rows stay as they are.
    bool write(const std::function<void()> &write, const std::function<void()> &afterReload = {});

private:
    TSizeFrm &m_editor;
    QString m_kind;
    QString m_record;
    qelvo::ado::RecordStamp m_stamp;
};
