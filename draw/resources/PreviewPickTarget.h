// What a part preview asks of the library panel it shows a part for when it is clicked: the
// drawing switches to the part-load tool, then the panel hands over the part at the
// preview's place.
#pragma once

class PreviewPickTarget
{
public:
    // Makes the part-load view the active drawing's tool view; says so when it cannot.
    virtual void ActivatePartLoadTool() = 0;
    // The preview at place was clicked with the left button.
    virtual void OnLButtonDown(int place) = 0;

protected:
    ~PreviewPickTarget() = default;
};
