/*
 * Shows and edits a user's habits and the lists of watched and excluded folders. Changes are kept
 * in two ways: the folder lists and the output folder and program are handed on as soon as they
 * are chosen, while the two check boxes wait for leave(). habits_ is the page's working copy, read
 * by open() and passed to the choosers. After a change a folder list is filled again from its
 * source, not edited in place. open() has to run before leave(), because the boxes start unticked
 * and leave() writes them as they stand.
 */
#include "GuideHabitsPage.h"

#include "NeighbourWindows.h"
#include "PathText.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "WatchSettings.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {
QPushButton *button(const QString &caption, const QString &name, QWidget *parent)
{
    auto *pushButton = new QPushButton(caption, parent);
    pushButton->setObjectName(name);
    return pushButton;
}

// The layout makes the row the parent of the field and the buttons, so they move with it although
// they were created as children of the page.
QWidget *fieldRow(QLineEdit *field, const QList<QPushButton *> &buttons, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field);
    for (QPushButton *pushButton : buttons)
        layout->addWidget(pushButton);
    return row;
}
} // namespace

GuideHabitsPage::GuideHabitsPage(const GuideContext &context, QWidget *parent)
    : GuidePage(parent), context_(context)
{
    setObjectName(u"tsHabits"_s);
    outputPath = new QLineEdit(this);
    // Both path fields are read-only, so a path gets in through open() or the choosers and never
    // by typing.
    outputPath->setReadOnly(true);
    outputExe = new QLineEdit(this);
    outputExe->setReadOnly(true);
    auto *choosePath = button(u"指定"_s, u"btn_OutputPath"_s, this);
    auto *openPath = button(u"打开"_s, u"btn_OpenOutputPath"_s, this);
    auto *chooseExe = button(u"指定"_s, u"btn_OutputExe"_s, this);
    connect(choosePath, &QPushButton::clicked, this, &GuideHabitsPage::ChooseOutputFolder);
    connect(openPath, &QPushButton::clicked, this, &GuideHabitsPage::OpenOutputFolder);
    connect(chooseExe, &QPushButton::clicked, this, &GuideHabitsPage::ChooseOutputProgram);

    syncShowTemplateInfo = new QCheckBox(u"编辑版型开发文件时，同步显示关联板单信息及挂图"_s, this);
    syncShowTemplateInfo->setObjectName(u"chk_SyncShowTemplateInfo"_s);
    delPrjAfterSavePla = new QCheckBox(u"保存排料文件后删除关联的本地打版文件 [注：只针对ET文件]"_s, this);
    delPrjAfterSavePla->setObjectName(u"chk_DelPrjAfterSavePla"_s);

    auto *toolBar = new QToolBar(this);
    addExcluded = toolBar->addAction(u"添加要排除的目录"_s, this, &GuideHabitsPage::AddExcludedFolder);
    removeExcluded = toolBar->addAction(u"移除已添加的目录"_s, this, &GuideHabitsPage::RemoveExcludedFolder);
    addExcluded->setObjectName(u"act_AddExcluded"_s);
    removeExcluded->setObjectName(u"act_RemoveExcluded"_s);
    excludedFolders = new QListWidget(this);
    auto *excludedGroup = new QGroupBox(u"排除监测的目录"_s, this);
    excludedGroup->setObjectName(u"gb_Excluded"_s);
    auto *excludedLayout = new QVBoxLayout(excludedGroup);
    excludedLayout->addWidget(toolBar);
    excludedLayout->addWidget(excludedFolders);

    auto *watchedBar = new QToolBar(this);
    addWatched = watchedBar->addAction(u"添加要监测的目录"_s, this, &GuideHabitsPage::AddWatchedFolder);
    removeWatched = watchedBar->addAction(u"移除已添加的目录"_s, this, &GuideHabitsPage::RemoveWatchedFolder);
    addWatched->setObjectName(u"act_AddWatched"_s);
    removeWatched->setObjectName(u"act_RemoveWatched"_s);
    watchedFolders = new QListWidget(this);
    watchedFolders->setObjectName(u"lst_Watched"_s);
    auto *watchedGroup = new QGroupBox(u"监测的目录（未添加时为用户主目录，重新启动后生效）"_s, this);
    watchedGroup->setObjectName(u"gb_Watched"_s);
    auto *watchedLayout = new QVBoxLayout(watchedGroup);
    watchedLayout->addWidget(watchedBar);
    watchedLayout->addWidget(watchedFolders);

    writeLanguage = button(u"生成语言文件"_s, u"btn_WriteLanguage"_s, this);
    // WriteLanguageFiles calls this function without testing it, so the button stays disabled when
    // the context brings none.
    writeLanguage->setEnabled(bool(context_.dialogs.writeLanguageFiles));
    connect(writeLanguage, &QPushButton::clicked, this, &GuideHabitsPage::WriteLanguageFiles);

    auto *form = new QFormLayout;
    form->addRow(u"打印输出目录："_s, fieldRow(outputPath, {choosePath, openPath}, this));
    form->addRow(u"打印输出程序："_s, fieldRow(outputExe, {chooseExe}, this));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(syncShowTemplateInfo);
    layout->addWidget(delPrjAfterSavePla);
    layout->addWidget(watchedGroup);
    layout->addWidget(excludedGroup);
    layout->addWidget(writeLanguage, 0, Qt::AlignLeft);
}

void GuideHabitsPage::listExcludedFolders()
{
    excludedFolders->clear();
    excludedFolders->addItems(context_.sysMgr.ExclusionList);
}

// Reads the stored roots afresh on each call, unlike the excluded folders, which come from the
// list that sysMgr holds.
void GuideHabitsPage::listWatchedFolders()
{
    watchedFolders->clear();
    watchedFolders->addItems(ReadWatchedRoots(context_.sysMgr.programFolder()));
}

