// The line base panel (513): one of five sewing-mark styles on four sample buttons (scrolled
// by one), stitch length, seam distance, new and old colour and transparency. Each pick,
// colour change or typed length makes the sewing-mark tool the active tool and hands it the
// values. It lives in the line library pane and is the stitch window's second page.
#pragma once

#include "SewMarkStyle.h"

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/dialogs/ColourChooser.h"
#include "draw/dialogs/DialogUnits.h"

#include <array>

class CColorButton;
class CQoViewHost;
class CLineSampleButton;
class CSliderStatic;
class QLineEdit;
class QScrollBar;

class CLineBaseDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 513;
    static constexpr int SampleFrameId = 1172;
    static constexpr int ScrollBarId = 1127;
    static constexpr int StitchLengthId = 1116;
    static constexpr int SeamDistanceId = 1117;
    static constexpr int PenWidthId = 1120;
    static constexpr int TransparencySliderId = 1169;
    static constexpr int NewColourPlaceId = 1583;
    static constexpr int OldColourPlaceId = 1582;
    static constexpr int OldColourButtonId = 61689;
    static constexpr int NewColourButtonId = 61690;
    static constexpr int FirstSampleButtonId = 61691;
    static constexpr int SampleButtons = 4;
    // The palette entry highlighted after a hand-over.
    static constexpr int SewMarkPaletteEntry = 33;
    // The template's width (397 dialog units), which the pane takes when it first shows.
    static constexpr int PaneWidth = DialogUnitsX(397);

    explicit CLineBaseDlg(CQoViewHost &host, QWidget *parent = nullptr);

    int FirstShownStyle() const { return m_nFirstStyle; }
    COLORREF NewColour() const { return m_crNew; }
    COLORREF OldColour() const { return m_crOld; }

    ColourChooserFunction m_chooseColour = ChooseColour;

protected:
    bool OnInitDialog() override;
    void OnControlNotify(int message, qint64 wParam, qint64 lParam) override;

private:
    CQoViewHost &m_host;
    void PickStyle(int button);
    void ChangeColour();
    void ScrollTo(int position);
    void ShowStyles();
    // Reads the two lengths; a text that is no unsigned whole number is refused with 62410
    // (once) and its previous value kept.
    void ReadControls();
    void WriteControls();
    void NotifySewMark();

    std::array<CLineSampleButton *, SampleButtons> m_samples{};
    CColorButton *m_wndNewColour = nullptr;
    CColorButton *m_wndOldColour = nullptr;
    QLineEdit *m_editStitch = nullptr;
    QLineEdit *m_editSeam = nullptr;
    QLineEdit *m_editPenWidth = nullptr;
    QScrollBar *m_wndScroll = nullptr;
    CSliderStatic *m_wndTransparency = nullptr;
    int m_nSelected = 0;
    int m_nFirstStyle = 0;
    COLORREF m_crNew = 0;
    COLORREF m_crOld = 0;
    unsigned m_nStitchLength = 0;
    unsigned m_nSeamDistance = 0;
    double m_dPenWidth = 1.0;
};
