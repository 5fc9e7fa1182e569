/*
 * Moves one file row to another progress version, or stores a copy of it as a change backup.
 * Showing the dialog runs FormShow, which fills the version box and checks the button for Mode; OK
 * then branches on Mode into setProgressVersion or takeBackup. Both read and check first, then
 * write inside one transaction, and set DoneKind just before accept(). FileMID and CurrentSort,
 * and setBackupOnly where it applies, have to be in place before the dialog is shown, because the
 * queries run at that moment.
 */
#include "TSortAndBackupFrm.h"

#include "ActionLog.h"
#include "DatabaseErrorStop.h"
#include "FirstColumnTexts.h"
#include "HistoryCopies.h"
#include "KeyText.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "UserAccountStore.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ScopedTransaction.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Right 3 of the rights word (0x8): pattern development "设置基础数据".
constexpr quint32 BasicDataRight = 0x8;
// LoadProgressVersions looks for this exact text in cTypeName and inserts it when absent, so
// changing it adds a second category beside one already stored.
const QString BasicVersion = u"基本版"_s;

// Positions matter: the code reads these as Ary_Txt.value(0) to value(5). The text at 3 takes the
// old and the new label in that order, the one at 4 just the new label.
QStringList sortAndBackupFrmBuiltInMessages()
{
    return {u"该文件已有备份"_s,
            u"请确定进度版本"_s,
            u"因指定进度版本系统自动产生的版本管理记录"_s,
            u"操作完成，进度版本已由[%s]修改为[%s]"_s,
            u"操作完成，进度版本已修改为[%s]"_s,
            u"所选文件对应的进度版本中已存在该进度版本,无法继续操作"_s};
}

} // namespace

TSortAndBackupFrm::TSortAndBackupFrm(TDataModule2 &data, QWidget *parent)
    : QDialog(parent), Ary_Txt(sortAndBackupFrmBuiltInMessages()), m_data(data)
{
    setObjectName(u"TSortAndBackupFrm"_s);
    setWindowTitle(u"进度与备份"_s);
    cxRadioGroup1 = new QGroupBox(this);
    cxRadioGroup1->setObjectName(u"cxRadioGroup1"_s);
    radioItems = new QButtonGroup(this);
    auto *radioLayout = new QHBoxLayout(cxRadioGroup1);
    const QStringList items{u"进度管理"_s, u"更改管理"_s};
    // The button id is the item's index and doubles as Mode: 0 for progress, 1 for backup.
    for (int item = 0; item < items.size(); ++item) {
        auto *button = new QRadioButton(items.at(item), cxRadioGroup1);
        button->setObjectName(u"cxRadioGroup1Item"_s + QString::number(item));
        radioItems->addButton(button, item);
        radioLayout->addWidget(button);
    }
    // idClicked reports clicks, not setChecked, so checking a button in FormShow does not reach
    // cxRadioGroup1Click and leaves the visibility of Panel2 as it was.
    connect(radioItems, &QButtonGroup::idClicked, this, [this] { cxRadioGroup1Click(); });

    Panel2 = new QWidget(this);
    Panel2->setObjectName(u"Panel2"_s);
    auto *progressLayout = new QHBoxLayout(Panel2);
    progressLayout->setContentsMargins(0, 0, 0, 0);
    auto *progressCaption = new QLabel(u"进度版本"_s, Panel2);
    progressCaption->setObjectName(u"Label1"_s);
    cxComboBox1 = new QComboBox(Panel2);
    cxComboBox1->setObjectName(u"cxComboBox1"_s);
    // A version may be typed as well as picked. NoInsert keeps typed text out of the list, and
    // setProgressVersion reads the edit text rather than an index.
    cxComboBox1->setEditable(true);
    cxComboBox1->setInsertPolicy(QComboBox::NoInsert);
    cxButton1 = new QPushButton(u"C"_s, Panel2);
    cxButton1->setObjectName(u"cxButton1"_s);
    cxButton1->setToolTip(u"设置进度版本"_s);
    cxButton1->setFixedWidth(28);
    // The handler can stop halfway on a refusal or a database error; RunUserOperation is where
    // such a stop ends. The OK button and showEvent are wrapped for the same reason.
    connect(cxButton1, &QPushButton::clicked, this,
            [this] { RunUserOperation([this] { cxButton1Click(); }); });
    progressLayout->addWidget(progressCaption);
    progressLayout->addWidget(cxComboBox1, 1);
    progressLayout->addWidget(cxButton1);

    auto *memoCaption = new QLabel(u"备注"_s, this);
    memoCaption->setObjectName(u"Label2"_s);
    cxMemo1 = new QPlainTextEdit(this);
    cxMemo1->setObjectName(u"cxMemo1"_s);
    btn_OK = new QPushButton(u"确 定(&O)"_s, this);
    btn_OK->setObjectName(u"btn_OK"_s);
    btn_OK->setDefault(true);
    connect(btn_OK, &QPushButton::clicked, this, [this] { RunUserOperation([this] { btn_OKClick(); }); });
    btn_Cancel = new QPushButton(u"取 消(&C)"_s, this);
    btn_Cancel->setObjectName(u"btn_Cancel"_s);
    connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btn_OK);
    buttons->addWidget(btn_Cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(cxRadioGroup1);
    layout->addWidget(Panel2);
    layout->addWidget(memoCaption);
    layout->addWidget(cxMemo1, 1);
    layout->addLayout(buttons);
    resize(380, 260);

    const FormLanguage language = data.formLanguage();
    // Needs the object name set at the top, and replaces the built-in texts in place, keeping
    // their positions. CreateFormEvent comes after the last widget because it is handed the whole
    // form.
    language.SetLanguagestr(Ary_Txt, int(Ary_Txt.size()), objectName());
    language.CreateFormEvent(this);
    if (language.exportMode())
        return;
    Mode = 0;
    DoneKind = 0;
    cxComboBox1->clear();
    cxComboBox1->setCurrentText(QString());
}

