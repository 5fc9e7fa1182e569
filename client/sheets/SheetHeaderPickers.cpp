/*
 * Puts buttons and drop-down lists on the sheet header's boxes and turns what the user picks into
 * field values of the open row. A click runs its handler inside RunUserOperation; the handler
 * opens a dialog, a query or the series tree, and its results reach the row through setField,
 * which drops them unless the row is in edit or insert state. The style numbers and the series
 * tree are loaded together, and the stored numbers also decide whether a series may be picked by
 * hand. The header's boxes have to exist before the constructor runs, because the buttons and
 * menus are attached to them there.
 */
#include "SheetHeaderPickers.h"

#include "ClientDataSet.h"
#include "DatabaseErrorStop.h"
#include "FirstColumnTexts.h"
#include "InformationPrompt.h"
#include "SheetContentCopy.h"
#include "SheetFileChecks.h"
#include "SheetHeaderBoxes.h"
#include "SheetPickPage.h"
#include "SilentStop.h"
#include "StyleRecords.h"
#include "StyleSeriesPopup.h"
#include "TCustomersFrm.h"
#include "TDataModule2.h"
#include "TMaterialFrm.h"
#include "TPublicFrm.h"
#include "TSizeFrm.h"
#include "TSysMgr.h"
#include "TSysUserFrm.h"
#include "TypeTreePage.h"
#include "TypeTreeView.h"
#include "platform/ado/Connection.h"
#include "platform/ado/StoredProcedures.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// The header values a copied sheet takes over, in the order they are set.
const QStringList CopiedHeaderFields{
    u"cCompOrderNo"_s, u"cCompStyleNo"_s,  u"cCustStyleNo"_s, u"cCustSupplierCode"_s, u"cWorkUnit"_s,
    u"cStyleCName"_s,  u"cTempleteType"_s, u"cGrade"_s,       u"cSizeFrom"_s,         u"cBatchNo"_s,
    u"cStandard"_s,    u"cStyleType"_s,    u"cDescription"_s, u"cDocumentor"_s,       u"cCustomerCode"_s,
    u"cUnit"_s,        u"cStyleEName"_s,   u"cCustOrderNo"_s};
// Set after cComeFromTempNo, which stands between the two lists because it takes its value from a
// differently named field, the source sheet's cTempleteNo.
const QStringList CopiedHeaderTail{u"cRemark"_s,      u"cCustomerName"_s, u"cWashing"_s,     u"cCustMan"_s,
                                   u"cClothName"_s,   u"cTechnician"_s,   u"cTempleteMan"_s, u"cDesigner"_s,
                                   u"cCustAddress"_s, u"fNum"_s};

// A box button's face: its caption drawn small.
QIcon captionIcon(const QString &caption)
{
    // A line edit shows its trailing actions as icons, so the caption has to be painted into a
    // pixmap.
    QPixmap face(16, 16);
    // A new pixmap has undefined content; without this fill, stray pixels could show around the
    // character.
    face.fill(Qt::transparent);
    QPainter painter(&face);
    QFont font = painter.font();
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(40, 40, 40));
    painter.drawText(face.rect(), Qt::AlignCenter, caption);
    return QIcon(face);
}

} // namespace

