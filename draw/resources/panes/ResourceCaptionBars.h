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

// A picture strip across the bottom of the frame: caption bar controlId carrying the panel,
// which reaches the program through the hosts. The title names the strip in the frame's pane
// menu; the bar itself shows none.
template <typename Panel, int controlId> class CPictureStripBar : public CPanelBar<Panel, CCaptionBar>
{
public:
    CPictureStripBar(const QString &title, CQoViewHost &host, PaneHost &panes, QWidget *parent)
        : CPanelBar<Panel, CCaptionBar>(host, panes, controlId, PictureStripHeight, 0, parent)
    {
        this->setWindowTitle(title);
    }
};

class CDaoCankaoBar : public CPictureStripBar<CDaoCankaoDlg, 124>
{
public:
    CDaoCankaoBar(CQoViewHost &host, PaneHost &panes, QWidget *parent = nullptr)
        : CPictureStripBar(QStringLiteral("款式参考图"), host, panes, parent)
    {
    }
};

class CDaoMoBangBar : public CPictureStripBar<CDaoMoBangDlg, 125>
{
public:
    CDaoMoBangBar(CQoViewHost &host, PaneHost &panes, QWidget *parent = nullptr)
        : CPictureStripBar(QStringLiteral("款式模板"), host, panes, parent)
    {
    }
};

class CDaoMianLKouJBar : public CPictureStripBar<CDaoMianLKouJDlg, 126>
{
public:
    CDaoMianLKouJBar(CQoViewHost &host, PaneHost &panes, QWidget *parent = nullptr)
        : CPictureStripBar(QStringLiteral("面料辅料"), host, panes, parent)
    {
    }
};

class CSamplePicBar : public CPictureStripBar<CSamplePicDlg, 148>
{
public:
    CSamplePicBar(CQoViewHost &host, PaneHost &panes, QWidget *parent = nullptr)
        : CPictureStripBar(QStringLiteral("样品图"), host, panes, parent)
    {
    }
};

class CDaoControlBar : public CPanelBar<CDaoControlDlg, CCaptionBar>
{
public:
    static constexpr int Width = 23;

    explicit CDaoControlBar(QWidget *parent = nullptr) : CPanelBar(113, 0, Width, parent)
    {
        setWindowTitle(QStringLiteral("设计库"));
    }
};
