/*
 * Builds a ribbon: a quick-access row, a tab row with a command search, one page per category, and
 * an application menu or backstage view. Elements name commands by integer id; m_actions turns an
 * id into the QAction that holds the state and runs the command, and small follow lambdas copy
 * that state to menu entries and list items. The commands met during set-up gather in m_known
 * through remember, where the search, the tips and the customise groups find them. Pictures gather
 * in m_images, so categories and menus should be set before setQuickAccessCommands, which builds
 * its buttons from the pictures stored by then.
 */
#include "RibbonBar.h"

#include "CommandButton.h"
#include "PictureStrips.h"
#include "RibbonPage.h"

#include <QAction>
#include <QCheckBox>
#include <QCompleter>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>
#include <QShortcut>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The search list's text that typing is matched against: the shown text and the command's words.
constexpr int SearchRole = Qt::UserRole + 1;

} // namespace

// Gives the form of a caption used for display and comparison. "Save(&S)" loses its whole suffix
// and becomes "Save"; "Save &As" becomes "Save As". The suffix has to go before the lone
// ampersands: with '&' stripped first, "Save(S)" would be left and the pattern would no longer
// match it.
QString PlainCommandText(const QString &text)
{
    static const QRegularExpression mnemonicSuffix(QStringLiteral("\\(&.\\)"));
    return QString(text).remove(mnemonicSuffix).remove(QLatin1Char('&')).trimmed();
}

// Cuts a caption at its first line break into the shown text and the key tip. For "Paste\nV" the
// break is at 5, so the text is left(5), "Paste", and the keys are mid(6), "V". Without a break
// the whole caption is text and the keys are empty.
KeyTipText SplitKeyTip(const QString &caption)
{
    const qsizetype at = caption.indexOf(QLatin1Char('\n'));
    if (at < 0)
        return {caption, QString()};
    return {caption.left(at), caption.mid(at + 1)};
}

// The picture and the sub-items keep their defaults here; as long as the picture is null, the
// image numbers are looked up in the picture strips.
RibbonButton MakeRibbonButton(int command, const QString &caption, int smallImage, int largeImage, bool large,
                              const QString &tip, RibbonButtonKind kind)
{
    RibbonButton made;
    made.command = command;
    made.caption = caption;
    made.smallImage = smallImage;
    made.largeImage = largeImage;
    made.large = large;
    made.tip = tip;
    made.kind = kind;
    return made;
}

// Fills a menu recursively with entries that mirror the commands' actions. An entry is not the
// action itself, because the same command may carry another caption or tip here than elsewhere.
void FillCommandMenu(QMenu &menu, const std::vector<RibbonButton> &items,
                     const std::function<QAction *(int command)> &actions)
{
    menu.setToolTipsVisible(true);
    for (const RibbonButton &item : items) {
        // Sub-items are tested before the command number, so a submenu whose own command is 0 is
        // not mistaken for a separator.
        if (!item.items.empty()) {
            QMenu *sub = menu.addMenu(SplitKeyTip(item.caption).text);
            FillCommandMenu(*sub, item.items, actions);
            continue;
        }
        if (item.command == 0) {
            menu.addSeparator();
            continue;
        }
        QAction *target = actions(item.command);
        const QString caption = SplitKeyTip(item.caption).text;
        QAction *entry = menu.addAction(caption);
        entry->setProperty("commandId", item.command);
        // A tip that only repeats the caption is not shown.
        const QString ownTip = PlainCommandText(item.tip) == PlainCommandText(caption) ? QString() : item.tip;
        entry->setToolTip(ownTip);
        // A command without an action keeps its place in the menu but stays greyed, unlike in
        // setMainCategory, which leaves such a command out.
        if (!target) {
            entry->setEnabled(false);
            continue;
        }
        // The entry keeps its own caption and follows the command's state; as in the classic
        // menus, only a checked command shows its mark, so a plain command never shows a box.
        const auto follow = [entry, target, ownTip] {
            entry->setEnabled(target->isEnabled());
            entry->setCheckable(target->isCheckable() && target->isChecked());
            entry->setChecked(target->isChecked());
            entry->setToolTip(CommandTip(ownTip, *target));
        };
        follow();
        QObject::connect(entry, &QAction::triggered, target, [target] { target->trigger(); });
        // The entry is the context object, so the connection ends with the entry when its menu is
        // cleared or destroyed, although the action lives on.
        QObject::connect(target, &QAction::changed, entry, follow);
    }
}

