// The MDI child of every drawing window: always maximised, without a system menu, keeping
// Ctrl+Tab and right-button releases away from the drawing windows and the views inside.
// Closing it closes its drawing.
#pragma once

#include <QMdiSubWindow>

class CSketchloomDoc;

class CChildFrame : public QMdiSubWindow
{
    Q_OBJECT

public:
    explicit CChildFrame(CSketchloomDoc &document, QWidget *parent = nullptr);
    ~CChildFrame() override;

    CSketchloomDoc &document() const { return m_document; }

    // Copies the active drawing's topstitch colour into the kernel and the settings, then
    // shows the frame maximised and active.
    void ActivateFrame();

    // True for the messages that never go further: Ctrl+Tab inside the frame's window and a
    // right-button release addressed to this frame or a window inside it.
    bool Swallows(const QObject *receiver, const QEvent *event) const;

protected:
    void changeEvent(QEvent *event) override;
    // The drawing's close question first: Cancel keeps the window, else the drawing closes
    // and the window deletes itself.
    void closeEvent(QCloseEvent *event) override;

private:
    CSketchloomDoc &m_document;
    QObject *m_filter;
};
