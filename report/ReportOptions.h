#pragma once

#include <QString>
#include <QStringList>

// The printing window's option state for the chosen report: the captions and click actions of
// the two option buttons, which is selected and whether they are enabled, whether the option
// group and the condition pages show, the active page and the three check boxes. The window
// shows what this holds; the rules of a report choice live here.
class ReportOptions
{
public:
    enum class Action
    {
        None,
        HidePages,
        ShowPages,
    };
    // The report type's row of JqReportType.
    struct ReportType
    {
        QString typeName;
        bool useTab = false;
        int tabIndex = 0;
        bool usePic = false;
    };
    static constexpr int First = 0;
    static constexpr int Second = 1;

    // The window's messages (captions 2 to 5, 7 and 8 come from them).
    explicit ReportOptions(QStringList messages);

    // A report of that type was chosen; a type without row (null) changes nothing.
    void choose(const ReportType *type);
    // Selects a button; when it was not selected before its click action runs, as a click by
    // the user does.
    void select(int button);
    // The user clicked a button.
    void click(int button);

    QString caption[2];
    Action action[2] = {Action::HidePages, Action::ShowPages};
    bool enabled = true;
    int selected = First;
    bool groupVisible = false;
    bool pagesVisible = false;
    int activePage = 0;
    bool sizeChart = true;
    bool workUpGuide = true;
    bool materials = true;

private:
    void run(Action action);

    QStringList m_messages;
};