RibbonBar::RibbonBar(ActionLookup actions, QWidget *parent)
    : QWidget(parent), m_actions(std::move(actions)), m_appButton(new QToolButton(this)),
      m_quickAccessRow(new QHBoxLayout), m_quickAccessMenu(new QToolButton(this)), m_tabs(new QTabBar(this)),
      m_tabRowButtons(new QHBoxLayout), m_pages(new QStackedWidget(this)), m_mainMenu(new QMenu(this)),
      m_search(new QLineEdit(this)), m_searchTexts(new QStandardItemModel(this)),
      m_backstageView(new QWidget(this))
{
    setObjectName(QStringLiteral("RibbonBar"));
    setAutoFillBackground(true);
    auto *top = new QHBoxLayout;
    top->setContentsMargins(2, 0, 2, 0);
    top->setSpacing(2);
    top->addLayout(m_quickAccessRow);
    top->addWidget(m_quickAccessMenu);
    top->addStretch(1);
    auto *tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(0, 0, 2, 0);
    tabRow->addWidget(m_appButton);
    tabRow->addWidget(m_tabs);
    tabRow->addStretch(1);
    tabRow->addLayout(m_tabRowButtons);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 1);
    column->setSpacing(0);
    column->addLayout(top);
    column->addLayout(tabRow);
    column->addWidget(m_pages);
    m_appButton->setAutoRaise(false);
    m_appButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    connect(m_appButton, &QToolButton::clicked, this, &RibbonBar::openApplicationMenu);
    // The signal goes out before the page is switched, so listeners can bring command states up to
    // date before the page is seen. The tab index is used directly as the page index, so tabs and
    // pages must be added in the same order.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        emit aboutToShowCategory(index);
        m_pages->setCurrentIndex(index);
    });
    connect(m_search, &QLineEdit::returnPressed, this, &RibbonBar::runSearch);
    // textEdited fires for typing but not for clear() or setText(), so emptying the box after a
    // choice does not update the lines again.
    connect(m_search, &QLineEdit::textEdited, this, &RibbonBar::showSearchStates);
    auto *completer = new QCompleter(m_searchTexts, m_search);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    // Matching runs on SearchRole while the list shows the display text, so a command can be found
    // by a word that its line does not show. The chosen line's command number is read from
    // Qt::UserRole.
    completer->setCompletionRole(SearchRole);
    m_search->setCompleter(completer);
    connect(completer, qOverload<const QModelIndex &>(&QCompleter::activated), this,
            [this](const QModelIndex &chosen) { runChosen(chosen.data(Qt::UserRole).toInt()); });
    m_search->hide();
    // The quick-access bar's menu: the way to the customisation sheet.
    auto *quickMenu = new QMenu(m_quickAccessMenu);
    quickMenu->setObjectName(QStringLiteral("QuickAccessMenu"));
    m_moreCommands = quickMenu->addAction(QString());
    m_moreCommands->setObjectName(QStringLiteral("MoreCommands"));
    connect(m_moreCommands, &QAction::triggered, this, &RibbonBar::customiseRequested);
    m_quickAccessMenu->setObjectName(QStringLiteral("QuickAccessMenuButton"));
    m_quickAccessMenu->setAutoRaise(true);
    m_quickAccessMenu->setArrowType(Qt::DownArrow);
    m_quickAccessMenu->setPopupMode(QToolButton::InstantPopup);
    m_quickAccessMenu->setMenu(quickMenu);
    m_backstageView->hide();
    m_backstageView->setAutoFillBackground(true);
    new QHBoxLayout(m_backstageView);
    auto *leave = new QShortcut(QKeySequence(Qt::Key_Escape), m_backstageView);
    // Escape works only while the focus is in the backstage view or one of its children, so it
    // stays free for the rest of the window.
    leave->setContext(Qt::WidgetWithChildrenShortcut);
    connect(leave, &QShortcut::activated, m_backstageView, &QWidget::hide);
}

