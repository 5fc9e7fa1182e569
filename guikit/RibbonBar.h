// A small ribbon: an application button that opens a backstage page or a main-menu panel, a
// quick-access bar, a row of tabs (categories) whose pages hold panels of command buttons,
// buttons on the tab row, and a search box over the texts of every command it shows. The
// buttons carry the frame's actions, so the frame's router and update pass serve them.
#pragma once

#include <QHash>
#include <QIcon>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QAbstractButton;
class QAction;
class QCheckBox;
class QLineEdit;
class QStandardItemModel;
class QMenu;
class QStackedWidget;
class QTabBar;
class QToolButton;
class QHBoxLayout;

enum class RibbonButtonKind
{
    // A button that runs its command.
    Command,
    // A check box that runs its command and shows the command's check mark.
    CheckBox,
    // A button that opens a menu of its items; an item with items of its own is a submenu, an
    // item without command and items a separator.
    Menu,
};

struct RibbonButton
{
    int command = 0;
    // Caption, then the key tip after a line break; an empty caption shows the small image only.
    QString caption;
    int smallImage = -1;
    int largeImage = -1;
    bool large = false;
    QString tip;
    RibbonButtonKind kind = RibbonButtonKind::Command;
    std::vector<RibbonButton> items;
    // The button's own picture, shown instead of the strip images when set.
    QIcon picture;
};

RibbonButton MakeRibbonButton(int command, const QString &caption, int smallImage, int largeImage, bool large,
                              const QString &tip, RibbonButtonKind kind = RibbonButtonKind::Command);

struct RibbonPanel
{
    QString caption;
    int icon = -1;
    std::vector<RibbonButton> buttons;
    // The panel's tip; none when empty.
    QString tip;
};

struct RibbonCategory
{
    QString caption;
    int smallImages = 0;
    int largeImages = 0;
    std::vector<RibbonPanel> panels;
};

// Adds the items to the menu: each entry keeps its own caption over the command's action and
// follows its enabled and checked state; an item with items is a submenu, one without command
// a separator.
void FillCommandMenu(QMenu &menu, const std::vector<RibbonButton> &items,
                     const std::function<QAction *(int command)> &actions);

// A menu or button text as a search list shows it: without its mnemonic ("打开(&O)..." gives
// "打开...", "&Save" gives "Save").
QString PlainCommandText(const QString &text);

// A caption with its key tip split at the first line break.
struct KeyTipText
{
    QString text;
    QString keys;
};
KeyTipText SplitKeyTip(const QString &caption);

// The three command groups of the customisation dialog.
struct RibbonCustomiseGroups
{
    std::vector<int> popular;
    std::vector<int> notInRibbon;
    std::vector<int> all;
};

class RibbonBar : public QWidget
{
    Q_OBJECT

public:
    using ActionLookup = std::function<QAction *(int command)>;

    RibbonBar(ActionLookup actions, QWidget *parent = nullptr);
    ~RibbonBar() override;

    // The application button's tip and text (caption and key tip), image strip number.
    void setApplicationButton(const QString &tip, const QString &text, int imageStrip);
    QToolButton *applicationButton() const { return m_appButton; }
    void setScenicText(const QString &text);
    QString scenicText() const { return m_scenicText; }
    void setScenicMode(bool on);
    bool scenicMode() const { return m_scenic; }
    void setBackstageMode(bool on);
    bool backstageMode() const { return m_backstage; }

    // The backstage page: buttons and named sub-pages, in the order added.
    void setBackstageCategory(const QString &caption, int imageStrip);
    void addBackstageButton(const RibbonButton &button);
    void addBackstagePage(const QString &caption, QWidget *page);
    QString backstageCaption() const { return m_backstageCaption; }
    const std::vector<RibbonButton> &backstageButtons() const { return m_backstageButtons; }
    QWidget *backstageView() const { return m_backstageView; }

    // The main-menu panel with its search box.
    void setMainCategory(const QString &caption, int imageStrip, std::vector<RibbonButton> buttons);
    void setSearchBox(const QString &prompt, const QString &keys, int width);
    QString mainCategoryCaption() const { return m_mainCaption; }
    const std::vector<RibbonButton> &mainButtons() const { return m_mainButtons; }
    QMenu *mainMenu() const { return m_mainMenu; }
    QLineEdit *searchBox() const { return m_search; }

