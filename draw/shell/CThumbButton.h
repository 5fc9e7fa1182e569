// A thumbnail of one open document: its drawing, scaled whole into the button. A click brings
// the document's window to the front, takes its topstitch colour and tells the parent
// (WM_DOC_THUMB_CLICKED with the control number). A document that closed is never painted and
// its former button ignores clicks.
#pragma once

#include "draw/dialogs/controls/COwnerDrawButton.h"

#include <QPointer>

class CSketchloomDoc;

class CThumbButton : public COwnerDrawButton
{
    Q_OBJECT

public:
    explicit CThumbButton(QWidget *parent = nullptr, int controlId = 0);

    void SetDocument(CSketchloomDoc *document);
    // The document shown while it is open; none otherwise.
    CSketchloomDoc *Document() const;
    void SetSelected(bool selected);
    bool IsSelected() const { return m_bSelected; }

protected:
    void DrawItem(QPainter &painter, const QRect &itemRect) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPointer<CSketchloomDoc> m_pDocument;
    bool m_bSelected = false;
};
