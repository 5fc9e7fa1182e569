// The operation mode of the program: the number of the tool that owns the gesture in progress
// (-1 for none), and the press-frame switch of rectangle selection. The view host holds the
// program's one state; tools and views reach it through their host. User-interface thread
// only.
#pragma once

struct OpModeState
{
    int current = -1;
    // 0 selects what lies wholly inside a rectangle; non-zero also what the rectangle crosses.
    // The main frame's command 32993 toggles it.
    int pressFrame = 0;
};

constexpr int kSelectOpMode = 11093;
