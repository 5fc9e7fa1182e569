#pragma once

#include <QString>

struct RowCommandContext;

// The audit lock of a stored file or a template sheet (btn_Audit): locking and unlocking
// test the right first (0x40 files, 0x400 sheets), then change the row and what follows
// from it (the bound sheet's state, a printed pattern's output, the action log) in one
// transaction; the operation message follows the commit.
class AuditLockCommand
{
public:
    enum class Side
    {
        File,  // TBX_File, side word 'Plate'
        Sheet, // JqTemplete, side word 'Template'
    };
    static constexpr quint32 FileRight = 0x40;
    static constexpr quint32 SheetRight = 0x400;

    explicit AuditLockCommand(RowCommandContext &context);

    // SetAuditLock on the current row of the list (an empty key: an empty list, nothing
    // happens). buttonCaption names the command in the missing-right warning.
    void SetAuditLock(Side side, const QString &key, bool lock, const QString &buttonCaption);

private:
    void removePrintOutputFile(const QString &fileName, const QString &extension);

    RowCommandContext &m_context;
};
