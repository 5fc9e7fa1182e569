/*
 * Collects the fields of a sheet, lets a stored style fill in category, series, sizes and picture,
 * and on OK checks the entries and stores the style if it is not listed yet; the sheet's data goes
 * to the caller in SheetDetails. Each show refreshes the style numbers, while the further fields
 * load when their group first opens. Whether the typed style number is in the list steers much of
 * the rest: a picture chosen for a stored style is written at once, one for a new style waits as a
 * path until OK. The handlers count on a refusal to end them.
 */
#include "NewSheetPage.h"

#include "BasicSizePage.h"
#include "BillCodeRules.h"
#include "ClientDataSet.h"
#include "DatabaseErrorStop.h"
#include "FieldsPageLayout.h"
#include "FilePathExtRows.h"
#include "FirstColumnTexts.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "NewDrawingSheetPage.h"
#include "PathText.h"
#include "SheetDetails.h"
#include "SheetPictureFile.h"
#include "SilentStop.h"
#include "StyleRecords.h"
#include "StyleSeriesPopup.h"
#include "TDataModule2.h"
#include "TPublicFrm.h"
#include "TSysMgr.h"
#include "TypeTreeView.h"
#include "UserAccountStore.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ScopedTransaction.h"
#include "platform/ado/StoredProcedures.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Least dialog heights with the further fields closed and open; the Craft pair applies when the
// page sits inside the new-drawing page.
constexpr int ClosedHeight = 125;
constexpr int OpenHeight = 510;
constexpr int CraftClosedHeight = 205;
constexpr int CraftOpenHeight = 545;
// Single bits of a rights mask, tested by masking and comparing: a mask of 3 has the first (3 & 2
// = 2) but not the second (3 & 4 = 0).
constexpr int PatternWorkAreaValue = 2;
constexpr int FollowUpAreaValue = 4;
constexpr int ShownPathLength = 46;

QPushButton *linkButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *link = new QPushButton(text, parent);
    link->setObjectName(name);
    link->setFlat(true);
    // Push buttons in a dialog are candidates for the default button unless this is off, so Enter
    // in a field could otherwise press a link.
    link->setAutoDefault(false);
    link->setCursor(Qt::PointingHandCursor);
    link->setStyleSheet(u"QPushButton { color: #0000c0; text-decoration: underline; border: none; }"_s);
    return link;
}

QComboBox *comboBox(const QString &name, bool editable, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(editable);
    // By default Enter in an editable box adds the typed text to its list; IsExistingStyleNo would
    // then take a new style number for a stored one.
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

QString branchCode()
{
    return QString::fromLatin1(UserAccountStore::DefaultBranchCode);
}

} // namespace

