// What a drawing knows about each of its elements and groups: which drawing holds it, where it
// sits in its array, and whether it changed since the drawing last looked. Elements report
// their own edits; code that writes an element's public members directly calls MarkChanged.
#pragma once

#include <memory>

class ZqTracked;
struct ZqElementImage;

// The receiver of an element's changes: the drawing that holds it.
class ZqChangeSink
{
public:
    virtual void OnEntered(ZqTracked *item) = 0;
    // Called while the item is still whole, just before it leaves its array.
    virtual void OnLeaving(ZqTracked *item) = 0;
    virtual void OnTouched(ZqTracked *item, bool geometry) = 0;
    // A change of the item's state flags or selection point only: how it shows, not what it is.
    virtual void OnStateTouched(ZqTracked *item) = 0;
    virtual void OnIdChanging(ZqTracked *item, int oldId, int newId) = 0;

protected:
    ~ZqChangeSink() = default;
};

class ZqTracked
{
public:
    ZqTracked() = default;
    // A copy belongs to no drawing; an assignment keeps the target's place and reports a change.
    ZqTracked(const ZqTracked &) {}
    ZqTracked &operator=(const ZqTracked &)
    {
        Touch(true);
        return *this;
    }

    // Tells the drawing holding this element that it changed: its search entries, its undo
    // image and the drawing's change count follow. Call it after writing public members
    // (a curve's m_ptArray, a part's data block) directly; the element's own setters call it.
    void MarkChanged() { Touch(true); }

    // Kernel bookkeeping, kept by the element's array and drawing.
    struct Link
    {
        ZqChangeSink *sink = nullptr;
        int kind = 0;
        // Position in the array; valid below the array's own mark.
        int slot = -1;
        // Position in the drawing's pending list, -1 when not pending.
        int pending = -1;
        bool geometryPending = false;
        // The element's stored form in the newest undo step; dropped on any change.
        std::shared_ptr<const ZqElementImage> image;
    };
    Link &TrackLink() { return m_link; }
    const Link &TrackLink() const { return m_link; }

protected:
    ~ZqTracked() = default;
    void Touch(bool geometry)
    {
        m_link.image.reset();
        if (m_link.sink)
            m_link.sink->OnTouched(this, geometry);
    }
    void TouchState()
    {
        m_link.image.reset();
        if (m_link.sink)
            m_link.sink->OnStateTouched(this);
    }
    void NoteIdChange(int oldId, int newId)
    {
        if (m_link.sink && oldId != newId)
            m_link.sink->OnIdChanging(this, oldId, newId);
    }

private:
    Link m_link;
};
