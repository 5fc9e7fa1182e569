/*
 * Offers sewing-mark styles on sample buttons and hands the picked one, with lengths, colour and
 * transparency, to the sewing-mark view. The constructor lays out the plain controls and two
 * hidden boxes marking where the colour buttons go; OnInitDialog creates those buttons and the
 * samples. Button clicks arrive through OnControlNotify, typing and scrolling through Qt signals.
 * Picks, colour changes and typing end in NotifySewMark, which rereads the edits before it
 * switches tools. A style is found by adding the button's index to m_nFirstStyle.
 */
#include "CLineBaseDlg.h"

#include "CQoBaseView.h"
#include "CQoViewHost.h"
#include "CZqSewMarkView.h"

#include "LineDialogLayout.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/DialogPlacement.h"
#include "draw/dialogs/DialogUnits.h"
#include "draw/dialogs/controls/CColorButton.h"
#include "draw/dialogs/controls/CLineSampleButton.h"
#include "draw/dialogs/controls/CSliderStatic.h"
#include "draw/dialogs/controls/ControlMessages.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace {

constexpr int kIntegerRequired = 62410;

// Takes the lengths from the style table, so the samples don't follow what is typed in the edits.
PatternBlock SampleOf(const SewMarkStyle &style)
{
    return {style.distance, style.height, style.offset, style.kind, style.count, style.stitchLength};
}

// An unsigned whole number, or nothing.
std::optional<unsigned> Unsigned(const QString &text)
{
    // The conversion fails on empty text, a minus sign, a fraction or an overflow; trimming lets "
    // 12 " through as 12.
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok);
    return ok ? std::optional<unsigned>(value) : std::nullopt;
}

} // namespace

CLineBaseDlg::CLineBaseDlg(CQoViewHost &host, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_host(host)
{
    QFont font(QStringLiteral("宋体"));
    font.setPointSize(9);
    setFont(font);
    PlaceNumbered(new QGroupBox(this), SampleFrameId, 15, 10, 170, 120);
    m_wndScroll = PlaceNumbered(new QScrollBar(Qt::Vertical, this), ScrollBarId, 186, 10, 10, 120);
    const struct
    {
        const char *label;
        int id;
        int y;
        QLineEdit **edit;
    } edits[] = {{"针  距:", StitchLengthId, 14, &m_editStitch},
                 {"缝  距:", SeamDistanceId, 32, &m_editSeam},
                 {"笔  宽:", PenWidthId, 50, &m_editPenWidth}};
    for (const auto &row : edits) {
        PlaceNumbered(new QLabel(QString::fromUtf8(row.label), this), -1, 206, row.y + 2, 34, 8);
        *row.edit = PlaceNumbered(new QLineEdit(this), row.id, 242, row.y, 50, 12);
    }
    PlaceNumbered(new QLabel(QStringLiteral("新  色:"), this), -1, 206, 72, 34, 8);
    PlaceNumbered(new QGroupBox(this), NewColourPlaceId, 242, 68, 40, 16)->hide();
    PlaceNumbered(new QLabel(QStringLiteral("旧  色:"), this), -1, 296, 72, 34, 8);
    PlaceNumbered(new QGroupBox(this), OldColourPlaceId, 332, 68, 40, 16)->hide();
    PlaceNumbered(new QLabel(QStringLiteral("透明度:"), this), -1, 206, 98, 34, 8);
    m_wndTransparency =
        PlaceNumbered(new CSliderStatic(this, TransparencySliderId), TransparencySliderId, 242, 96, 130, 12);
    resize(PaneWidth, DialogUnitsY(143));
    // textEdited fires for the user's typing but not for setText, so WriteControls can fill the
    // edits without starting a hand-over.
    connect(m_editStitch, &QLineEdit::textEdited, this, &CLineBaseDlg::NotifySewMark);
    connect(m_editSeam, &QLineEdit::textEdited, this, &CLineBaseDlg::NotifySewMark);
    connect(m_wndScroll, &QScrollBar::valueChanged, this, &CLineBaseDlg::ScrollTo);
}

bool CLineBaseDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    m_wndTransparency->SetTrackBitmaps(LineDialogLayout::SliderChannel, LineDialogLayout::SliderActive, false,
                                       0, 0, 0);
    PlaceInDialogUnits(m_wndTransparency, 242, 96, 130, 12);
    m_wndTransparency->SetValueRange(0, 10, false);
    m_wndTransparency->SetValue(10);
    m_wndTransparency->SetStep(10);
    m_wndTransparency->m_nLeftMargin = 0;
    m_wndTransparency->m_nRightMargin = 0;

    // The hidden box with the given id supplies the geometry, so it must exist before this runs;
    // the constructor sees to that.
    const auto placeColour = [this](int id, int placeId) {
        auto *button = new CColorButton(this, id);
        button->setGeometry(FindControl(this, placeId)->geometry());
        button->SetColor(0);
        button->show();
        return button;
    };
    m_wndNewColour = placeColour(NewColourButtonId, NewColourPlaceId);
    m_wndOldColour = placeColour(OldColourButtonId, OldColourPlaceId);

    const QRect frame = FindControl(this, SampleFrameId)->geometry();
    // Whole-number division: a frame 203 pixels high gives four buttons of 50 and leaves 3 pixels
    // free at the bottom.
    const int height = frame.height() / SampleButtons;
    for (int i = 0; i < SampleButtons; ++i) {
        auto *button = new CLineSampleButton(this, FirstSampleButtonId + i);
        button->setGeometry(frame.left(), frame.top() + i * height, frame.width(), height);
        button->m_nMode = 1;
        button->show();
        m_samples[size_t(i)] = button;
    }
    m_nSelected = 0;
    m_samples[0]->m_bSelected = true;
    ShowStyles();

    // Two positions are enough for five styles on four buttons: position 0 shows table entries 0
    // to 3, position 1 entries 1 to 4.
    m_wndScroll->setRange(0, 1);
    m_wndScroll->setPageStep(1);
    m_wndScroll->setValue(0);

    m_editStitch->setEnabled(true);
    m_editSeam->setEnabled(true);
    // The pen width is for display: ReadControls doesn't read it and the hand-over doesn't pass
    // it.
    m_editPenWidth->setEnabled(false);
    m_dPenWidth = 1.0;
    WriteControls();
    update();
    return true;
}