void GuideHabitsPage::AddWatchedFolder()
{
    // The start folder is shared with AddExcludedFolder, so either dialog is given the folder last
    // picked in one of the two; it is empty the first time.
    QString folder = lastExcludedFolder_;
    if (!Neighbours().browseForFolder(context_.text(0), context_.text(1), folder))
        return;
    lastExcludedFolder_ = folder;
    folder = WithOneTrailingSlash(QDir::fromNativeSeparators(folder));
    QStringList roots = ReadWatchedRoots(context_.sysMgr.programFolder());
    // Both sides get the same slash ending and are compared without regard to case: with
    // /data/Plans/ listed, choosing /data/plans is refused and nothing is written.
    for (const QString &root : std::as_const(roots))
        if (WithOneTrailingSlash(root).compare(folder, Qt::CaseInsensitive) == 0) {
            context_.sysMgr.WarningMSNPop(u"所选目录已在监测的目录中"_s);
            return;
        }
    WriteWatchedRoots(context_.sysMgr.programFolder(), roots << folder);
    listWatchedFolders();
}

void GuideHabitsPage::RemoveWatchedFolder()
{
    const QListWidgetItem *item = watchedFolders->currentItem();
    // An empty list and a list without a current row give the same warning, so item is not null
    // below.
    if (watchedFolders->count() == 0 || !item) {
        context_.warn(51);
        return;
    }
    if (!Neighbours().askYesCancel(u'\n' + context_.text(57)))
        return;
    QStringList roots = ReadWatchedRoots(context_.sysMgr.programFolder());
    // The text came from ReadWatchedRoots through the list, so it matches the stored entry
    // exactly; removeAll takes duplicates too. It is read before the refill below, which deletes
    // the item.
    roots.removeAll(item->text());
    WriteWatchedRoots(context_.sysMgr.programFolder(), roots);
    listWatchedFolders();
    context_.sysMgr.SuccessMSNPop(context_.text(27));
}

void GuideHabitsPage::open()
{
    habits_ = UserHabits::Read(context_.sysMgr.programFolder());
    outputPath->setText(habits_.outputPath);
    outputExe->setText(habits_.outputExe);
    syncShowTemplateInfo->setChecked(habits_.syncShowTemplateInfo);
    delPrjAfterSavePla->setChecked(habits_.delPrjAfterSavePla);
    listWatchedFolders();
    listExcludedFolders();
}

// Writes the switches only and never refuses, so this page cannot keep the user from moving on.
bool GuideHabitsPage::leave()
{
    habits_.syncShowTemplateInfo = syncShowTemplateInfo->isChecked();
    habits_.delPrjAfterSavePla = delPrjAfterSavePla->isChecked();
    habits_.WriteSwitches(context_.sysMgr.programFolder());
    return true;
}

void GuideHabitsPage::ChooseOutputFolder()
{
    TSysMgr &sysMgr = context_.sysMgr;
    // A copy serves as start folder and result, so cancelling the dialog leaves habits_ untouched.
    QString folder = habits_.outputPath;
    if (!Neighbours().browseForFolder(sysMgr.Text(163), sysMgr.Text(39), folder))
        return;
    if (!ChoosePrintOutputFolder(sysMgr, habits_, folder)) {
        sysMgr.WarningMSNPop(u"系统不监测打印输出下载文件,打印输出目录不能与工作目录重复"_s);
        return;
    }
    // Taken from habits_, which the call above was given to update, and not from the local folder.
    // The excluded list is filled again because that call also works on sysMgr, which holds it.
    outputPath->setText(habits_.outputPath);
    listExcludedFolders();
}

void GuideHabitsPage::OpenOutputFolder()
{
    const QString folder = outputPath->text().trimmed();
    // The folder may have been deleted or moved since it was chosen, so it is looked up on disk
    // before it is opened.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        context_.sysMgr.WarningMSNPop(context_.sysMgr.Text(167));
        return;
    }
    context_.dialogs.openFolder(folder);
}

void GuideHabitsPage::ChooseOutputProgram()
{
    const QString program = context_.dialogs.chooseProgram(context_.sysMgr.Text(162));
    if (program.isEmpty())
        return;
    ChoosePrintProgram(context_.sysMgr.programFolder(), habits_, program);
    outputExe->setText(program);
}

void GuideHabitsPage::AddExcludedFolder()
{
    QString folder = lastExcludedFolder_;
    if (!Neighbours().browseForFolder(context_.text(0), context_.text(1), folder))
        return;
    lastExcludedFolder_ = folder;
    // IsExcludedPath and AddExcludedPath get the path in the same form, so the check and the new
    // entry agree.
    folder = WithOneTrailingSlash(folder);
    if (context_.sysMgr.IsExcludedPath(folder)) {
        context_.warn(26);
        return;
    }
    context_.sysMgr.AddExcludedPath(folder);
    listExcludedFolders();
}

void GuideHabitsPage::RemoveExcludedFolder()
{
    if (excludedFolders->count() == 0) {
        context_.warn(51);
        return;
    }
    const QListWidgetItem *item = excludedFolders->currentItem();
    // Without a current row the method ends silently; the question is asked only when there is an
    // item to remove.
    if (!item || !Neighbours().askYesCancel(u'\n' + context_.text(57)))
        return;
    context_.sysMgr.RemoveExcludedPath(item->text());
    listExcludedFolders();
    context_.sysMgr.SuccessMSNPop(context_.text(27));
}

void GuideHabitsPage::WriteLanguageFiles()
{
    context_.dialogs.writeLanguageFiles();
    context_.sysMgr.SuccessMSNPop(context_.sysMgr.Text(45));
}
