// The tool input bar as the tool views read and write it: its four text fields, its slider and
// its line-style box. The main frame's bar implements it; the view host hands it on.
#pragma once

#include <QString>

class ToolInputFields
{
public:
    struct Values
    {
        QString fields[4];
        int slider = 0;
        int styleIndex = 0;
        // The checked mode: 0 A, 1 B, 2 C; -1 when none is checked.
        int radio = 0;
    };

    // The fields as the user left them (the bar's data taken first).
    virtual Values ReadInputFields() = 0;
    // Shows the texts in fields 1 to 3.
    virtual void ShowInputFields(const QString &field1, const QString &field2, const QString &field3) = 0;

protected:
    ~ToolInputFields() = default;
};
