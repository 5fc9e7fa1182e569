// A thumbnail of one kernel part in a library panel or dialog. At most one preview of the
// program is the active one (red field); a click makes a preview active and hands its item to
// the owner, which it recognises by the run-time class name of its parent window. It gets no
// double clicks: the second press is a press.
#pragma once

#include <QString>
#include <QWidget>

class CQoViewHost;
class CZqPartDatas;

class CQoPartPreviewView : public QWidget
{
    Q_OBJECT

public:
    // Window messages to the owner: a picked item of a DXF-resource dialog (wParam its index)
    // and a wheel turn in the element-room panel (wParam the delta).
    static constexpr int ItemPickedMessage = 2029;
    static constexpr int WheelMessage = 2042;

    explicit CQoPartPreviewView(CQoViewHost &host, QWidget *parent = nullptr);
    // A preview that is the active one leaves no active preview behind.
    ~CQoPartPreviewView() override;

    void SetPartDatas(CZqPartDatas *part);
    CZqPartDatas *GetPartDatas() const { return m_pPart; }

    static CQoPartPreviewView *GetActivePreview();
    // Makes preview (or none) the active one; returns the one before.
    static CQoPartPreviewView *SetActivePreview(CQoPartPreviewView *preview);
    bool IsActivePreview() const { return GetActivePreview() == this; }
    // Makes this the active preview and repaints the one before and this one.
    void Activate();
    // In the fastener management dialog: makes the part current and shows (0) or applies its
    // size.
    void NotifyOwner(int sizeFlag);

    // The run-time class name of a window: its "runtimeClass" property when it has one (a
    // window without a class of its own), else its class.
    static QString RuntimeClassName(const QWidget *window);

    int m_nItemIndex = -1;
    QString m_strGroupName;
    QString m_strPartName;
    int m_bDisplayOnly = 0;
    double m_dMargin = 5.0;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    CQoViewHost &m_host;
    // The owner's class name, upper-cased; empty without a main window.
    QString OwnerClass() const;
    // A press in the fastener panel: true when the owner is that panel, which then had its
    // part page's click.
    bool PassToFastenerPanel();
    void PassToLibraryPanel();

    CZqPartDatas *m_pPart = nullptr;
};
