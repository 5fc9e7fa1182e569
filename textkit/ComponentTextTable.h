#pragma once

#include <QList>
#include <QString>

// One resource string of the components: its identifier (also its key in
// cxResourceString.ini), its built-in text, whether the text is applied, the Qt
// translation context and source text it stands for (empty when none), the key an
// earlier file held it under (empty when none), and the run (1 to 4) it belongs to.
struct ComponentText
{
    QString identifier;
    QString builtIn;
    bool applied = true;
    QString context;
    QString source;
    QString earlierKey;
    int run = 0;
};

// The 2014 rows in their runs and order, read once from the table shipped with the
// program (data/ComponentTextTable.tsv).
const QList<ComponentText> &componentTexts();
