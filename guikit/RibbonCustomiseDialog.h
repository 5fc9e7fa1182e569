// The ribbon's customisation sheet: a page list on the left and a page that shows
// the commands of a chosen group beside the quick-access bar's commands, with Add and Remove
// between them. The caller applies quickAccess() after OK.
#pragma once

#include "RibbonBar.h"

#include <QDialog>

class QComboBox;
class QListWidget;

// The sheet's texts, in the language of the program that shows it.
struct RibbonCustomiseTexts
{
    QString title;
    QString page;
    QString groupsLabel;
    // The names of the popular, not-in-the-ribbon and all command groups.
    QString popular;
    QString notInRibbon;
    QString all;
    QString add;
    QString remove;
    QString quickAccessLabel;
    QString ok;
    QString cancel;
};

class RibbonCustomiseDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int NavigationWidth = 124;

    RibbonCustomiseDialog(const RibbonBar &ribbon, const RibbonCustomiseGroups &groups,
                          const RibbonCustomiseTexts &texts, QWidget *parent = nullptr);

    QComboBox *groupChooser() const { return m_groups; }
    QListWidget *commandList() const { return m_commandList; }
    QListWidget *quickAccessList() const { return m_quickAccessList; }
    // The quick-access commands as the sheet shows them.
    std::vector<int> quickAccess() const;
    // Adds the chosen command of the group to the quick-access list (once), removes the chosen
    // quick-access command.
    void addChosen();
    void removeChosen();

private:
    void showGroup(int index);
    void addQuickAccessItem(int command);

    const RibbonBar &m_ribbon;
    RibbonCustomiseGroups m_content;
    QComboBox *m_groups;
    QListWidget *m_commandList;
    QListWidget *m_quickAccessList;
};
