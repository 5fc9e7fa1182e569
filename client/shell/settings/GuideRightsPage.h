#pragma once

#include "GuideContext.h"
#include "GuidePage.h"
#include "UserRightsWords.h"

#include <QList>

class GridFilterModel;
class QCheckBox;
class QMenu;
class QStandardItemModel;
class QTableView;

// Page 10 of the settings centre, "权限设置": the user grid with its commands (add, edit,
// delete) and the module and rights boxes of the current user, written as they are
// clicked. Leaving the page reloads the logged-in user's rights word into the login state.
class GuideRightsPage final : public GuidePage
{
public:
    explicit GuideRightsPage(const GuideContext &context, QWidget *parent = nullptr);

    void open() override;
    bool leave() override;

    void AddUser();
    void EditUser();
    void DeleteUser();
    // The user code of the current grid row; empty when there is none.
    QString currentUser() const;
    // Makes the user of the code current.
    void selectUser(const QString &code);

    QTableView *userGrid;
    QMenu *userMenu;
    QCheckBox *moduleBox(UserRightsWords::Module module) const;
    // The box of the right's bit (1 to 15).
    QCheckBox *rightBox(int bit) const;

private:
    struct RightBox
    {
        UserRightsWords::Right right;
        QCheckBox *box;
    };
    void loadUsers();
    void showWords();
    void rightClicked();
    void moduleClicked(UserRightsWords::Module module, bool ticked);
    void storeRights();
    int currentRow() const;

    GuideContext context_;
    QStandardItemModel *users_;
    GridFilterModel *filter_;
    QCheckBox *patternBox_;
    QCheckBox *sheetBox_;
    QList<RightBox> rightBoxes_;
    bool settingBoxes_ = false;
};
