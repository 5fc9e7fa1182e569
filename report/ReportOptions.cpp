/*
 * Turns a chosen report type into captions, click actions and visibility flags. The constructor
 * sets default captions; choose() applies the type's row by way of select(), which runs a button's
 * action only when the selection changes, whereas click() runs it every time.
 */
#include "ReportOptions.h"

ReportOptions::ReportOptions(QStringList messages) : m_messages(std::move(messages))
{
    caption[First] = m_messages.value(4);
    caption[Second] = m_messages.value(5);
}

void ReportOptions::run(Action action)
{
    if (action == Action::HidePages)
        pagesVisible = false;
    else if (action == Action::ShowPages)
        pagesVisible = true;
}

void ReportOptions::select(int button)
{
    if (selected == button)
        return;
    selected = button;
    run(action[button]);
}

void ReportOptions::click(int button)
{
    selected = button;
    run(action[button]);
}

void ReportOptions::choose(const ReportType *type)
{
    if (!type)
        return;
    groupVisible = type->useTab;
    pagesVisible = type->useTab;
    activePage = type->tabIndex;
    select(Second);
    // Types that reach the end of the method stay disabled; the two branches below enable the
    // buttons again before they return.
    enabled = false;
    const QString code = type->typeName.toUpper();
    if (code == u"QO_R_T_166" || code == u"QO_R_T_167" || code == u"QO_R_T_151") {
        groupVisible = true;
        enabled = true;
        select(First);
        sizeChart = workUpGuide = materials = true;
        return;
    }
    if (type->usePic) {
        // For QO_R_T_165 the captions are messages 7 and 8, for other picture types 2 and 3.
        const bool fittings = code == u"QO_R_T_165";
        caption[First] = m_messages.value(fittings ? 7 : 2);
        caption[Second] = m_messages.value(fittings ? 8 : 3);
        action[First] = action[Second] = Action::None;
        groupVisible = true;
        select(First);
        enabled = true;
        return;
    }
    caption[First] = m_messages.value(4);
    caption[Second] = m_messages.value(5);
    action[First] = Action::HidePages;
    action[Second] = Action::ShowPages;
}
