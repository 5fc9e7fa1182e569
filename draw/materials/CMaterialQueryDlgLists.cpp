// The found and chosen lists of the material query: node queries and pages, the search, the
// chosen list that follows the check boxes, the preview and the records handed over.
#include "CMatInfoDlg.h"
#include "CMaterialQueryDlg.h"
#include "CQueryComplexMatDlg.h"
#include "MaterialContext.h"
#include "MaterialRecords.h"
#include "MaterialTexts.h"
#include "libs/sqldb/BoundText.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/MenuPresenter.h"
#include "draw/dialogs/MenuResources.h"
#include "draw/dialogs/controls/CTypeTreeCtrl.h"
#include "guikit/CMyListCtrl.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

// The index of an entry in FoundColumns is its column number in the found list, so a heading, its
// width and the cells below it come from the same entry.
struct ListColumn
{
    int title;
    int width;
    // The JqMaterial column shown; null for a cell left empty.
    const char *column;
};

// The found list; column 18 shows "是" or "否" for bComplexMat.
const ListColumn FoundColumns[] = {
    {61774, 40, nullptr},         {61775, 90, "cBigType"},   {61776, 90, "cMaterialNo"},
    {61777, 90, "cMaterialName"}, {61778, 90, "cUnit"},      {61779, 70, "cWidth"},
    {61844, 80, "cWidthUnit"},    {61780, 100, "cColorNo"},  {61781, 100, "cColor"},
    {61782, 100, "cColorEN"},     {61783, 100, "cVariety"},  {61784, 100, "cVariety2"},
    {61785, 70, "cSpecs"},        {61786, 70, "cSpecs2"},    {61787, 70, "cSpecs3"},
    {61788, 70, "cKWeight"},      {61789, 70, "dPrice"},     {61790, 70, "cMoneyUnit"},
    {61791, 70, "bComplexMat"},   {61793, 70, nullptr},      {61794, 0, "MID"},
    {61795, 0, nullptr},          {61796, 70, "cLength"},    {61797, 70, "cLength2"},
    {61798, 70, "cLength3"},      {61799, 70, "cThickness"}, {61800, 70, "cGrain"},
    {61801, 70, "cSetupMode"}};
// Column numbers into this table are written out elsewhere: FoundKeyColumn (20),
// FoundCompositeColumn (18), the ShowColumn calls, the cell numbers in OnToolEdit and
// ChosenFromFound. An entry put in or taken out in the middle shifts all that follow, so those
// numbers have to move with it.
constexpr int FoundColumnCount = int(std::size(FoundColumns));

// The found column that each chosen column copies.
constexpr int ChosenFromFound[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                   15, 16, 17, 19, 18, 20, 21, 22, 23, 24, 25, 26, 27};

// FillFoundList reads the fields by name, so a column named in FoundColumns has to be selected
// here too; the order of the names does not matter to it.
const QString SelectedColumns =
    QStringLiteral("MID, cBigType, cMaterialNo, cMaterialName, cUnit, cWidth, cWidthUnit, cColorNo, cColor, "
                   "cColorEN, cVariety, "
                   "cVariety2, cSpecs, cSpecs2, cSpecs3, cKWeight, dPrice, cMoneyUnit, bComplexMat, cLength, "
                   "cLength2, cLength3, "
                   "cThickness, cGrain, cSetupMode, IsTestMat, bIsActive, cMiddleType, cSmallType");
// Null falls on opposite sides in the two tests: a null IsTestMat counts as 0 and lets the
// material in, a null bIsActive counts as 0 and keeps it out. The count and row queries share this
// text, so the totals describe the rows fetched.
const QString Listed = QStringLiteral("COALESCE(IsTestMat, 0) = 0 AND COALESCE(bIsActive, 0) = 1");

// Each found column number in order adds its title, a comma, its width and a semicolon; column 1
// thus ends in ",90;" and the key column 20 in ",0;".
QString Headings(const QList<int> &order)
{
    QString text;
    for (int found : order)
        text += MaterialText(FoundColumns[found].title) + u',' + QString::number(FoundColumns[found].width) +
                u';';
    return text;
}

} // namespace

