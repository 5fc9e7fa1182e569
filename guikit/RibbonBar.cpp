#include "RibbonBar.h"

#include "CommandButton.h"
#include "PictureStrips.h"

#include <QAction>
#include <QCompleter>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QShortcut>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStringListModel>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

KeyTipText SplitKeyTip(const QString &caption)
{
    const qsizetype at = caption.indexOf(QLatin1Char('\n'));
    if (at < 0)
        return {caption, QString()};
    return {caption.left(at), caption.mid(at + 1)};
}

RibbonBar::RibbonBar(ActionLookup actions, QWidget *parent)
    : QWidget(parent), m_actions(std::move(actions)), m_appButton(new QToolButton(this)),
      m_quickAccessRow(new QHBoxLayout), m_tabs(new QTabBar(this)), m_tabRowButtons(new QHBoxLayout),
      m_pages(new QStackedWidget(this)), m_mainMenu(new QMenu(this)), m_search(new QLineEdit(this)),
      m_backstageView(new QWidget(this))
{
    setObjectName(QStringLiteral("RibbonBar"));
    setAutoFillBackground(true);
    auto *top = new QHBoxLayout;
    top->setContentsMargins(2, 0, 2, 0);
    top->setSpacing(2);
    top->addLayout(m_quickAccessRow);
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
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        emit aboutToShowCategory(index);
        m_pages->setCurrentIndex(index);
    });
    connect(m_search, &QLineEdit::returnPressed, this, &RibbonBar::runSearch);
    m_search->hide();
    m_backstageView->hide();
    m_backstageView->setAutoFillBackground(true);
    new QHBoxLayout(m_backstageView);
    auto *leave = new QShortcut(QKeySequence(Qt::Key_Escape), m_backstageView);
    leave->setContext(Qt::WidgetWithChildrenShortcut);
    connect(leave, &QShortcut::activated, m_backstageView, &QWidget::hide);
}

RibbonBar::~RibbonBar() = default;

void RibbonBar::setApplicationButton(const QString &tip, const QString &text, int imageStrip)
{
    m_appImages = imageStrip;
    m_appButton->setToolTip(tip);
    m_appButton->setIcon(PictureStrips::image(imageStrip, 0));
    m_appButton->setText(SplitKeyTip(text).text);
    m_appButton->setProperty("keyTip", SplitKeyTip(text).keys);
}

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
    updateGeometry();
}

void RibbonBar::setBackstageMode(bool on)
{
    m_backstage = on;
}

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
        if (command == 0) {
            pages->setCurrentIndex(page);
            return;
        }
        m_backstageView->hide();
        if (QAction *target = m_actions(command))
            target->trigger();
    });
}

void RibbonBar::addBackstageButton(const RibbonButton &button)
{
    m_backstageButtons.push_back(button);
    remember(button);
    auto *list = m_backstageView->findChild<QListWidget *>(QStringLiteral("BackstageList"));
    auto *item =
        new QListWidgetItem(PictureStrips::image(m_backstageImages, button.smallImage), button.caption, list);
    item->setData(Qt::UserRole, button.command);
}

void RibbonBar::addBackstagePage(const QString &caption, QWidget *page)
{
    m_backstageButtons.push_back({0, caption, -1, -1, false, caption});
    auto *list = m_backstageView->findChild<QListWidget *>(QStringLiteral("BackstageList"));
    auto *pages = m_backstageView->findChild<QStackedWidget *>(QStringLiteral("BackstagePages"));
    // No picture: a blank one keeps the caption in line with the others.
    QPixmap blank(PictureStrips::imageSize(m_backstageImages));
    blank.fill(Qt::transparent);
    auto *item = new QListWidgetItem(QIcon(blank), caption, list);
    item->setData(Qt::UserRole, 0);
    item->setData(Qt::UserRole + 1, pages->addWidget(page));
}