NewSheetPage::NewSheetPage(TPublicFrm &frame, QWidget *parent)
    : QWidget(parent), m_frame(frame), m_seriesRows(new ClientDataSet(this))
{
    setObjectName(u"cxTabSheet31"_s);
    setWindowTitle(u"请完善板单信息"_s);
    chooseFile = &ChooseWithFileDialog;
    m_seriesRows->setObjectName(u"Qry_StyleType"_s);
    m_seriesRows->setConnection(&frame.services().data.ADOConnection1());
    // Turns a member function into a slot without arguments that runs inside RunUserOperation. Qt
    // drops the surplus signal arguments, so activated(int) and editTextChanged(QString) can use
    // it too; handlers that need an argument are wrapped by hand.
    const auto run = [this](auto handler) {
        return [this, handler] { RunUserOperation([this, handler] { (this->*handler)(); }); };
    };

    m_number = new QLineEdit(this);
    m_number->setObjectName(u"cxButtonEdit3"_s);
    m_makeNumber = new QPushButton(u"生成"_s, this);
    m_makeNumber->setObjectName(u"cxButtonEdit3_Make"_s);
    m_makeNumber->setToolTip(u"自动生成板单号"_s);
    m_makeNumber->setAutoDefault(false);
    m_sameStyle = new QPushButton(u"↓"_s, this);
    m_sameStyle->setObjectName(u"cxButtonEdit3_SameStyle"_s);
    m_sameStyle->setToolTip(u"生成相同款号"_s);
    m_sameStyle->setAutoDefault(false);
    m_sameStyle->setFixedWidth(28);
    connect(m_makeNumber, &QPushButton::clicked, this,
            [this] { RunUserOperation([this] { cxButtonEdit3PropertiesButtonClick(0); }); });
    connect(m_sameStyle, &QPushButton::clicked, this,
            [this] { RunUserOperation([this] { cxButtonEdit3PropertiesButtonClick(1); }); });

    m_style = comboBox(u"cxComboBox4"_s, true, this);
    // activated comes from a user's choice and not from setCurrentIndex, so code that selects a
    // style has to call the close-up handler itself.
    connect(m_style, &QComboBox::activated, this, run(&NewSheetPage::cxComboBox4PropertiesCloseUp));
    connect(m_style, &QComboBox::editTextChanged, this,
            run(&NewSheetPage::cxComboBox4PropertiesEditValueChanged));

    m_category = new QLineEdit(this);
    m_category->setObjectName(u"cxTextEdit4"_s);
    m_category->setReadOnly(true);
    m_series = new QLineEdit(this);
    m_series->setObjectName(u"cxPopupEdit1"_s);
    m_series->setReadOnly(true);
    m_seriesButton =
        m_series->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    m_seriesButton->setObjectName(u"cxPopupEdit1_Open"_s);
    m_categoryEditor = new QPushButton(u"C"_s, this);
    m_categoryEditor->setObjectName(u"cxButton7"_s);
    m_categoryEditor->setAutoDefault(false);
    m_categoryEditor->setFixedWidth(28);
    connect(m_categoryEditor, &QPushButton::clicked, this, run(&NewSheetPage::cxButton51Click));
    m_seriesPopup = new StyleSeriesPopup(this);
    m_seriesTree = m_seriesPopup->tree();
    connect(m_seriesTree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *node) {
        RunUserOperation([this, node] { dxDBTreeView4DblClick(node); });
    });
    connect(m_seriesButton, &QAction::triggered, this, [this] { m_seriesPopup->openBelow(m_series); });

    m_sizes = new QLineEdit(this);
    m_sizes->setObjectName(u"cxButtonEdit1"_s);
    m_sizes->setReadOnly(true);
    m_sizesButton =
        m_sizes->addAction(style()->standardIcon(QStyle::SP_FileDialogListView), QLineEdit::TrailingPosition);
    m_sizesButton->setObjectName(u"cxButtonEdit1_Pick"_s);
    connect(m_sizesButton, &QAction::triggered, this, run(&NewSheetPage::cxButtonEdit1PropertiesButtonClick));
    m_baseSize = comboBox(u"cxComboBox5"_s, false, this);
    m_progressVersion = comboBox(u"cxComboBox6"_s, true, this);
    m_progressVersion->setToolTip(u"指定进度版本"_s);
    m_followUp = comboBox(u"cxComboBox7"_s, true, this);
    m_followUp->setToolTip(u"制单人"_s);

    m_picture = new QLabel(this);
    m_picture->setObjectName(u"ImageEnDBView2"_s);
    m_picture->setFixedSize(150, 150);
    m_picture->setFrameShape(QFrame::StyledPanel);
    m_picture->setAlignment(Qt::AlignCenter);
    m_choosePicture = linkButton(u"cxLabel4"_s, u"上传款式图"_s, this);
    m_dropPicture = linkButton(u"cxLabel5"_s, u"删除"_s, this);
    m_dropPicture->hide();
    connect(m_choosePicture, &QPushButton::clicked, this, run(&NewSheetPage::cxLabel4Click));
    connect(m_dropPicture, &QPushButton::clicked, this, run(&NewSheetPage::cxLabel5Click));
    m_chooseSizeFile = linkButton(u"cxLabel9"_s, u"上传尺码文件"_s, this);
    m_dropSizeFile = linkButton(u"cxLabel10"_s, u"删除尺码文件"_s, this);
    m_dropSizeFile->hide();
    m_sizeFileName = new QLabel(this);
    m_sizeFileName->setObjectName(u"cxLabel11"_s);
    m_sizeFileName->setWordWrap(true);
    connect(m_chooseSizeFile, &QPushButton::clicked, this, run(&NewSheetPage::cxLabel9Click));
    connect(m_dropSizeFile, &QPushButton::clicked, this, run(&NewSheetPage::cxLabel10Click));

    m_more = linkButton(u"cxLabel34"_s, frame.Ary_Txt.value(75), this);
    connect(m_more, &QPushButton::clicked, this, run(&NewSheetPage::cxLabel34Click));

    auto *number = new QHBoxLayout;
    number->addWidget(m_number, 1);
    number->addWidget(m_makeNumber);
    number->addWidget(m_sameStyle);
    auto *top = new QFormLayout;
    top->addRow(u"＊样板号："_s, number);
    top->addRow(u"＊款号："_s, m_style);
    auto *moreRow = new QHBoxLayout;
    moreRow->addStretch();
    moreRow->addWidget(m_more);

    m_moreGroup = new QWidget(this);
    m_moreGroup->setObjectName(u"cxGroupBox_More"_s);
    auto *series = new QHBoxLayout;
    series->addWidget(m_series, 1);
    series->addWidget(m_categoryEditor);
    auto *pictureLinks = new QVBoxLayout;
    pictureLinks->addWidget(m_choosePicture);
    pictureLinks->addWidget(m_dropPicture);
    pictureLinks->addStretch();
    auto *picture = new QHBoxLayout;
    picture->addWidget(m_picture);
    picture->addLayout(pictureLinks);
    picture->addStretch();
    m_sizeFileRow = new QWidget(m_moreGroup);
    auto *sizeFile = new QGridLayout(m_sizeFileRow);
    sizeFile->setContentsMargins(0, 0, 0, 0);
    sizeFile->addWidget(m_chooseSizeFile, 0, 0);
    sizeFile->addWidget(m_dropSizeFile, 0, 1);
    sizeFile->addWidget(m_sizeFileName, 1, 0, 1, 3);
    sizeFile->setColumnStretch(2, 1);
    auto *more = new QFormLayout(m_moreGroup);
    more->setContentsMargins(0, 0, 0, 0);
    more->addRow(u"后续跟进人："_s, m_followUp);
    more->addRow(u"分类："_s, m_category);
    more->addRow(u"系列："_s, series);
    more->addRow(u"尺码："_s, m_sizes);
    more->addRow(u"基准码："_s, m_baseSize);
    more->addRow(u"进度版本："_s, m_progressVersion);
    more->addRow(u"款式图："_s, picture);
    more->addRow(QString(), m_sizeFileRow);
    m_moreGroup->hide();
    m_sizeFileRow->hide();

    auto *fields = new QVBoxLayout;
    fields->addLayout(top);
    fields->addLayout(moreRow);
    fields->addWidget(m_moreGroup);
    m_ok = LayOutFieldsPage(*this, frame, fields, u"NewSheetOk"_s, u"NewSheetCancel"_s);
    connect(m_ok, &QPushButton::clicked, this, run(&NewSheetPage::cxButton33Click));
}