void CMaterialQueryDlg::RegisterCompositeMenus()
{
    // The static's initializer runs once per process, so SetUpChosenList and other windows can
    // call this repeatedly without registering the menus again.
    static const bool registered = [] {
        MenuResources::registerMenu(CMaterialQueryDlg::CompositeMenu, [](QMenu &menu) {
            QMenu *popup = menu.addMenu(QStringLiteral("物料合成"));
            SetCommandId(popup->addAction(QStringLiteral("查看合成物料")),
                         CMaterialQueryDlg::ShowCompositeCommand);
        });
        MenuResources::registerMenu(CMaterialQueryDlg::NoCompositeMenu, [](QMenu &menu) {
            QMenu *popup = menu.addMenu(QStringLiteral("没有合成物料"));
            QAction *none = popup->addAction(QStringLiteral("没有合成物料"));
            SetCommandId(none, CMaterialQueryDlg::NoCompositeCommand);
            // The entry is only a notice: disabled, it cannot be picked, so a plain row's menu
            // never leads to ShowComposite.
            none->setEnabled(false);
        });
        return true;
    }();
    Q_UNUSED(registered);
}

void CMaterialQueryDlg::SetUpFoundList()
{
    QList<int> order;
    for (int column = 0; column < FoundColumnCount; ++column)
        order << column;
    m_wndFoundList->SetHeadings(Headings(order));
    m_wndFoundList->SetCheckboxes(true);
    // The hidden columns still hold their cells. Column 20 carries the MID that the preview, the
    // check boxes, edit and delete read back with GetColAndRowData.
    m_wndFoundList->ShowColumn(20, false);
    m_wndFoundList->ShowColumn(21, false);
    m_wndFoundList->SetIsSort(false);
}

// The headings go through ChosenFromFound, the same array that SyncChosenWithRow copies cells by,
// so titles and cells stay in step. Found column 0 is left out and two columns change places:
// chosen 17 takes found 19 and chosen 18 takes found 18. From there the shift is one again, so the
// MID in found 20 lands in chosen 19, ChosenKeyColumn.
void CMaterialQueryDlg::SetUpChosenList()
{
    RegisterCompositeMenus();
    m_wndChosenList->SetHeadings(
        Headings(QList<int>(std::begin(ChosenFromFound), std::end(ChosenFromFound))));
    m_wndChosenList->SetItemHeight(20);
    m_wndChosenList->SetIsSort(false);
    m_wndChosenList->ShowColumn(19, false);
    m_wndChosenList->ShowColumn(20, false);
}

// Works on the fields ReadSelectionPath has filled, so that must run first for the current node.
// The number of placeholders in the condition equals the number of values; QueryRows relies on
// this when it repeats them.
bool CMaterialQueryDlg::NodeCondition(QString &condition, QVariantList &values) const
{
    if (m_sSelNodeText.isEmpty())
        return false;
    if (m_nTreeSource == 1) {
        condition = QStringLiteral("MID IN (SELECT TID FROM FashionThemePlate WHERE LID IN (SELECT MID FROM "
                                   "FashionManage WHERE COALESCE(cTheme, '') = ?))");
        values = {m_sSelNodeText};
        return true;
    }
    // A top node has no parent and stays at level 1; a node with one ancestor gives 2 and one with
    // two ancestors gives 3.
    int level = 1;
    for (const QTreeWidgetItem *item = m_hSelNode; item && item->parent(); item = item->parent())
        ++level;
    // ReadSelectionPath sets m_sTopType only for nodes with an ancestor, so a top node has to use
    // m_sBigType; m_sTopType could still hold the root of an earlier selection.
    if (level == 1) {
        condition = QStringLiteral("cBigType = ?");
        values = {BoundText(m_sBigType)};
    } else if (level == 2) {
        condition = QStringLiteral("cBigType = ? AND cMiddleType = ?");
        values = {BoundText(m_sTopType), BoundText(m_sMiddleType)};
    } else {
        condition = QStringLiteral("cBigType = ? AND cMiddleType = ? AND cSmallType = ?");
        values = {BoundText(m_sTopType), BoundText(m_sMiddleType), BoundText(m_sSmallType)};
    }
    return true;
}

