#pragma once

#include "GuidePage.h"

#include <functional>

class QVBoxLayout;

// A help page of the settings centre: a heading, a short text and links to other pages.
class GuideHelpPage final : public GuidePage
{
public:
    GuideHelpPage(const QString &heading, const QString &text, QWidget *parent = nullptr);

    // A link label that shows the page through showPage.
    void addLink(const QString &caption, int page, const std::function<void(int)> &showPage);

private:
    QVBoxLayout *links_;
};
