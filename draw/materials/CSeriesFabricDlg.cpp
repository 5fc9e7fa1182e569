/*
 * Edits the four texts of a colour variant in line edits. The constructor pairs each edit with its
 * member in m_fields; ShowMembers copies the members to the edits and TakeControls copies them
 * back. The opener sets the members before OnInitDialog, and they take the typed texts on
 * confirmation or when a standard colour is chosen.
 */
#include "CSeriesFabricDlg.h"

#include "MaterialBoxes.h"
#include "MaterialContext.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/NumberedControls.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CSeriesFabricDlg::CSeriesFabricDlg(MaterialContext &context, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_context(context)
{
    setWindowTitle(QStringLiteral("修改系列面料属性"));
    auto *form = new QFormLayout;
    // An edit made here joins both copy directions, since ShowMembers and TakeControls walk
    // m_fields.
    const auto field = [this](int id, QString &member) {
        auto *edit = Numbered(new QLineEdit(this), id);
        edit->setMinimumWidth(160);
        m_fields.append({edit, &member});
        return edit;
    };
    form->addRow(QStringLiteral("物料编码: "), field(CodeEdit, m_sCode));
    const MaterialBoxes::FieldWithButton colour =
        MaterialBoxes::FieldWithEllipsis(field(ColorNoEdit, m_sColorNo), StandardColourButton, this);
    form->addRow(QStringLiteral("色号:"), colour.row);
    form->addRow(QStringLiteral("色系:"), field(ColorSystemEdit, m_sColorSystem));
    form->addRow(QStringLiteral("颜色:"), field(ColorEdit, m_sColor));
    const ButtonRow buttons =
        MakeButtonRow(this, OkButton, QStringLiteral("确定"), CancelButton, QStringLiteral("取消"));
    buttons.confirm->setDefault(true);
    buttons.cancel->setAutoDefault(false);
    auto *column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addLayout(buttons.row);
    connect(colour.button, &QPushButton::clicked, this, &CSeriesFabricDlg::OnStandardColour);
    connect(buttons.confirm, &QPushButton::clicked, this, [this] {
        // The copy comes before EndDialog, so the opener finds the typed texts when the run ends.
        TakeControls();
        EndDialog(OkButton);
    });
    connect(buttons.cancel, &QPushButton::clicked, this, [this] { EndDialog(CancelButton); });
}

bool CSeriesFabricDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    ShowMembers();
    return true;
}

void CSeriesFabricDlg::TakeControls()
{
    for (const auto &[edit, member] : m_fields)
        *member = edit->text();
}

void CSeriesFabricDlg::ShowMembers()
{
    for (const auto &[edit, member] : m_fields)
        edit->setText(*member);
}

void CSeriesFabricDlg::OnStandardColour()
{
    const std::optional<StandardColourChoice> choice = m_context.ChooseStandardColour(this);
    if (!choice)
        return;
    // Typed texts are taken first; otherwise ShowMembers would put the old code back over one just
    // typed. These writes remain even if the user cancels afterwards.
    TakeControls();
    m_sColorNo = choice->colorNo;
    m_sColor = choice->colorEN;
    m_sColorSystem = choice->colorSystem;
    ShowMembers();
}