void RibbonBar::setMainCategory(const QString &caption, int imageStrip, std::vector<RibbonButton> buttons)
{
    m_mainCaption = caption;
    m_mainImages = imageStrip;
    m_mainButtons = std::move(buttons);
    m_mainMenu->clear();
    m_mainMenu->setTitle(caption);
    for (const RibbonButton &spec : m_mainButtons) {
        remember(spec);
        QAction *target = m_actions(spec.command);
        if (!target)
            continue;
        // The panel's own caption over the command's action, in step with its state.
        const QIcon image = PictureStrips::image(imageStrip, spec.smallImage);
        m_images.insert(spec.command, image);
        QAction *entry = m_mainMenu->addAction(image, spec.caption);
        entry->setProperty("commandId", spec.command);
        entry->setEnabled(target->isEnabled());
        connect(entry, &QAction::triggered, target, &QAction::trigger);
        connect(target, &QAction::changed, entry,
                [entry, target] { entry->setEnabled(target->isEnabled()); });
    }
}

void RibbonBar::setSearchBox(const QString &prompt, const QString &keys, int width)
{
    m_search->setPlaceholderText(prompt);
    m_search->setProperty("keyTip", keys);
    m_search->setFixedWidth(width);
    m_search->show();
    m_tabRowButtons->insertWidget(0, m_search);
    QStringList texts;
    for (const RibbonButton &known : m_known)
        texts << (known.tip.isEmpty() ? SplitKeyTip(known.caption).text : known.tip);
    texts.removeDuplicates();
    auto *completer = new QCompleter(texts, m_search);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    m_search->setCompleter(completer);
}

QToolButton *RibbonBar::makeButton(const RibbonButton &spec, int smallStrip, int largeStrip, QSize largeSize)
{
    auto *made = new QToolButton;
    QAction *target = m_actions(spec.command);
    const KeyTipText caption = SplitKeyTip(spec.caption);
    if (target) {
        if (target->text().isEmpty())
            target->setText(caption.text.isEmpty() ? spec.tip : caption.text);
        if (target->toolTip().isEmpty() || target->toolTip() == target->text())
            target->setToolTip(spec.tip);
        BindCommandButton(made, target);
    }
    made->setProperty("commandId", spec.command);
    made->setProperty("keyTip", caption.keys);
    made->setAutoRaise(true);
    made->setToolTip(spec.tip);
    if (spec.large) {
        made->setIcon(
            PictureStrips::image(largeStrip, spec.largeImage >= 0 ? spec.largeImage : spec.smallImage));
        made->setIconSize(largeSize);
        made->setToolButtonStyle(caption.text.isEmpty() ? Qt::ToolButtonIconOnly
                                                        : Qt::ToolButtonTextUnderIcon);
    } else {
        made->setIcon(PictureStrips::image(smallStrip, spec.smallImage));
        made->setIconSize(QSize(16, 16));
        made->setToolButtonStyle(caption.text.isEmpty() ? Qt::ToolButtonIconOnly
                                                        : Qt::ToolButtonTextBesideIcon);
    }
    made->setText(caption.text);
    if (!m_images.contains(spec.command))
        m_images.insert(spec.command, PictureStrips::image(smallStrip, spec.smallImage));
    return made;
}

void RibbonBar::remember(const RibbonButton &spec)
{
    const bool seen = std::any_of(m_known.begin(), m_known.end(),
                                  [&](const RibbonButton &known) { return known.command == spec.command; });
    if (!seen && spec.command != 0)
        m_known.push_back(spec);
}