NewSheetPage::~NewSheetPage() = default;

// The same widget serves two places, and the frame's page number, not the parent widget, tells
// which one is in use.
bool NewSheetPage::onCraftPage() const
{
    return m_frame.iShowPage == TPublicFrm::NewCraftPage;
}

// isHidden reads the group's own flag. isVisible would also be false while the dialog around it is
// not on screen yet, and the group would look closed during the first show.
bool NewSheetPage::moreOpen() const
{
    return !m_moreGroup->isHidden();
}

// The constant is a lower bound: on the craft page with the group open it is 545, but a size hint
// of 600 gives 600.
int NewSheetPage::dialogHeight() const
{
    const int height = onCraftPage() ? (moreOpen() ? CraftOpenHeight : CraftClosedHeight)
                                     : (moreOpen() ? OpenHeight : ClosedHeight);
    return qMax(height, sizeHint().height());
}

void NewSheetPage::cxTabSheet31Show()
{
    const SheetServices &services = m_frame.services();
    const bool rule = BillCodeRules(services.data.ADOConnection1())
                          .HasBillCodeRule(u"cTempleteNo"_s, u"JqTemplete"_s, u"TempleteForm"_s);
    // The button that makes a number is offered only where a rule for sheet numbers exists.
    m_makeNumber->setVisible(rule);
    m_categoryEditor->setVisible(services.data.cUserCode.compare(u"Admin"_s, Qt::CaseInsensitive) == 0);
    // Set before the further fields can open below, since LoadFollowUpMen keeps the text it finds
    // in the box.
    if ((services.data.UserRights2 & PatternWorkAreaValue) == PatternWorkAreaValue)
        m_followUp->setEditText(services.data.cUserCode);
    m_sizeFileRow->setVisible(onCraftPage());
    // Has to precede the IsExistingStyleNo test below, which looks the typed number up in this
    // list.
    LoadStyleNumbers();
    // cxLabel34Click toggles, so it is called only while the group is closed; otherwise a second
    // show would close it again.
    if (m_frame.bOpenMore && !moreOpen())
        cxLabel34Click();
    // preset arms this flag before the dialog opens. The lookup waits until here because the style
    // list is filled only on show, and it runs once, so later shows keep what the user has
    // changed.
    if (m_closeUpOnShow && IsExistingStyleNo())
        cxComboBox4PropertiesCloseUp();
    m_closeUpOnShow = false;
    // On the craft page NewDrawingSheetPage sizes the dialog itself, as its tabs and check boxes
    // need room too.
    if (!onCraftPage())
        m_frame.resize(330, dialogHeight());
    m_number->setFocus();
}

