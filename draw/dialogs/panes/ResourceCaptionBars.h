// The design resource library's caption bars of the main frame: the four picture strips along
// the bottom (100 pixels high) and the library button strip (23 pixels wide), each carrying
// its panel.
#pragma once

#include "CCaptionBar.h"
#include "CPanelBar.h"

#include "draw/resources/CDaoCankaoDlg.h"
#include "draw/resources/CDaoControlDlg.h"
#include "draw/resources/CDaoMianLKouJDlg.h"
#include "draw/resources/CDaoMoBangDlg.h"
#include "draw/resources/CSamplePicDlg.h"

constexpr int PictureStripHeight = 100;

class CDaoCankaoBar : public CPanelBar<CDaoCankaoDlg, CCaptionBar>
{
public:
    explicit CDaoCankaoBar(QWidget *parent = nullptr) : CPanelBar(124, PictureStripHeight, 0, parent) {}
};

class CDaoMoBangBar : public CPanelBar<CDaoMoBangDlg, CCaptionBar>
{
public:
    explicit CDaoMoBangBar(QWidget *parent = nullptr) : CPanelBar(125, PictureStripHeight, 0, parent) {}
};

class CDaoMianLKouJBar : public CPanelBar<CDaoMianLKouJDlg, CCaptionBar>
{
public:
    explicit CDaoMianLKouJBar(QWidget *parent = nullptr) : CPanelBar(126, PictureStripHeight, 0, parent) {}
};

class CSamplePicBar : public CPanelBar<CSamplePicDlg, CCaptionBar>
{
public:
    explicit CSamplePicBar(QWidget *parent = nullptr) : CPanelBar(148, PictureStripHeight, 0, parent) {}
};

class CDaoControlBar : public CPanelBar<CDaoControlDlg, CCaptionBar>
{
public:
    static constexpr int Width = 23;

    explicit CDaoControlBar(QWidget *parent = nullptr) : CPanelBar(113, 26, Width, parent) {}
};
