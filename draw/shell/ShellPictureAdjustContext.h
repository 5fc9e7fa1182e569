// What the picture adjustment dialogs reach of the drawing program: the fill region selected in
// the active texture-fill view (that view class exactly, not one derived from it), the view's
// undo step and the main frame's place on the screen.
#pragma once

#include "draw/imaging/PictureAdjustContext.h"

class QWidget;

class ShellPictureAdjustContext : public PictureAdjustContext
{
public:
    explicit ShellPictureAdjustContext(QWidget &mainWindow) : m_mainWindow(mainWindow) {}

    QByteArray RegionPicture() const override;
    bool WriteRegionPicture(const QByteArray &picture) override;
    void CommitPictureEdit() override;
    QRect MainWindowFrame() const override;

private:
    QWidget &m_mainWindow;
};