void NewSheetPage::LoadStyleNumbers()
{
    const QString typed = m_style->currentText();
    // clear and addItems change the edit text; unblocked, each change would run the edit handler
    // against a half-filled list and could wipe the shown picture.
    const QSignalBlocker quiet(m_style);
    m_style->clear();
    m_style->addItems(StoredStyleNumbers(m_frame.services().data.ADOConnection1()));
    // An unlisted text gives index -1, which selects no row and empties the edit, so the typed
    // text is put back afterwards.
    m_style->setCurrentIndex(m_style->findText(typed));
    m_style->setEditText(typed);
}

// findText matches whole texts and case by default: with A100 listed, A100 with blanks around it
// counts as stored, a100 does not. An empty text never does.
bool NewSheetPage::IsExistingStyleNo() const
{
    const QString text = m_style->currentText().trimmed();
    return !text.isEmpty() && m_style->findText(text) >= 0;
}

// Index 0 draws the next number from the numbering rule; any other index copies the sheet number
// into the style box.
void NewSheetPage::cxButtonEdit3PropertiesButtonClick(int index)
{
    if (index == 0) {
        m_number->setText(BillCodeRules(m_frame.services().data.ADOConnection1())
                              .NextBillCode(u"JqTemplete"_s, u"TempleteForm"_s));
        return;
    }
    const QString number = m_number->text();
    m_style->setEditText(number);
    const int listed = m_style->findText(number);
    if (listed < 0)
        return;
    m_style->setCurrentIndex(listed);
    // Selecting the row in code emits no activated, so the fields of the stored style are loaded
    // by this direct call.
    cxComboBox4PropertiesCloseUp();
}

void NewSheetPage::cxLabel34Click()
{
    // The new state is worked out first and drives caption, visibility and loading alike: text 76
    // belongs to the open group, 75 to the closed one.
    const bool open = !moreOpen();
    m_more->setText(m_frame.Ary_Txt.value(open ? 76 : 75));
    m_moreGroup->setVisible(open);
    if (open && !m_moreLoaded) {
        LoadStyleTypeTree();
        LoadProgressVersions();
        LoadFollowUpMen();
        // Set after all three loads, so that if one of them stops the handler, the next opening
        // loads them again.
        m_moreLoaded = true;
    }
    if (onCraftPage())
        m_frame.newDrawingSheetPage().fitDialog();
    else
        m_frame.resize(330, dialogHeight());
}

void NewSheetPage::LoadStyleTypeTree()
{
    // Text 29 names the root of the category tree; cxButton51Click opens the editor on the same
    // root, so edits show up here after a reload.
    const qelvo::ado::StoredProcedures::Selection tree =
        qelvo::ado::StoredProcedures::typeTreeBelowRoot(m_frame.services().sys.Text(29));
    DataSetOrStop(*m_seriesRows, m_seriesRows->open(tree.sql, tree.values));
    m_seriesTree->fill(*m_seriesRows);
}

