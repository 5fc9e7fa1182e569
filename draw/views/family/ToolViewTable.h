// The view table: one row for each tool view of the family and for each view a tool brings
// with its registration, read against the program's tool makers and registered with the view
// registry so the tool switch makes the view by its class name.
#pragma once

#include "CQoTableToolView.h"
#include "ToolMakers.h"
#include "ToolViewClass.h"
#include "ViewRegistry.h"

#include <QList>
#include <QStringList>

class ToolViewTable
{
public:
    // Reads every row; the makers make the rows' members and must outlive the table.
    explicit ToolViewTable(const ToolMakers &makers);
    ToolViewTable(const ToolViewTable &) = delete;
    ToolViewTable &operator=(const ToolViewTable &) = delete;

    const ToolMakers &Makers() const { return m_makers; }
    // The rows that read.
    const QList<ToolViewClass> &Classes() const { return m_classes; }
    // What does not read in the rows; empty when every row reads. The program stops at start
    // when it is not.
    const QStringList &Errors() const { return m_errors; }
    const ToolViewClass *Find(const QString &name) const;
    // The view of a class of the table, not yet initialised; null for another name.
    CQoTableToolView *MakeView(const QString &name, CQoViewDocument *document,
                               QWidget *parent = nullptr) const;
    // Registers each class of the table that has no factory yet (a module's own view of a
    // class takes precedence); the table must outlive the registry's factories.
    void Register(ViewRegistry &registry) const;

private:
    const ToolMakers &m_makers;
    QList<ToolViewClass> m_classes;
    QStringList m_errors;
};
