#pragma once

#include "platform/ado/Recordset.h"

#include <QString>

#include <optional>

// The columns (a list written by the program) of the file record with the key mid, read
// into memory from the main catalog; nullopt after the warning goneWarning (catalogue text
// 43 when empty) when the record is gone. A database error stops the user's operation.
std::optional<qelvo::ado::Recordset> FileRecordOrWarn(const QString &columns, const QString &mid,
                                                      const QString &goneWarning = {});
