// The picture cells of a theme picture pane: buttons over the pane's frame, side by side (the
// style reference strip) or stacked (the theme reference column), showing the listed pictures
// of one theme from the scroll position on, with the selected picture framed in red. A left
// click selects a picture and hands it to the element-room tool; a right click shows it large.
#pragma once

#include "draw/resources/records/ThemePictureRecords.h"

#include <QList>
#include <QString>

class CSQLDataSetBase;
class CQoViewHost;
class CThemePicButton;
class PaneHost;
class QFrame;
class QScrollBar;
class QWidget;

class ThemePictureCells
{
public:
    enum class Direction
    {
        Across,
        Down
    };
    static constexpr int FirstButtonId = 120088;

    // cellSize: a cell's width across, its height down.
    ThemePictureCells(QWidget &panel, QFrame &frame, QScrollBar &scroll, Direction direction, int cellSize);

    // As many buttons as whole cells fit the frame's length, the frame cut to them; hidden.
    void CreateThumbButtons();
    // The buttons spread evenly over the frame (none without buttons).
    void LayoutButtons();
    // The theme's pictures, when the key is another than the listed one; true when reloaded.
    bool Reload(CSQLDataSetBase *data, const QString &themeKey, ThemePictureRecords::Listing listing);
    void ClearPictures();
    // Range 0 to (pictures - buttons), at least 0, the first picture first.
    void ResetScroll();
    void ShowPictures();
    // Message 2036: the button becomes the selected one and its picture goes to the drawing.
    void OnThumbClicked(int controlId, PaneHost &host);
    // Message 2038: the button's picture large, the selection kept.
    void OnThumbZoom(int controlId);

    const QList<CThemePicButton *> &Buttons() const { return m_buttons; }
    const QList<ThemePictureRecords::ThemePicture> &Pictures() const { return m_pictures; }
    const QString &SelectedKey() const { return m_strSelKey; }
    const QString &ThemeKey() const { return m_strThemeKey; }

private:
    CThemePicButton *ButtonOf(int controlId) const;

    QWidget &m_panel;
    QFrame &m_frame;
    QScrollBar &m_scroll;
    Direction m_direction;
    int m_nCellSize;
    QList<CThemePicButton *> m_buttons;
    QList<ThemePictureRecords::ThemePicture> m_pictures;
    QString m_strSelKey;
    QString m_strThemeKey;
};

// The theme of the active drawing's design task; empty without a drawing or data set.
QString CurrentThemeKey(PaneHost &host, CSQLDataSetBase *data);
// The program's data set while it is connected; null before.
CSQLDataSetBase *ConnectedDataSet(CQoViewHost &host);