// The header is the QObject parent and so deletes this object; the editor is held by reference and
// has to outlive it.
SheetHeaderPickers::SheetHeaderPickers(TSizeFrm &editor, SheetHeaderBoxes &header)
    : QObject(&header), m_editor(editor), m_header(header), m_seriesRows(new ClientDataSet(this))
{
    m_seriesRows->setObjectName(u"Qry_TypeLookUp"_s);
    m_seriesRows->setConnection(&editor.services().data.ADOConnection1());
    // The two sheet number buttons pass no handler because they share one method that takes an
    // index; they are connected here instead.
    QAction *copy = addButton(u"cTempleteNo"_s, u"Copy"_s, u"…"_s, nullptr);
    connect(copy, &QAction::triggered, this,
            [this] { RunUserOperation([this] { sheetNumberButtonClick(0); }); });
    QAction *same = addButton(u"cTempleteNo"_s, u"SameStyle"_s, u"↓"_s, nullptr);
    same->setToolTip(u"生成相同款号"_s);
    connect(same, &QAction::triggered, this,
            [this] { RunUserOperation([this] { sheetNumberButtonClick(1); }); });
    addButton(u"cCustomerName"_s, u"Pick"_s, u"…"_s, &SheetHeaderPickers::customerButtonClick);
    addButton(u"cTechnician"_s, u"Pick"_s, u"…"_s, &SheetHeaderPickers::technicianButtonClick);
    addButton(u"cTempleteMan"_s, u"Pick"_s, u"…"_s, &SheetHeaderPickers::patternMakerButtonClick);
    addButton(u"cStatus"_s, u"Pick"_s, u"…"_s, &SheetHeaderPickers::statusButtonClick);
    addButton(u"cClothName"_s, u"Pick"_s, u"…"_s, &SheetHeaderPickers::clothButtonClick);
    addButton(u"cStyleSeries"_s, u"C"_s, u"C"_s, &SheetHeaderPickers::categoryEditorClick);
    addButton(u"cStyleSeries"_s, u"List"_s, u"▾"_s, &SheetHeaderPickers::openSeriesTree);
    // The lists are handed over by address and read at each opening, so a later reload shows up
    // without building the menu again.
    addList(u"cCompStyleNo"_s, &m_styleNumbers, nullptr, &SheetHeaderPickers::styleNumberCloseUp);
    // Base sizes depend on the open sheet, so they are queried at each opening, unlike the other
    // two lists.
    addList(u"cStandardSize"_s, &m_baseSizes, &SheetHeaderPickers::LoadBaseSizes, nullptr);
    addList(u"cTempleteType"_s, &m_progressVersions, nullptr, nullptr);

    m_seriesPopup = new StyleSeriesPopup(&header);
    m_seriesTree = m_seriesPopup->tree();
    connect(m_seriesTree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *node) {
        RunUserOperation([this, node] { seriesTreeDoubleClick(node); });
    });
}

SheetHeaderPickers::~SheetHeaderPickers() = default;

// The field must have a box, since the result of box() is used unchecked. The action becomes a
// child of that box under the name field_name, which is how button() finds it again. A null
// handler leaves the connecting to the caller.
QAction *SheetHeaderPickers::addButton(const QString &field, const QString &name, const QString &caption,
                                       void (SheetHeaderPickers::*handler)())
{
    QAction *action = m_header.box(field)->addAction(captionIcon(caption), QLineEdit::TrailingPosition);
    action->setObjectName(field + u"_"_s + name);
    action->setText(caption);
    if (handler)
        connect(action, &QAction::triggered, this,
                [this, handler] { RunUserOperation([this, handler] { (this->*handler)(); }); });
    return action;
}