RibbonBar::~RibbonBar() = default;

// The text may carry a key tip after a line break, which goes into the "keyTip" property. The icon
// is set here, but whether it or the text is seen depends on the button style, which setScenicText
// chooses.
void RibbonBar::setApplicationButton(const QString &tip, const QString &text, int imageStrip)
{
    m_appImages = imageStrip;
    m_appButton->setToolTip(tip);
    m_appButton->setIcon(PictureStrips::image(imageStrip, 0));
    m_appButton->setText(SplitKeyTip(text).text);
    m_appButton->setProperty("keyTip", SplitKeyTip(text).keys);
}

// Replaces the text given by setApplicationButton, so the later of the two calls decides what is
// shown. An empty text switches the button to its icon; any other text hides the icon.
void RibbonBar::setScenicText(const QString &text)
{
    m_scenicText = text;
    m_appButton->setText(text);
    m_appButton->setToolButtonStyle(text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly);
}

void RibbonBar::setScenicMode(bool on)
{
    m_scenic = on;
    m_appButton->setMinimumWidth(on ? 56 : 45);
    // Tells the surrounding layout to ask for the size hints again after the minimum width has
    // changed.
    updateGeometry();
}

void RibbonBar::setBackstageMode(bool on)
{
    m_backstage = on;
}

// Creates the list and the page stack that addBackstageButton and addBackstagePage look up by
// object name, so it has to be called before either of them. The strip number is kept for the
// pictures of the entries added later.
void RibbonBar::setBackstageCategory(const QString &caption, int imageStrip)
{
    m_backstageCaption = caption;
    m_backstageImages = imageStrip;
    auto *list = new QListWidget(m_backstageView);
    list->setObjectName(QStringLiteral("BackstageList"));
    list->setFixedWidth(160);
    auto *pages = new QStackedWidget(m_backstageView);
    pages->setObjectName(QStringLiteral("BackstagePages"));
    m_backstageView->layout()->addWidget(list);
    m_backstageView->layout()->addWidget(pages);
    connect(list, &QListWidget::itemClicked, this, [this, pages](QListWidgetItem *item) {
        const int command = item->data(Qt::UserRole).toInt();
        const int page = item->data(Qt::UserRole + 1).toInt();
        // Command 0 marks an entry that opens a page; its index in the stack lies in the next
        // role. Any other number is a command to run.
        if (command == 0) {
            pages->setCurrentIndex(page);
            return;
        }
        // A disabled command's entry looks disabled and a click on it does nothing.
        QAction *target = m_actions(command);
        if (!target || !target->isEnabled())
            return;
        // trigger() runs the command's slots at once, so the view is hidden first; otherwise it
        // would still cover the window while a command shows a dialog.
        m_backstageView->hide();
        target->trigger();
    });
}

