#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A text of Qt's own widgets: its translation context and source text.
struct QtSourceText
{
    QString context;
    QString source;
};

// One resource string of the components: its identifier (also its key in
// cxResourceString.ini), its built-in text, whether the text is applied, the Qt
// translation contexts and source texts it stands for (none, one or more), the key an
// earlier file held it under (empty when none), the run (1 to 4) it belongs to, and the
// classes that show it: the Qt context for Qt's own widgets, the suite's classes that read
// it through ComponentTexts::text; empty when no window of the suite shows such a component.
struct ComponentText
{
    QString identifier;
    QString builtIn;
    bool applied = true;
    QList<QtSourceText> qtTexts;
    QString earlierKey;
    int run = 0;
    QStringList shownBy;
};

// The 2014 rows in their runs and order, read once from the table shipped with the
// program (data/ComponentTextTable.tsv).
const QList<ComponentText> &componentTexts();
