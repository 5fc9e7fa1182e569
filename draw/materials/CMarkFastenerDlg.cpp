/*
 * Collects nine material texts in edit boxes and hands them back as a list. The boxes are created
 * from EditIds, and Captions and PickedSlots run parallel to that array, while OutputOrder sets a
 * different order for the result. A material picked in the query fills the boxes; OnOK turns
 * whatever they then hold into m_strOutput.
 */
#include "CMarkFastenerDlg.h"

#include "CMaterialQueryDlg.h"

#include "draw/dialogs/ControlId.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Entry i belongs to the box EditIds[i], so a change of order here has to be made in PickedSlots
// and EditIds as well.
const char *const Captions[9] = {"物料名称", "版册", "页码", "编号", "商家简称",
                                 "客户简称", "地址", "电话", "价格"};

// The record slot that fills each edit box, in the order of EditIds.
constexpr int PickedSlots[9] = {4, 38, 39, 40, 41, 45, 43, 44, 46};

// Edit box numbers in the order the caller reads the texts.
constexpr int OutputOrder[9] = {1557, 1262, 1263, 1119, 1264, 1266, 1267, 1265, 1268};

} // namespace

CMarkFastenerDlg::CMarkFastenerDlg(QWidget *parent, MaterialContext *materials)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_pMaterials(materials)
{
    setWindowTitle(QStringLiteral("图形标记为扣具"));
    auto *form = new QFormLayout;
    for (int i = 0; i < 9; ++i) {
        auto *edit = new QLineEdit(this);
        SetControlId(edit, EditIds[i]);
        m_edits.append(edit);
        form->addRow(QString::fromUtf8(Captions[i]), edit);
    }
    auto *pick = new QPushButton(QStringLiteral("选择物料"), this);
    SetControlId(pick, PickMaterialId);
    // Without a material context the button stays visible but disabled. Auto-default is off so
    // that Enter keeps meaning OK.
    pick->setEnabled(m_pMaterials != nullptr);
    pick->setAutoDefault(false);
    auto *ok = new QPushButton(QStringLiteral("确定"), this);
    SetControlId(ok, IDOK);
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("取消"), this);
    SetControlId(cancel, IDCANCEL);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(pick);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &CMarkFastenerDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &CMarkFastenerDlg::reject);
    connect(pick, &QPushButton::clicked, this, &CMarkFastenerDlg::OnPickMaterial);
}

// Gives null for an unknown number. The callers use the result unchecked, so each number in
// OutputOrder must also stand in EditIds.
QLineEdit *CMarkFastenerDlg::Edit(int id) const
{
    for (QLineEdit *edit : m_edits)
        if (ControlId(edit) == id)
            return edit;
    return nullptr;
}

// The customer short name (1265) is the sixth box but the eighth text; address and telephone move
// up to sixth and seventh.
void CMarkFastenerDlg::OnOK()
{
    m_strOutput.clear();
    for (int id : OutputOrder)
        m_strOutput << Edit(id)->text();
    EndDialog(IDOK);
}

void CMarkFastenerDlg::OnPickMaterial()
{
    if (!m_pMaterials)
        return;
    const std::optional<StruMatInfo> picked = CMaterialQueryDlg::PickFirstMaterial(*m_pMaterials);
    if (!picked)
        return;
    for (int i = 0; i < 9; ++i) {
        const QString text = picked->GetText(PickedSlots[i]);
        if (!text.isEmpty())
            Edit(EditIds[i])->setText(text);
    }
}
