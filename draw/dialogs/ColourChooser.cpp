#include "ColourChooser.h"

#include "draw/dialogs/controls/OwnerDraw.h"
#include "kernel/ZqPaint.h"

#include <QColorDialog>

std::optional<COLORREF> ChooseColour(COLORREF current, QWidget *parent)
{
    QColorDialog dialog(ColorOfRef(current), parent);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return ZqPaint::FromQColor(dialog.selectedColor());
}
