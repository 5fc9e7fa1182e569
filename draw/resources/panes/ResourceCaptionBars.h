// The design resource library's caption bars of the main frame: the four picture strips along
// the bottom (100 pixels high) and the library button strip (23 pixels wide), each carrying
// its panel.
#pragma once

#include "draw/dialogs/panes/CCaptionBar.h"
#include "draw/dialogs/panes/CPanelBar.h"

#include "CDaoCankaoDlg.h"
#include "CDaoMianLKouJDlg.h"
#include "CDaoMoBangDlg.h"
#include "CSamplePicDlg.h"
#include "draw/resources/CDaoControlDlg.h"

constexpr int PictureStripHeight = 100;

// A picture strip across the bottom of the frame: caption bar controlId carrying the panel.
template <typename Panel, int controlId> class CPictureStripBar : public CPanelBar<Panel, CCaptionBar>
{
public:
    explicit CPictureStripBar(QWidget *parent = nullptr)
        : CPanelBar<Panel, CCaptionBar>(controlId, PictureStripHeight, 0, parent)
    {
    }
};

class CDaoCankaoBar : public CPictureStripBar<CDaoCankaoDlg, 124>
{
public:
    using CPictureStripBar::CPictureStripBar;
};

class CDaoMoBangBar : public CPictureStripBar<CDaoMoBangDlg, 125>
{
public:
    using CPictureStripBar::CPictureStripBar;
};

class CDaoMianLKouJBar : public CPictureStripBar<CDaoMianLKouJDlg, 126>
{
public:
    using CPictureStripBar::CPictureStripBar;
};

class CSamplePicBar : public CPictureStripBar<CSamplePicDlg, 148>
{
public:
    using CPictureStripBar::CPictureStripBar;
};

class CDaoControlBar : public CPanelBar<CDaoControlDlg, CCaptionBar>
{
public:
    static constexpr int Width = 23;

    explicit CDaoControlBar(QWidget *parent = nullptr) : CPanelBar(113, 0, Width, parent) {}
};
