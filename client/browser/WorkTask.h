#pragma once

#include <QString>

// The task a new file is made for, as the main window keeps it.
struct WorkTask
{
    QString key;
    QString sheetNo{};
    QString styleNo{};
    QString styleType{};
    QString styleSeries{};
    QString progressVersion{};
};
