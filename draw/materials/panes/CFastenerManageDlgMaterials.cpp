// The fastener management dialog's linked materials, the current part's fields and the
// binding mode.
#include "CFastenerManageDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/MenuPresenter.h"
#include "draw/materials/CMaterialQueryDlg.h"
#include "draw/materials/MaterialContext.h"
#include "draw/materials/MaterialRecords.h"
#include "draw/materials/MaterialTexts.h"
#include "draw/resources/records/FittingRecords.h"
#include "guikit/CReportCtrl.h"
#include "kernel/CZqPartDatas.h"
#include "libs/partfile/CQoPartFile.h"
#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/CSQLDataSetBase.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>

#include <cmath>

namespace {

struct Column
{
    int heading;
    int width;
    const char *field;
};

// The list's columns: heading text, width and the material column shown ("" for none).
constexpr Column Columns[CFastenerManageDlg::ColumnCount] = {
    {61774, 50, ""},
    {61775, 70, "cBigType"},
    {61776, 90, "cMaterialNo"},
    {61777, 90, "cMaterialName"},
    {61778, 90, "cUnit"},
    {61779, 70, "cWidth"},
    {61780, 100, "cColorNo"},
    {61781, 100, "cColor"},
    {61782, 100, "cColorEN"},
    {61783, 100, "cVariety"},
    {61784, 100, "cVariety2"},
    {61785, 70, "cSpecs"},
    {61786, 70, "cSpecs2"},
    {61787, 70, "cSpecs3"},
    {61788, 70, "cKWeight"},
    {61789, 70, "dPrice"},
    {61790, 70, "cMoneyUnit"},
    {61792, 70, ""},
    {61793, 70, ""},
    {61791, 70, ""},
    {32849, 70, "cLength"},
    {61797, 70, "cLength2"},
    {61798, 70, "cLength3"},
    {61800, 70, "cGrain"},
    {61799, 70, "cThickness"},
    {61801, 70, "cSetupMode"},
    {61846, 0, ""},
    {61578, 0, ""},
};
constexpr int CompositeColumn = 19;

// The record slots of columns 1 to 16, 17 and 18 (conversion, usage) and 20 to 25.
constexpr int RecordSlots[CFastenerManageDlg::ColumnCount] = {
    -1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, -1, 28, 29, 30, 31, 32, 33, -1, -1};

const QString MaterialSelection =
    QStringLiteral("SELECT MID, bComplexMat, cBigType, cMaterialNo, cMaterialName, cUnit, cWidth, cColorNo, "
                   "cColor, cColorEN, "
                   "cVariety, cVariety2, cSpecs, cSpecs2, cSpecs3, cKWeight, dPrice, cMoneyUnit, cLength, "
                   "cLength2, cLength3, "
                   "cGrain, cThickness, cSetupMode, cWidthUnit FROM JqMaterial WHERE MID = ?");

QString SizeText(double stored, double extent)
{
    return QString::asprintf("%.4f", stored != 0.0 ? stored : extent);
}

} // namespace

void CFastenerManageDlg::SetupMaterialColumns()
{
    QStringList headings;
    for (const Column &column : Columns)
        headings << MaterialText(column.heading) + QLatin1Char(',') + QString::number(column.width);
    m_list->SetColumnHeader(headings.join(QLatin1Char(';')));
    m_list->ShowColumn(KeyColumn, false);
    m_list->ShowColumn(KeyColumn + 1, false);
    m_list->SetIsSort(false);
    m_list->SetCheckboxes(true);
}

QString CFastenerManageDlg::GroupKey(const QString &groupName)
{
    return FittingRecords::Key(m_context.DataSet(), FittingRecords::Kind::Fastener, groupName);
}

void CFastenerManageDlg::RefreshMaterialList()
{
    m_list->DeleteAllItems();
    if (!m_pCurPart)
        return;
    CSQLDataSetBase &data = m_context.DataSet();
    const QString key = GroupKey(m_pCurPart->GetContainerName());
    QStringList linked;
    if (data.ExecSql(
            QStringLiteral("SELECT cMaterialMID FROM JqComplexMat WHERE COALESCE(LID, '') = ? AND cName = ? "
                           "ORDER BY MID"),
            SqlParameters(QVariantList{key, m_pCurPart->GetPeiJianInfo().name}))) {
        for (data.MoveFirst(); !data.IsEof(); data.MoveNext())
            linked << data.GetFieldValue(QStringLiteral("cMaterialMID"));
        data.Close();
    }
    for (const QString &material : std::as_const(linked))
        if (!IsMaterialListed(material))
            AddMaterialRow(material);
    if (m_bBindMode) {
        AddMaterialsFromRecords(m_bindMaterials);
        m_bChanged = 1;
    }
}

