// The text engine as the text input dialog reaches it: the view it draws in, the working text
// that shows live in the drawing, the stored text being edited, the pending font, colour,
// spacing and size, the parent label chosen in the dialog, and the dialog's two endings:
// storing a new text and deleting an emptied one.
#pragma once

#include "kernel/CZqText.h"
#include "kernel/ZqTypes.h"

class CQoBaseView;

class TextTool
{
public:
    virtual CQoBaseView *TextView() const = 0;
    virtual CZqText &WorkText() = 0;
    // The stored text the dialog was opened on; null for a new text.
    virtual CZqText *EditedText() const = 0;
    virtual void SetPendingStyle(const ZqLogFont &font, COLORREF colour, double spacing) = 0;
    virtual void SetTextSize(int size) = 0;
    // Puts the working text where its kind of label places it once its characters are known
    // (a multi label's text stands at the label position); other texts stay where they are.
    virtual void PlaceWorkText() {}
    // The number of the parent label; -1 for none.
    virtual void SetParentLabel(int number) = 0;
    // Stores the working text as a new text of the layer; one undo step.
    virtual void CommitText() = 0;
    // Removes a stored text with its label records and cut-piece registrations; one undo step.
    virtual void DeleteText(CZqText *text) = 0;

protected:
    ~TextTool() = default;
};
