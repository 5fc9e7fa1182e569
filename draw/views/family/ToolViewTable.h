// The view table: one row for each tool view of the family, registered with the view
// registry so the tool switch makes the view by its class name.
#pragma once

#include "CQoTableToolView.h"
#include "ToolViewClass.h"
#include "ViewRegistry.h"

#include <QList>

// The rows read into steps (read once; a row that does not read stops the program).
const QList<ToolViewClass> &ToolViewTable();
// What does not read in the rows; empty when every row reads.
QStringList ToolViewTableErrors();
const ToolViewClass *FindToolViewClass(const QString &name);
// The view of a class of the table, not yet initialised; null for another name.
CQoTableToolView *MakeTableToolView(const QString &name, CQoViewDocument *document,
                                    QWidget *parent = nullptr);
// Registers each class of the table that has no factory yet (a module's own view of a class
// takes precedence).
void RegisterToolViewTable(ViewRegistry &registry);
