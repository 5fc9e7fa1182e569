/*
 * Fills and scrolls a row of picture windows from two parallel lists, m_pictures and m_keys, read
 * from the database. Entry 0 is the drawing record itself and the records that belong to it
 * follow. AddDrawingPicture loads both lists, ShowFrom maps a run of them onto the windows, and
 * SelectPicture scrolls to an entry and announces it. m_nSelected is an index into the lists,
 * while m_pSelected is the window that shows that entry, or null when it is scrolled out of view.
 */
#include "CPicStrip.h"

#include "draw/dialogs/controls/CPicTileButton.h"
#include "draw/dialogs/controls/ControlMessages.h"
#include "draw/dialogs/controls/OwnerDraw.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/CSQLDataSetBase.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollBar>

QByteArray CPicStrip::ReadPicture(const QString &key)
{
    std::unique_ptr<MemoryStream> stream;
    m_dataSet.ReadDBIStreamFile(stream, QStringLiteral("SELECT iImage FROM TBX_File WHERE MID = ?"),
                                QStringLiteral("iImage"), SqlParameters(QVariantList{key}));
    // A record without a stream gives an empty array, which still takes its place in m_pictures
    // and keeps the indexes in step with m_keys.
    return stream ? stream->data() : QByteArray();
}

void CPicStrip::AddDrawingPicture(const QString &key)
{
    m_pictures = {ReadPicture(key)};
    m_keys = QStringList{key};
    LoadStyleNumber(key);
    QStringList belonging;
    // The keys are all collected before ReadPicture sends its own queries through the same data
    // set. If this query fails, the strip holds just the record's own picture.
    if (m_dataSet.ExecSql(QStringLiteral("SELECT MID FROM TBX_File WHERE LID = ? ORDER BY tMakeDate, MID"),
                          SqlParameters(QVariantList{key})))
        for (m_dataSet.MoveFirst(); !m_dataSet.IsEof(); m_dataSet.MoveNext())
            belonging.append(m_dataSet.GetFieldValue(QStringLiteral("MID")));
    m_keys += belonging;
    for (const QString &child : belonging)
        m_pictures.append(ReadPicture(child));
    // The loop below reaches only as many windows as there are pictures, so old pictures are
    // cleared from all of them first.
    for (CPicTileButton *window : m_pWindows) {
        window->SetPicture(QByteArray());
        window->update();
    }
    for (int i = 0; i < Windows && i < m_pictures.size(); ++i) {
        m_pWindows[i]->SetPicture(m_pictures[i]);
        m_pWindows[i]->update();
    }
    UpdateScrollBar();
    ShowControls(true);
}

void CPicStrip::LoadStyleNumber(const QString &key)
{
    // The LID of a drawing record leads to its style, just as the LID of a belonging record leads
    // to its drawing; the style number therefore takes two lookups.
    const QString styleKey =
        m_dataSet.GetCurStrFieldVal(QStringLiteral("SELECT LID FROM TBX_File WHERE MID = ?"),
                                    QStringLiteral("LID"), SqlParameters(QVariantList{key}));
    const QString styleNumber =
        m_dataSet.GetCurStrFieldVal(QStringLiteral("SELECT cCompStyleNo FROM JqBasicStyle WHERE MID = ?"),
                                    QStringLiteral("cCompStyleNo"), SqlParameters(QVariantList{styleKey}));
    m_pCaption->setText(AfxStrToUniCodeStr(32859) + styleNumber);
    if (QWidget *parent = m_pCaption->parentWidget())
        parent->update();
}

bool CPicStrip::UpdateScrollBar()
{
    if (m_pictures.isEmpty())
        return false;
    // The bar's value is the index of the picture in the first window: 7 pictures give a range of
    // 0 to 6. With no pictures the bar is left as it was.
    m_pScrollBar->setRange(0, int(m_pictures.size()) - 1);
    m_pScrollBar->setPageStep(Windows);
    m_pScrollBar->setValue(0);
    m_pScrollBar->update();
    return true;
}

void CPicStrip::ShowControls(bool show)
{
    for (QWidget *control : std::initializer_list<QWidget *>{m_pCaption, m_pScrollBar, m_pLockButton,
                                                             m_pReplaceButton, m_pDeleteButton})
        control->setVisible(show);
    m_pPlaceholder->hide();
    // With 3 pictures the last two windows stay hidden even when the row is shown.
    for (int i = 0; i < Windows; ++i)
        m_pWindows[i]->setVisible(show && i < m_pictures.size());
}

void CPicStrip::Unframe()
{
    if (m_pSelected) {
        m_pSelected->m_bSelected = false;
        m_pSelected->update();
    }
    m_pSelected = nullptr;
}

// Does not release an earlier window, so Unframe has to run first to keep a single one framed.
void CPicStrip::Frame(CPicTileButton *window)
{
    m_pSelected = window;
    window->m_bSelected = true;
    window->update();
}

void CPicStrip::SelectPicture(int index)
{
    m_nSelected = index;
    // Index 7 gives first 3 and lands in the last window; index 2 gives first 0 and lands in the
    // third.
    const int first = index >= Windows ? index - (Windows - 1) : 0;
    m_pScrollBar->setValue(first);
    ShowFrom(first);
    Unframe();
    const int place = index - first;
    if (place < 0 || place >= Windows)
        return;
    Frame(m_pWindows[place]);
    SendControlNotify(m_pSelected, WM_CTRL_CLICKED, m_pSelected->GetDlgCtrlID(), 0);
}

bool CPicStrip::ShowFrom(int first)
{
    if (first < 0 || first >= m_pictures.size())
        return false;
    for (int i = 0; i < Windows && first + i < m_pictures.size(); ++i) {
        m_pWindows[i]->SetPicture(m_pictures[first + i]);
        m_pWindows[i]->update();
    }
    Unframe();
    // The frame follows the picture, not the window: with entry 6 selected and first at 4, the
    // third window is framed. Scrolled out of view, m_nSelected is kept, so scrolling back frames
    // it again.
    if (m_nSelected >= first && m_nSelected < first + Windows)
        Frame(m_pWindows[m_nSelected - first]);
    return true;
}

void CPicStrip::HighlightSelection()
{
    // As 0x00BBGGRR values these are red for a locked row and green otherwise. Every window gets
    // the colour, so the frame keeps it when the selection moves.
    const COLORREF colour = m_bLocked ? 0x0000FF : 0x00FF00;
    for (CPicTileButton *window : m_pWindows)
        window->m_crFrame = colour;
    if (m_pSelected)
        m_pSelected->update();
}

void CPicStrip::Clear()
{
    ShowControls(false);
    m_bLocked = false;
    m_nSelected = 0;
    Unframe();
    m_keys.clear();
    m_pictures.clear();
}

void CPicStrip::CopyFrom(const CPicStrip &other)
{
    // QScrollBar clamps its value to the range, so the range is copied before the value.
    m_pScrollBar->setRange(other.m_pScrollBar->minimum(), other.m_pScrollBar->maximum());
    m_pScrollBar->setPageStep(other.m_pScrollBar->pageStep());
    m_pScrollBar->setValue(other.m_pScrollBar->value());
    m_pictures = other.m_pictures;
    m_keys = other.m_keys;
    m_pSelected = other.m_pSelected;
    m_nSelected = other.m_nSelected;
    m_bLocked = other.m_bLocked;
    ShowFrom(m_pScrollBar->value());
}
