#include "TGuideFrm.h"

#include "FileTypeRows.h"
#include "GuideGlobalPage.h"
#include "GuideHabitsPage.h"
#include "GuideHelpPage.h"
#include "GuideRightsPage.h"
#include "GuideTexts.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "UserRightsWords.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QStackedWidget>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;
using Presentation = GuideFileTypePage::Presentation;

namespace {
constexpr int PageRole = Qt::UserRole + 1;
constexpr int PresentationRole = Qt::UserRole + 2;

struct NavigationItem
{
    const char16_t *caption;
    int page;
    Presentation presentation = Presentation::Enabling;
};

struct NavigationGroup
{
    const char16_t *caption;
    int page;
    QList<NavigationItem> items;
};

const QList<NavigationGroup> &NavigationGroups()
{
    static const QList<NavigationGroup> groups = {
        {u"新手入门",
         12,
         {{u"主页", 12}, {u"四宫格", 0}, {u"板单信息", 1}, {u"版型开发", 3}, {u"协同功能", 4}}},
        {u"用户习惯", 11, {{u"习惯设置", 11}, {u"高级", 8, Presentation::Enabling}}},
        {u"系统设置", 11, {{u"权限设置", 10}, {u"文件类型预设", 8, Presentation::Editing}, {u"全局设置", 9}}},
    };
    return groups;
}

struct HelpText
{
    int page;
    const char16_t *heading;
    const char16_t *text;
};

constexpr HelpText HelpTexts[] = {
    {0, u"四宫格", u"四宫格把板单、打版文件、排料文件和协同消息放在同一窗口的四个区域里。"},
    {1, u"板单信息", u"板单信息记录一个样板的款号、尺码、物料和挂图。"},
    {2, u"工艺开发", u""},
    {3, u"版型开发", u"版型开发管理打版文件的版本、审核和下载。"},
    {4, u"协同功能", u"协同功能在用户之间传递文件操作的消息。"},
    {5, u"快速板单", u"快速板单只填写最少的信息即可保存。"},
    {6, u"高级板单", u"高级板单包含全部子表：尺寸表、增量表、缝制工艺等。"},
    {7, u"Excel模板", u"Excel模板可把板单信息导入或导出为表格。"},
    {12, u"电子文档主页", u"从左侧的目录中选择要了解的功能。"},
};

QString helpHeading(int page)
{
    for (const HelpText &entry : HelpTexts)
        if (entry.page == page)
            return QString::fromUtf16(entry.heading);
    return {};
}

// Help page 1 leads to pages 5, 7 and 6; those lead back to page 1.
constexpr std::pair<int, int> HelpLinks[] = {{1, 5}, {1, 7}, {1, 6}, {5, 1}, {6, 1}, {7, 1}};
} // namespace

TGuideFrm::TGuideFrm(TDataModule2 &module, TSysMgr &sysMgr, GuideDialogs guideDialogs, QWidget *parent)
    : QDialog(parent), Ary_Txt(GuideTexts()), dialogs(std::move(guideDialogs)), module_(module),
      sysMgr_(sysMgr), context_{module, sysMgr, Ary_Txt, dialogs}
{
    setObjectName(u"TGuideFrm"_s);
    setWindowTitle(u"设置"_s);
    const FormLanguage language = module.formLanguage();
    language.SetLanguagestr(Ary_Txt, TextCount, objectName());
    buildNavigation();
    buildPages();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(navigationBar);
    layout->addWidget(pages, 1);
    language.CreateFormEvent(this);
    exportOnly_ = language.exportMode();
    if (exportOnly_)
        return;
    showPage(FourPanels);
    resize(900, 640);
}

void TGuideFrm::buildNavigation()
{
    navigationBar = new QTreeWidget(this);
    navigationBar->setObjectName(u"NavBar"_s);
    navigationBar->setHeaderHidden(true);
    navigationBar->setFixedWidth(180);
    const QList<NavigationGroup> &groups = NavigationGroups();
    for (int index = 0; index < groups.size(); ++index) {
        auto *groupItem = new QTreeWidgetItem(navigationBar, {QString::fromUtf16(groups[index].caption)});
        groupItem->setData(0, PageRole, groups[index].page);
        for (const NavigationItem &entry : groups[index].items) {
            auto *item = new QTreeWidgetItem(groupItem, {QString::fromUtf16(entry.caption)});
            item->setData(0, PageRole, entry.page);
            item->setData(0, PresentationRole, int(entry.presentation));
            item->setToolTip(0, QString::number(entry.page));
        }
    }
    // The rights item stays in the form but is never shown.
    group(SystemGroup)->child(0)->setHidden(true);
    connect(navigationBar, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { clickItem(item); });
}

