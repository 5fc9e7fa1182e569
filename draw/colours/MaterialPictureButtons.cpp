/*
 * Builds a page of material picture buttons, fills it from listed items and moves the selection
 * mark between buttons. CreateMaterialPictureButtons must run first, since it fills the array that
 * ShowMaterialPage reads. The selection is held both in the buttons' m_bSelected and in the
 * caller's own pointer, and the two must change together.
 */
#include "MaterialPictureButtons.h"

#include "ColourTexts.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CMatPicButton.h"

#include <QGridLayout>

namespace {

constexpr int FirstButton = 120051;
constexpr int PicturesFrame = 1209;

} // namespace

QWidget *CreateMaterialPictureButtons(QWidget *owner, QSize minimum, MaterialPictureButtons &buttons,
                                      const std::function<void(int, qint64, qint64)> &notify)
{
    auto *pictures = Numbered(new QWidget(owner), PicturesFrame);
    auto *grid = new QGridLayout(pictures);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    for (int index = 0; index < WorkRoomStore::PageSize; ++index) {
        auto *button = new CMatPicButton(pictures, FirstButton + index);
        button->setMinimumSize(minimum);
        // A page of fewer materials keeps the others' cells empty.
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
        button->setToolTip(QStringLiteral("Name"));
        button->hide();
        QObject::connect(button, &CMatPicButton::notified, owner, notify);
        // Two columns, filled row by row: index 5 goes to row 2, column 1.
        grid->addWidget(button, index / 2, index % 2);
        buttons[size_t(index)] = button;
    }
    buttons.front()->m_bSelected = true;
    return pictures;
}

void ShowMaterialPage(const MaterialPictureButtons &buttons, const QList<WorkRoomItem> &items)
{
    for (int index = 0; index < WorkRoomStore::PageSize; ++index) {
        CMatPicButton *button = buttons[size_t(index)];
        // With 3 items, buttons 0 to 2 are shown and the rest hidden; items beyond PageSize are
        // left out.
        if (index >= items.size()) {
            button->hide();
            continue;
        }
        button->SetPicture(items[index].picture);
        button->setToolTip(MaterialTipText(items[index]));
        button->show();
    }
}

// The old selection is dereferenced, so it must already point to a button, at first the front one
// marked on creation.
bool SelectMaterialButton(CMatPicButton *&selected, CMatPicButton *clicked)
{
    if (clicked == selected)
        return false;
    selected->m_bSelected = false;
    selected->update();
    selected = clicked;
    clicked->m_bSelected = true;
    clicked->update();
    return true;
}

QString MaterialTipText(const WorkRoomItem &item)
{
    QStringList lines{ColourText(61951) + item.name, ColourText(61950) + item.materialNo,
                      ColourText(61930) + item.bigType, ColourText(61929) + QString::number(item.colType)};
    // System "A" with number "12" gives "A|12" after the label. With one of them missing the line
    // uses another label, and with neither the label stands alone.
    if (!item.colorSystem.isEmpty() && !item.pantoneNo.isEmpty())
        lines << ColourText(61927) + item.colorSystem + QLatin1Char('|') + item.pantoneNo;
    else if (!item.colorSystem.isEmpty())
        lines << ColourText(61928) + item.colorSystem;
    else if (!item.pantoneNo.isEmpty())
        lines << ColourText(61926) + item.pantoneNo;
    else
        lines << ColourText(61925);
    lines << ColourText(61484) << ColourText(61483);
    return lines.join(QStringLiteral("\r\n"));
}