// Runs a node query from the start: read the path, build the condition, count, fill the page box,
// then fetch page 1. SetCountText has to come before QueryRows because it sets m_nPageRows, and
// FillFoundList shows nothing while that is 0.
void CMaterialQueryDlg::OnCategorySelChanged()
{
    m_nCurPage = 0;
    // While the tree's right-button flag is set, the change of selection starts no query and the
    // found list keeps its rows.
    if (m_wndTree->m_bRightDown)
        return;
    ReadSelectionPath();
    TakeControls();
    QString condition;
    QVariantList values;
    const bool named = NodeCondition(condition, values);
    // Kept for OnPageChange, which fetches later pages without looking at the tree again.
    m_sPageCondition = condition;
    m_pageValues = values;
    m_nTotal = named ? m_context.DataSet().GetDBRecordNum(
                           QStringLiteral("SELECT COUNT(*) AS num FROM JqMaterial WHERE %1 AND %2")
                               .arg(condition, Listed),
                           SqlParameters(values))
                     : 0;
    ClearPageCombo();
    m_nPageCount = FillPageCombo(m_nTotal);
    // Page 1 is fetched below, so marking it as current makes OnPageChange ignore a request for
    // page 1 that follows.
    m_nCurPage = m_nPageCount > 0 ? 1 : 0;
    // The second figure is the row count of page 1: with 40 materials there is one page of 40,
    // with 250 there are three pages and the first has 100, with none it is 0.
    SetCountText(m_nTotal, m_nPageCount == 1 ? m_nTotal : m_nPageCount >= 2 ? PageSize : 0);
    if (named)
        QueryRows(condition, values, QStringLiteral("MID"), 1);
    else
        m_wndFoundList->ClrMatAllItems();
}

// Pages by key instead of by row offset. Page 1 is simply the first PageSize rows; a later page
// starts after the largest MID of the rows before it. Later pages are ordered by MID whatever
// order says, so page 1 joins up with them only when order is MID too, as the callers here pass.
void CMaterialQueryDlg::QueryRows(const QString &condition, const QVariantList &values, const QString &order,
                                  int page)
{
    const qelvo::ado::Dialect &dialect = m_context.DataSet().m_pConnection->dialect();
    // For a later page this becomes the inner query, which needs nothing but the keys that
    // MAX(MID) runs over.
    const QString selection = QStringLiteral("SELECT %1 FROM JqMaterial WHERE %2 AND %3")
                                  .arg(page > 1 ? QStringLiteral("MID") : SelectedColumns, condition, Listed);
    if (page <= 1) {
        FillFoundList(dialect.limited(selection + QStringLiteral(" ORDER BY ") + order, PageSize), values);
        return;
    }
    // The page after the largest key of the pages before it.
    const QString earlier =
        dialect.limited(selection + QStringLiteral(" ORDER BY MID"), (page - 1) * PageSize);
    // For page 3 the inner query takes the first 200 keys, and the outer one the next 100 rows
    // above their maximum. COALESCE covers an empty inner result, where MAX gives null and the
    // comparison would match no row.
    const QString sql = QStringLiteral("SELECT %1 FROM JqMaterial WHERE %2 AND %3 AND MID > COALESCE((SELECT "
                                       "MAX(MID) FROM (%4) earlier), '') ORDER BY MID")
                            .arg(SelectedColumns, condition, Listed, earlier);
    // The condition stands in the text twice, once outside and once in the inner query, so its
    // values are bound twice in the same order.
    FillFoundList(dialect.limited(sql, PageSize), values + values);
}

