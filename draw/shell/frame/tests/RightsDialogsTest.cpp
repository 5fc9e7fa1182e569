/*
 * Drives the rights window and its new and modify dialogs against a real database and compares
 * popups, grid and stored rows after each action. The fixture connects theApp, adds users and
 * reads columns back, while the helpers here find controls by number and fill a form. Modal
 * dialogs are reached through zero timers queued before the call that blocks. Popups are read
 * afterwards from theApp, and message boxes go to a recorder that also supplies the answer, so
 * cases that expect silence reset these first.
 */
#include "RightsFixture.h"

#include "CRightManageModifDlg.h"
#include "CRightManageNewDlg.h"
#include "GbkLanguageFile.h"
#include "RightsCommand.h"

#include "client/shell/foundation/UserAccountStore.h"
#include "client/shell/start/LoginCheck.h"
#include "draw/dialogs/ControlId.h"
#include "guikit/ProgramPictures.h"
#include "kernel/ZqFontMapping.h"
#include "libs/sqldb/AfxTrace.h"
#include "platform/MessagePort.h"

#include <QDir>
#include <QHeaderView>
#include <QTest>

namespace {

// The long code and password of a fixed vector made with openssl (see the stored-password
// tests): the per-user key of the lower-cased code + "quibt" under "dorek4718", then the
// password under the key's first 32 characters, AES-256-ECB, length first.
const QString VectorCode = QStringLiteral("ALongUserCode-Over16Bytes");
// Seventeen characters run one past a 16-byte cipher block, so the vector covers text that does
// not end on a block boundary. The capital matters as well: the login check below lower-cases the
// password and expects a refusal.
const QString VectorPassword = QStringLiteral("Pass word 17 byte");
const QString VectorStored =
    QStringLiteral("110000000000000066C01F50290D28FE5129806C29A7ED6CA1E83E80D94B4260995535528BF033F8");

// Gives null when the control found is not a Widget. The callers dereference the result directly,
// so the number and the requested class must belong together.
template <typename Widget> Widget *control(const QWidget &dialog, int id)
{
    return qobject_cast<Widget *>(FindControl(&dialog, id));
}

// Sets the whole form, not just the listed parts: a flag missing from checked is cleared. The name
// is derived from code, so an empty code gives the name " 名", which the modify test later reads
// back from the database.
void Fill(CRightEditDlg &dialog, const QString &code, const QString &password, const QString &again,
          const QList<int> &checked = {})
{
    // Read-only stops typing but not setText, so without this test the modify cases, which pass an
    // empty code, would wipe the code of the user being edited.
    if (!control<QLineEdit>(dialog, CRightEditDlg::UserCodeEdit)->isReadOnly())
        control<QLineEdit>(dialog, CRightEditDlg::UserCodeEdit)->setText(code);
    control<QLineEdit>(dialog, CRightEditDlg::UserNameEdit)->setText(code + QStringLiteral(" 名"));
    control<QLineEdit>(dialog, CRightEditDlg::PasswordEdit)->setText(password);
    control<QLineEdit>(dialog, CRightEditDlg::PasswordAgainEdit)->setText(again);
    for (const int id : CRightEditDlg::FlagChecks)
        control<QCheckBox>(dialog, id)->setChecked(checked.contains(id));
}

void SaveShot(QWidget &dialog, const char *name)
{
    // mkpath also succeeds when the directory already exists, so each shot can call it. The result
    // of save is not checked: a picture that cannot be written does not fail a test.
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    dialog.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/") + QLatin1String(name));
}

class RightsDialogs : public RightsFixture
{
};

// Document dialogs whose employee picker answers with one person through both its messages.
struct PickingDialogs : DocumentDialogs
{
    bool OpenRecord(const QString &, const QString &, const QString &, const QString &,
                    const QString &) override
    {
        return false;
    }
    int ManageDocuments() override { return 2; }
    int ArrangeNewFile(int &) override { return 2; }
    void RunPageStep(int) override {}
    int SaveNewRecord(const QString &, QString &) override { return 2; }
    std::unique_ptr<CBCGPBaseLanguageDlg> CreateStyleMatchPane() override { return nullptr; }
    void PickEmployee(QWidget *owner, const PersonTaker &take) override
    {
        owners << owner;
        // The same person is delivered twice, so the dialog has to replace its fields on each
        // call; appending would show up as a doubled name or code.
        take(QStringLiteral("O'Neil"), QStringLiteral("AB_1"), QStringLiteral("K3"));
        take(QStringLiteral("O'Neil"), QStringLiteral("AB_1"), QStringLiteral("K3"));
    }
    QList<QWidget *> owners;
};

TEST_P(RightsDialogs, OnlyAnAdministratorGetsTheWindow)
{
    addRightsUser(QStringLiteral("plain"), QStringLiteral("bN_Search"));
    addRightsUser(QStringLiteral("boss"), QStringLiteral("IsGovernor"));
    struct Case
    {
        const char *user;
        bool opens;
    };
    for (const Case &c : {Case{"plain", false}, Case{"nobody", false}, Case{"boss", true},
                          Case{"admin", true}, Case{"ADMIN", true}}) {
        theApp.m_pPopupWnd.reset();
        boxes.clear();
        theApp.m_strUserCode = QLatin1String(c.user);
        // Starts as administrator in each case, so a refused user passes only if OpenRightsDialog
        // itself clears the flag from the rights it has just read.
        theApp.m_rights.m_bGovernor = 1;
        bool shown = false;
        // Gone with this case: a refused user opens no dialog, and no timer then outlives it.
        QObject answerOwner;
        // Queued before the call because OpenRightsDialog blocks in the dialog's own event loop,
        // and that loop is what fires the timer. Closing the dialog from here lets the call
        // return.
        QTimer::singleShot(0, &answerOwner, [&] {
            if (auto *dialog = qobject_cast<CRightManageDlg *>(QApplication::activeModalWidget())) {
                shown = true;
                dialog->done(2);
            }
        });
        OpenRightsDialog(theApp);
        EXPECT_EQ(shown, c.opens) << c.user;
        EXPECT_EQ(theApp.m_rights.m_bGovernor != 0, c.opens) << c.user;
        if (!c.opens) {
            EXPECT_EQ(PopupPicture(), 316) << c.user;
            EXPECT_EQ(PopupText(), QStringLiteral("只有管理员可以分配权限!")) << c.user;
        }
    }
}

TEST_P(RightsDialogs, GridShowsEveryUserWithItsFlags)
{
    addRightsUser(QStringLiteral("u1"), QStringLiteral("bN_Search, bN_Audit"));
    addRightsUser(QStringLiteral("u2"), QStringLiteral("bN_EditMaterial, IsGovernor"));
    CRightManageDlg dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QTableWidget &grid = *dialog.m_wndGrid;
    EXPECT_EQ(FindControl(&dialog, CRightManageDlg::GridId), &grid);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("权限分配"));
    ASSERT_EQ(grid.columnCount(), 9);
    QStringList headers;
    for (int column = 0; column < 9; ++column)
        headers << grid.horizontalHeaderItem(column)->text();
    EXPECT_EQ(headers, (QStringList{"用户账号", "姓名", "管理员", "查询", "删除", "销毁", "审核", "输出",
                                    "编辑物料"}));
    ASSERT_EQ(grid.rowCount(), 3);
    struct Row
    {
        const char *code;
        QList<int> checked;
    };
    // The numbers are grid columns from the header list above: u1 has search (3) and audit (6), u2
    // has administrator (2) and material editing (8), and the built-in administrator has all seven
    // flags.
    for (const Row &row : {Row{"admin", {2, 3, 4, 5, 6, 7, 8}}, Row{"u1", {3, 6}}, Row{"u2", {2, 8}}}) {
        const int r = RowOf(dialog, QLatin1String(row.code));
        ASSERT_GE(r, 0) << row.code;
        // Also pins the row order: only row 0 may have a name equal to its code. The administrator
        // is therefore expected first with the name "admin", and u1 further down with "u1 name".
        EXPECT_EQ(grid.item(r, 1)->text(),
                  QLatin1String(row.code) + (r ? QStringLiteral(" name") : QString()))
            << row.code;
        for (int column = 2; column < 9; ++column) {
            EXPECT_EQ(grid.item(r, column)->checkState(),
                      row.checked.contains(column) ? Qt::Checked : Qt::Unchecked)
                << row.code << " " << column;
            // The marks are for display: a user can neither toggle nor edit them in the grid, so
            // rights change only through the modify dialog.
            EXPECT_FALSE(grid.item(r, column)->flags() & (Qt::ItemIsUserCheckable | Qt::ItemIsEditable));
        }
        EXPECT_EQ(grid.rowHeight(r), 25);
        EXPECT_EQ(grid.item(r, 0)->background().color(), QColor(255, 255, 224));
        EXPECT_EQ(grid.item(r, 0)->textAlignment(), int(Qt::AlignCenter));
    }
    for (int column = 0; column < 9; ++column)
        EXPECT_EQ(grid.columnWidth(column), CRightManageDlg::GridColumnWidths[column]) << column;
    EXPECT_EQ(grid.horizontalHeader()->height(), 20);
    EXPECT_EQ(grid.palette().color(QPalette::Base), QColor(227, 239, 255));
    EXPECT_EQ(grid.horizontalHeader()->font().family(), SuiteSansFamily());
    EXPECT_EQ(grid.geometry().top(), 70);
    SaveShot(dialog, "rights-572.png");