void CLineBaseDlg::OnControlNotify(int message, qint64 wParam, qint64 lParam)
{
    // Sample ids run on from FirstSampleButtonId, so id 61693 becomes button 2. Anything else, a
    // click on the old colour button included, goes to the base class.
    if (message == WM_CTRL_CLICKED && wParam == NewColourButtonId)
        ChangeColour();
    else if (message == WM_CTRL_CLICKED && wParam >= FirstSampleButtonId &&
             wParam < FirstSampleButtonId + SampleButtons)
        PickStyle(int(wParam) - FirstSampleButtonId);
    else
        CBCGPBaseLanguageDlg::OnControlNotify(message, wParam, lParam);
}

// The old button is unmarked while m_nSelected still names it, otherwise two samples would stay
// marked. The edits are filled before NotifySewMark, because ReadControls takes the lengths back
// from their text and would otherwise restore the previous ones.
void CLineBaseDlg::PickStyle(int button)
{
    m_samples[size_t(m_nSelected)]->m_bSelected = false;
    m_samples[size_t(m_nSelected)]->update();
    m_nSelected = button;
    m_samples[size_t(button)]->m_bSelected = true;
    m_samples[size_t(button)]->update();
    // The index is at most 1 + 3 = 4. It isn't clamped here, so a longer scroll range or more
    // buttons need a longer table.
    const SewMarkStyle &style = kSewMarkStyles[size_t(m_nFirstStyle + button)];
    m_nStitchLength = unsigned(style.stitchLength);
    m_nSeamDistance = unsigned(style.distance);
    WriteControls();
    NotifySewMark();
}

void CLineBaseDlg::ChangeColour()
{
    // A cancelled choice returns nothing and leaves both colours as they were.
    const std::optional<COLORREF> chosen = m_chooseColour(m_crNew, this);
    if (!chosen)
        return;
    // The old colour must be saved before the new one is overwritten. Starting from 0, choosing
    // 255 and then 128 leaves 255 as old and 128 as new.
    m_crOld = m_crNew;
    m_crNew = *chosen;
    m_wndOldColour->SetColor(m_crOld);
    m_wndNewColour->SetColor(m_crNew);
    m_wndOldColour->update();
    m_wndNewColour->update();
    NotifySewMark();
}

void CLineBaseDlg::ScrollTo(int position)
{
    // The selection stays with the button, not the style: with button 2 selected, moving from 0 to
    // 1 makes it stand for style 3 instead of 2. The view learns of this at the next hand-over.
    m_nFirstStyle = position;
    ShowStyles();
}

void CLineBaseDlg::ShowStyles()
{
    for (int i = 0; i < SampleButtons; ++i) {
        // The clamp repeats the last style if the table ends before the last button.
        const size_t style = size_t(std::min(m_nFirstStyle + i, int(kSewMarkStyles.size()) - 1));
        m_samples[size_t(i)]->SetLineParams(SampleOf(kSewMarkStyles[style]));
        m_samples[size_t(i)]->update();
    }
}

void CLineBaseDlg::WriteControls()
{
    m_editStitch->setText(QString::number(m_nStitchLength));
    m_editSeam->setText(QString::number(m_nSeamDistance));
    m_editPenWidth->setText(QString::number(m_dPenWidth));
}

void CLineBaseDlg::ReadControls()
{
    bool refused = false;
    // Each field is judged on its own: "x" for the stitch and "12" for the seam keep the old
    // stitch length and set the seam distance to 12.
    for (const auto &[edit, value] :
         {std::pair{m_editStitch, &m_nStitchLength}, std::pair{m_editSeam, &m_nSeamDistance}}) {
        if (const std::optional<unsigned> read = Unsigned(edit->text()))
            *value = *read;
        else
            refused = true;
    }
    if (refused)
        AfxSourcerMessageBox(kIntegerRequired, MB_OK | MB_ICONEXCLAMATION, 0);
}

void CLineBaseDlg::NotifySewMark()
{
    ReadControls();
    CQoViewHost &host = m_host;
    // Without a drawing's tool view there is nothing to switch.
    if (!host.HasMainWindow() || !host.ActiveToolView())
        return;
    host.StartSewMark();
    // Fetched again because StartSewMark may have put another view in place of the one tested
    // above.
    CQoBaseView *view = host.ActiveToolView();
    if (!view)
        return;
    if (host.ActiveToolViewClassName() == QLatin1String("CZqSewMarkView")) {
        if (auto *sewMark = dynamic_cast<CZqSewMarkView *>(view)) {
            // The table's distance and stitch length go along with the edited ones; the two pairs
            // agree after a pick and part once the user types.
            const SewMarkStyle &style = kSewMarkStyles[size_t(m_nFirstStyle + m_nSelected)];
            sewMark->SetMarkStyle(style.distance, style.height, style.offset, style.kind, style.count,
                                  style.stitchLength, int(m_nStitchLength), int(m_nSeamDistance),
                                  int(m_crNew), m_wndTransparency->GetValue());
        }
    }
    host.HighlightPaletteEntry(SewMarkPaletteEntry);
}