// Clears the list before anything else, so each early return leaves it empty rather than with rows
// of the previous query. The chosen list is not touched, and materials checked on one page stay
// chosen while another is shown.
void CMaterialQueryDlg::FillFoundList(const QString &sql, const QVariantList &values)
{
    m_wndFoundList->ClrMatAllItems();
    if (m_bRefreshing)
        return;
    CSQLDataSetBase &data = m_context.DataSet();
    const bool rows = data.ExecSql(sql, SqlParameters(values));
    // A failed query ends the whole dialog with result 0 after the message, so callers should not
    // count on the dialog still running after this method.
    if (data.m_bError) {
        AfxShowMessageBox(AfxGetAppTitle(), MaterialText(61579), MB_OK);
        EndDialog(0);
        return;
    }
    // m_nPageRows comes from the last SetCountText call; a count of 0 there means no rows are
    // inserted even if the query returned some.
    if (!rows || m_nPageRows <= 0) {
        data.Close();
        return;
    }
    for (; !data.IsEof(); data.MoveNext()) {
        QStringList cells;
        // One cell is added for each entry, empty ones included, because a skipped cell would move
        // the following ones under the wrong headings. The composite flag is stored as its display
        // text, which the menus and CollectChosen later compare with MaterialText(61802).
        for (const ListColumn &column : FoundColumns) {
            if (!column.column)
                cells << QString();
            else if (qstrcmp(column.column, "bComplexMat") == 0)
                cells << MaterialText(data.GetFieldValueB(QStringLiteral("bComplexMat")) ? 61802 : 61803);
            else
                cells << data.GetFieldValue(QLatin1String(column.column));
        }
        m_wndFoundList->InsertItem(cells);
    }
    data.Close();
}

void CMaterialQueryDlg::ClearPageCombo()
{
    for (int index = m_cmbPage->count() - 1; index >= 0; --index)
        m_cmbPage->removeItem(index);
}

// Only appends entries, so ClearPageCombo has to run before it. Returns the number of pages, 0
// when there is nothing to show.
int CMaterialQueryDlg::FillPageCombo(int total)
{
    if (total <= 0) {
        m_btnPrev->setEnabled(false);
        m_btnNext->setEnabled(false);
        m_sPage.clear();
        m_cmbPage->setCurrentIndex(-1);
        return 0;
    }
    // Rounds up: 200 materials give 299 / 100 = 2 pages, 201 give 300 / 100 = 3.
    const int pages = (total + PageSize - 1) / PageSize;
    for (int page = 1; page <= pages; ++page)
        m_cmbPage->addItem(QStringLiteral("%1/%2").arg(page).arg(pages));
    m_cmbPage->setCurrentIndex(0);
    m_btnPrev->setEnabled(false);
    m_btnNext->setEnabled(total > PageSize);
    return pages;
}

// Takes the part before the slash, "2" from "2/3". Without a slash the result is empty, which
// OnPageChange turns into 0 and ignores.
QString CMaterialQueryDlg::GetPageNumberText()
{
    TakeControls();
    const qsizetype slash = m_sPage.indexOf(u'/');
    return slash < 0 ? QString() : m_sPage.left(slash);
}

// Does more than show text: pageRows also becomes m_nPageRows, which decides whether FillFoundList
// inserts rows. Call it before each fetch.
void CMaterialQueryDlg::SetCountText(int total, int pageRows)
{
    m_nPageRows = pageRows;
    const QString records = MaterialResourceText(61823);
    m_sCountText = MaterialResourceText(61828) + QString::number(total) + records +
                   MaterialResourceText(61822) + QString::number(pageRows) + records;
    m_wndCountText->setText(m_sCountText);
}

void CMaterialQueryDlg::OnPageChange()
{
    const int page = GetPageNumberText().toInt();
    // A repeated call for the page already shown ends here, as does an empty or unreadable page
    // text, which converts to 0.
    if (page == m_nCurPage || page <= 0)
        return;
    m_nCurPage = page;
    if (page == 1) {
        SetCountText(m_nTotal, PageSize);
        m_btnPrev->setEnabled(false);
        m_btnNext->setEnabled(true);
    } else if (page == m_nPageCount) {
        // The last page holds what the full pages leave over: with 250 materials and page 3 this
        // is 250 - 300 + 100 = 50. An exact multiple gives a full page, 200 - 200 + 100 = 100.
        SetCountText(m_nTotal, m_nTotal - PageSize * page + PageSize);
        m_btnPrev->setEnabled(true);
        m_btnNext->setEnabled(false);
    } else {
        SetCountText(m_nTotal, PageSize);
        m_btnPrev->setEnabled(true);
        m_btnNext->setEnabled(true);
    }
    QueryRows(m_sPageCondition, m_pageValues, QStringLiteral("MID"), page);
}

