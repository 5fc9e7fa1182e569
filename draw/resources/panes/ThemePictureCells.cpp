/*
 * Lists the pictures of one theme and shows a run of them in a fixed set of buttons, the scroll
 * bar's value being the index of the first one shown. Reload fills the list and resets the bar,
 * which refills the buttons; clicks and zooms then work from the record each button carries. The
 * selection is kept as a picture key, so it survives scrolling and is dropped when another theme
 * is loaded. The two free functions supply the theme key and the data set that Reload takes.
 */
#include "ThemePictureCells.h"

#include "PictureCellLayout.h"
#include "PictureHandOver.h"

#include "draw/dialogs/controls/CThemePicButton.h"
#include "draw/dialogs/panes/CZoomPicDlg.h"
#include "draw/resources/ResourceTexts.h"
#include "draw/views/base/CQoViewHost.h"
#include "draw/views/base/PaneHost.h"
#include "libs/sqldb/CSQLDataSetBase.h"

#include <QFrame>
#include <QScrollBar>

namespace {

// Slots of a button's m_strInfo. ShowPictures writes them, and the click and zoom handlers read
// them back, so those handlers need no index into m_pictures.
constexpr int InfoKey = 0;
constexpr int InfoName = 1;
constexpr int InfoDescription = 2;

} // namespace

ThemePictureCells::ThemePictureCells(QWidget &panel, QFrame &frame, QScrollBar &scroll, Direction direction,
                                     int cellSize)
    : m_panel(panel), m_frame(frame), m_scroll(scroll), m_direction(direction), m_nCellSize(cellSize)
{
    m_scroll.setSingleStep(1);
    m_scroll.setPageStep(1);
    // The lambda holds this object's address, so it must not be moved or destroyed before the
    // panel or the scroll bar.
    QObject::connect(&m_scroll, &QScrollBar::valueChanged, &m_panel, [this] { ShowPictures(); });
}

void ThemePictureCells::CreateThumbButtons()
{
    m_buttons = PictureCellLayout::CreateCells(m_panel, m_frame, FirstButtonId, m_nCellSize,
                                               m_direction == Direction::Across);
    for (CThemePicButton *button : std::as_const(m_buttons))
        button->m_nKind = 1;
}

void ThemePictureCells::LayoutButtons()
{
    PictureCellLayout::SpreadCells(m_buttons, m_frame.geometry(), m_direction == Direction::Across);
}

bool ThemePictureCells::Reload(CSQLDataSetBase *data, const QString &themeKey,
                               ThemePictureRecords::Listing listing)
{
    // An unchanged key costs no query and keeps the selection and scroll position.
    if (themeKey == m_strThemeKey)
        return false;
    m_strThemeKey = themeKey;
    ClearPictures();
    if (data)
        m_pictures = ThemePictureRecords::ListPictures(*data, themeKey, listing);
    ResetScroll();
    return true;
}

void ThemePictureCells::ClearPictures()
{
    // The buttons still show the old pictures after this; ResetScroll has to follow, as in Reload.
    m_pictures.clear();
    m_strSelKey.clear();
}

void ThemePictureCells::ResetScroll()
{
    // For 12 pictures and 5 buttons the bar runs from 0 to 7, so the last position shows pictures
    // 7 to 11. The bar's signals are blocked meanwhile, hence the direct refill.
    PictureCellLayout::ResetScroll(m_scroll, int(m_pictures.size()), int(m_buttons.size()));
    ShowPictures();
}

void ThemePictureCells::ShowPictures()
{
    const int first = m_scroll.value();
    for (int i = 0; i < m_buttons.size(); ++i) {
        CThemePicButton *button = m_buttons[i];
        button->ClearRecord();
        QString tip;
        const int j = first + i;
        if (j < m_pictures.size()) {
            const ThemePictureRecords::ThemePicture &picture = m_pictures.at(j);
            button->m_strInfo[InfoKey] = picture.key;
            button->m_strInfo[InfoName] = picture.name;
            button->m_strInfo[InfoDescription] = picture.description;
            button->SetPicType(picture.typeCode);
            button->SetPicture(picture.picture);
            button->m_bSelected = picture.key == m_strSelKey;
            button->show();
            button->update();
            // The layout name is read from the button's slot, not from the picture, so the tip has
            // to be built after the button is filled.
            tip = ResourceText(TextPictureName) + picture.name + QStringLiteral("\r\n") +
                  ResourceText(TextPictureLayout) + button->m_strInfo[CThemePicButton::InfoKindName] +
                  QStringLiteral("\r\n") + ResourceText(TextPictureDescription) + picture.description;
        } else {
            button->hide();
        }
        button->setToolTip(tip);
    }
}

CThemePicButton *ThemePictureCells::ButtonOf(int controlId) const
{
    const int index = controlId - FirstButtonId;
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index) : nullptr;
}

void ThemePictureCells::OnThumbClicked(int controlId, PaneHost &host)
{
    CThemePicButton *clicked = ButtonOf(controlId);
    if (!clicked)
        return;
    CThemePicButton *previous = nullptr;
    // The earlier selection may be scrolled out of view; then no button is marked, previous stays
    // null and replacing the key is enough.
    for (CThemePicButton *button : std::as_const(m_buttons))
        if (button->m_bSelected)
            previous = button;
    m_strSelKey = clicked->m_strInfo[InfoKey];
    if (clicked != previous) {
        if (previous) {
            previous->m_bSelected = false;
            previous->update();
        }
        clicked->m_bSelected = true;
        clicked->update();
    }
    // Also reached when the selected cell is clicked again, so a second click hands the picture
    // over once more.
    HandPictureToElementRoom(host, clicked->GetPicture(), clicked->m_strInfo[InfoName]);
}

void ThemePictureCells::OnThumbZoom(int controlId)
{
    CThemePicButton *button = ButtonOf(controlId);
    if (!button)
        return;
    CZoomPicDlg zoom;
    zoom.SetPicName(button->m_strInfo[InfoName]);
    zoom.SetPicLayout(button->m_strInfo[CThemePicButton::InfoKindName]);
    zoom.SetPicDescription(button->m_strInfo[InfoDescription]);
    zoom.SetPicture(button->GetPicture());
    zoom.DoModal();
}

QString CurrentThemeKey(PaneHost &host, CSQLDataSetBase *data)
{
    const std::optional<ActiveDrawingFacts> drawing = host.ActiveDrawing();
    if (!drawing || !data)
        return {};
    return ThemePictureRecords::CurrentThemeKey(*data, drawing->designTaskKey);
}

CSQLDataSetBase *ConnectedDataSet(CQoViewHost &host)
{
    CSQLDataSetBase *data = host.DataSet();
    // A data set without a connection is treated like none, so callers need only test for null.
    return data && data->m_pConnection ? data : nullptr;
}