void CFastenerManageDlg::AddMaterialRow(const QString &key)
{
    CSQLDataSetBase &data = m_context.DataSet();
    if (!data.ExecSql(MaterialSelection, SqlParameters(QVariantList{key})))
        return;
    data.MoveFirst();
    if (!data.IsEof()) {
        QStringList cells;
        for (int column = 0; column < ColumnCount; ++column)
            cells << (*Columns[column].field ? data.GetFieldValue(QLatin1String(Columns[column].field))
                                             : QString());
        cells[CompositeColumn] =
            MaterialText(data.GetFieldValueB(QStringLiteral("bComplexMat")) ? 61802 : 61803);
        cells[KeyColumn] = data.GetFieldValue(QStringLiteral("MID"));
        m_list->InsertItem(cells);
    }
    data.Close();
}

void CFastenerManageDlg::AddMaterialsFromRecords(const QList<StruMatInfo> &records)
{
    for (const StruMatInfo &record : records) {
        if (IsMaterialListed(record.GetText(StruMatInfo::kMID)))
            continue;
        QStringList cells;
        for (int column = 0; column < ColumnCount; ++column)
            cells << (RecordSlots[column] >= 0 ? record.GetText(RecordSlots[column]) : QString());
        cells[CompositeColumn] = MaterialText(record.GetText(21) == QLatin1String("1") ? 61802 : 61803);
        cells[KeyColumn] = record.GetText(StruMatInfo::kMID);
        m_list->InsertItem(cells);
    }
}

bool CFastenerManageDlg::IsMaterialListed(const QString &key) const
{
    for (int row = 0; row < m_list->GetItemCount(); ++row)
        if (m_list->GetItemText(row, KeyColumn) == key)
            return true;
    return false;
}

bool CFastenerManageDlg::RefuseLinkedElsewhere()
{
    CSQLDataSetBase &data = m_context.DataSet();
    const QString name = m_name->text();
    // The part's own rows (its group's key and its fitting name as stored) never refuse it.
    const QString ownKey = m_pCurPart ? GroupKey(m_pCurPart->GetContainerName()) : QString();
    const QString ownName = m_pCurPart ? m_pCurPart->GetPeiJianInfo().name : QString();
    for (int row = 0; row < m_list->GetItemCount(); ++row) {
        const QString material = m_list->GetItemText(row, KeyColumn);
        const int elsewhere = data.GetDBRecordNum(
            QStringLiteral(
                "SELECT COUNT(*) AS num FROM JqComplexMat WHERE cMaterialMID = ? AND cName IS NOT NULL AND "
                "cName <> ? AND NOT (COALESCE(LID, '') = ? AND cName = ?)"),
            SqlParameters(QVariantList{material, name, ownKey, ownName}));
        if (elsewhere <= 0)
            continue;
        QString text;
        if (data.ExecSql(QStringLiteral("SELECT cMaterialNo, cMaterialName FROM JqMaterial WHERE MID = ?"),
                         SqlParameters(QVariantList{material}))) {
            data.MoveFirst();
            if (!data.IsEof())
                text = data.GetFieldValue(QStringLiteral("cMaterialNo")) +
                       data.GetFieldValue(QStringLiteral("cMaterialName"));
            data.Close();
        }
        AfxShowMessageBox(AfxGetAppTitle(), text + MaterialText(62022), MB_OK);
        return true;
    }
    return false;
}

void CFastenerManageDlg::DeletePartLinks()
{
    if (!m_pCurPart) {
        m_list->DeleteAllItems();
        return;
    }
    m_context.DataSet().ExecSql(
        QStringLiteral("DELETE FROM JqComplexMat WHERE COALESCE(LID, '') = ? AND cName = ?"),
        SqlParameters(
            QVariantList{GroupKey(m_pCurPart->GetContainerName()), m_pCurPart->GetPeiJianInfo().name}));
}

void CFastenerManageDlg::InsertPartLinks()
{
    if (!m_pCurPart) {
        m_list->DeleteAllItems();
        return;
    }
    const QString key = GroupKey(m_pCurPart->GetContainerName());
    for (int row = 0; row < m_list->GetItemCount(); ++row)
        m_context.DataSet().ExecSql(
            QStringLiteral("INSERT INTO JqComplexMat (LID, cMaterialMID, cName) VALUES (?, ?, ?)"),
            SqlParameters(
                QVariantList{key, m_list->GetItemText(row, KeyColumn), m_pCurPart->GetPeiJianInfo().name}));
}

void CFastenerManageDlg::ShowPartInfo()
{
    if (!m_pCurPart)
        return;
    const PeiJianStru &fitting = m_pCurPart->GetPeiJianInfo();
    m_name->setText(fitting.name.isEmpty() ? m_pCurPart->GetPartName() : fitting.name);
    for (int id : {1178, 1556, 1367, 1067, 1557, 1018, 1362, 1365, 1366})
        Field(id)->clear();
    const ZQRECT extent = m_pCurPart->GetDataExternalRect();
    Field(LengthEdit)->setText(SizeText(fitting.length, std::fabs(extent.pt2.x - extent.pt1.x)));
    Field(WidthEdit)->setText(SizeText(fitting.width, std::fabs(extent.pt2.y - extent.pt1.y)));
}

void CFastenerManageDlg::ClearPartInfo()
{
    m_name->clear();
    for (int id : {1178, 1556, 1367, 1067, 1557})
        Field(id)->clear();
    for (int id : {1063, 1064, 1018, 1362, 1365, 1366})
        Field(id)->setText(QStringLiteral("0"));
}

