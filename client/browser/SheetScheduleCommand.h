#pragma once

#include "TPublicFrm2.h"

#include <QString>

#include <functional>
#include <optional>

struct RowCommandContext;

// The assignment commands of the sheet list's menu: sample scheduling (or its cancel), the
// follow-up notice for pattern making (or its cancel) and the change of the sheet's owner.
// Scheduling and the notice make a user the sheet's pattern master and send that user a task
// notice; dates are written as date values.
class SheetScheduleCommand
{
public:
    explicit SheetScheduleCommand(RowCommandContext &context);

    // The scheduling page of the work-item window with the pattern master filled in; the
    // values after OK.
    std::function<std::optional<SheetSchedule>(const QString &patternMaster)> scheduleSheet;
    // The user picker (mode, caption): the chosen cUserName, empty when none.
    std::function<QString(const QString &mode, const QString &caption)> pickUser;
    // The task notice to the user.
    std::function<void(const QString &receiver)> sendTaskNotice = [](const QString &) {};

    // The commands on the sheet (empty key: no current row) with the item's caption and hint.
    void N_TemplateOrderClick(const QString &sheetKey, const QString &caption, const QString &hint);
    void N68Click(const QString &sheetKey, const QString &caption, const QString &hint);
    // The owner change, with the lock of the list's current row.
    void N_ModifyMakerClick(const QString &sheetKey, const QString &auditMan);

private:
    struct Sheet
    {
        QString key;
        QString type; // cType as stored
        QString patternMaster;
        QString planner;
        QString planned;
    };
    Sheet readSheet(const QString &sheetKey);
    void schedule(const Sheet &sheet, const QString &caption);
    void cancelSchedule(const Sheet &sheet, const QString &hint);

    RowCommandContext &m_context;
};