// Gives a box a drop-down whose entries come from items, which must live as long as the menu.
// beforeOpen may refill the list just before it is shown; closedUp runs after the menu has gone,
// also when it was dismissed without a choice.
void SheetHeaderPickers::addList(const QString &field, const QStringList *items,
                                 void (SheetHeaderPickers::*beforeOpen)(),
                                 void (SheetHeaderPickers::*closedUp)())
{
    auto *menu = new QMenu(m_header.box(field));
    menu->setObjectName(u"List_"_s + field);
    QAction *open = addButton(field, u"List"_s, u"▾"_s, nullptr);
    connect(open, &QAction::triggered, this, [this, field, items, beforeOpen, menu] {
        RunUserOperation([this, field, items, beforeOpen, menu] {
            // The list opens only while the header is being edited.
            if (!editing())
                return;
            // Has to run before the menu is filled, as it may replace the texts that items points
            // to.
            if (beforeOpen)
                (this->*beforeOpen)();
            // Removes the entries of the previous opening, which would otherwise be listed again.
            menu->clear();
            for (const QString &item : *items)
                menu->addAction(item);
            QLineEdit *box = m_header.box(field);
            menu->popup(box->mapToGlobal(QPoint(0, box->height())));
        });
    });
    connect(menu, &QMenu::triggered, this, [this, field](QAction *item) {
        RunUserOperation([this, field, item] { setField(field, item->text()); });
    });
    if (closedUp)
        // After the chosen item is taken.
        connect(menu, &QMenu::aboutToHide, this, [this, closedUp] {
            // Qt emits aboutToHide before triggered, so a direct call would still see the old
            // value. The zero timer puts the call behind the choice in the event loop.
            QTimer::singleShot(
                0, this, [this, closedUp] { RunUserOperation([this, closedUp] { (this->*closedUp)(); }); });
        });
}

// For cTempleteNo and Copy this looks for cTempleteNo_Copy among the box's children; an unknown
// name gives null.
QAction *SheetHeaderPickers::button(const QString &field, const QString &name) const
{
    return m_header.box(field)->findChild<QAction *>(field + u"_"_s + name);
}

// The menu is named List_cStandardSize while the button that opens it is cStandardSize_List.
// cStyleSeries has such a button but no menu here, as it opens the tree.
QMenu *SheetHeaderPickers::list(const QString &field) const
{
    return m_header.box(field)->findChild<QMenu *>(u"List_"_s + field);
}

bool SheetHeaderPickers::editing() const
{
    const ClientDataSet &sheet = m_editor.Qry_Template();
    return sheet.state() == ClientDataSet::State::Edit || sheet.state() == ClientDataSet::State::Insert;
}

// Handlers can call this without checking first: outside edit and insert state, or for a field the
// row lacks, nothing happens and no error is raised.
void SheetHeaderPickers::setField(const QString &field, const QVariant &value)
{
    ClientDataSet &sheet = m_editor.Qry_Template();
    if (editing() && sheet.hasField(field))
        sheet.setFieldValue(field, value);
}

QString SheetHeaderPickers::boxText(const QString &field) const
{
    return m_header.box(field)->text();
}

// Reloads the series tree from the type tree below the root named by text 29, and the stored style
// numbers with it. The fill affects the tree's nodes, so a node's texts must be read before a call
// that can lead here.
void SheetHeaderPickers::LoadStylePickLists()
{
    const qelvo::ado::StoredProcedures::Selection series =
        qelvo::ado::StoredProcedures::typeTreeBelowRoot(m_editor.services().sys.Text(29));
    DataSetOrStop(*m_seriesRows, m_seriesRows->open(series.sql, series.values));
    m_seriesTree->fill(*m_seriesRows);
    // Bold marks the categories, which cannot be picked themselves; the series below them can.
    for (int top = 0; top < m_seriesTree->topLevelItemCount(); ++top) {
        QTreeWidgetItem *category = m_seriesTree->topLevelItem(top);
        QFont font = category->font(0);
        font.setBold(true);
        category->setFont(0, font);
    }
    m_styleNumbers = StoredStyleNumbers(m_editor.services().data.ADOConnection1());
}

// Reads the direct children of the root entry named by text 14. COALESCE lets both a null and an
// empty PreMID count as a root, so an entry of the same name deeper in the tree is not taken.
void SheetHeaderPickers::LoadProgressVersions()
{
    m_progressVersions = FirstColumnTexts(
        SelectOrStop(m_editor.services().data.ADOConnection1(),
                     u"SELECT c.cTypeName FROM JqNormalType c JOIN JqNormalType r ON c.PreMID = "
                     u"r.MID WHERE r.cTypeName = ? "
                     "AND COALESCE(r.PreMID, '') = '' ORDER BY c.iSerialNo, c.cTypeName"_s,
                     QVariantList{m_editor.Ary_Txt.value(14)}));
}