void CFastenerManageDlg::StorePartInfo()
{
    if (!m_pCurPart)
        return;
    PeiJianStru &fitting = m_pCurPart->GetPeiJianInfo();
    fitting.name = m_name->text();
    fitting.extra = 0.0;
    fitting.length = AfxAtoF(Field(LengthEdit)->text());
    fitting.width = AfxAtoF(Field(WidthEdit)->text());
    m_pCurPart->SetPartName(fitting.name);
    if (m_pCurGroup)
        m_pCurPart->SetContainerName(m_pCurGroup->GetContainerName());
}

void CFastenerManageDlg::ApplyPartSize(int)
{
    if (m_pCurPart) {
        ShowPartInfo();
        RefreshMaterialList();
    } else {
        ClearPartInfo();
    }
}

void CFastenerManageDlg::PrepareBinding(const QString &materialKey)
{
    m_bBindMode = 1;
    m_bindMaterials.clear();
    if (std::optional<StruMatInfo> record = MaterialRecords(m_context.DataSet()).Record(materialKey, true))
        m_bindMaterials.append(*record);
}

void CFastenerManageDlg::ArrangeBindingLayout()
{
    m_picture->hide();
    m_list->hide();
    adjustSize();
}

void CFastenerManageDlg::OnClickMaterialList(const QPoint &at)
{
    const int row = m_list->HitTestRow(at);
    m_list->UnSelectAllItems();
    if (row >= 0)
        m_list->SelectItem(row);
    m_list->setFocus();
    if (row >= 0)
        ShowMaterialDetails(m_list->GetItemText(row, KeyColumn));
    const int first = m_list->GetFirstSelectedItem();
    ShowMaterialPicture(first >= 0 ? m_list->GetItemText(first, KeyColumn) : QString());
}

void CFastenerManageDlg::ShowMaterialDetails(const QString &key)
{
    CSQLDataSetBase &data = m_context.DataSet();
    if (!data.ExecSql(QStringLiteral("SELECT cMaterialName, cLength, cLength2, cLength3, cThickness, cGrain, "
                                     "cSetupMode FROM JqMaterial WHERE MID = ?"),
                      SqlParameters(QVariantList{key})))
        return;
    data.MoveFirst();
    if (!data.IsEof()) {
        const std::pair<int, const char *> details[] = {
            {1557, "cMaterialName"}, {1018, "cLength"}, {1365, "cLength2"},  {1366, "cLength3"},
            {1362, "cThickness"},    {1367, "cGrain"},  {1067, "cSetupMode"}};
        for (const auto &[id, column] : details)
            Field(id)->setText(data.GetFieldValue(QLatin1String(column)));
    }
    data.Close();
}

void CFastenerManageDlg::ShowMaterialPicture(const QString &key)
{
    const QString file =
        key.isEmpty() ? QString()
                      : MaterialRecords(m_context.DataSet()).CachePicture(m_context.ProgramFolder(), key);
    QPixmap picture;
    if (file.isEmpty() || !picture.load(file)) {
        // The blank picture: white with a thin blue border.
        picture = QPixmap(185, 157);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setPen(QColor(0, 0, 255));
        painter.drawRect(0, 0, 184, 156);
    }
    m_picture->setPixmap(picture);
}

void CFastenerManageDlg::OnRClickMaterialList(const QPoint &at)
{
    if (!m_pCurPart || m_bBindMode)
        return;
    const int command = TrackLanguageMenu(ListMenu, 0, m_list->viewport()->mapToGlobal(at), this);
    if (command == ChooseMaterialsCommand)
        OnChooseMaterials();
    else if (command == RemoveMaterialsCommand)
        OnRemoveMaterials();
    else
        return;
    m_save->show();
}

void CFastenerManageDlg::OnChooseMaterials()
{
    CMaterialQueryDlg query(m_context);
    query.m_bPickForCaller = 1;
    if (query.DoModal() == IDOK)
        AddMaterialsFromRecords(query.m_aChosenMats);
}

void CFastenerManageDlg::OnRemoveMaterials()
{
    if (m_list->GetItemCount() == 0) {
        AfxShowMessageBox(windowTitle(), MaterialText(62024), MB_OK);
        return;
    }
    bool anyChecked = false;
    for (int row = 0; row < m_list->GetItemCount(); ++row)
        anyChecked = anyChecked || m_list->GetCheck(row);
    if (!anyChecked) {
        // Nothing checked: the selected row is the one; with none selected nothing goes.
        const int selected = m_list->GetFirstSelectedItem();
        if (selected < 0) {
            AfxShowMessageBox(windowTitle(), MaterialText(62024), MB_OK);
            return;
        }
        m_list->CheckItem(selected);
    }
    if (AfxShowMessageBox(windowTitle(), QStringLiteral("确定要删除物料信息？"), MB_YESNO) != IDYES)
        return;
    for (int row = m_list->GetItemCount() - 1; row >= 0; --row)
        if (m_list->GetCheck(row))
            m_list->DeleteItem(row);
    DeletePartLinks();
    InsertPartLinks();
}
