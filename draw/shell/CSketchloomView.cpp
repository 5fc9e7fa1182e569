/*
 * Paints, prints and previews a plain background through one routine, OnDraw, so screen and paper
 * get the same fill. The preview hands its printer to OnFilePrint, and the context menu is built
 * from the entry that RegisterContextMenu put under the menu's number, so registration has to come
 * before the first right click.
 */
#include "CSketchloomView.h"

#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "FrameCommands.h"

#include "draw/dialogs/MenuResources.h"
#include "kernel/ZqPaint.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

CSketchloomView::CSketchloomView(QWidget *parent) : QWidget(parent)
{
    // Qt no longer clears the widget before painting, so paintEvent has to fill the whole
    // rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CSketchloomView::OnDraw(QPainter &painter, const QRect &rect) const
{
    painter.fillRect(rect, ZqPaint::ToQColor(theApp.m_settings.BKGClr));
}

void CSketchloomView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    OnDraw(painter, rect());
}

void CSketchloomView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    MenuResources::build(ContextMenu, menu);
    menu.exec(event->globalPos());
}

bool CSketchloomView::OnFilePrint(QPrinter &printer, bool direct)
{
    if (!direct) {
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    OnDraw(painter, painter.viewport());
    // Ending the painter finishes the print job, so its result is part of the answer.
    return painter.end();
}

void CSketchloomView::OnFilePrintPreview()
{
    QPrintPreviewDialog preview(this);
    // Passed as direct, since the preview already has its printer and must not open a print dialog
    // whenever it repaints.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter *printer) { OnFilePrint(*printer, true); });
    preview.exec();
}

void CSketchloomView::RegisterContextMenu()
{
    MenuResources::registerMenu(ContextMenu, [](QMenu &menu) {
        CMainFrame *frame = theApp.m_pMainWnd;
        const struct
        {
            int command;
            const char *text;
        } items[] = {{57635, "Cut"}, {57634, "Copy"}, {57637, "Paste"}};
        for (const auto &item : items) {
            // With a frame the action is the frame's own, so the text set below changes it
            // wherever else it is shown. Without one the menu gets a plain action with no command
            // behind it.
            QAction *action = frame ? frame->commands().action(item.command) : menu.addAction(QString());
            action->setText(QLatin1String(item.text));
            menu.addAction(action);
        }
    });
}
