/*
 * Lists the users in a filtered grid and shows the module and rights words of the current one as
 * check boxes. A change of the current row leads to showWords, which reads the words and sets the
 * boxes; a click on a box goes the other way and stores them at once. The user commands open a
 * dialog or ask first, then reload the grid through loadUsers, which tries to keep the same user
 * current. settingBoxes_ marks the time when code sets the boxes, and the click handlers do
 * nothing while it is true.
 */
#include "GuideRightsPage.h"

#include "GridFilterHeader.h"
#include "GridFilterModel.h"
#include "NeighbourWindows.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "TUserSettingFrm.h"
#include "UserRightsStore.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using UserRightsWords::Module;

namespace {
// The order has to match the header labels and the items appended in loadUsers, as both fill the
// columns by position.
enum Column
{
    CodeColumn,
    NameColumn,
    RemarkColumn
};
} // namespace

GuideRightsPage::GuideRightsPage(const GuideContext &context, QWidget *parent)
    : GuidePage(parent), context_(context), users_(new QStandardItemModel(0, 3, this)),
      filter_(new GridFilterModel(this))
{
    setObjectName(u"tsRights"_s);
    users_->setHorizontalHeaderLabels({u"用户帐号"_s, u"用户名"_s, u"备注"_s});
    filter_->setSourceModel(users_);
    userGrid = new QTableView(this);
    userGrid->setObjectName(u"grdUsers"_s);
    auto *header = new GridFilterHeader(userGrid);
    userGrid->setHorizontalHeader(header);
    userGrid->setModel(filter_);
    header->setFilterRowVisible(true);
    userGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    userGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // In-place editing is off, so a double click opens the dialog of EditUser instead of a cell
    // editor.
    userGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    userGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    userMenu = new QMenu(this);
    userMenu->addAction(u"添加(&N)"_s, this, &GuideRightsPage::AddUser);
    userMenu->addAction(u"编辑(&E)"_s, this, &GuideRightsPage::EditUser);
    userMenu->addAction(u"删除(&D)"_s, this, &GuideRightsPage::DeleteUser);
    connect(userGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { userMenu->popup(userGrid->viewport()->mapToGlobal(at)); });
    connect(userGrid, &QAbstractItemView::doubleClicked, this, &GuideRightsPage::EditUser);
    // setModel gives the view a new selection model, so this connection has to come after it.
    // currentRowChanged leaves out moves within a row, which would read the same words again.
    connect(userGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &GuideRightsPage::showWords);

    auto *panel = new QHBoxLayout;
    for (Module module : {Module::PatternDevelopment, Module::SheetManagement}) {
        auto *group = new QGroupBox(this);
        auto *groupLayout = new QVBoxLayout(group);
        auto *box = new QCheckBox(UserRightsWords::ModuleCaption(module), group);
        box->setObjectName(module == Module::PatternDevelopment ? u"chk_Module1"_s : u"chk_Module2"_s);
        (module == Module::PatternDevelopment ? patternBox_ : sheetBox_) = box;
        // setChecked does not emit clicked, so filling the boxes in showWords writes nothing back.
        connect(box, &QCheckBox::clicked, this,
                [this, module](bool ticked) { moduleClicked(module, ticked); });
        groupLayout->addWidget(box);
        for (const UserRightsWords::Right &right : UserRightsWords::Rights()) {
            if (right.module != module)
                continue;
            auto *rightBox = new QCheckBox(right.caption, group);
            rightBox->setObjectName(u"chk_Right"_s + QString::number(right.bit));
            connect(rightBox, &QCheckBox::clicked, this, &GuideRightsPage::rightClicked);
            groupLayout->addWidget(rightBox);
            rightBoxes_.append({right, rightBox});
        }
        groupLayout->addStretch();
        panel->addWidget(group);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(userGrid, 1);
    layout->addLayout(panel);
}

QCheckBox *GuideRightsPage::moduleBox(Module module) const
{
    return module == Module::PatternDevelopment ? patternBox_ : sheetBox_;
}

QCheckBox *GuideRightsPage::rightBox(int bit) const
{
    for (const RightBox &entry : rightBoxes_)
        if (entry.right.bit == bit)
            return entry.box;
    return nullptr;
}

// The view counts the rows of the filter, users_ those of the whole list. If the filter hides the
// first two users, view row 0 gives 2 here; without a current index the result is -1.
int GuideRightsPage::currentRow() const
{
    const QModelIndex current = filter_->mapToSource(userGrid->currentIndex());
    return current.isValid() ? current.row() : -1;
}

QString GuideRightsPage::currentUser() const
{
    const int row = currentRow();
    return row < 0 ? QString() : users_->item(row, CodeColumn)->text();
}

// An unknown or empty code falls back to the first visible row. A user hidden by the filter maps
// to an invalid index, so no user is current afterwards. showWords is called directly because
// loadUsers blocks the signal that would otherwise run it.
void GuideRightsPage::selectUser(const QString &code)
{
    const QList<QStandardItem *> found = users_->findItems(code, Qt::MatchExactly, CodeColumn);
    const QModelIndex index =
        found.isEmpty() ? filter_->index(0, 0) : filter_->mapFromSource(found.first()->index());
    userGrid->setCurrentIndex(index);
    showWords();
}

void GuideRightsPage::loadUsers()
{
    const QString current = currentUser();
    QList<UserRightsStore::User> users;
    if (!UserRightsStore(context_.module.ADOConnection1()).ReadUsers(users))
        context_.reportDatabaseError();
    // Removing rows moves the current index; without the blocker such a move could run showWords
    // and read the database for a row about to go.
    const QSignalBlocker blocker(userGrid->selectionModel());
    users_->removeRows(0, users_->rowCount());
    for (const UserRightsStore::User &user : users)
        users_->appendRow(
            {new QStandardItem(user.code), new QStandardItem(user.name), new QStandardItem(user.remark)});
    selectUser(current);
}

void GuideRightsPage::open()
{
    loadUsers();
}

void GuideRightsPage::showWords()
{
    const QString user = currentUser();
    const UserRightsStore::Words words =
        user.isEmpty() ? UserRightsStore::Words{}
                       : UserRightsStore(context_.module.ADOConnection1()).ReadWords(user);
    settingBoxes_ = true;
    patternBox_->setChecked(UserRightsWords::HasBit(words.modules, int(Module::PatternDevelopment)));
    sheetBox_->setChecked(UserRightsWords::HasBit(words.modules, int(Module::SheetManagement)));
    for (const RightBox &entry : rightBoxes_) {
        // A right can be changed only while its module is ticked. The module boxes are set first
        // because this line reads them.
        entry.box->setEnabled(moduleBox(entry.right.module)->isChecked());
        entry.box->setChecked(UserRightsWords::HasBit(words.rights, entry.right.bit));
    }
    settingBoxes_ = false;
}

void GuideRightsPage::storeRights()
{
    const QString user = currentUser();
    if (user.isEmpty())
        return;
    // The word is built up from 0 out of the boxes, disabled ones included, so a bit without a box
    // is not carried over from the stored word.
    int rights = 0;
    for (const RightBox &entry : rightBoxes_)
        rights = UserRightsWords::WithBit(rights, entry.right.bit, entry.box->isChecked());
    if (!UserRightsStore(context_.module.ADOConnection1()).StoreRights(user, rights))
        context_.reportDatabaseError();
}

void GuideRightsPage::rightClicked()
{
    if (!settingBoxes_)
        storeRights();
}

// Ticking a module ticks and enables all its rights; unticking clears and disables them. The two
// words are stored one after the other, rights first: if that fails, the error is reported and the
// modules are still written.
void GuideRightsPage::moduleClicked(Module module, bool ticked)
{
    const QString user = currentUser();
    if (settingBoxes_ || user.isEmpty())
        return;
    settingBoxes_ = true;
    for (const RightBox &entry : rightBoxes_) {
        if (entry.right.module != module)
            continue;
        entry.box->setEnabled(ticked);
        entry.box->setChecked(ticked);
    }
    settingBoxes_ = false;
    storeRights();
    int modules = 0;
    // clicked arrives after the box has changed, so isChecked already gives the new state of the
    // clicked module.
    for (Module each : {Module::PatternDevelopment, Module::SheetManagement})
        modules = UserRightsWords::ModulesAfterModuleBox(modules, each, moduleBox(each)->isChecked());
    if (!UserRightsStore(context_.module.ADOConnection1()).StoreModules(user, modules))
        context_.reportDatabaseError();
}

void GuideRightsPage::AddUser()
{
    TUserSettingFrm dialog(context_.module.ADOConnection1(), context_.module.cUserCode,
                           context_.module.formLanguage(), this);
    dialog.setWindowTitle(context_.text(17));
    if (dialog.exec() != QDialog::Accepted)
        return;
    context_.sysMgr.SuccessMSNPop(context_.text(18));
    loadUsers();
    // selectUser wants an exact match, so blanks typed around the code are cut off.
    selectUser(dialog.ed_UserCode->text().trimmed());
}

void GuideRightsPage::EditUser()
{
    const int row = currentRow();
    if (row < 0)
        return;
    TUserSettingFrm dialog(context_.module.ADOConnection1(), context_.module.cUserCode,
                           context_.module.formLanguage(), this);
    dialog.setWindowTitle(context_.text(17));
    dialog.editUser(users_->item(row, CodeColumn)->text(), users_->item(row, NameColumn)->text(),
                    users_->item(row, RemarkColumn)->text());
    if (dialog.exec() != QDialog::Accepted)
        return;
    context_.sysMgr.SuccessMSNPop(context_.text(18));
    loadUsers();
}

void GuideRightsPage::DeleteUser()
{
    const QString user = currentUser();
    if (user.isEmpty() || !Neighbours().askYesCancel(context_.sysMgr.Text(2)))
        return;
    if (!UserRightsStore(context_.module.ADOConnection1()).DeleteUser(user)) {
        context_.reportDatabaseError();
        return;
    }
    // The deleted code is no longer found, so the first visible user becomes current.
    loadUsers();
    context_.sysMgr.SuccessMSNPop(context_.text(27));
}

bool GuideRightsPage::leave()
{
    // Clicks on the boxes change the database only; without this read the login state would keep
    // the old word after users changed their own rights.
    context_.module.UserRights =
        UserRightsStore(context_.module.ADOConnection1()).ReadWords(context_.module.cUserCode).rights;
    return true;
}
