#include "LookColours.h"

#include <QWidget>

namespace LookColours {

COLORREF StripColour(int lookCommand)
{
    switch (lookCommand) {
    case 33500:
        return 0xFFDBBF;
    case 33501:
        return 0x535353;
    case 33502:
        return 0xDDD4D0;
    case 33503:
        return 0xD9CAC4;
    case 33505:
        return 0xEEF2F1;
    case 33506:
        return 0xE6CEBB;
    case 33507:
        return 0xE8E6E3;
    case 33508:
        return 0x717171;
    default:
        return 0xE8E6E3;
    }
}

void SetBackground(QWidget &widget, COLORREF colour)
{
    QPalette shade = widget.palette();
    shade.setColor(QPalette::Window,
                   QColor(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF)));
    widget.setPalette(shade);
    widget.setAutoFillBackground(true);
}

} // namespace LookColours