    // A header click sorts (a second one reverses) and leaves nothing selected for delete.
    Select(dialog, QStringLiteral("u2"));
    // Emits the header's signal directly instead of aiming a mouse click. With the codes admin, u1
    // and u2 the first click sorts upwards and puts admin on top; the second sorts downwards and
    // brings u2 there.
    emit dialog.m_wndGrid->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(grid.item(0, 0)->text(), QStringLiteral("admin"));
    emit dialog.m_wndGrid->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(grid.item(0, 0)->text(), QStringLiteral("u2"));
    EXPECT_TRUE(dialog.m_strSelectedCode.isEmpty());
    // Without a selection the delete ends at the popup, before its yes/no question, which is why
    // the recorder must stay empty.
    dialog.OnDeleteUser();
    EXPECT_EQ(PopupText(), QStringLiteral("请选择删除的记录"));
    EXPECT_EQ(PopupPicture(), 614);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(RightsDialogs, StripLooksFollowThePointer)
{
    // The points sit on the edges between buttons. An edge belongs to the button on its left: x 50
    // is still button 1 and 51 is button 2, while 200 is the last column of button 4. Vertically
    // 50 still hits and 51 misses. Zero means no button.
    const struct
    {
        QPoint point;
        int button;
    } hits[] = {{{0, 0}, 1},    {{50, 10}, 1},  {{51, 10}, 2},  {{100, 49}, 2}, {{101, 0}, 3}, {{150, 50}, 3},
                {{151, 25}, 4}, {{200, 25}, 4}, {{201, 25}, 0}, {{25, 51}, 0},  {{-1, 10}, 0}};
    for (const auto &hit : hits)
        EXPECT_EQ(CRightManageDlg::ButtonAt(hit.point), hit.button) << hit.point.x() << "," << hit.point.y();

    CRightManageDlg dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    using Looks = std::array<int, 4>;
    const QImage normal = dialog.grab().toImage();
    QTest::mouseMove(&dialog, QPoint(25, 25));
    // Entry 0 belongs to button 1. Look 1 is the resting state, 2 the one under the pointer and 3
    // the pressed one.
    EXPECT_EQ(dialog.m_looks, (Looks{2, 1, 1, 1}));
    EXPECT_TRUE(dialog.m_bTrackingLeave);
    QTest::mouseMove(&dialog, QPoint(75, 25));
    EXPECT_EQ(dialog.m_looks, (Looks{1, 2, 1, 1}));
    // Jumps from button 2 straight to button 4. Only button 3, the left neighbour of the new one,
    // is put back, so button 2 keeps its look 2.
    QTest::mouseMove(&dialog, QPoint(175, 25));
    EXPECT_EQ(dialog.m_looks, (Looks{1, 2, 1, 2})) << "only the neighbour on the left goes back";
    const QImage hover = dialog.grab().toImage();
    // Pixel 155 lies in button 4, which has changed its look since the first picture; pixel 5 lies
    // in button 1, which is back at rest and must match exactly.
    EXPECT_NE(hover.pixel(155, 5), normal.pixel(155, 5));
    EXPECT_EQ(hover.pixel(5, 5), normal.pixel(5, 5));
    QTest::mousePress(&dialog, Qt::LeftButton, {}, QPoint(125, 25));
    EXPECT_EQ(dialog.m_looks[2], 3);
    SaveShot(dialog, "rights-strip-pressed.png");
    // Leaving the strip altogether resets all four, including the pressed button 3, not just a
    // neighbour.
    QTest::mouseMove(&dialog, QPoint(300, 25));
    EXPECT_EQ(dialog.m_looks, (Looks{1, 1, 1, 1}));
    // The move above has already reset the strip, so button 2 is set to look 2 by hand; otherwise
    // the leave event would have nothing to undo.
    dialog.DrawToolButton(2, 2);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&dialog, &leave);
    EXPECT_EQ(dialog.m_looks, (Looks{1, 1, 1, 1}));
    EXPECT_FALSE(dialog.m_bTrackingLeave);
    for (int button = 1; button <= 4; ++button)
        for (int look = 1; look <= 3; ++look)
            EXPECT_EQ(ProgramPictures::naturalSize(ProgramPictures::Kind::Bitmap,
                                                   CRightManageDlg::ButtonBitmap(button, look)),
                      QSize(50, 50));
    EXPECT_EQ(ProgramPictures::naturalSize(ProgramPictures::Kind::Bitmap, 1001), QSize(1150, 50));

