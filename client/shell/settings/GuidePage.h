#pragma once

#include <QWidget>

// A page of the settings centre: opened each time it is shown, left each time another
// page is shown or the window closes.
class GuidePage : public QWidget
{
public:
    using QWidget::QWidget;

    virtual void open() {}
    // Stores the page's settings; false when they are refused (the page stays shown).
    virtual bool leave() { return true; }
};
