// A run in place of a dialog's window, shared by every dialog of one class: tests install one
// that answers as the dialog would; none leaves the window's own run.
#pragma once

#include <functional>

template <typename Dialog> class ClassRunner
{
public:
    using Run = std::function<int(Dialog &)>;

    static void Set(Run run) { Slot() = std::move(run); }
    static const Run &Get() { return Slot(); }

private:
    static Run &Slot()
    {
        static Run run;
        return run;
    }
};