void SheetHeaderPickers::LoadBaseSizes()
{
    // Cleared before the check, so that without an open sheet the list is empty instead of showing
    // the sizes of an earlier one.
    m_baseSizes.clear();
    if (m_editor.SheetMID.isEmpty() || m_editor.Qry_Template().recNo() < 0)
        return;
    // Each size is listed once, at its lowest serial number: rows M 1, L 2, M 3 give M, L. Equal
    // numbers are ordered by the size text.
    m_baseSizes = FirstColumnTexts(SelectOrStop(
        m_editor.services().data.ADOConnection1(),
        u"SELECT cSize FROM JqStyleSize WHERE LID = ? GROUP BY cSize ORDER BY MIN(iSerialNo), cSize"_s,
        QVariantList{m_editor.SheetMID}));
}

// Trimming serves only the blank test; the comparison itself is exact, including case and spaces.
bool SheetHeaderPickers::IsExistingStyleNo(const QString &text) const
{
    return !text.trimmed().isEmpty() && m_styleNumbers.contains(text);
}

void SheetHeaderPickers::sheetNumberButtonClick(int index)
{
    if (!editing())
        return;
    // Both buttons are refused once cAuditMan holds more than spaces. No return follows, so this
    // counts on RefuseWith leaving the handler by itself.
    if (!m_editor.Qry_Template().field(u"cAuditMan"_s).toText().trimmed().isEmpty())
        m_editor.services().sys.RefuseWith(m_editor.Ary_Txt.value(44));
    if (index == 0)
        copySheet();
    else
        takeSheetNumberAsStyle();
}

void SheetHeaderPickers::takeSheetNumberAsStyle()
{
    const QString number = boxText(u"cTempleteNo"_s);
    if (number.isEmpty())
        return;
    setField(u"cCompStyleNo"_s, number);
    // No menu closes on this path, so the lookup of the style's type, series and picture is called
    // directly. A number not yet stored as a style has nothing to look up.
    if (m_styleNumbers.contains(number))
        styleNumberCloseUp();
}

void SheetHeaderPickers::copySheet()
{
    const SheetServices &services = m_editor.services();
    ClientDataSet &sheet = m_editor.Qry_Template();
    const QString target = sheet.field(u"MID"_s).toText();
    TPublicFrm picker(services, &m_editor);
    picker.iShowPage = TPublicFrm::SheetPickingPage;
    picker.setWindowTitle(m_editor.Ary_Txt.value(51));
    if (picker.exec() != QDialog::Accepted || picker.sheetPage().chosenKey().isEmpty())
        return;
    const QString source = picker.sheetPage().chosenKey();
    if (source == target)
        services.sys.RefuseWith(m_editor.Ary_Txt.value(55));
    qelvo::ado::Connection &connection = services.data.ADOConnection1();
    qelvo::ado::Recordset chosen =
        SelectOrStop(connection, u"SELECT * FROM JqTemplete WHERE MID = ?"_s, QVariantList{source});
    // Checked before anything is copied: if the chosen sheet's row is gone, the target keeps both
    // its header and its contents.
    if (chosen.recordCount() == 0)
        return;
    // The rows first: a failed copy leaves the header as it was too.
    CopySheetContents(connection, source, target, services.data.cUserCode);
    // A field missing from the source row is skipped, so the target keeps its own value there; a
    // field that exists but is null is still handed over.
    const auto take = [&](const QString &field) {
        if (chosen.fieldIndex(field) >= 0)
            setField(field, chosen.field(field).value());
    };
    for (const QString &field : CopiedHeaderFields)
        take(field);
    setField(u"cComeFromTempNo"_s, chosen.field(u"cTempleteNo"_s).value());
    for (const QString &field : CopiedHeaderTail)
        take(field);
    // The contents were copied through the connection, behind the editor's loaded data. Both flags
    // are reset before the active tab is shown again, so that neither counts as loaded any more.
    m_editor.ColourSizeLoaded = false;
    m_editor.SizeChartLoaded = false;
    m_editor.runActiveTabShow();
}

