#pragma once

#include "SqlFragment.h"

#include <QString>

// The conditions of the data browser's quick search in its bar edit: a typed text on one
// column by the keys held at Enter, the same-style request of a sheet, and which rows each
// user may find. The typed text is a bound value and matches literally.
class QuickSearch
{
public:
    // Form texts of the match mode.
    static constexpr int ContainsText = 135;
    static constexpr int ExactText = 136;
    static constexpr int BeginsText = 137;

    enum class List
    {
        Files,  // conditions start " and "
        Sheets, // conditions start " and a."
    };

    struct Condition
    {
        SqlFragment filter;
        int modeText = ContainsText;
    };

    // Shift: the column equals the text; otherwise Ctrl: it begins with the text; otherwise
    // it contains the text. Shift wins over Ctrl.
    static Condition textCondition(List list, bool shift, bool ctrl, const QString &column,
                                   const QString &text);
    // Sheets of the style type and, when the series is not empty, of the series.
    static Condition styleCondition(const QString &styleType, const QString &series);
    // Files: every file with rights bit 0x40 or 0x10 or the administrator flag, else the
    // user's own (cMaker). Sheets: every sheet with rights bit 0x400 or the administrator
    // flag, else those the user made or is pattern master of.
    static SqlFragment visibility(List list, int rights, bool governor, const QString &userCode);
};
