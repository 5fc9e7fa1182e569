// The render thread of one view: wakes on the view's own event, or after 30 ms at the
// latest, and presents the composed buffer whenever the view is dirty; ends when the view
// sets its stop flag.
#pragma once

#include <QThread>

class CQoBaseView;

class CQoRenderThread : public QThread
{
public:
    static constexpr int kWaitMs = 30;

    explicit CQoRenderThread(CQoBaseView &view) : m_view(view) {}

protected:
    void run() override;

private:
    CQoBaseView &m_view;
};
