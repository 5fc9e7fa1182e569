// The program-wide operation mode: the number of the tool that owns the gesture in progress
// (-1 for none), and the press-frame switch of rectangle selection. User-interface thread only.
#pragma once

inline int CurrentOpMode = -1;
// 0 selects what lies wholly inside a rectangle; non-zero also what the rectangle crosses.
// The main frame's command 32993 toggles it.
inline int PressFrameMode = 0;

constexpr int kSelectOpMode = 11093;

int GetCurOpMode();
void ResetOpMode();
int IsNoOpMode();
int IsSelectOpMode();
