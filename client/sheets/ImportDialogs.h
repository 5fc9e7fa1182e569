#pragma once

#include "TExcel.h"

struct SheetServices;
class QWidget;

// A workbook chosen in a file dialog over the parent (filter empty: every file); empty for
// Cancel.
QString ChooseWorkbookFile(QWidget *parent, const QString &filter);
// The import engine's hooks as the user meets them: the file dialog (*.xls, *.xlsx), the rule
// dialog TExcelAwoke (with TModelName for "存为模板"), the preview TExcelInputPreview and an
// OK/Cancel box, all modal over the parent.
TExcel::Hooks ImportDialogHooks(const SheetServices &services, QWidget *parent,
                                const QList<ImportViewColumn> &view);
