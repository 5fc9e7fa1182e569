#pragma once

#include <QString>

#include <functional>

class NeighbourWindows;
class QWidget;
class TDataModule2;
class TSysMgr;

// What the template-sheet windows work with: the data module (connections, user, program
// folder), the service object (texts, warnings, toasts), the openers of the neighbouring
// windows and the questions they ask, which tests answer.
struct SheetServices
{
    TDataModule2 &data;
    TSysMgr &sys;
    NeighbourWindows &neighbours;
    // A question with Yes and No: true for Yes.
    std::function<bool(QWidget *parent, const QString &text)> askYesNo;
    // A question with Yes and Cancel: true for Yes.
    std::function<bool(QWidget *parent, const QString &text)> askYesCancel;
};

// The run's data module, service object and openers, with message boxes for the questions.
SheetServices RunSheetServices();
