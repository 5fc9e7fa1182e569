/*
 * Answers questions about one shared mode number and resets it to -1.
 */
#include "OpMode.h"

int GetCurOpMode()
{
    return CurrentOpMode;
}

void ResetOpMode()
{
    CurrentOpMode = -1;
}

int IsNoOpMode()
{
    return CurrentOpMode == -1 ? 1 : 0;
}

int IsSelectOpMode()
{
    return CurrentOpMode == kSelectOpMode ? 1 : 0;
}