    // The exit button ends the dialog as cancelled.
    QTest::mousePress(&dialog, Qt::LeftButton, {}, QPoint(175, 25));
    QTest::mouseRelease(&dialog, Qt::LeftButton, {}, QPoint(175, 25));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 2);
}

TEST_P(RightsDialogs, NewUsersOneAfterTheOther)
{
    CRightManageDlg rights;
    // Create builds the dialog and returns without a modal loop, so the test can call its handlers
    // directly, one after the other.
    rights.Create();
    ASSERT_EQ(rights.m_wndGrid->rowCount(), 1);
    CRightManageNewDlg dialog(&rights);
    // The test takes the owner's part and makes this connection itself. Both dialogs live in one
    // thread, so LoadUsers runs inside the emit and the grid already has its second row when OnOK
    // returns.
    QObject::connect(&dialog, &CRightManageNewDlg::userSaved, &rights, &CRightManageDlg::LoadUsers);
    dialog.Create();
    // No document dialogs were given to this dialog, so there is no picker for the button to open;
    // the picker test sets them and finds it enabled.
    EXPECT_FALSE(FindControl(&dialog, CRightEditDlg::CodeButton)->isEnabled());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("新建权限"));
    EXPECT_EQ(control<QPushButton>(dialog, CRightEditDlg::OkButton)->text(), QStringLiteral("保存"));

    Fill(dialog, VectorCode, VectorPassword, VectorPassword,
         {CRightEditDlg::SearchCheck, CRightEditDlg::GovernorCheck});
    dialog.OnOK();
    EXPECT_EQ(PopupText(), QStringLiteral("记录已保存!"));
    EXPECT_EQ(PopupPicture(), 174);
    EXPECT_EQ(column("cPassWord", VectorCode).toString(), VectorStored);
    // Checks with the code in capitals: the letter case of the code must not matter, while that of
    // the password does, as the login checks that follow show.
    EXPECT_TRUE(StoredPassword().check(VectorCode.toUpper(), VectorPassword, VectorStored));
    // The client's login takes the new user with the typed password, and only with it.
    UserAccountStore accounts(m_sales);
    EXPECT_EQ(LoginCheck::check(VectorCode, VectorPassword, accounts, StoredPassword()).outcome,
              LoginCheck::Outcome::Accepted);
    EXPECT_EQ(LoginCheck::check(VectorCode, VectorPassword.toLower(), accounts, StoredPassword()).outcome,
              LoginCheck::Outcome::WrongPassword);
    EXPECT_EQ(column("bN_Search", VectorCode).toInt(), 1);
    EXPECT_EQ(column("IsGovernor", VectorCode).toInt(), 1);
    EXPECT_EQ(column("bN_Audit", VectorCode).toInt(), 0);
    EXPECT_EQ(column("cBranchCode", VectorCode).toString(),
              QStringLiteral("{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}"));
    EXPECT_EQ(rights.m_wndGrid->rowCount(), 2) << "the grid behind the dialog is reloaded";
    EXPECT_TRUE(control<QLineEdit>(dialog, CRightEditDlg::UserCodeEdit)->text().isEmpty());
    EXPECT_FALSE(control<QCheckBox>(dialog, CRightEditDlg::SearchCheck)->isChecked());

    // Refusals: the form as the refusal leaves it, no row.
    struct Case
    {
        QString code;
        QString password;
        QString again;
        QString popup;
        int picture;
        bool formEmptied;
        bool passwordsKept;
    };
    // The first two cases fail in the password check, which leaves the code and flags alone;
    // "Secret" against "secret" counts as a mismatch. The third passes that check but names an
    // existing user, so OnOK empties the whole form through ClearFields.
    const Case cases[] = {
        {QStringLiteral("u5"), QStringLiteral("Secret"), QStringLiteral("secret"),
         QStringLiteral("密码不一致,请重新输入!"), 614, false, false},
        {QStringLiteral("u5"), QString(), QString(), QStringLiteral("密码不能为空,请重新输入!"), 614, false,
         true},
        {QStringLiteral("admin"), QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("样板号已存在!"),
         316, true, false},
    };
    for (const Case &c : cases) {
        const int before = users();
        // Fills everything anew because the previous refusal may have left the form full or empty.
        Fill(dialog, c.code, c.password, c.again, {CRightEditDlg::AuditCheck});
        dialog.OnOK();
        EXPECT_EQ(PopupText(), c.popup);
        EXPECT_EQ(PopupPicture(), c.picture);
        EXPECT_EQ(users(), before);
        EXPECT_EQ(control<QLineEdit>(dialog, CRightEditDlg::UserCodeEdit)->text().isEmpty(), c.formEmptied)
            << c.popup.toStdString();
        EXPECT_EQ(control<QCheckBox>(dialog, CRightEditDlg::AuditCheck)->isChecked(), !c.formEmptied);
        EXPECT_EQ(control<QLineEdit>(dialog, CRightEditDlg::PasswordEdit)->text(),
                  c.passwordsKept ? c.password : QString());
    }
    SaveShot(dialog, "rights-new-599.png");
}

