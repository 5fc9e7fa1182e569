// The program's main window as a tool's gesture sees it: where a visibility case opens its tool,
// types into the input bar and answers the dialogs the tool opens. The drawing program's frame
// implements it in its own tests, so the cases stand beside their tools.
#pragma once

#include "draw/views/base/SewLineChoice.h"
#include "kernel/ZqTypes.h"

#include <QString>

#include <functional>

class CQoTableToolView;
class CQoViewHost;
class CZhiNengInPutDlg;
class CZqLayer;
class QWidget;

class GestureFrame
{
public:
    virtual ~GestureFrame() = default;

    // A fresh drawing, made the active one; its layer, null when none could be made.
    virtual CZqLayer *NewDrawing() = 0;
    // Switches the fresh drawing to the tool view of the class; false when it has none.
    virtual bool SwitchToolView(const QString &viewClass) = 0;
    // The active tool view once it is of the class, waiting up to two seconds; null if never.
    virtual CQoTableToolView *ShownTableView(const QString &viewClass) = 0;
    // The active drawing's tool view, null when none.
    virtual QWidget *ActiveToolView() = 0;
    virtual CZhiNengInPutDlg &InputBar() = 0;
    // The host the frame's drawings and their tool views reach the program through.
    virtual CQoViewHost &ViewHost() = 0;

    // The tools the frame starts itself, as their panels and libraries do: a colour library
    // swatch's plain fill, the effect fill, the texture fill and the sewing marks.
    virtual void StartPlainFill(COLORREF colour) = 0;
    virtual void StartLinearFill() = 0;
    virtual void StartTextureFill() = 0;
    virtual void StartSewMark() = 0;
    // Answers the sewing line type dialog while set; null puts the program's dialog back.
    virtual void AnswerSewLineTypes(std::function<int(SewLineChoices &)> answer) = 0;
};
