/*
 * Lets the user enter a decoration's name, count, spacing and scale and hands them back as
 * converted members. The constructor builds the form and puts an event filter on the four edits,
 * OnInitDialog writes the starting values, and OnOK converts the texts before it ends the dialog.
 * In the units above 1 the filter turns the full-stop key into a call of the fraction popup, whose
 * result OnFractionKey merges into the spacing text.
 */
#include "CDecorProcessInfoDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/resources/LeadingNumber.h"
#include "draw/resources/ResourceTexts.h"
#include "kernel/CZqMeasure.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

QLineEdit *DecorEdit(int id, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    SetControlId(edit, id);
    edit->setMinimumWidth(160);
    return edit;
}

QLabel *DecorLabel(const QString &text, int id, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    SetControlId(label, id);
    return label;
}

} // namespace

CDecorProcessInfoDlg::CDecorProcessInfoDlg(int lengthUnit, FractionPopup fractionPopup, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_nLengthUnit(lengthUnit),
      m_fractionPopup(std::move(fractionPopup)), m_pName(DecorEdit(NameId, this)),
      m_pCount(DecorEdit(CountId, this)), m_pSpacing(DecorEdit(SpacingId, this)),
      m_pScale(DecorEdit(ScaleId, this))
{
    setWindowTitle(QStringLiteral("图饰工艺信息"));
    // The pattern also matches an empty text, so OnOK can meet a count without digits. The spacing
    // gets no validator, since its text may contain fraction signs.
    m_pCount->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this));
    // The scale is a double: digits with one decimal point.
    m_pScale->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*\\.?\\d*")), this));
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    SetControlId(ok, 1);
    ok->setDefault(true);
    QPushButton *cancel = buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    SetControlId(cancel, 2);
    auto *form = new QFormLayout(this);
    form->addRow(DecorLabel(QStringLiteral("图饰名称:"), 1030, this), m_pName);
    form->addRow(DecorLabel(QStringLiteral("图饰数量:"), 1031, this), m_pCount);
    form->addRow(DecorLabel(QStringLiteral("图饰间距:"), 1399, this), m_pSpacing);
    form->addRow(DecorLabel(QStringLiteral("图饰比例:"), 1155, this), m_pScale);
    form->addRow(buttons);
    for (QLineEdit *edit : {m_pName, m_pCount, m_pSpacing, m_pScale})
        edit->installEventFilter(this);
    connect(ok, &QPushButton::clicked, this, &CDecorProcessInfoDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &CDecorProcessInfoDlg::reject);
}

bool CDecorProcessInfoDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    // The starting values are written to the edits on each initialisation; the result members are
    // not shown and change only in OnOK.
    m_pName->clear();
    m_pCount->setText(QStringLiteral("2"));
    m_pSpacing->setText(QStringLiteral("0"));
    m_pScale->setText(QStringLiteral("0"));
    return true;
}

void CDecorProcessInfoDlg::OnOK()
{
    if (m_pName->text().isEmpty()) {
        ResourceMessageBox(TextDecorNameMissing);
        return;
    }
    m_strName = m_pName->text();
    // The text is read in the unit given to the constructor, so the caller receives layer units
    // and must not convert again.
    m_dSpacing = CZqMeasure::LenToPixel(m_nLengthUnit, m_pSpacing->text());
    m_nCount = int(LeadingNumber(m_pCount->text()));
    m_dScale = LeadingNumber(m_pScale->text());
    EndDialog(ResultOk);
}

QString CDecorProcessInfoDlg::SpacingWithFraction(const QString &spacing, const QString &fraction)
{
    // A text that already has a foot mark or a slash cannot take a second fraction and is
    // replaced. With the fraction " 1/2", "3" becomes "3 1/2", while "3 1/4" becomes "0 1/2".
    if (spacing.contains(QLatin1Char('\'')) || spacing.contains(QLatin1Char('/')))
        return QStringLiteral("0") + fraction;
    return spacing + fraction;
}

bool CDecorProcessInfoDlg::eventFilter(QObject *watched, QEvent *event)
{
    // The event type is tested first, because the cast to QKeyEvent is valid only for key events.
    if (event->type() == QEvent::KeyPress && m_nLengthUnit > 1 &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Period) {
        if (watched == m_pSpacing)
            OnFractionKey();
        // Returning true consumes the key for all four edits, so the full stop is not typed even
        // where no popup opens.
        return true;
    }
    return CBCGPBaseLanguageDlg::eventFilter(watched, event);
}

void CDecorProcessInfoDlg::OnFractionKey()
{
    if (m_fractionPopup)
        m_fractionPopup(this);
    // The popup runs modally, so its choice is already in m_strlen when this line reads it.
    m_pSpacing->setText(SpacingWithFraction(m_pSpacing->text(), CZqMeasure::m_strlen));
    m_pSpacing->setFocus();
    // The cursor goes behind the fraction, so typing continues at the end of the new text.
    m_pSpacing->setCursorPosition(int(m_pSpacing->text().size()));
}