void TGuideFrm::buildPages()
{
    pages = new QStackedWidget(this);
    pages->setObjectName(u"PageControl1"_s);
    QList<GuideHelpPage *> help(PageCount, nullptr);
    for (const HelpText &entry : HelpTexts)
        help[entry.page] =
            new GuideHelpPage(QString::fromUtf16(entry.heading), QString::fromUtf16(entry.text));
    fileTypePage = new GuideFileTypePage(context_);
    globalPage = new GuideGlobalPage(context_);
    rightsPage = new GuideRightsPage(context_);
    habitsPage = new GuideHabitsPage(context_);
    for (const auto &[from, to] : HelpLinks)
        help[from]->addLink(helpHeading(to), to, [this](int target) { showPage(target); });
    for (int index = 0; index < PageCount; ++index) {
        QWidget *widget = help[index];
        if (index == FileTypes)
            widget = fileTypePage;
        else if (index == GlobalSettings)
            widget = globalPage;
        else if (index == Rights)
            widget = rightsPage;
        else if (index == Habits)
            widget = habitsPage;
        pages->addWidget(widget);
    }
}

QTreeWidgetItem *TGuideFrm::group(int index) const
{
    return navigationBar->topLevelItem(index);
}

GuidePage *TGuideFrm::page(int index) const
{
    return static_cast<GuidePage *>(pages->widget(index));
}

void TGuideFrm::clickItem(QTreeWidgetItem *item)
{
    if (!item)
        return;
    const int target = item->data(0, PageRole).toInt();
    if (!item->parent()) {
        if (showPage(target)) {
            QTreeWidgetItem *first = item->childCount() > 0 ? item->child(0) : nullptr;
            if (first)
                navigationBar->setCurrentItem(first);
        }
        return;
    }
    showPage(target, Presentation(item->data(0, PresentationRole).toInt()));
}

bool TGuideFrm::showPage(int target, Presentation presentation)
{
    if (target < 0 || target >= PageCount)
        return false;
    if (target == Rights && !UserRightsWords::MayEditRights(int(module_.UserRights))) {
        context_.warn(65);
        return false;
    }
    if (target == current_ && (target != FileTypes || presentation == fileTypePage->presentation()))
        return true;
    if (current_ >= 0 && !page(current_)->leave())
        return false;
    if (target == FileTypes)
        fileTypePage->setPresentation(presentation);
    pages->setCurrentIndex(target);
    current_ = target;
    page(target)->open();
    return true;
}

void TGuideFrm::PrepareSettingsCentre()
{
    settingsMode_ = true;
    group(GettingStartedGroup)->setHidden(true);
    setWindowTitle(QGuiApplication::applicationDisplayName() + u"设置"_s);
    group(SystemGroup)->setExpanded(true);
    group(HabitsGroup)->setExpanded(true);
    navigationBar->setCurrentItem(group(HabitsGroup)->child(1));
    showPage(FileTypes, Presentation::Enabling);
}

void TGuideFrm::PrepareHelp()
{
    settingsMode_ = false;
    group(HabitsGroup)->setHidden(true);
    group(SystemGroup)->setHidden(true);
    showPage(Home);
    group(GettingStartedGroup)->setExpanded(true);
    navigationBar->setCurrentItem(group(GettingStartedGroup)->child(0));
}

bool TGuideFrm::closeQuery()
{
    if (settingsMode_) {
        if (fileTypePage->isEditing()) {
            context_.warn(15);
            return false;
        }
        const int types = FileTypeRows(module_.ADOConnection1()).CountTypes();
        if (types == 0) {
            context_.warn(61);
            group(SystemGroup)->setExpanded(true);
            navigationBar->setCurrentItem(group(SystemGroup)->child(1));
            showPage(FileTypes, Presentation::Editing);
            return false;
        }
    }
    if (current_ >= 0 && !page(current_)->leave())
        return false;
    current_ = -1;
    return true;
}

void TGuideFrm::reject()
{
    if (closeQuery())
        QDialog::reject();
}

void TGuideFrm::closeEvent(QCloseEvent *event)
{
    event->ignore();
    reject();
}

void OpenSettingsCentre(int, const std::function<void()> &reLogin, QWidget *parent, GuideDialogs dialogs)
{
    static QPointer<TGuideFrm> open;
    if (open)
        return;
    TDataModule2 &module = DataModule2();
    const std::function<bool(const QString &)> askYesNo = dialogs.askYesNo;
    {
        TGuideFrm window(module, SysMgr(), std::move(dialogs), parent);
        open = &window;
        window.PrepareSettingsCentre();
        window.exec();
    }
    if (askYesNo(u"\r\n所有设置仅在重新登录时生效！是否重新登录？"_s) && reLogin)
        reLogin();
}

void OpenGuideHelp(QWidget *parent)
{
    TGuideFrm window(DataModule2(), SysMgr(), GuideDialogs::standard(), parent);
    window.PrepareHelp();
    window.exec();
}