void SheetHeaderPickers::customerButtonClick()
{
    if (!editing())
        return;
    TCustomersFrm customers(m_editor.services(), &m_editor);
    customers.setWindowTitle(m_editor.Ary_Txt.value(12));
    if (customers.exec() != QDialog::Accepted || customers.Qry_Customer().recNo() < 0)
        return;
    const ClientDataSet &customer = customers.Qry_Customer();
    // A style number already entered is kept; cCustNo only fills a blank one. The name and code
    // below are replaced in every case.
    if (m_editor.Qry_Template().field(u"cCustStyleNo"_s).toText().trimmed().isEmpty())
        setField(u"cCustStyleNo"_s, customer.field(u"cCustNo"_s).value());
    setField(u"cCustomerName"_s, customer.field(u"cShortName"_s).value());
    setField(u"cCustomerCode"_s, customer.field(u"MID"_s).value());
    const ClientDataSet &addresses = customers.Qry_CustInfo();
    // The address comes from the current row of the dialog's address data; without such a row
    // cCustAddress is left alone.
    if (addresses.isActive() && addresses.recNo() >= 0)
        setField(u"cCustAddress"_s, addresses.field(u"cAddress"_s).value());
}

void SheetHeaderPickers::technicianButtonClick()
{
    if (!editing())
        return;
    const QString user = TSysUserFrm::PickUser(m_editor.services(), &m_editor, QString(), QString());
    if (!user.isEmpty())
        setField(u"cTechnician"_s, user);
}

// While a pattern file is bound to the sheet, the pattern maker cannot be changed here: the user
// gets the file's description instead of the user list.
void SheetHeaderPickers::patternMakerButtonClick()
{
    if (!editing())
        return;
    const SheetPatternFile bound = DescribeSheetPatternFile(m_editor.Qry_Template().field(u"MID"_s).toText());
    if (!bound.fileMID.isEmpty()) {
        ShowInformationPrompt(bound.text, 1, m_editor.services().sys.Text(171), 0);
        return;
    }
    const QString user = TSysUserFrm::PickUser(m_editor.services(), &m_editor, u"Plate"_s, QString());
    if (!user.isEmpty())
        setField(u"cTempleteMan"_s, user);
}

void SheetHeaderPickers::statusButtonClick()
{
    if (!editing())
        return;
    TPublicFrm picker(m_editor.services(), &m_editor);
    picker.iShowPage = TPublicFrm::CategoryTreePage;
    picker.treePage().setToolBarShown(false);
    picker.setWindowTitle(m_editor.Ary_Txt.value(15));
    picker.sRootName = m_editor.Ary_Txt.value(16);
    if (picker.exec() != QDialog::Accepted || picker.treePage().selectedText().isEmpty())
        return;
    setField(u"cStatus"_s, picker.treePage().selectedText());
}

void SheetHeaderPickers::clothButtonClick()
{
    if (!editing())
        return;
    TMaterialFrm picker(m_editor.services(), &m_editor);
    picker.setWindowTitle(m_editor.Ary_Txt.value(13));
    if (picker.exec() != QDialog::Accepted || !picker.Qry_Mat().isActive() || picker.Qry_Mat().recNo() < 0)
        return;
    setField(u"cClothName"_s, picker.Qry_Mat().field(u"cMaterialName"_s).value());
}

// Needs no edit state, as it changes the category tree and not the row. The lists are reloaded
// however the editor was closed, and both use text 29 as the root.
void SheetHeaderPickers::categoryEditorClick()
{
    const QString root = m_editor.services().sys.Text(29);
    TPublicFrm::EditCategoryTree(m_editor.services(), &m_editor, root, root);
    LoadStylePickLists();
}

