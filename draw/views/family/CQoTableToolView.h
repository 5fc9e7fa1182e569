// A tool view made from a row of the view table: it holds the row's tool objects, attaches and
// draws them in the row's orders and runs each message's steps, so every tool view of the
// family routes its mouse and keys to its tools in its own order. Views with state or setters
// of their own derive from it.
#pragma once

#include "CQoBaseView.h"
#include "ToolCallTrace.h"
#include "ToolViewClass.h"

#include <memory>
#include <vector>

class CZqSelectTool;

class CQoTableToolView : public CQoBaseView
{
    Q_OBJECT

public:
    CQoTableToolView(CQoViewDocument *document, const ToolViewClass &viewClass, QWidget *parent = nullptr);
    ~CQoTableToolView() override;

    QString GetViewClassName() const override;
    void OnInitialUpdate() override;
    void DrawToolOverlay(QPainter *painter) override;
    void RefreshView() override;

    // The member tool object of a role ("Sel", "E", …); null when the row has none.
    CZqToolObject *Member(const QString &role) const;
    template <class Tool> Tool *MemberAs(const QString &role) const
    {
        return dynamic_cast<Tool *>(Member(role));
    }
    ToolCallTrace &CallTrace() { return m_trace; }
    int RefreshCount() const { return m_nRefreshes; }
    int InvalidateCount() const { return m_nInvalidates; }
    // Whether the last message reached default window processing.
    bool ReachedDefaultProcessing() const { return m_bDefaultProcessing; }

    // Runs the steps of message for a device point (mouse) or a key.
    void RunMessage(ToolMessage message, unsigned flags, QPoint device, unsigned key = 0, unsigned repeat = 0,
                    short delta = 0);

protected:
    // The condition of the [Sel] steps; open unless the view says otherwise.
    virtual bool SelectionGateOpen() const { return true; }
    // The gate of a bracketed step of a message (the role empty for a step that is no member)
    // and of a bracketed role of the overlay; the selection gate unless the view says otherwise.
    virtual bool GateOpen(const QString &, ToolMessage) const { return SelectionGateOpen(); }
    virtual bool OverlayGateOpen(const QString &) const { return SelectionGateOpen(); }
    // The Toggle and Menu steps of the views that have them; the Menu step gets the click
    // point as the cell made it and the device point.
    virtual void OnEffectToggle() {}
    virtual void OnContextMenu(unsigned, const CZqPoint &, QPoint) {}
    // The engine's input mode for the snap-point substitution.
    virtual int EngineInputMode() const { return 0; }
    // The W steps: while the view waits, its handlers return at once.
    virtual bool IsWaiting() const { return false; }
    // The V steps: the view's own steps of a message, with the click point made so far.
    virtual void OnViewSteps(ToolMessage, unsigned, CZqPoint &, unsigned) {}
    // The V< steps: the view's own steps ahead of its members.
    virtual void OnViewStepsAhead(ToolMessage, unsigned, CZqPoint &, unsigned) {}

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    struct MemberSlot
    {
        QString role;
        QString toolClass;
        std::unique_ptr<CZqToolObject> owned;
        CZqToolObject *tool = nullptr;
        // True for the seams, which log their own calls.
        bool logsItself = false;
    };

    const MemberSlot *Find(const QString &role) const;
    void LogCall(const MemberSlot &member, const QString &call, const CZqPoint &point);
    void CallOwn(const MemberSlot &member, ToolMessage message, unsigned flags, const CZqPoint &p,
                 unsigned key, unsigned repeat);
    void CallSlot(const MemberSlot &member, ToolMessage message, unsigned flags, const CZqPoint &p,
                  unsigned key, unsigned repeat);
    void CallBase(ToolMessage message, unsigned flags, QPoint point, unsigned key, unsigned repeat,
                  short delta);
    void SetEngineLengthUnit(bool logged);

    const ToolViewClass &m_class;
    ToolCallTrace m_trace;
    std::vector<MemberSlot> m_members;
    int m_nRefreshes = 0;
    int m_nInvalidates = 0;
    bool m_bDefaultProcessing = false;
};
