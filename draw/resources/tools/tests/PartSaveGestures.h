#pragma once
// What a user does in the part-save view: frames elements, clicks one, and saves with the right
// button, answering the add-attachment dialog.
#include "CAddAttachmentDlg.h"
#include "ResourceToolMakers.h"
#include "SwitchingPaneHost.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/tests/ModalDialogStep.h"
#include "draw/views/tests/ToolViewFamilySupport.h"

#include <QLineEdit>
#include <QPushButton>

// A left drag from (x1,y1) to (x2,y2).
inline void FrameElements(FamilyFixture &fx, double x1, double y1, double x2, double y2)
{
    fx.Send(ToolMessage::LButtonDown, fx.Device(x1, y1));
    fx.Send(ToolMessage::MouseMove, fx.Device(x1 + 0.5, y1 + 0.5), Qt::NoModifier, Qt::LeftButton);
    fx.Send(ToolMessage::MouseMove, fx.Device(x2, y2), Qt::NoModifier, Qt::LeftButton);
    fx.Send(ToolMessage::LButtonUp, fx.Device(x2, y2));
}

// A click as the selection takes it: press, a slight move with the button held, release.
inline void ClickElement(FamilyFixture &fx, double x, double y)
{
    fx.Send(ToolMessage::LButtonDown, fx.Device(x, y));
    fx.Send(ToolMessage::MouseMove, fx.Device(x + 0.3, y + 0.3), Qt::NoModifier, Qt::LeftButton);
    fx.Send(ToolMessage::LButtonUp, fx.Device(x + 0.3, y + 0.3));
}

// The right click that saves, answered in the dialog by step.
inline void SaveFramedPart(FamilyFixture &fx, const std::function<void(CAddAttachmentDlg &)> &step)
{
    WithModalDialog<CAddAttachmentDlg>([&fx] { fx.Send(ToolMessage::RButtonDown, fx.Device(200, 200)); },
                                       step);
}

inline void NameAndConfirm(CAddAttachmentDlg &dialog, const QString &name)
{
    dialog.nameEdit()->setText(name);
    qobject_cast<QPushButton *>(FindControl(&dialog, CAddAttachmentDlg::ResultConfirmed))->click();
}

// A drawing of two lines from (10,10), inside (0,0)-(60,60), over the data set, shown in the
// part-load view of the real resource tools, the active drawing of its panes.
struct TwoLineDrawing : FamilyFixture
{
    explicit TwoLineDrawing(CSQLDataSetBase *data) : FamilyFixture(false, ResourceAndFrameworkTools())
    {
        host.dataSet = data;
        AddLine(10, 10, 50, 10);
        AddLine(10, 10, 30, 40);
        Show(QStringLiteral("CZqPartLoadView"), 600, 400);
    }
    DrawingPaneHost panes{*this};
};
