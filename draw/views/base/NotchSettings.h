// The program-wide settings of notches that tools make again (the curve break's moved
// notches, the pen adjust's): a length text, a second and a third text, and a line property.
// The length counts while it reads as a number above 0.
#pragma once

#include <QString>

struct NotchSettings
{
    QString length;
    QString second;
    QString third;
    int lineProperty = 0;
};