TEST_P(RightsDialogs, AStoreThatFailsIsNoSuccess)
{
    // The refusal comes from a database trigger, so the code is free and the passwords agree: OnOK
    // gets as far as the insert and only then fails.
    RefuseForCode("INSERT", QStringLiteral("refused"));
    CRightManageDlg rights;
    rights.Create();
    CRightManageNewDlg dialog(&rights);
    dialog.Create();
    Fill(dialog, QStringLiteral("refused"), QStringLiteral("pw"), QStringLiteral("pw"));
    boxes.clear();
    dialog.OnOK();
    EXPECT_EQ(PopupText(), QStringLiteral("数据库操作失败,未保存!"));
    EXPECT_EQ(PopupPicture(), 614);
    EXPECT_FALSE(boxes.boxes().isEmpty()) << "the data set reports the database's refusal";
    // OnOK returns on the error before ClearFields, so the typed code is still there. The single
    // row counted next is the administrator's.
    EXPECT_EQ(control<QLineEdit>(dialog, CRightEditDlg::UserCodeEdit)->text(), QStringLiteral("refused"));
    EXPECT_EQ(users(), 1);
}

TEST_P(RightsDialogs, ModifyKeepsOrReplacesThePassword)
{
    addRightsUser(QStringLiteral("u1"), QStringLiteral("bN_Search"));
    const QString before = column("cPassWord", QStringLiteral("u1")).toString();
    CRightManageDlg rights;
    rights.Create();
    Select(rights, QStringLiteral("u1"));
    WithModal<CRightManageModifDlg>(
        [&] { rights.OnModifyUser(); },
        [&](CRightManageModifDlg &dialog) {
            EXPECT_EQ(control<QLineEdit>(dialog, CRightEditDlg::UserCodeEdit)->text(), QStringLiteral("u1"));
            EXPECT_TRUE(control<QLineEdit>(dialog, CRightEditDlg::UserCodeEdit)->isReadOnly());
            EXPECT_TRUE(control<QLineEdit>(dialog, CRightEditDlg::PasswordEdit)->text().isEmpty());
            EXPECT_TRUE(control<QLineEdit>(dialog, CRightEditDlg::PasswordAgainEdit)->text().isEmpty());
            EXPECT_TRUE(control<QCheckBox>(dialog, CRightEditDlg::SearchCheck)->isChecked());
            EXPECT_TRUE(control<QCheckBox>(dialog, CRightEditDlg::SearchCheck)->isEnabled());
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("修改权限"));
            SaveShot(dialog, "rights-modify-600.png");
            // The code edit is read-only, so Fill skips it and the empty code only turns the name
            // into " 名". Search is not in the list and gets cleared while audit gets set, hence
            // the 0 and 1 read from the row below.
            Fill(dialog, QString(), QString(), QString(), {CRightEditDlg::AuditCheck});
            control<QPushButton>(dialog, CRightEditDlg::OkButton)->click();
        });
    EXPECT_EQ(PopupText(), QStringLiteral("修改成功!"));
    EXPECT_EQ(column("cPassWord", QStringLiteral("u1")).toString().toUtf8(), before.toUtf8());
    EXPECT_EQ(column("bN_Search", QStringLiteral("u1")).toInt(), 0);
    EXPECT_EQ(column("bN_Audit", QStringLiteral("u1")).toInt(), 1);
    EXPECT_EQ(column("cUserName", QStringLiteral("u1")).toString(), QStringLiteral(" 名"));
    // Column 6 is audit. The mark is read without reloading by hand, so OnModifyUser must have
    // refreshed the grid after storing.
    EXPECT_EQ(rights.m_wndGrid->item(RowOf(rights, QStringLiteral("u1")), 6)->checkState(), Qt::Checked);

    // A typed pair replaces it; a pair that differs in case is refused and the dialog stays.
    WithModal<CRightManageModifDlg>([&] { rights.OnModifyUser(); },
                                    [&](CRightManageModifDlg &dialog) {
                                        Fill(dialog, QString(), QStringLiteral("New"), QStringLiteral("new"));
                                        control<QPushButton>(dialog, CRightEditDlg::OkButton)->click();
                                        EXPECT_TRUE(dialog.isVisible());
                                        EXPECT_EQ(PopupText(), QStringLiteral("密码不一致,请重新输入!"));
                                        // Runs in the same dialog, which the mismatch left open;
                                        // this time the pair agrees, the dialog closes and the
                                        // action returns.
                                        Fill(dialog, QString(), QStringLiteral("New"), QStringLiteral("New"));
                                        control<QPushButton>(dialog, CRightEditDlg::OkButton)->click();
                                    });
    EXPECT_TRUE(StoredPassword().check(QStringLiteral("u1"), QStringLiteral("New"),
                                       column("cPassWord", QStringLiteral("u1")).toString()));

    // Cancel changes nothing.
    const QString changed = column("cPassWord", QStringLiteral("u1")).toString();
    // Drops the popup of the previous change, so an empty text after the cancel proves that no new
    // message appeared.
    theApp.m_pPopupWnd.reset();
    WithModal<CRightManageModifDlg>([&] { rights.OnModifyUser(); },
                                    [&](CRightManageModifDlg &dialog) {
                                        Fill(dialog, QString(), QStringLiteral("x"), QStringLiteral("x"));
                                        control<QPushButton>(dialog, CRightEditDlg::CancelButton)->click();
                                    });
    EXPECT_EQ(column("cPassWord", QStringLiteral("u1")).toString(), changed);
    EXPECT_TRUE(PopupText().isEmpty());
}

