// What the all-over fill view and the main frame reach of the all-over fill engine: whether
// strokes are being drawn (the selection tool then gets no clicks or moves), whether strokes are
// drawn and not yet placed, and placing them when the user leaves the view. The engine lives in
// the line tool library; the view reaches it through this face.
#pragma once

class AllOverFillSettings
{
public:
    // 1 while the motif is taken and strokes are drawn.
    virtual int IsActive() const = 0;
    // 1 while active with a motif and at least one finished stroke.
    virtual int HasPending() const = 0;
    // Places copies along every finished stroke as one undo step and ends the drawing of
    // strokes.
    virtual void Commit() = 0;

protected:
    ~AllOverFillSettings() = default;
};
