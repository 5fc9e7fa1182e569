#pragma once

#include <QObject>

class DetailFrmPatternFileCommands;
class QAction;
class QMenu;
class TDetailFrm;

// The drop-downs of btn_New, btn_Edit and btn_Del in the four-grid function: new files for
// the four-grid sheet, editing and deleting its sheet, pattern files and process drawings,
// by the window's commands. The items are offered while the panels of one style are shown.
class DetailFrmFourGridBar final : public QObject
{
    Q_OBJECT
public:
    DetailFrmFourGridBar(TDetailFrm &window, DetailFrmPatternFileCommands &commands);

    // The items' states when the drop-down opens.
    void ApplyStates(QMenu *menu);

    void NewFileClick(QAction *button);
    void dxBarBtn_DelTemplateClick();
    void N95Click();

private:
    TDetailFrm &m_window;
    DetailFrmPatternFileCommands &m_commands;
};
