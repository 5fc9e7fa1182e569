#pragma once

#include <QList>
#include <QString>

// One resource string of the components: its key in cxResourceString.ini, the Qt
// translation context and source text it stands for, and its built-in Chinese text.
struct ComponentText
{
    const char *key;
    const char *context;
    const char *source;
    const char *builtIn;
};

// Every resource string the components use.
const QList<ComponentText> &componentTexts();