// The disabled radio group is also a flag: FormShow tests it and skips LoadProgressVersions, so a
// backup-only dialog neither queries nor inserts categories.
void TSortAndBackupFrm::setBackupOnly()
{
    Mode = 1;
    cxRadioGroup1->setEnabled(false);
    Panel2->setVisible(false);
}

void TSortAndBackupFrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Running FormShow then would reload the box and lose a typed version.
    if (!event->spontaneous())
        RunUserOperation([this] { FormShow(); });
}

void TSortAndBackupFrm::FormShow()
{
    // A bit test: rights 0x88 show the button, rights 0x80 hide it.
    cxButton1->setVisible((m_data.UserRights & BasicDataRight) != 0);
    if (cxRadioGroup1->isEnabled())
        LoadProgressVersions();
    // button() gives null for a Mode other than 0 or 1; then no item is checked.
    if (QAbstractButton *item = radioItems->button(Mode))
        item->setChecked(true);
    cxMemo1->setFocus();
}

void TSortAndBackupFrm::cxRadioGroup1Click()
{
    Mode = radioItems->checkedId();
    Panel2->setVisible(Mode == 0);
}

// The tree may have gained or lost versions, so the picks are read again. That also clears
// whatever was typed in the box.
void TSortAndBackupFrm::cxButton1Click()
{
    Neighbours().editCategoryTree(u"设置进度版本"_s, SysMgr().Text(26));
    LoadProgressVersions();
}

