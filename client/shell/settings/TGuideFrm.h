#pragma once

#include "GuideContext.h"
#include "GuideFileTypePage.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class GuideGlobalPage;
class GuideHabitsPage;
class GuideRightsPage;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The settings centre and the help pages: a navigation bar of three groups beside the
// pages 0 to 12. Each page stores its settings when it is left; the window closes only
// when the shown page could be left and the installation has file types.
class TGuideFrm final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int TextCount = 68;
    enum Page
    {
        FourPanels = 0,
        SheetInformation = 1,
        FileTypes = 8,
        GlobalSettings = 9,
        Rights = 10,
        Habits = 11,
        Home = 12,
        PageCount = 13
    };
    enum Group
    {
        GettingStartedGroup = 0,
        HabitsGroup = 1,
        SystemGroup = 2
    };

    TGuideFrm(TDataModule2 &module, TSysMgr &sysMgr, GuideDialogs dialogs = GuideDialogs::standard(),
              QWidget *parent = nullptr);

    // The settings centre: no getting-started group, the user's habits and the system
    // settings expanded, "高级" selected with the file types in the enabling presentation.
    void PrepareSettingsCentre();
    // The help: only the getting-started group, its home page shown.
    void PrepareHelp();

    // Leaves the shown page and shows the page; false when the page cannot be left or the
    // user may not reach the new one (the rights page needs a right to set basic data).
    bool showPage(int page,
                  GuideFileTypePage::Presentation presentation = GuideFileTypePage::Presentation::Enabling);
    int currentPage() const { return current_; }
    bool exportOnly() const { return exportOnly_; }

    // The navigation group and its items (the tag of a group is its index).
    QTreeWidgetItem *group(int index) const;
    void clickItem(QTreeWidgetItem *item);

    void reject() override;

    QStringList Ary_Txt;
    GuideDialogs dialogs;
    QTreeWidget *navigationBar = nullptr;
    QStackedWidget *pages = nullptr;
    GuideFileTypePage *fileTypePage = nullptr;
    GuideGlobalPage *globalPage = nullptr;
    GuideRightsPage *rightsPage = nullptr;
    GuideHabitsPage *habitsPage = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildNavigation();
    void buildPages();
    bool closeQuery();
    GuidePage *page(int index) const;

    TDataModule2 &module_;
    TSysMgr &sysMgr_;
    GuideContext context_;
    bool settingsMode_ = false;
    bool exportOnly_ = false;
    int current_ = -1;
};

// Opens the settings centre modally unless it is open already; afterwards offers to log in
// again and runs reLogin on Yes. The page number has no effect.
void OpenSettingsCentre(int page, const std::function<void()> &reLogin, QWidget *parent = nullptr,
                        GuideDialogs dialogs = GuideDialogs::standard());
// Shows the help pages modally.
void OpenGuideHelp(QWidget *parent = nullptr);
