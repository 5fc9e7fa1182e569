#pragma once

#include <QStringList>

// The spreadsheet import engine's 18 texts, before the language file's overlay.
const QStringList &ExcelTexts();