void NewSheetPage::LoadProgressVersions()
{
    qelvo::ado::Connection &connection = m_frame.services().data.ADOConnection1();
    const QString rootName = m_frame.services().sys.Text(26);
    const QString basic = u"基本版"_s;
    // JqNormalType is a tree in which PreMID holds the parent's MID. r is the parentless row with
    // the root name, c its direct children; a missing cTypeNo sorts as an empty text, and equal
    // numbers sort by name.
    QStringList versions = FirstColumnTexts(
        SelectOrStop(connection,
                     u"SELECT c.cTypeName FROM JqNormalType c JOIN JqNormalType r ON c.PreMID = r.MID "
                     "WHERE r.cTypeName = ? AND COALESCE(r.PreMID, '') = '' "
                     "ORDER BY COALESCE(c.cTypeNo, ''), c.cTypeName"_s,
                     QVariantList{rootName}));
    // The basic version is always offered. If it is missing from the table it goes to the end of
    // the list and is stored below the root; without a root row it is only shown, as there is no
    // parent to attach it to.
    if (!versions.contains(basic)) {
        versions << basic;
        const qelvo::ado::Recordset root = SelectOrStop(
            connection,
            u"SELECT MID FROM JqNormalType WHERE cTypeName = ? AND COALESCE(PreMID, '') = '' ORDER BY MID"_s,
            QVariantList{rootName});
        if (root.recordCount() > 0)
            ExecuteOrStop(connection,
                          u"INSERT INTO JqNormalType (PreMID, cTypeName, cBranchCode) VALUES (?, ?, ?)"_s,
                          QVariantList{root.field(0).toText(), basic, branchCode()});
    }
    const QString typed = m_progressVersion->currentText();
    m_progressVersion->clear();
    m_progressVersion->addItems(versions);
    // The basic version is the default, but a text already in the box, such as one from preset,
    // wins over it.
    m_progressVersion->setCurrentIndex(m_progressVersion->findText(basic));
    if (!typed.isEmpty())
        m_progressVersion->setEditText(typed);
}

void NewSheetPage::LoadFollowUpMen()
{
    const QString typed = m_followUp->currentText();
    m_followUp->clear();
    // The inner join leaves out users whose cEmpCode matches no employee. The bit is bound twice,
    // as mask and as expected result: rights of 6 pass, since 6 & 4 = 4, while NULL counts as 0
    // and does not.
    m_followUp->addItems(FirstColumnTexts(
        SelectOrStop(m_frame.services().data.ADOConnection1(),
                     u"SELECT u.cUserName FROM SysUserDef u JOIN JqEmployee e ON u.cEmpCode = e.MID "
                     "WHERE (COALESCE(u.iHelpUserTabRight, 0) & ?) = ? ORDER BY u.cUserCode"_s,
                     QVariantList{FollowUpAreaValue, FollowUpAreaValue})));
    // Adding items to an empty box selects the first one, so the earlier text, even an empty one,
    // is restored last; otherwise the first user would be entered unasked.
    m_followUp->setEditText(typed);
}

void NewSheetPage::dxDBTreeView4DblClick(QTreeWidgetItem *node)
{
    if (!node)
        return;
    // Level 0 is a category, which cannot stand for a series and is refused. Level 1 is a series
    // and brings its parent's text along as the category; deeper nodes are ignored without a
    // message.
    if (TypeTreeView::levelOf(node) == 0)
        m_frame.services().sys.RefuseWith(m_frame.Ary_Txt.value(26));
    if (TypeTreeView::levelOf(node) != 1)
        return;
    m_category->setText(node->parent()->text(0));
    m_series->setText(node->text(0));
    m_seriesPopup->hide();
}

void NewSheetPage::cxButton51Click()
{
    const QString root = m_frame.services().sys.Text(29);
    TPublicFrm::EditCategoryTree(m_frame.services(), &m_frame, root, root);
    // Only the tree is read again; the category and series already entered keep their texts even
    // if they were renamed in the editor.
    LoadStyleTypeTree();
}

void NewSheetPage::cxButtonEdit1PropertiesButtonClick()
{
    // A second dialog of the same class, opened over this one. It receives the current sizes as
    // one text joined with bars, for example S|M|L.
    TPublicFrm sizes(m_frame.services(), &m_frame);
    sizes.iShowPage = TPublicFrm::BasicSizesPage;
    sizes.setWindowTitle(m_frame.Ary_Txt.value(136));
    sizes.sSizeList = m_sizes->text();
    if (sizes.exec() != QDialog::Accepted)
        return;
    const QStringList ticked = sizes.sizePage().tickedSizes();
    // OK with nothing ticked counts as no choice and leaves the sizes as they are.
    if (ticked.isEmpty())
        return;
    setBaseSizes(ticked);
}