// Builds the picks in two groups: the root's child categories the file has not used, then the
// labels of other files. With children A, B, C, taken A and other files using C and D, the box
// lists B, C, D. Taken labels are filtered from the first group alone; duplicates are dropped in
// both.
void TSortAndBackupFrm::LoadProgressVersions()
{
    cxComboBox1->clear();
    qelvo::ado::Connection &connection = m_data.ADOConnection1();
    QStringList picks;
    // COALESCE treats a null parent like an empty one. Ordering by MID makes the choice repeatable
    // when several roots carry the name.
    const QStringList roots = FirstColumnTexts(SelectOrStop(
        connection,
        connection.dialect().limited(
            u"SELECT MID FROM JqNormalType WHERE COALESCE(PreMID, '') = '' AND cTypeName = ? ORDER BY MID"_s,
            1),
        QVariantList{SysMgr().Text(26)}));
    // Without a root no category is read or inserted, and the picks come from other files alone.
    if (!roots.isEmpty()) {
        const QString root = roots.first();
        const qelvo::ado::Recordset basic = SelectOrStop(
            connection, u"SELECT COUNT(*) FROM JqNormalType WHERE PreMID = ? AND cTypeName = ?"_s,
            QVariantList{root, BasicVersion});
        // Merely showing the dialog can therefore write: a root without the basic version gets it
        // here, before the children are read, so it appears in the same list.
        if (basic.field(0).toInt() == 0)
            ExecuteOrStop(
                connection,
                u"INSERT INTO JqNormalType (MID, PreMID, cTypeName, cBranchCode) VALUES (?, ?, ?, ?)"_s,
                {NewGuidText(), root, BasicVersion,
                 QString::fromLatin1(UserAccountStore::DefaultBranchCode)});
        QStringList taken = FirstColumnTexts(SelectOrStop(
            connection,
            u"SELECT DISTINCT cSort FROM TBX_File_Slave WHERE MID = ? AND cBakupType = 'Version'"_s,
            QVariantList{FileMID}));
        // The current label sits on the file row and need not have a version copy yet, so the
        // query above can miss it.
        if (!CurrentSort.isEmpty())
            taken << CurrentSort;
        const QStringList children = FirstColumnTexts(SelectOrStop(
            connection,
            u"SELECT cTypeName FROM JqNormalType WHERE PreMID = ? ORDER BY COALESCE(cTypeNo, ''), cTypeName"_s,
            QVariantList{root}));
        for (const QString &name : children)
            if (!name.isEmpty() && !taken.contains(name) && !picks.contains(name))
                picks << name;
    }
    // UNION removes labels found in both tables, and ORDER BY 1 sorts the combined result. The
    // file's key is bound twice, once for each half.
    const QStringList used = FirstColumnTexts(SelectOrStop(
        connection,
        u"SELECT cSort FROM TBX_File_Slave WHERE MID <> ? AND cBakupType = 'Version' AND COALESCE(cSort, '') "
        u"<> '' "
        "UNION SELECT cSort FROM TBX_File WHERE MID <> ? AND COALESCE(cSort, '') <> '' ORDER BY 1"_s,
        QVariantList{FileMID, FileMID}));
    for (const QString &label : used)
        if (!picks.contains(label))
            picks << label;
    // Filling an empty box makes Qt select the first entry, so the first pick is preselected.
    cxComboBox1->addItems(picks);
}

void TSortAndBackupFrm::btn_OKClick()
{
    if (Mode == 0)
        setProgressVersion();
    else
        takeBackup();
}

