#pragma once

#include "ImportChoices.h"

#include <QList>

// The columns the hidden summary grid "板单汇总表" offers the sheet editor's spreadsheet import:
// the header fields of JqTemplete with their captions, some of them hidden.
const QList<ImportViewColumn> &SheetImportColumns();
