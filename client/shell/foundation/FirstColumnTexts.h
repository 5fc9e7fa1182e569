#pragma once

#include "platform/ado/Recordset.h"

#include <QStringList>

// The texts of the rows' first column, in the rows' order (a pick list read by one query).
QStringList FirstColumnTexts(qelvo::ado::Recordset rows);