// Moves the combo box first, since OnPageChange takes the page number from its text. At the first
// entry, or with an empty box, nothing happens.
void CMaterialQueryDlg::OnPrevPage()
{
    if (m_cmbPage->currentIndex() > 0) {
        m_cmbPage->setCurrentIndex(m_cmbPage->currentIndex() - 1);
        OnPageChange();
    }
}

void CMaterialQueryDlg::OnNextPage()
{
    if (m_cmbPage->currentIndex() + 1 < m_cmbPage->count()) {
        m_cmbPage->setCurrentIndex(m_cmbPage->currentIndex() + 1);
        OnPageChange();
    }
}

// Searches the whole material table independently of the tree selection and shows the result
// without pages. It works only while m_nSource is 1.
void CMaterialQueryDlg::OnSearch()
{
    TakeControls();
    if (m_nSource != 1)
        return;
    // Each filled field narrows the search further with AND; when all four are empty, the
    // condition is just Listed and every listed material is found.
    QString condition = Listed;
    QVariantList values;
    const QPair<const char *, QString> texts[] = {{"cMaterialNo", m_sMatNo},
                                                  {"cMaterialName", m_sMatName},
                                                  {"cOldMatNo", m_sOldMatNo},
                                                  {"cSupplierName", m_sSupplier}};
    for (const auto &[column, text] : texts) {
        if (text.isEmpty())
            continue;
        condition += QStringLiteral(" AND %1 LIKE ?").arg(QLatin1String(column));
        // The typed text is bound as a value with a wildcard on both sides, so "12" also finds
        // "A123". The column names come from the table above.
        values << QStringLiteral("%") + text + QStringLiteral("%");
    }
    const int total = m_context.DataSet().GetDBRecordNum(
        QStringLiteral("SELECT COUNT(*) AS num FROM JqMaterial WHERE ") + condition, SqlParameters(values));
    ClearPageCombo();
    // All hits are shown at once, so the total is also the row count; a positive value here is
    // what lets FillFoundList insert them.
    SetCountText(total, total);
    if (total <= 0) {
        m_wndFoundList->ClrMatAllItems();
        return;
    }
    FillFoundList(
        QStringLiteral("SELECT %1, cTypeName, cSupplierName, cOldMatNo FROM JqMaterial WHERE %2 ORDER BY "
                       "cMaterialNo, MID")
            .arg(SelectedColumns, condition),
        values);
}

void CMaterialQueryDlg::OnFoundListClick(const QPoint &viewportPos)
{
    // The preview follows the first selected row, while m_nCurRow below records the row under the
    // mouse, which SyncChosenWithRow works on.
    ShowMaterialPicture(
        m_wndFoundList->GetColAndRowData(m_wndFoundList->GetFirstSelectedItem(), FoundKeyColumn));
    bool onCheckBox = false;
    m_nCurRow = m_wndFoundList->HitTestRow(viewportPos, &onCheckBox);
    // A click on a check box makes its row the only selected one, so selection and m_nCurRow name
    // the same row.
    if (onCheckBox) {
        m_wndFoundList->UnSelectAllItems();
        m_wndFoundList->SelectItem(m_nCurRow);
        m_wndFoundList->setFocus();
    }
}

void CMaterialQueryDlg::OnFoundListDblClk(const QPoint &viewportPos)
{
    const int row = m_wndFoundList->HitTestRow(viewportPos);
    if (row >= 0)
        m_wndFoundList->CheckItem(row, !m_wndFoundList->GetCheck(row));
}

void CMaterialQueryDlg::ShowMaterialPicture(const QString &mid)
{
    // Bytes that are empty or not a readable image give a null QImage, which is passed to the
    // preview as it is.
    m_wndPreview->SetPicture(QImage::fromData(MaterialRecords(m_context.DataSet()).ReadPicture(mid)));
}