// Opens outside editing too, because a double click in the tree can start the edit. An active
// m_seriesRows means the tree was loaded before, so the query runs here only the first time.
void SheetHeaderPickers::openSeriesTree()
{
    if (m_editor.SheetMID.isEmpty() || m_editor.Qry_Template().recNo() < 0)
        return;
    if (!m_seriesRows->isActive())
        LoadStylePickLists();
    m_seriesPopup->openBelow(m_header.box(u"cStyleSeries"_s));
}

void SheetHeaderPickers::seriesTreeDoubleClick(QTreeWidgetItem *node)
{
    // Level 0 is a category and level 1 a series. Deeper nodes are ignored silently, while a
    // category gets a message.
    if (!node || TypeTreeView::levelOf(node) > 1)
        return;
    const SheetServices &services = m_editor.services();
    if (TypeTreeView::levelOf(node) == 0)
        services.sys.RefuseWith(m_editor.Ary_Txt.value(62));
    // For a stored style number, type and series come from the style's own record, so a pick by
    // hand is refused.
    if (IsExistingStyleNo(boxText(u"cCompStyleNo"_s)))
        services.sys.RefuseWith(m_editor.Ary_Txt.value(64));
    // Outside editing the pick starts the edit through the header's own command, with its
    // checks; a refusal there ends the pick. The edit reloads the pick lists and with them
    // this tree, so the picked texts are taken first.
    const QString series = node->text(0);
    // The node is at level 1 here, so it has a parent.
    const QString styleType = node->parent()->text(0);
    if (!editing())
        m_editor.tbEditClick();
    setField(u"cStyleSeries"_s, series);
    setField(u"cStyleType"_s, styleType);
    m_seriesPopup->hide();
    m_header.box(u"cStyleSeries"_s)->setFocus();
}

// Takes type and series from the stored style whose number is in the box and shows its picture. If
// several styles share the number, the one with the lowest MID counts.
void SheetHeaderPickers::styleNumberCloseUp()
{
    ClientDataSet &pictures = m_editor.Qry_TemplatePic();
    // Closed first, so that a number without a style does not go on showing the previous style's
    // picture.
    pictures.close();
    const SheetServices &services = m_editor.services();
    qelvo::ado::Recordset style =
        SelectOrStop(services.data.ADOConnection1(),
                     u"SELECT MID, cStyleA, cStyleB FROM JqBasicStyle WHERE cCompStyleNo = ? ORDER BY MID"_s,
                     QVariantList{boxText(u"cCompStyleNo"_s)});
    if (style.recordCount() == 0) {
        m_editor.showProductPicture();
        return;
    }
    setField(u"cStyleType"_s, style.field(u"cStyleA"_s).value());
    setField(u"cStyleSeries"_s, style.field(u"cStyleB"_s).value());
    // Pictures are read through the second connection, linked by the style's MID and not the
    // sheet's.
    qelvo::ado::Recordset picture = SelectOrStop(
        services.data.ADOConnection2(),
        u"SELECT iPicture, iMinPicture FROM JqPicture WHERE LID = ? AND cFileType = 'Plate' ORDER BY MID"_s,
        QVariantList{style.field(u"MID"_s).toText()});
    // The condition is false for every row, so this opens the table's columns with no records, and
    // the row appended below is the only one. Without a picture the set stays open and empty.
    DataSetOrStop(pictures, pictures.open(u"SELECT * FROM JqPicture WHERE 1 = 0"_s));
    // Shown, not stored: the row stays unsaved.
    if (picture.recordCount() > 0 && pictures.append()) {
        pictures.setFieldValue(u"iPicture"_s, picture.field(u"iPicture"_s).value());
        pictures.setFieldValue(u"iMinPicture"_s, picture.field(u"iMinPicture"_s).value());
    }
    m_editor.showProductPicture();
}