// Keeps the base-size box and the size text in step: S, M and L fill the box, with S current, and
// give the text S|M|L, which cxButton33Click splits at the same bar. An empty list empties both.
void NewSheetPage::setBaseSizes(const QStringList &sizes)
{
    m_baseSize->clear();
    m_baseSize->addItems(sizes);
    m_sizes->setText(sizes.join(u'|'));
}

// Returns the key of the first matching row by MID, or an empty text when no style has that
// number.
QString NewSheetPage::styleKeyOf(const QString &styleNo) const
{
    const qelvo::ado::Recordset style = SelectOrStop(
        m_frame.services().data.ADOConnection1(),
        u"SELECT MID FROM JqBasicStyle WHERE cCompStyleNo = ? ORDER BY MID"_s, QVariantList{styleNo});
    return style.recordCount() > 0 ? style.field(0).toText() : QString();
}

void NewSheetPage::cxComboBox4PropertiesCloseUp()
{
    // Taking a style drops a picture file chosen earlier; its path would otherwise still mark the
    // picture as the user's own.
    m_picturePath.clear();
    m_dropPicture->hide();
    const SheetServices &services = m_frame.services();
    qelvo::ado::Connection &connection = services.data.ADOConnection1();
    qelvo::ado::Recordset style = SelectOrStop(
        connection, u"SELECT MID, cStyleA, cStyleB FROM JqBasicStyle WHERE cCompStyleNo = ? ORDER BY MID"_s,
        QVariantList{m_style->currentText()});
    // An unknown number leaves category, series, sizes and the shown picture untouched.
    if (style.recordCount() == 0)
        return;
    const QString key = style.field(u"MID"_s).toText();
    m_category->setText(style.field(u"cStyleA"_s).toText());
    m_series->setText(style.field(u"cStyleB"_s).toText());
    // Cleared before the lookup, so a style without a picture does not keep showing that of the
    // style before it.
    clearPicture();
    qelvo::ado::Recordset picture =
        SelectOrStop(services.data.ADOConnection2(),
                     u"SELECT iPicture FROM JqPicture WHERE LID = ? AND cFileType = 'Plate' ORDER BY MID"_s,
                     QVariantList{key});
    QPixmap shown;
    // The row count is tested before the field is read. Data that Qt cannot decode as an image
    // leaves the label empty instead of stopping the handler.
    if (picture.recordCount() > 0 && shown.loadFromData(picture.field(0).value().toByteArray()))
        m_picture->setPixmap(shown.scaled(m_picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Sizes follow iSerialNo, so the first of them becomes the current base size. Blank ones are
    // left out, as they would put empty parts into the joined text.
    setBaseSizes(FirstColumnTexts(SelectOrStop(
        connection,
        u"SELECT cSize FROM JqStyleSize WHERE LID = ? AND COALESCE(cSize, '') <> '' ORDER BY iSerialNo"_s,
        QVariantList{key})));
}

// Runs on each change of the style text. A stored style's picture disappears once the text no
// longer names a listed style, while a picture chosen from a file stays, because it is meant for
// the style being typed.
void NewSheetPage::cxComboBox4PropertiesEditValueChanged()
{
    if (m_picturePath.isEmpty() && !IsExistingStyleNo())
        clearPicture();
}

void NewSheetPage::clearPicture()
{
    m_picture->clear();
}

void NewSheetPage::showPictureFile(const QString &path)
{
    // Loaded into a local pixmap first, so a file that cannot be read leaves the label as it was.
    QPixmap shown;
    if (!shown.load(path))
        m_frame.services().sys.RefuseWith(m_frame.services().sys.Text(27));
    m_picture->setPixmap(shown.scaled(m_picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void NewSheetPage::cxLabel4Click()
{
    const SheetServices &services = m_frame.services();
    qelvo::ado::Connection &connection = services.data.ADOConnection1();
    const bool existing = IsExistingStyleNo();
    // For a stored style the system flag b10 must allow the change; this is settled before the
    // file dialog opens. New styles skip the test.
    if (existing && !FilePathExtRows(connection, services.sys).ReadSystemFlag(u"b10"_s, true))
        services.sys.RefuseWith(u"当前板单关联的款式为非新增款式数据，系统限制不允许修改款式图！"_s);
    const QString path =
        services.neighbours.choosePicture(QString(), DialogFileFilter(services.sys.Text(72)));
    if (path.isEmpty())
        return;
    // Conversion and display can both refuse the file, so they come before the path is kept; after
    // a refusal the earlier path still stands.
    const QByteArray picture = PictureFileAsJpeg(path);
    if (picture.isEmpty())
        services.sys.RefuseWith(services.sys.Text(27));
    showPictureFile(path);
    m_picturePath = path;
    m_dropPicture->show();
    // A new style has no row to attach the picture to yet; cxButton33Click reads the file again
    // from the kept path.
    if (!existing)
        return;
    // A stored style's picture is replaced at once, old and new rows together.
    const QString styleNo = m_style->currentText().trimmed();
    ScopedTransaction transaction(connection, ScopedTransaction::Write, StopOnDatabaseError);
    WriteStylePicture(connection, styleKeyOf(styleNo), styleNo, picture, PictureThumbnail(path),
                      services.data.cUserCode);
    transaction.commit();
}

void NewSheetPage::cxLabel5Click()
{
    const SheetServices &services = m_frame.services();
    qelvo::ado::Connection &connection = services.data.ADOConnection1();
    // Rows are deleted only on the craft page and only for a listed style. In the other cases the
    // button just forgets the chosen file and empties the label.
    const bool storedOnCraftPage = onCraftPage() && IsExistingStyleNo();
    if (storedOnCraftPage && !FilePathExtRows(connection, services.sys).ReadSystemFlag(u"b10"_s, true))
        services.sys.RefuseWith(u"不允许修改已选款号对应的款式图片"_s);
    m_picturePath.clear();
    clearPicture();
    if (storedOnCraftPage) {
        ScopedTransaction transaction(connection, ScopedTransaction::Write, StopOnDatabaseError);
        DeleteStylePicture(connection, styleKeyOf(m_style->currentText().trimmed()));
        transaction.commit();
    }
    // Comes last, so the link stays available if the delete stops the handler.
    m_dropPicture->hide();
}

void NewSheetPage::cxLabel9Click()
{
    const QString path =
        chooseFile(u"上传尺码信息(Excel文件)"_s, DialogFileFilter(u"Excel文件(*.xls;*.xlsx)|*.xls;*.xlsx"_s));
    if (path.isEmpty())
        return;
    m_sizeFilePath = path;
    // A long path shows by its file name.
    m_sizeFileName->setText(path.size() < ShownPathLength ? path : QFileInfo(path).fileName());
    m_sizeFileName->setToolTip(path);
    m_dropSizeFile->show();
}

void NewSheetPage::cxLabel10Click()
{
    m_sizeFilePath.clear();
    m_sizeFileName->clear();
    m_sizeFileName->setToolTip(QString());
    m_dropSizeFile->hide();
}

void NewSheetPage::refuseAt(QWidget *box, const QString &message)
{
    // The focus moves first, since nothing after the refusal is counted on to run.
    box->setFocus();
    m_frame.services().sys.RefuseWith(message);
}

void NewSheetPage::checkOtherSheetsOfStyle(const QString &number, const QString &styleNo)
{
    const SheetServices &services = m_frame.services();
    qelvo::ado::Connection &connection = services.data.ADOConnection1();
    // With flag b2 on, a style may have several sheets as long as category and series agree.
    // Sheets with an empty value there are no conflict, but a stored category B clashes with A
    // here and also with an empty one.
    if (FilePathExtRows(connection, services.sys).ReadSystemFlag(u"b2"_s, true)) {
        const qelvo::ado::Recordset others = SelectOrStop(
            connection,
            u"SELECT cStyleType, cStyleSeries FROM JqTemplete WHERE COALESCE(cTempleteNo, '') <> ? AND "
            "cCompStyleNo = ? AND ((COALESCE(cStyleType, '') <> '' AND cStyleType <> ?) OR "
            "(COALESCE(cStyleSeries, '') <> '' AND cStyleSeries <> ?)) ORDER BY cTempleteNo"_s,
            QVariantList{number, styleNo, m_category->text(), m_series->text()});
        if (others.recordCount() > 0)
            refuseAt(m_style,
                     FormatMessage(m_frame.Ary_Txt.value(20), {others.field(u"cStyleType"_s).toText(),
                                                               others.field(u"cStyleSeries"_s).toText()}));
        // Leaves before the stricter test below, which applies with the flag off and refuses as
        // soon as any other sheet uses the style.
        return;
    }
    if (SelectOrStop(
            connection,
            u"SELECT MID FROM JqTemplete WHERE COALESCE(cTempleteNo, '') <> ? AND cCompStyleNo = ?"_s,
            QVariantList{number, styleNo})
            .recordCount() > 0)
        refuseAt(m_style, m_frame.Ary_Txt.value(102));
}

void NewSheetPage::cxButton33Click()
{
    const SheetServices &services = m_frame.services();
    qelvo::ado::Connection &connection = services.data.ADOConnection1();
    // All checks come before InsertNewStyle, the one step here that writes, so a refused entry
    // leaves no style behind. This first one needs no query.
    if (onCraftPage() && !m_frame.newDrawingSheetPage().kindTicked())
        services.sys.RefuseWith(m_frame.Ary_Txt.value(152));
    const QString number = m_number->text().trimmed();
    if (number.isEmpty())
        refuseAt(m_number, m_frame.Ary_Txt.value(45));
    if (SelectOrStop(connection, u"SELECT MID FROM JqTemplete WHERE cTempleteNo = ?"_s, QVariantList{number})
            .recordCount() > 0)
        refuseAt(m_number, m_frame.Ary_Txt.value(93));
    const QString styleNo = m_style->currentText().trimmed();
    if (styleNo.isEmpty())
        refuseAt(m_style, m_frame.Ary_Txt.value(46));
    // Only a listed style can have other sheets to agree with; an unlisted one is stored now from
    // the fields of this page.
    if (IsExistingStyleNo()) {
        checkOtherSheetsOfStyle(number, styleNo);
    } else {
        NewStyle style{styleNo,
                       m_category->text(),
                       m_series->text(),
                       m_sizes->text().split(u'|', Qt::SkipEmptyParts),
                       {},
                       {},
                       {}};
        for (int index = 0; index < m_baseSize->count(); ++index)
            style.baseSizes << m_baseSize->itemText(index);
        // The file was chosen earlier and may be gone by now; the style is then stored without a
        // picture instead of being refused.
        if (!m_picturePath.isEmpty() && QFileInfo(m_picturePath).isFile()) {
            style.picture = PictureFileAsJpeg(m_picturePath);
            style.thumbnail = PictureThumbnail(m_picturePath);
        }
        // The returned value is kept because readInto hands it to the caller as styleKey.
        m_createdStyle = InsertNewStyle(connection, style, services.data.cUserCode);
        m_style->setToolTip(m_createdStyle);
    }
    if (onCraftPage())
        m_frame.bPickExisting = false;
    m_frame.accept();
}

void NewSheetPage::preset(const SheetDetails &details)
{
    m_number->setText(details.sheetNo);
    m_style->setEditText(details.styleNo);
    m_followUp->setEditText(details.followUpMan);
    m_category->setText(details.styleType);
    m_series->setText(details.styleSeries);
    m_progressVersion->setEditText(details.progressVersion);
    // Sizes and base size are not preset here; for a listed style they come from the database
    // through the close-up handler on the next show.
    m_closeUpOnShow = !details.styleNo.isEmpty();
}

void NewSheetPage::readInto(SheetDetails &details) const
{
    details.sheetNo = m_number->text().trimmed();
    details.styleNo = m_style->currentText().trimmed();
    details.followUpMan = m_followUp->currentText().trimmed();
    details.styleType = m_category->text();
    details.styleSeries = m_series->text();
    details.sizes = m_sizes->text();
    details.standardSize = m_baseSize->currentText();
    details.progressVersion = m_progressVersion->currentText().trimmed();
    // Filled only when OK on this page stored a new style, so on a fresh page a listed style
    // leaves it empty and the caller has to go by styleNo.
    details.styleKey = m_createdStyle;
}

bool NewSheetPage::CompleteSheetDetails(TPublicFrm &dialog, SheetDetails &details)
{
    // Page number and preset have to be in place before exec, since the show handler reads both.
    // On cancel the caller's details stay unchanged, because readInto runs only after acceptance.
    dialog.iShowPage = TPublicFrm::CopyPage;
    dialog.cxPageControl3()->setCurrentIndex(0);
    dialog.setWindowTitle(u"请完善板单信息"_s);
    NewSheetPage &page = dialog.newSheetPage();
    page.preset(details);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    page.readInto(details);
    return true;
}