// Brings the chosen list in line with the check box of row m_nCurRow. The old entry is removed by
// its MID first and added again only if the row is checked, so repeated calls for a material never
// leave it in the list twice.
void CMaterialQueryDlg::SyncChosenWithRow()
{
    if (m_nCurRow < 0 || m_nCurRow >= m_wndFoundList->GetItemCount())
        return;
    const QString mid = m_wndFoundList->GetColAndRowData(m_nCurRow, FoundKeyColumn);
    const int chosen = m_wndChosenList->FindRow(ChosenKeyColumn, mid);
    if (chosen >= 0)
        m_wndChosenList->DeleteItem(chosen);
    if (!m_wndFoundList->GetCheck(m_nCurRow))
        return;
    QStringList cells;
    for (int found : ChosenFromFound)
        cells << m_wndFoundList->GetColAndRowData(m_nCurRow, found);
    m_wndChosenList->InsertItem(cells);
}

// Replaces the contents of records with one record per chosen row, in list order. The quantity
// takes part only when m_bPerFastener is set; mark goes into each record.
void CMaterialQueryDlg::CollectChosen(QList<StruMatInfo> &records, int quantity, const QString &mark)
{
    // The record slots that copy a chosen column, as (slot, column).
    static constexpr int Copied[][2] = {{1, 19},  {2, 0},   {3, 1},   {4, 2},   {5, 3},   {6, 4},   {7, 6},
                                        {8, 7},   {9, 8},   {10, 9},  {11, 10}, {12, 11}, {13, 12}, {14, 13},
                                        {15, 14}, {16, 15}, {17, 16}, {19, 17}, {22, 5},  {28, 21}, {29, 22},
                                        {30, 23}, {31, 25}, {32, 24}, {33, 26}};
    records.clear();
    const QString composite = MaterialText(61802);
    for (int row = 0; row < m_wndChosenList->GetItemCount(); ++row) {
        StruMatInfo record;
        // Starts every text slot as an empty string, so those not filled below are not left unset.
        // Integer slots are skipped because SetText is for the text ones.
        for (int slot = 0; slot < StruMatInfo::kSlotCount; ++slot)
            if (!StruMatInfo::IsIntSlot(slot))
                record.SetText(slot, QString());
        record.SetText(StruMatInfo::kMark, mark);
        for (const auto &[slot, column] : Copied)
            record.SetText(slot, m_wndChosenList->GetColAndRowData(row, column));
        // Turns the display text back into a flag, "1" for a composite and "0" for anything else.
        // The comparison needs the same text number that FillFoundList used.
        record.SetText(21, m_wndChosenList->GetColAndRowData(row, ChosenCompositeColumn) == composite
                               ? QStringLiteral("1")
                               : QStringLiteral("0"));
        record.SetText(34, QStringLiteral("1"));
        record.SetText(35, QStringLiteral("1"));
        record.SetText(36, QStringLiteral("0"));
        // Has to follow the copy and the defaults, since it overwrites both: with quantity 4,
        // slots 19 and 34 become "4", otherwise slot 19 keeps chosen column 17 and slot 34 stays
        // "1".
        if (m_bPerFastener) {
            record.SetText(19, QString::number(quantity));
            record.SetText(34, QString::number(quantity));
        }
        records.append(record);
    }
}

void CMaterialQueryDlg::OnToolNew()
{
    CMatInfoDlg editor(m_context);
    editor.m_bEdit = 0;
    editor.DoModal();
}