// Adds a command entry to the backstage list and remembers the command for the search. The search
// list itself is not rebuilt here; the command appears in it at the next refreshSearchTexts, for
// example the one addCategory ends with.
void RibbonBar::addBackstageButton(const RibbonButton &button)
{
    m_backstageButtons.push_back(button);
    remember(button);
    auto *list = m_backstageView->findChild<QListWidget *>(QStringLiteral("BackstageList"));
    auto *item =
        new QListWidgetItem(PictureStrips::image(m_backstageImages, button.smallImage), button.caption, list);
    item->setData(Qt::UserRole, button.command);
    QAction *target = m_actions(button.command);
    const auto follow = [item, target, tip = button.tip] {
        const bool enabled = target && target->isEnabled();
        // Only the enabled bit is changed and the item's other flags are kept. A command without
        // an action counts as disabled.
        item->setFlags(enabled ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
        item->setToolTip(target ? CommandTip(tip, *target) : tip);
    };
    follow();
    // A list item is no QObject and cannot be the context of a connection, so the list, which owns
    // the item, stands in for it.
    if (target)
        connect(target, &QAction::changed, list, follow);
}

// The entry gets command 0 and is not passed to remember, so the search and the customise groups
// do not offer it. The stack takes ownership of the page.
void RibbonBar::addBackstagePage(const QString &caption, QWidget *page)
{
    m_backstageButtons.push_back(MakeRibbonButton(0, caption, -1, -1, false, caption));
    auto *list = m_backstageView->findChild<QListWidget *>(QStringLiteral("BackstageList"));
    auto *pages = m_backstageView->findChild<QStackedWidget *>(QStringLiteral("BackstagePages"));
    // No picture: a blank one keeps the caption in line with the others.
    QPixmap blank(PictureStrips::imageSize(m_backstageImages));
    blank.fill(Qt::transparent);
    auto *item = new QListWidgetItem(QIcon(blank), caption, list);
    item->setData(Qt::UserRole, 0);
    // addWidget returns the page's index, 0 for the first page, and the click handler of
    // setBackstageCategory switches to that index.
    item->setData(Qt::UserRole + 1, pages->addWidget(page));
}

// Rebuilds the application menu from scratch, so it may be called again. Clearing the menu deletes
// the entries it owns, and their connections to the actions go with them.
void RibbonBar::setMainCategory(const QString &caption, int imageStrip, std::vector<RibbonButton> buttons)
{
    m_mainCaption = caption;
    m_mainImages = imageStrip;
    m_mainButtons = std::move(buttons);
    m_mainMenu->clear();
    m_mainMenu->setTitle(caption);
    m_mainMenu->setToolTipsVisible(true);
    for (const RibbonButton &spec : m_mainButtons) {
        // Done before the action is looked up, so a command without an action is still known by
        // its text although it gets no menu entry.
        remember(spec);
        QAction *target = m_actions(spec.command);
        if (!target)
            continue;
        // The panel's own caption over the command's action, in step with its state.
        const QIcon image =
            spec.picture.isNull() ? PictureStrips::image(imageStrip, spec.smallImage) : spec.picture;
        // A picture already stored wins, whether it came from an earlier element or from
        // setCommandImage or setCommandPicture, which overwrite without asking.
        if (!m_images.contains(spec.command))
            m_images.insert(spec.command, image);
        QAction *entry = m_mainMenu->addAction(image, spec.caption);
        entry->setProperty("commandId", spec.command);
        const auto follow = [entry, target, tip = spec.tip] {
            entry->setEnabled(target->isEnabled());
            entry->setToolTip(CommandTip(tip, *target));
        };
        follow();
        connect(entry, &QAction::triggered, target, &QAction::trigger);
        connect(target, &QAction::changed, entry, follow);
    }
}

void RibbonBar::setQuickAccessMenuTexts(const QString &tip, const QString &moreCommands)
{
    m_quickAccessMenu->setToolTip(tip);
    m_moreCommands->setText(moreCommands);
}

void RibbonBar::setSearchBox(const QString &prompt, const QString &keys, int width)
{
    m_search->setPlaceholderText(prompt);
    m_search->setProperty("keyTip", keys);
    m_search->setFixedWidth(width);
    m_search->show();
    // Position 0 keeps the box in front of the tab row's buttons, whether they were added before
    // or after it, since addTabRowButton appends.
    m_tabRowButtons->insertWidget(0, m_search);
    refreshSearchTexts();
}

// Rebuilds the whole search list from m_known and then m_searchOnly, so for a shared text a
// command of the ribbon comes before a search-only one. A caption "Copy(&C)" with the tip "Copy to
// the clipboard" gives two lines for one command, "Copy" and "Copy to the clipboard"; a tip that
// equals the caption gives no second line.
void RibbonBar::refreshSearchTexts()
{
    // Each text once: a text that several commands share runs the first of them. The list
    // shows the text and matches it together with the command's words, which only the first
    // line of a command carries.
    m_searchTexts->clear();
    QSet<QString> listed;
    QSet<int> worded;
    for (const auto *commands : {&m_known, &m_searchOnly}) {
        for (const RibbonButton &known : *commands) {
            const QString caption = SplitKeyTip(known.caption).text;
            for (const QString &text : {caption, known.tip}) {
                const QString shown = PlainCommandText(text);
                if (shown.isEmpty() || listed.contains(shown))
                    continue;
                listed.insert(shown);
                auto *item = new QStandardItem(shown);
                item->setData(known.command, Qt::UserRole);
                QStringList matched{shown};
                if (!worded.contains(known.command)) {
                    worded.insert(known.command);
                    matched << m_words.value(known.command);
                }
                item->setData(matched.join(QLatin1Char(' ')), SearchRole);
                m_searchTexts->appendRow(item);
            }
        }
    }
}

// Brings the lines up to date with their actions on each edit by the user, as the list keeps no
// connection to the actions. An empty QVariant takes the grey away again and leaves the line in
// the view's own colour.
void RibbonBar::showSearchStates()
{
    // A line of a disabled command is greyed and its tip says why, as the command's elements do.
    const QBrush greyed = palette().brush(QPalette::Disabled, QPalette::Text);
    for (int row = 0; row < m_searchTexts->rowCount(); ++row) {
        QStandardItem *line = m_searchTexts->item(row);
        const QAction *target = m_actions(line->data(Qt::UserRole).toInt());
        const bool enabled = target && target->isEnabled();
        const QVariant foreground = enabled ? QVariant() : QVariant(greyed);
        if (line->data(Qt::ForegroundRole) != foreground)
            line->setData(foreground, Qt::ForegroundRole);
        const QString tip = target ? CommandTip(QString(), *target) : QString();
        if (line->toolTip() != tip)
            line->setToolTip(tip);
    }
}

// Adds to the words the command already has. They are kept by command number apart from the list,
// so they outlive each rebuild and may be given before the command itself is known.
void RibbonBar::addSearchWords(int command, const QStringList &words)
{
    m_words[command] << words;
    refreshSearchTexts();
}

// Makes commands findable that the ribbon does not show. They do not pass through remember, so
// allCommands and the customise groups leave them out.
void RibbonBar::addSearchCommands(const std::vector<RibbonButton> &commands)
{
    for (const RibbonButton &spec : commands) {
        if (spec.command == 0)
            continue;
        const auto same = [&](const RibbonButton &known) {
            // Number and caption must both be equal to count as a duplicate: command 5 as "Copy"
            // and again as "Duplicate" is kept twice and found by either caption.
            return known.command == spec.command && known.caption == spec.caption;
        };
        if (std::none_of(m_searchOnly.begin(), m_searchOnly.end(), same))
            m_searchOnly.push_back(spec);
    }
    refreshSearchTexts();
}

// Makes the widget of one element without a parent; addCategory hands it to its panel box. The
// "commandId" property set here is what button, checkBox and collapsedPanelButton search by.
QAbstractButton *RibbonBar::makeButton(const RibbonButton &spec, int smallStrip, int largeStrip,
                                       QSize largeSize)
{
    const KeyTipText caption = SplitKeyTip(spec.caption);
    if (spec.kind == RibbonButtonKind::CheckBox) {
        auto *box = new QCheckBox(caption.text);
        box->setProperty("commandId", spec.command);
        box->setProperty("keyTip", caption.keys);
        box->setToolTip(spec.tip);
        if (QAction *target = m_actions(spec.command)) {
            if (target->text().isEmpty())
                target->setText(caption.text);
            BindCommandButton(box, target);
        } else {
            box->setEnabled(false);
        }
        // A check box leaves before a picture is stored for its command. On the quick-access row
        // it therefore shows its text, unless a picture was stored in another way.
        return box;
    }
    auto *made = new QToolButton;
    // A menu button only opens its menu, so it is not tied to an action even if its command number
    // has one.
    QAction *target = spec.kind == RibbonButtonKind::Menu ? nullptr : m_actions(spec.command);
    if (spec.kind == RibbonButtonKind::Menu) {
        auto *items = new QMenu(made);
        items->setTitle(caption.text);
        FillCommandMenu(*items, spec.items, m_actions);
        made->setMenu(items);
        made->setPopupMode(QToolButton::InstantPopup);
        // A menu's entries may depend on state that changed since the tab was opened, so listeners
        // are asked to refresh the current category before the menu shows.
        connect(items, &QMenu::aboutToShow, this,
                [this] { emit aboutToShowCategory(m_tabs->currentIndex()); });
    }
    if (target) {
        if (target->text().isEmpty())
            target->setText(caption.text.isEmpty() ? spec.tip : caption.text);
        // A QAction without a tip of its own returns one made from its text, so a tip equal to the
        // text counts as missing and is replaced by the element's.
        if (target->toolTip().isEmpty() || target->toolTip() == target->text())
            target->setToolTip(spec.tip);
        BindCommandButton(made, target);
    }
    made->setProperty("commandId", spec.command);
    made->setProperty("keyTip", caption.keys);
    made->setAutoRaise(true);
    made->setToolTip(spec.tip);
    const QIcon smallPicture =
        spec.picture.isNull() ? PictureStrips::image(smallStrip, spec.smallImage) : spec.picture;
    if (spec.large) {
        made->setIcon(
            spec.picture.isNull()
                ? PictureStrips::image(largeStrip, spec.largeImage >= 0 ? spec.largeImage : spec.smallImage)
                : spec.picture);
        made->setIconSize(largeSize);
        made->setToolButtonStyle(caption.text.isEmpty() ? Qt::ToolButtonIconOnly
                                                        : Qt::ToolButtonTextUnderIcon);
    } else {
        made->setIcon(smallPicture);
        made->setIconSize(QSize(16, 16));
        made->setToolButtonStyle(caption.text.isEmpty() ? Qt::ToolButtonIconOnly
                                                        : Qt::ToolButtonTextBesideIcon);
    }
    made->setText(caption.text);
    // The small picture is stored for large buttons too, because the quick-access row draws at 16
    // x 16.
    if (!m_images.contains(spec.command))
        m_images.insert(spec.command, smallPicture);
    return made;
}

// Records a command once, by its number: the first caption and tip seen are the ones that the
// search and commandText use, so the order of the set-up calls matters.
void RibbonBar::remember(const RibbonButton &spec)
{
    // Sub-items are recorded before the menu test returns, so the commands inside a menu become
    // known while the menu button itself does not.
    for (const RibbonButton &item : spec.items)
        remember(item);
    if (spec.kind == RibbonButtonKind::Menu)
        return;
    const bool seen = std::any_of(m_known.begin(), m_known.end(),
                                  [&](const RibbonButton &known) { return known.command == spec.command; });
    if (!seen && spec.command != 0)
        m_known.push_back(spec);
}

// Builds the category's page panel by panel, then adds its tab and refreshes the search.
void RibbonBar::addCategory(RibbonCategory category)
{
    const QSize largeSize = PictureStrips::imageSize(category.largeImages);
    auto *page = new RibbonPage;
    for (const RibbonPanel &panel : category.panels) {
        auto *box = new RibbonPanelBox(SplitKeyTip(panel.caption).text);
        if (!panel.tip.isEmpty())
            box->setToolTip(panel.tip);
        for (const RibbonButton &spec : panel.buttons) {
            remember(spec);
            box->addButton(makeButton(spec, category.smallImages, category.largeImages, largeSize),
                           spec.large, largeSize);
        }
        page->addPanel(box);
    }
    // The page goes in before its tab: adding the first tab makes it current and emits
    // currentChanged at once, and the handler then needs page 0 to exist.
    m_pages->addWidget(page);
    m_tabs->addTab(SplitKeyTip(category.caption).text);
    // The category is moved away here, so its caption, panels and strips must have been read
    // before this line.
    m_categories.push_back(std::move(category));
    refreshSearchTexts();
}

// Finds the drop-down button that stands for a command while its panel is collapsed; null when the
// command is in no collapsed panel.
QToolButton *RibbonBar::collapsedPanelButton(int command) const
{
    for (const RibbonPanelBox *panel : m_pages->findChildren<RibbonPanelBox *>()) {
        if (panel->panelSize() != RibbonPanelSize::Collapsed)
            continue;
        for (const QAbstractButton *held : panel->buttons())
            if (held->property("commandId").toInt() == command)
                return panel->dropDownButton();
    }
    return nullptr;
}

// Looks only below the pages, so quick-access and tab row buttons of the same command are not
// found. An unset property reads as 0, so the number asked for should not be 0.
QToolButton *RibbonBar::button(int command) const
{
    for (QToolButton *candidate : m_pages->findChildren<QToolButton *>())
        if (candidate->property("commandId").toInt() == command)
            return candidate;
    return nullptr;
}

QCheckBox *RibbonBar::checkBox(int command) const
{
    for (QCheckBox *candidate : m_pages->findChildren<QCheckBox *>())
        if (candidate->property("commandId").toInt() == command)
            return candidate;
    return nullptr;
}

// Submenus are children of their parent menu, so entries at each depth are searched. The entries
// of the application menu are not, as that menu belongs to the bar.
QAction *RibbonBar::menuEntry(int command) const
{
    for (QMenu *menu : m_pages->findChildren<QMenu *>())
        for (QAction *entry : menu->actions())
            if (entry->property("commandId").toInt() == command)
                return entry;
    return nullptr;
}

bool RibbonBar::showsOnPage(int command) const
{
    return button(command) || checkBox(command) || menuEntry(command);
}

// Overwrites the stored picture, but quick-access buttons already built keep theirs until
// setQuickAccessCommands runs again.
void RibbonBar::setCommandImage(int command, int strip, int index)
{
    m_images.insert(command, PictureStrips::image(strip, index));
}

void RibbonBar::setCommandPicture(int command, const QIcon &picture)
{
    m_images.insert(command, picture);
}

void RibbonBar::setQuickAccessCommands(std::vector<int> commands)
{
    m_quickAccess = std::move(commands);
    while (QLayoutItem *item = m_quickAccessRow->takeAt(0)) {
        // A layout item does not own its widget, so the button has to be deleted separately, and
        // before the item that leads to it.
        delete item->widget();
        delete item;
    }
    for (const int command : m_quickAccess) {
        auto *made = new QToolButton(this);
        made->setAutoRaise(true);
        made->setIconSize(QSize(16, 16));
        QAction *target = m_actions(command);
        if (target)
            BindCommandButton(made, target);
        made->setIcon(m_images.value(command));
        // The tip names the command as the bar shows it, else by its action's text.
        QString name = PlainCommandText(commandText(command));
        if (name.isEmpty() && target)
            name = PlainCommandText(target->text());
        made->setToolTip(name);
        // A command without a picture (one the user added) shows its text.
        const bool pictured = !m_images.value(command).isNull();
        if (!pictured)
            made->setText(name);
        made->setToolButtonStyle(pictured ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly);
        made->setProperty("commandId", command);
        m_quickAccessRow->addWidget(made);
    }
}

// Only the key tip is taken from the text; the button itself shows just its icon.
void RibbonBar::addTabRowButton(int command, const QString &text, int icon)
{
    m_tabRow.push_back(command);
    auto *made = new QToolButton(this);
    made->setAutoRaise(true);
    if (QAction *target = m_actions(command))
        BindCommandButton(made, target);
    made->setIcon(PictureStrips::image(1091, icon));
    made->setToolButtonStyle(Qt::ToolButtonIconOnly);
    made->setProperty("keyTip", SplitKeyTip(text).keys);
    made->setProperty("commandId", command);
    m_tabRowButtons->addWidget(made);
}

// Returns the matching commands without repeats, those of the ribbon first. Caption, tip and words
// match on a part of them, a key tip only as a whole: "v" finds a command with the key tip "V",
// but not one with "VP" unless its texts contain a "v".
std::vector<int> RibbonBar::searchCommands(const QString &text) const
{
    std::vector<int> found;
    // Every string contains the empty one, so without this test an empty box would match every
    // command.
    if (text.isEmpty())
        return found;
    for (const auto *commands : {&m_known, &m_searchOnly}) {
        for (const RibbonButton &known : *commands) {
            const KeyTipText caption = SplitKeyTip(known.caption);
            const QStringList words = m_words.value(known.command);
            const bool hit = PlainCommandText(caption.text).contains(text, Qt::CaseInsensitive) ||
                             PlainCommandText(known.tip).contains(text, Qt::CaseInsensitive) ||
                             caption.keys.compare(text, Qt::CaseInsensitive) == 0 ||
                             std::any_of(words.begin(), words.end(), [&text](const QString &word) {
                                 return word.contains(text, Qt::CaseInsensitive);
                             });
            if (hit && std::find(found.begin(), found.end(), known.command) == found.end())
                found.push_back(known.command);
        }
    }
    return found;
}

// Gives the caption without its key tip, or the tip when the caption is empty. Mnemonics are still
// in it, which is why callers pass it through PlainCommandText. An unknown command gives an empty
// text.
QString RibbonBar::commandText(int command) const
{
    for (const auto *commands : {&m_known, &m_searchOnly})
        for (const RibbonButton &known : *commands)
            if (known.command == command) {
                const QString caption = SplitKeyTip(known.caption).text;
                return caption.isEmpty() ? known.tip : caption;
            }
    return {};
}

std::vector<int> RibbonBar::allCommands() const
{
    std::vector<int> commands;
    for (const RibbonButton &known : m_known)
        commands.push_back(known.command);
    return commands;
}

// Splits the known commands for the customisation sheet. Those that no page shows, such as
// commands met only in the application menu or the backstage, are also listed under notInRibbon.
RibbonCustomiseGroups RibbonBar::customiseGroups(const std::vector<int> &popular) const
{
    RibbonCustomiseGroups groups{popular, {}, allCommands()};
    for (const int command : groups.all)
        if (!showsOnPage(command))
            groups.notInRibbon.push_back(command);
    return groups;
}

void RibbonBar::runSearch()
{
    if (m_choicePending)
        return;
    // A text the list shows runs its own command; any other the first command found.
    const QString text = m_search->text().trimmed();
    // MatchFixedString compares the whole shown text without regard to case. With the lines "Copy"
    // and "Copy format", typing "copy" runs the first; typing "form" has no exact line and runs
    // the first command that searchCommands finds.
    const QList<QStandardItem *> exact = m_searchTexts->findItems(text, Qt::MatchFixedString);
    const std::vector<int> found = searchCommands(text);
    if (exact.isEmpty() && found.empty())
        return;
    runChosen(exact.isEmpty() ? found.front() : exact.front()->data(Qt::UserRole).toInt());
}

void RibbonBar::runChosen(int command)
{
    // The completer still writes the chosen text into the box after it announced the choice:
    // the command runs once the box is done, and an Enter of the same choice runs nothing more.
    m_choicePending = true;
    QTimer::singleShot(0, this, [this, command] {
        m_choicePending = false;
        m_search->clear();
        // The action is looked up and its state tested when the timer fires, so a command disabled
        // since the choice is reported and not run.
        QAction *target = m_actions(command);
        if (!target)
            return;
        // A disabled command does not run; the user is told why instead of nothing happening.
        if (!target->isEnabled()) {
            const QString name = PlainCommandText(commandText(command));
            const QString reason = target->statusTip();
            emit unavailableChosen(command, reason.isEmpty()
                                                ? QStringLiteral("“%1”当前不可用").arg(name)
                                                : QStringLiteral("“%1”不可用：%2").arg(name, reason));
            return;
        }
        target->trigger();
    });
}

void RibbonBar::openApplicationMenu()
{
    if (!m_backstage) {
        m_mainMenu->popup(m_appButton->mapToGlobal(QPoint(0, m_appButton->height())));
        return;
    }
    // The entries show their commands' states as they are now.
    emit aboutToShowCategory(m_tabs->currentIndex());
    QWidget *host = window();
    // The view moves to the current window to cover all of it and not just the bar. The geometry
    // is relative to the new parent, so it is set afterwards, and since setParent hides a widget,
    // show() has to follow.
    m_backstageView->setParent(host);
    m_backstageView->setGeometry(host->rect());
    m_backstageView->show();
    m_backstageView->raise();
}