// Checks the label, then raises the serial number, copies the row under its old label and writes
// the new one, in that order. RefuseWith must not return, since the lines after each refusal rely
// on the condition it tested.
void TSortAndBackupFrm::setProgressVersion()
{
    TSysMgr &sys = SysMgr();
    const QString label = cxComboBox1->currentText().trimmed();
    if (label.isEmpty())
        sys.RefuseWith(Ary_Txt.value(1));
    qelvo::ado::Connection &connection = m_data.ADOConnection1();
    const qelvo::ado::Recordset file = SelectOrStop(
        connection,
        u"SELECT MID, LID, cFileName, cSort, cMaker, cAuditMan, SerialNo, iFileVersion FROM TBX_File "
        "WHERE MID = ?"_s,
        QVariantList{FileMID});
    if (file.recordCount() == 0)
        sys.RefuseWith(sys.Text(43));
    // Taken from the database rather than CurrentSort, which may be outdated by now.
    const QString old = file.field(u"cSort"_s).toText();
    // An unchanged label writes nothing and leaves the dialog open.
    if (label == old)
        return;
    // A label already kept among this file's own version copies cannot be used again; copies whose
    // iFileVersion is null or 0 do not block it.
    const qelvo::ado::Recordset labelled = SelectOrStop(
        connection,
        u"SELECT COUNT(*) FROM TBX_File_Slave WHERE MID = ? AND cSort = ? AND cBakupType = 'Version' "
        "AND iFileVersion > 0"_s,
        QVariantList{FileMID, label});
    if (labelled.field(0).toInt() > 0)
        sys.RefuseWith(Ary_Txt.value(5));
    QString remark = cxMemo1->toPlainText();
    if (remark.trimmed().isEmpty())
        remark = Ary_Txt.value(2);
    ScopedTransaction transaction(connection, ScopedTransaction::Write, StopOnDatabaseError);
    ExecuteOrStop(connection, u"UPDATE TBX_File SET SerialNo = COALESCE(SerialNo, 0) + 1 WHERE MID = ?"_s,
                  {FileMID});
    // Has to precede the update of cSort: BackupFileRow gets only the key, so the row must still
    // carry the old label. A file labelled for the first time has no earlier version to keep.
    if (!old.isEmpty())
        BackupFileRow(FileMID, remark, u"Version"_s);
    ExecuteOrStop(connection,
                  u"UPDATE TBX_File SET cSort = ?, cModifyMan = ?, tModifyDate = %1 WHERE MID = ?"_s.arg(
                      connection.dialect().serverTime()),
                  {label, m_data.cUserCode, FileMID});
    WriteActionLog(file.field(u"cFileName"_s).toText(), u"4"_s, u"编辑进度版本"_s, false, FileMID,
                   file.field(u"cMaker"_s).toText());
    transaction.commit();
    // Shown after the commit, so success is not announced for writes that could still fail.
    sys.SuccessMSNPop(old.isEmpty() ? FormatMessage(Ary_Txt.value(4), {label})
                                    : FormatMessage(Ary_Txt.value(3), {old, label}));
    DoneKind = 0;
    accept();
}

// Allows one change backup for each SerialNo. At SerialNo 4 a 'Modify' copy numbered 4 refuses the
// request; version copies do not count.
void TSortAndBackupFrm::takeBackup()
{
    TSysMgr &sys = SysMgr();
    qelvo::ado::Connection &connection = m_data.ADOConnection1();
    const qelvo::ado::Recordset file = SelectOrStop(
        connection, u"SELECT MID, SerialNo, cSort FROM TBX_File WHERE MID = ?"_s, QVariantList{FileMID});
    if (file.recordCount() == 0)
        sys.RefuseWith(sys.Text(43));
    const QVariant serial = file.field(u"SerialNo"_s).value();
    // A null serial counts as 0 on both sides of the comparison.
    const qelvo::ado::Recordset taken = SelectOrStop(
        connection,
        u"SELECT COUNT(*) FROM TBX_File_Slave WHERE MID = ? AND cBakupType = 'Modify' AND COALESCE(SerialNo, 0) = ?"_s,
        QVariantList{FileMID, serial.isNull() ? 0 : serial.toInt()});
    if (taken.field(0).toInt() > 0)
        sys.RefuseWith(Ary_Txt.value(0));
    ScopedTransaction transaction(connection, ScopedTransaction::Write, StopOnDatabaseError);
    // Raised before the copy is made, as in setProgressVersion; a null becomes 1, 4 becomes 5.
    ExecuteOrStop(connection, u"UPDATE TBX_File SET SerialNo = COALESCE(SerialNo, 0) + 1 WHERE MID = ?"_s,
                  {FileMID});
    // The remark is passed as typed and may be empty; the default text belongs to version changes
    // only.
    BackupFileRow(FileMID, cxMemo1->toPlainText(), u"Modify"_s);
    transaction.commit();
    sys.SuccessMSNPop(sys.Text(45));
    DoneKind = 1;
    accept();
}
