// The ribbon's customisation sheet "Options": a page list on the left and a page that shows
// the commands of a chosen group.
#pragma once

#include "RibbonBar.h"

#include <QDialog>

class QComboBox;
class QListWidget;

class RibbonCustomiseDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int NavigationWidth = 124;

    RibbonCustomiseDialog(const RibbonBar &ribbon, const RibbonCustomiseGroups &groups,
                          QWidget *parent = nullptr);

    QComboBox *groupChooser() const { return m_groups; }
    QListWidget *commandList() const { return m_commandList; }

private:
    void showGroup(int index);

    const RibbonBar &m_ribbon;
    RibbonCustomiseGroups m_content;
    QComboBox *m_groups;
    QListWidget *m_commandList;
};
