/*
 * Holds eight descriptive texts about a material, typed by hand or filled from a picked one. The
 * value of a Field indexes its label, control id, edit line and record slot alike. A pick fills
 * the texts in two passes: first all eight from the picked record, then five again from the
 * material's database row. The edit lines are the only store of the texts, while the picked record
 * is kept separately in m_Material.
 */
#include "CMaterialInfoDlg.h"

#include "CMaterialQueryDlg.h"
#include "MaterialContext.h"

#include "draw/dialogs/ControlId.h"
#include "libs/sqldb/CSQLDataSetBase.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The record slot that fills each field when a material is picked, in the order of Field.
constexpr int InfoPickedSlots[CMaterialInfoDlg::FieldCount] = {4, 38, 39, 40, 41, 42, 43, 44};

} // namespace

CMaterialInfoDlg::CMaterialInfoDlg(QWidget *parent, MaterialContext *materials)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_pMaterials(materials)
{
    setWindowTitle(QStringLiteral("物料信息"));
    // Follows the order of Field, as FieldIds and InfoPickedSlots do. A new field needs an entry
    // in all three; one left out here would compile as a null pointer and show an empty label.
    const char *labels[FieldCount] = {
        "物料名称:", "版    册:", "页码:", "编号:", "货商简称:", "商家全称:", "地址:", "电话:"};
    auto *grid = new QGridLayout(this);
    for (int i = 0; i < FieldCount; ++i) {
        QWidget *control = nullptr;
        if (i == ClothBook || i == Page) {
            auto *combo = new QComboBox(this);
            // Has to come before lineEdit(), which returns null for a combo that is not editable.
            // Text and the fill methods can then treat combos and plain edits alike.
            combo->setEditable(true);
            m_edits[i] = combo->lineEdit();
            control = combo;
        } else {
            m_edits[i] = new QLineEdit(this);
            control = m_edits[i];
        }
        SetControlId(control, FieldIds[i]);
        control->setMinimumWidth(200);
        grid->addWidget(new QLabel(QString::fromUtf8(labels[i]), this), i, 0);
        grid->addWidget(control, i, 1);
    }
    auto *pick = new QPushButton(QStringLiteral("..."), this);
    SetControlId(pick, PickMaterialId);
    // Keeps this button from becoming the default when it gets the focus, so that Enter still
    // confirms.
    pick->setAutoDefault(false);
    pick->setFixedWidth(32);
    // Without a material context there is nothing to query. OnPickMaterial is public and therefore
    // tests the pointer again.
    pick->setEnabled(m_pMaterials != nullptr);
    grid->addWidget(pick, Name, 2);
    auto *buttons = new QHBoxLayout;
    auto *confirm = new QPushButton(QStringLiteral("确定"), this);
    SetControlId(confirm, ResultConfirm);
    confirm->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("取消"), this);
    SetControlId(cancel, ResultCancel);
    cancel->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(confirm);
    buttons->addWidget(cancel);
    // The fields take rows 0 to 7, so row FieldCount, 8, is the first free one; the buttons span
    // all three columns.
    grid->addLayout(buttons, FieldCount, 0, 1, 3);
    // The dialog ends with its own codes, so a caller compares with ResultConfirm, not with IDOK.
    connect(confirm, &QPushButton::clicked, this, [this] { EndDialog(ResultConfirm); });
    connect(cancel, &QPushButton::clicked, this, [this] { EndDialog(ResultCancel); });
    connect(pick, &QPushButton::clicked, this, &CMaterialInfoDlg::OnPickMaterial);
}

// The field is not range-checked; FieldCount itself is not a valid argument.
QString CMaterialInfoDlg::Text(Field field) const
{
    return m_edits[field]->text();
}

void CMaterialInfoDlg::OnPickMaterial()
{
    if (!m_pMaterials)
        return;
    const std::optional<StruMatInfo> picked = CMaterialQueryDlg::PickFirstMaterial(*m_pMaterials);
    // A cancelled or empty pick leaves the texts and the earlier record as they were.
    if (!picked)
        return;
    // Replaces all eight texts, including those typed by hand; an empty slot empties its field.
    for (int i = 0; i < FieldCount; ++i)
        m_edits[i]->setText(picked->GetText(InfoPickedSlots[i]));
    m_Material = *picked;
    // Comes after the loop so that the values of the database row win over those of the record.
    // Later typing changes the edit lines only, not m_Material.
    FillFromRow(picked->GetText(StruMatInfo::kMID));
}

// Needs m_pMaterials to be set, which OnPickMaterial has checked. If no row matches or the query
// fails, the texts from the picked record remain. COALESCE makes a null MID count as empty, so an
// empty key matches such rows too.
void CMaterialInfoDlg::FillFromRow(const QString &key)
{
    CSQLDataSetBase &data = m_pMaterials->DataSet();
    const QString selection = QStringLiteral(
        "SELECT cClothBook, iClothBookPage, cClothBookNo, cCustomerName, cSupplierName FROM JqMaterial "
        "WHERE COALESCE(MID, '') = ?");
    if (!data.DBIsHaveRecord(
            QStringLiteral("SELECT COUNT(*) AS num FROM JqMaterial WHERE COALESCE(MID, '') = ?"),
            SqlParameters(QVariantList{key})) ||
        !data.ExecSql(selection, SqlParameters(QVariantList{key})))
        return;
    data.MoveFirst();
    // Only the first matching row is used.
    if (!data.IsEof()) {
        m_edits[ClothBook]->setText(data.GetFieldValue(QStringLiteral("cClothBook")));
        m_edits[Page]->setText(data.GetFieldValue(QStringLiteral("iClothBookPage")));
        m_edits[Number]->setText(data.GetFieldValue(QStringLiteral("cClothBookNo")));
        m_edits[MerchantFullName]->setText(data.GetFieldValue(QStringLiteral("cCustomerName")));
        m_edits[SupplierShortName]->setText(data.GetFieldValue(QStringLiteral("cSupplierName")));
    }
    data.Close();
}