    void addCategory(RibbonCategory category);
    const std::vector<RibbonCategory> &categories() const { return m_categories; }
    QTabBar *tabBar() const { return m_tabs; }
    // The button of a command on the category pages; none when it has none.
    QToolButton *button(int command) const;
    // The check box of a command on the category pages; none when it has none.
    QCheckBox *checkBox(int command) const;
    // The entry of a command in a menu button of the category pages; none when it has none.
    QAction *menuEntry(int command) const;
    // The drop-down button of the collapsed panel that holds the command's button; none while
    // the button shows in its row.
    QToolButton *collapsedPanelButton(int command) const;
    // True when a page shows the command (a button, a check box or a menu entry).
    bool showsOnPage(int command) const;

    // The picture of a command that no panel shows (for the quick-access bar).
    void setCommandImage(int command, int strip, int index);
    // The picture of a command wherever the bar shows it without a picture of its own.
    void setCommandPicture(int command, const QIcon &picture);
    // The quick-access bar: each command with the picture it has on the bar.
    void setQuickAccessCommands(std::vector<int> commands);
    const std::vector<int> &quickAccessCommands() const { return m_quickAccess; }
    // The quick-access bar's menu button; its menu asks for the customisation sheet.
    QToolButton *quickAccessMenuButton() const { return m_quickAccessMenu; }
    // The texts of that button (its tip) and of its menu's entry to the sheet.
    void setQuickAccessMenuTexts(const QString &tip, const QString &moreCommands);
    void addTabRowButton(int command, const QString &text, int icon);
    const std::vector<int> &tabRowCommands() const { return m_tabRow; }

    // Commands that the bar does not show but its search box finds by caption or tip.
    void addSearchCommands(const std::vector<RibbonButton> &commands);
    // Words the search box also finds a command by (what its window or its work is called).
    void addSearchWords(int command, const QStringList &words);
    // Commands whose caption, tip or one of whose words holds the text, or whose key tip is the
    // text (case-insensitive), each once.
    std::vector<int> searchCommands(const QString &text) const;
    // The command's text as the bar shows it: its caption, else its tip; empty when unknown.
    QString commandText(int command) const;
    // Every command the bar shows, each once, in the order first added.
    std::vector<int> allCommands() const;
    // The three groups: popular as given, the bar's commands not on a page, all of them.
    RibbonCustomiseGroups customiseGroups(const std::vector<int> &popular) const;

    // What the application button opens in the current mode.
    void openApplicationMenu();

signals:
    // A category page is about to show: the frame's update pass runs first.
    void aboutToShowCategory(int index);
    // The quick-access bar's menu asks for the customisation sheet.
    void customiseRequested();
    // The search chose a disabled command; the message names it and says why it is not available.
    void unavailableChosen(int command, const QString &message);

private:
    QAbstractButton *makeButton(const RibbonButton &spec, int smallStrip, int largeStrip, QSize largeSize);
    void remember(const RibbonButton &spec);
    void refreshSearchTexts();
    void showSearchStates();
    void runSearch();
    void runChosen(int command);

    ActionLookup m_actions;
    QToolButton *m_appButton;
    QHBoxLayout *m_quickAccessRow;
    QToolButton *m_quickAccessMenu;
    QAction *m_moreCommands = nullptr;
    QTabBar *m_tabs;
    QHBoxLayout *m_tabRowButtons;
    QStackedWidget *m_pages;
    QMenu *m_mainMenu;
    QLineEdit *m_search;
    QStandardItemModel *m_searchTexts;
    bool m_choicePending = false;
    QWidget *m_backstageView;
    QString m_scenicText;
    bool m_scenic = false;
    bool m_backstage = false;
    int m_appImages = 0;
    QString m_backstageCaption;
    int m_backstageImages = 0;
    std::vector<RibbonButton> m_backstageButtons;
    QString m_mainCaption;
    int m_mainImages = 0;
    std::vector<RibbonButton> m_mainButtons;
    std::vector<RibbonCategory> m_categories;
    std::vector<int> m_quickAccess;
    std::vector<int> m_tabRow;
    std::vector<RibbonButton> m_known;
    std::vector<RibbonButton> m_searchOnly;
    QHash<int, QStringList> m_words;
    QHash<int, QIcon> m_images;
};
