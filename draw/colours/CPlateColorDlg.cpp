/*
 * Edits one plate colour through public members that the opener fills before DoModal. OnInitDialog
 * copies them into the controls, and OnOK copies the controls back and stores the record through a
 * PlateStore. The colour takes another path: a click on the sample arrives as a control
 * notification, and OnPickColor updates m_crColor and the sample together.
 */
#include "CPlateColorDlg.h"

#include "ColourContext.h"
#include "PlateStore.h"

#include "draw/dialogs/ClassRunner.h"
#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CColorButton.h"
#include "draw/dialogs/controls/ControlMessages.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CPlateColorDlg::CPlateColorDlg(ColourContext &context, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_context(context),
      m_colorNo(Numbered(new QLineEdit(this), ColorNoEdit)), m_name(Numbered(new QLineEdit(this), NameEdit)),
      m_nameEN(Numbered(new QLineEdit(this), NameENEdit)),
      m_main(Numbered(new QCheckBox(QStringLiteral("主色/辅色"), this), MainCheck)),
      m_sample(new CColorButton(this, SampleId))
{
    setWindowTitle(QStringLiteral("颜色库操作"));
    auto *form = new QFormLayout;
    form->addRow(Numbered(new QLabel(QStringLiteral("色号:"), this), 1030), m_colorNo);
    form->addRow(Numbered(new QLabel(QStringLiteral("颜色(中):"), this), 1031), m_name);
    form->addRow(Numbered(new QLabel(QStringLiteral("颜色(英):"), this), 1399), m_nameEN);
    m_sample->setFixedSize(60, 21);
    auto *sampleRow = new QHBoxLayout;
    sampleRow->addWidget(m_main);
    sampleRow->addStretch(1);
    sampleRow->addWidget(Numbered(new QLabel(QStringLiteral("色谱:"), this), 1395));
    sampleRow->addWidget(m_sample);
    auto *ok = Numbered(new QPushButton(QStringLiteral("确定"), this), OkButton);
    ok->setDefault(true);
    auto *cancel = Numbered(new QPushButton(QStringLiteral("取消"), this), CancelButton);
    connect(ok, &QPushButton::clicked, this, &CPlateColorDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, [this] { EndDialog(ResultCancelled); });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addLayout(sampleRow);
    column->addLayout(buttons);
    setMinimumWidth(330);
}

// With a runner registered for this class, the dialog is created and handed to it, and no modal
// loop is started here.
int CPlateColorDlg::DoModal()
{
    if (ClassRunner<CPlateColorDlg>::Get()) {
        Create();
        return ClassRunner<CPlateColorDlg>::Get()(*this);
    }
    return CBCGPBaseLanguageDlg::DoModal();
}

// The members are read once here, so changing them later does not alter what the controls show.
bool CPlateColorDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    m_colorNo->setText(m_strColorNo);
    m_name->setText(m_strName);
    m_nameEN->setText(m_strNameEN);
    m_main->setChecked(m_bMain);
    m_sample->SetColor(m_crColor);
    return true;
}

// The sample reports its click by message and id, not by a Qt signal connected here. Everything
// else must go on to the base class.
void CPlateColorDlg::OnControlNotify(int message, qint64 wParam, qint64 lParam)
{
    if (message == WM_CTRL_CLICKED && wParam == SampleId)
        OnPickColor();
    else
        CBCGPBaseLanguageDlg::OnControlNotify(message, wParam, lParam);
}

// An empty result from the chooser leaves the colour as it was. A chosen colour enters m_crColor
// at once, while the texts and the check box reach their members only in OnOK.
void CPlateColorDlg::OnPickColor()
{
    if (const std::optional<COLORREF> chosen = m_chooseColour(m_crColor, this)) {
        m_crColor = *chosen;
        m_sample->SetColor(m_crColor);
    }
}

// The members are refreshed before the write, so they hold the current input even when the store
// refuses it and the user tries again.
void CPlateColorDlg::OnOK()
{
    m_strColorNo = m_colorNo->text();
    m_strName = m_name->text();
    m_strNameEN = m_nameEN->text();
    m_bMain = m_main->isChecked();
    PlateStore store(m_context.DataSet(), m_context.UserCode());
    // The names and the kind are written in both modes; a failed write keeps the dialog open.
    const bool stored = m_nMode == NewMember
                            ? store.InsertMember(m_strRecordID, m_strColorNo, m_strName, m_crColor, m_bMain)
                            : store.UpdateMember(m_strRecordID, m_strColorNo, m_strName, m_crColor, m_bMain);
    if (stored)
        EndDialog(ResultSaved);
}