void RibbonBar::addCategory(RibbonCategory category)
{
    const QSize largeSize = PictureStrips::imageSize(category.largeImages);
    auto *page = new QWidget;
    auto *row = new QHBoxLayout(page);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(6);
    for (const RibbonPanel &panel : category.panels) {
        auto *box = new QWidget(page);
        box->setProperty("panelCaption", SplitKeyTip(panel.caption).text);
        auto *grid = new QGridLayout(box);
        grid->setContentsMargins(2, 0, 2, 0);
        grid->setSpacing(1);
        int column = 0;
        int smallRow = 0;
        for (const RibbonButton &spec : panel.buttons) {
            remember(spec);
            QToolButton *made = makeButton(spec, category.smallImages, category.largeImages, largeSize);
            made->setParent(box);
            if (spec.large) {
                if (smallRow > 0)
                    ++column;
                grid->addWidget(made, 0, column++, 3, 1, Qt::AlignTop);
                smallRow = 0;
            } else {
                grid->addWidget(made, smallRow, column, Qt::AlignLeft);
                if (++smallRow == 3) {
                    smallRow = 0;
                    ++column;
                }
            }
        }
        auto *label = new QLabel(SplitKeyTip(panel.caption).text, box);
        label->setAlignment(Qt::AlignCenter);
        label->setEnabled(false);
        grid->addWidget(label, 3, 0, 1, std::max(1, column + (smallRow > 0 ? 1 : 0)));
        row->addWidget(box);
        auto *rule = new QFrame(page);
        rule->setFrameShape(QFrame::VLine);
        rule->setFrameShadow(QFrame::Sunken);
        row->addWidget(rule);
    }
    row->addStretch(1);
    // A page wider than the screen scrolls sideways instead of widening the window past it.
    auto *scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroller->viewport()->setAutoFillBackground(false);
    scroller->setWidget(page);
    scroller->setMinimumHeight(page->sizeHint().height() + scroller->horizontalScrollBar()->sizeHint().height());
    m_pages->addWidget(scroller);
    m_tabs->addTab(SplitKeyTip(category.caption).text);
    m_categories.push_back(std::move(category));
}

QToolButton *RibbonBar::button(int command) const
{
    for (QToolButton *candidate : m_pages->findChildren<QToolButton *>())
        if (candidate->property("commandId").toInt() == command)
            return candidate;
    return nullptr;
}

void RibbonBar::setCommandImage(int command, int strip, int index)
{
    m_images.insert(command, PictureStrips::image(strip, index));
}

void RibbonBar::setQuickAccessCommands(std::vector<int> commands)
{
    m_quickAccess = std::move(commands);
    while (QLayoutItem *item = m_quickAccessRow->takeAt(0)) {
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
        made->setToolTip(target && !target->toolTip().isEmpty() ? target->toolTip() : commandText(command));
        made->setToolButtonStyle(Qt::ToolButtonIconOnly);
        made->setProperty("commandId", command);
        m_quickAccessRow->addWidget(made);
    }
}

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

std::vector<int> RibbonBar::searchCommands(const QString &text) const
{
    std::vector<int> found;
    if (text.isEmpty())
        return found;
    for (const RibbonButton &known : m_known) {
        const bool hit = SplitKeyTip(known.caption).text.contains(text, Qt::CaseInsensitive) ||
                         known.tip.contains(text, Qt::CaseInsensitive);
        if (hit)
            found.push_back(known.command);
    }
    return found;
}

QString RibbonBar::commandText(int command) const
{
    for (const RibbonButton &known : m_known)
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

RibbonCustomiseGroups RibbonBar::customiseGroups(const std::vector<int> &popular) const
{
    RibbonCustomiseGroups groups{popular, {}, allCommands()};
    for (const int command : groups.all)
        if (!button(command))
            groups.notInRibbon.push_back(command);
    return groups;
}

void RibbonBar::runSearch()
{
    const std::vector<int> found = searchCommands(m_search->text());
    if (found.empty())
        return;
    if (QAction *target = m_actions(found.front()))
        target->trigger();
    m_search->clear();
}

void RibbonBar::openApplicationMenu()
{
    if (!m_backstage) {
        m_mainMenu->popup(m_appButton->mapToGlobal(QPoint(0, m_appButton->height())));
        return;
    }
    QWidget *host = window();
    m_backstageView->setParent(host);
    m_backstageView->setGeometry(host->rect());
    m_backstageView->show();
    m_backstageView->raise();
}