TEST_P(RightsDialogs, TheAdministratorKeepsItsFlagsAndItsRow)
{
    // A second row whose code differs from the built-in one only in case. Both must be treated as
    // the administrator, and each must be found under its own spelling.
    addRightsUser(QStringLiteral("AdMin"));
    CRightManageDlg rights;
    rights.Create();
    for (const QString &code : {QStringLiteral("admin"), QStringLiteral("AdMin")}) {
        Select(rights, code);
        WithModal<CRightManageModifDlg>(
            [&] { rights.OnModifyUser(); },
            [&](CRightManageModifDlg &dialog) {
                for (const int id : CRightEditDlg::FlagChecks)
                    EXPECT_FALSE(control<QCheckBox>(dialog, id)->isEnabled()) << id;
                EXPECT_TRUE(control<QLineEdit>(dialog, CRightEditDlg::UserNameEdit)->isEnabled());
                dialog.done(2);
            });
        // A yes is prepared in advance, so the row cannot survive merely because a question was
        // declined; the refusal has to come from the code itself.
        boxes.setAnswer(IDYES);
        rights.OnDeleteUser();
        EXPECT_EQ(PopupText(), QStringLiteral("Admin用户不能删除"));
        EXPECT_EQ(PopupPicture(), 316);
        EXPECT_EQ(rights.m_strSelectedCode, code) << "the selection keeps its case";
    }
    EXPECT_EQ(users(), 2);
    EXPECT_EQ(rights.m_wndGrid->rowCount(), 2);
}

