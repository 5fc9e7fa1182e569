// The first view of every drawing window: it shows no drawing, only the drawing background
// colour, until the tool switch puts a tool view in its place. Menu 130 on a right click;
// it prints and previews itself.
#pragma once

#include <QWidget>

class QPainter;
class QPrinter;

class CSketchloomView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ContextMenu = 130;
    static constexpr int PrintCommand = 57607;
    static constexpr int PrintDirectCommand = 57608;
    static constexpr int PrintPreviewCommand = 57609;

    explicit CSketchloomView(QWidget *parent = nullptr);

    // Fills the rectangle with the background colour of the settings, read each time.
    void OnDraw(QPainter &painter, const QRect &rect) const;
    // One page of the background on the printer; the print dialog first unless direct.
    // False when the dialog is cancelled or the printer cannot be drawn on.
    bool OnFilePrint(QPrinter &printer, bool direct);
    // The print preview of this view, modal.
    void OnFilePrintPreview();
    // Menu 130: cut, copy and paste, on the frame's commands.
    static void RegisterContextMenu();

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
};