void CMaterialQueryDlg::OnToolEdit()
{
    const int row = m_wndFoundList->GetFirstSelectedItem();
    if (row < 0) {
        m_context.ShowPopupMessage(614, MaterialText(61491), MaterialText(61819), MaterialText(61745));
        return;
    }
    CMatInfoDlg editor(m_context);
    editor.m_bEdit = 1;
    editor.m_sMID = m_wndFoundList->GetColAndRowData(row, FoundKeyColumn);
    m_sOwnMID = editor.m_sMID;
    // The numbers passed to cell are positions in FoundColumns, for example 7 for cColorNo and 22
    // for cLength.
    const auto cell = [this, row](int column) { return m_wndFoundList->GetColAndRowData(row, column); };
    editor.m_sMaterialNo = cell(2);
    editor.m_sMaterialName = cell(3);
    editor.m_sWidth = cell(5);
    editor.m_sBigType = cell(1);
    editor.m_sUnit = cell(4);
    editor.m_sColorNo = cell(7);
    editor.m_sColor = cell(8);
    editor.m_sColorEN = cell(9);
    editor.m_sVariety = cell(10);
    editor.m_sVariety2 = cell(11);
    editor.m_sSpecs = cell(12);
    editor.m_sSpecs2 = cell(13);
    editor.m_sSpecs3 = cell(14);
    editor.m_sKWeight = cell(15);
    editor.m_sLength = cell(22);
    editor.m_sLength2 = cell(23);
    editor.m_sLength3 = cell(24);
    editor.m_sThickness = cell(25);
    editor.m_sGrain = cell(26);
    editor.m_sSetupMode = cell(27);
    editor.LoadStoredFields(editor.m_sMID);
    if (editor.DoModal() == IDOK) {
        // Rows in both lists are copies made before the edit. Clearing them keeps CollectChosen
        // from handing on the old values.
        m_wndFoundList->ClrMatAllItems();
        m_wndChosenList->ClrMatAllItems();
    }
}

void CMaterialQueryDlg::OnToolDelete()
{
    if (m_wndFoundList->GetFirstSelectedItem() < 0) {
        PopupError(61818);
        return;
    }
    if (AfxShowMessageBox(AfxGetAppTitle(), MaterialText(61817), MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return;
    MaterialRecords records(m_context.DataSet());
    // The first selected row is looked up again on each pass because DeleteItem moves the rows
    // below it up. The loop ends once no selected row is left.
    for (int row = m_wndFoundList->GetFirstSelectedItem(); row >= 0;
         row = m_wndFoundList->GetFirstSelectedItem()) {
        // A material that could not be deleted keeps its row, and no success is shown.
        if (!records.DeleteMaterial(m_wndFoundList->GetColAndRowData(row, FoundKeyColumn),
                                    m_context.UserCode()))
            return;
        m_wndFoundList->DeleteItem(row);
    }
    m_context.ShowPopupMessage(174, MaterialText(61491), MaterialText(61816), MaterialText(61581));
}

void CMaterialQueryDlg::OnFoundListRClick(const QPoint &screenPos)
{
    const int row = m_wndFoundList->GetFirstSelectedItem();
    if (row < 0)
        return;
    // m_sCompositeMID is set only for a composite row, and only that row's menu offers
    // ShowCompositeCommand, so ShowComposite gets the key of the row just clicked.
    const bool composite = m_wndFoundList->GetColAndRowData(row, FoundCompositeColumn) == MaterialText(61802);
    if (composite)
        m_sCompositeMID = m_wndFoundList->GetColAndRowData(row, FoundKeyColumn);
    if (TrackLanguageMenu(composite ? CompositeMenu : NoCompositeMenu, 0, screenPos, this) ==
        ShowCompositeCommand)
        ShowComposite(m_sCompositeMID);
}

void CMaterialQueryDlg::OnChosenListRClick(const QPoint &screenPos)
{
    const int row = m_wndChosenList->GetFirstSelectedItem();
    if (row < 0)
        return;
    const bool composite =
        m_wndChosenList->GetColAndRowData(row, ChosenCompositeColumn) == MaterialText(61802);
    if (composite)
        m_sCompositeMID = m_wndChosenList->GetColAndRowData(row, ChosenKeyColumn);
    if (TrackLanguageMenu(composite ? CompositeMenu : NoCompositeMenu, 0, screenPos, this) ==
        ShowCompositeCommand)
        ShowComposite(m_sCompositeMID);
}

void CMaterialQueryDlg::ShowComposite(const QString &mid)
{
    // The key travels through a global instead of a parameter, so it is set before the dialog is
    // constructed and cleared after it closes.
    g_sComplexMatMID = mid;
    CQueryComplexMatDlg list(m_context);
    list.DoModal();
    g_sComplexMatMID.clear();
}