TEST_P(RightsDialogs, DeleteAsksAndRemovesTheRow)
{
    addRightsUser(QStringLiteral("Bob"));
    addRightsUser(QStringLiteral("kept"));
    RefuseForCode("DELETE", QStringLiteral("kept"));
    CRightManageDlg rights;
    rights.Create();
    struct Case
    {
        const char *code;
        int answer;
        QString popup;
        bool removed;
    };
    // The order matters: Bob is declined first and must still be there for the last case, which
    // really deletes him. The trigger stops the delete of "kept" although the answer is yes, so
    // its row and its selection both remain.
    const Case cases[] = {
        {"Bob", IDNO, QString(), false},
        {"kept", IDYES, QStringLiteral("数据库操作失败,未保存!"), false},
        {"Bob", IDYES, QStringLiteral("删除成功"), true},
    };
    for (const Case &c : cases) {
        const QString code = QLatin1String(c.code);
        // Reset for each case, since the declined delete expects no popup and would otherwise read
        // the one left by earlier steps.
        theApp.m_pPopupWnd.reset();
        boxes.clear();
        boxes.setAnswer(c.answer);
        Select(rights, code);
        rights.OnDeleteUser();
        ASSERT_FALSE(boxes.boxes().isEmpty());
        EXPECT_EQ(boxes.boxes().first().text, QStringLiteral("确定要删除吗"));
        EXPECT_EQ(boxes.boxes().first().type, unsigned(MB_YESNO | MB_ICONEXCLAMATION));
        EXPECT_EQ(PopupText(), c.popup) << c.code;
        EXPECT_EQ(column("cUserCode", code).isNull(), c.removed) << c.code;
        EXPECT_EQ(RowOf(rights, code) < 0, c.removed) << c.code;
        EXPECT_EQ(rights.m_strSelectedCode.isEmpty(), c.removed) << c.code;
    }
    // After a deletion nothing is selected.
    theApp.m_pPopupWnd.reset();
    boxes.clear();
    rights.OnDeleteUser();
    EXPECT_EQ(PopupText(), QStringLiteral("请选择删除的记录"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(RightsDialogs, AModifyOfAVanishedRowReloads)
{
    addRightsUser(QStringLiteral("gone"));
    CRightManageDlg rights;
    rights.Create();
    ASSERT_EQ(rights.m_wndGrid->rowCount(), 2);
    Select(rights, QStringLiteral("gone"));
    // Deletes the row behind the window's back, so the grid still lists the user and the selection
    // points at a row that no longer exists.
    run(QStringLiteral("DELETE FROM SysUserDef WHERE cUserCode = 'gone'"));
    // Called without WithModal because no dialog may open here. The refusal also reloads the grid,
    // which drops to the administrator's row.
    rights.OnModifyUser();
    EXPECT_EQ(PopupText(), QStringLiteral("请选择一条要修改的记录!"));
    EXPECT_EQ(rights.m_wndGrid->rowCount(), 1);
    EXPECT_FALSE(QApplication::activeModalWidget());
}

TEST_P(RightsDialogs, NoTraceTextHoldsAPassword)
{
    MessagePort window;
    ASSERT_TRUE(window.open());
    QStringList texts;
    window.setHandler([&](const WindowMessage &message) {
        if (message.message == WM_TRACE_TEXT)
            texts << message.text;
        return qint64(0);
    });
    // Sends the trace texts to the local port, whose handler collects them; tracing is then
    // switched on before the first user list is loaded.
    AfxSetDeBugWnd(window.handle());
    theApp.m_dataSet.SetIsTrace(1);
    CRightManageDlg rights;
    rights.Create();
    CRightManageNewDlg dialog(&rights);
    QObject::connect(&dialog, &CRightManageNewDlg::userSaved, &rights, &CRightManageDlg::LoadUsers);
    dialog.Create();
    Fill(dialog, VectorCode, VectorPassword, VectorPassword);
    dialog.OnOK();
    Select(rights, VectorCode);
    WithModal<CRightManageModifDlg>([&] { rights.OnModifyUser(); },
                                    [&](CRightManageModifDlg &modify) {
                                        Fill(modify, QString(), QStringLiteral("Other9"),
                                             QStringLiteral("Other9"));
                                        control<QPushButton>(modify, CRightEditDlg::OkButton)->click();
                                    });
    // The texts arrive through the event loop, so they are waited for. Asking for at least four
    // keeps the search below from passing on an empty list, and the short extra wait lets late
    // ones in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts.size() >= 4; }));
    QTest::qWait(50);
    // The window number is kept outside this test, so it is cleared before the local port goes out
    // of scope.
    AfxSetDeBugWnd(0);
    theApp.m_dataSet.SetIsTrace(0);
    // Read after the modify, so it is the text made from the second password; the first one's is
    // VectorStored. Both typed passwords and both stored forms are searched for.
    const QString stored = column("cPassWord", VectorCode).toString();
    for (const QString &text : texts)
        for (const QString &secret : {VectorPassword, QStringLiteral("Other9"), VectorStored, stored})
            EXPECT_FALSE(text.contains(secret)) << text.toStdString();
}

TEST_P(RightsDialogs, TheCodeButtonTakesTheEmployeePickedInThePicker)
{
    PickingDialogs dialogs;
    CRightManageNewDlg dialog;
    // Set before Create, so the dialog already knows its picker when it is built and can enable
    // the button.
    dialog.m_pDocumentDialogs = &dialogs;
    dialog.Create();
    auto *button = control<QPushButton>(dialog, CRightEditDlg::CodeButton);
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(dialogs.owners, QList<QWidget *>{&dialog});
    EXPECT_EQ(control<QLineEdit>(dialog, CRightEditDlg::UserNameEdit)->text(), QStringLiteral("O'Neil"));
    EXPECT_EQ(control<QLineEdit>(dialog, CRightEditDlg::UserCodeEdit)->text(), QStringLiteral("AB_1"));
    // The employee code has no edit checked here; it is held in a member, which OnOK hands to
    // AddRightManageInfo with the rest of the row.
    EXPECT_EQ(dialog.m_strEmpCode, QStringLiteral("K3"));
}

// TEST_P bodies run only once instantiated. The plain TEST below is independent of this and needs
// no database.
QELVO_BACKEND_TESTS(RightsDialogs);

TEST(RightsDialogTexts, LanguageFileSetsTheCaptionOnlyAndTheEditDialogsKeepTheirs)
{
    // There is no fixture here to register the texts, so the test does it before building a
    // dialog.
    RegisterDrawStrings();
    MessageBoxRecorder boxes;
    // Section 572 offers a new window caption, and section 599 a caption and a button text. Only
    // the caption of 572 may take effect: the grid headers and the new-user dialog keep the texts
    // set in code.
    GbkLanguageFile language(
        QStringLiteral("[572]\r\n572=用户权限\r\n1126=表格\r\n[599]\r\n599=新用户\r\n1=存\r\n"));
    ASSERT_TRUE(language.written());
    CRightManageDlg rights;
    rights.Create();
    EXPECT_EQ(rights.windowTitle(), QStringLiteral("用户权限"));
    EXPECT_EQ(rights.m_wndGrid->horizontalHeaderItem(0)->text(), QStringLiteral("用户账号"));
    CRightManageNewDlg added;
    added.Create();
    EXPECT_EQ(added.windowTitle(), QStringLiteral("新建权限"));
    EXPECT_EQ(control<QPushButton>(added, CRightEditDlg::OkButton)->text(), QStringLiteral("保存"));
}

} // namespace
