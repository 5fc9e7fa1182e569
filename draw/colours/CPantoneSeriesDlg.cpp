/*
 * Runs one small dialog whose mode decides which input shows and what OnOK does with it. The
 * opener sets m_nMode and that mode's input members, then calls DoModal; OnInitDialog reveals a
 * label with either the line edit or the combo and fills it. OnOK reads the visible input, writes
 * through a PantoneSeriesStore or fills the chosen members, and reaches EndDialog(ResultOk) only
 * if nothing returned earlier. The opener therefore reads the results from the public members
 * after ResultOk.
 */
#include "CPantoneSeriesDlg.h"

#include "ColourContext.h"
#include "ColourTexts.h"
#include "LibraryColour.h"
#include "PantoneSeriesStore.h"

#include "draw/dialogs/ClassRunner.h"
#include "draw/dialogs/ControlId.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kEmptyName = QStringLiteral("Pantone Series Name is empty!");

} // namespace

CPantoneSeriesDlg::CPantoneSeriesDlg(ColourContext &context, QWidget *parent)
    : CResizableDialog(TemplateId, parent), m_context(context),
      m_combo(Numbered(new QComboBox(this), SeriesCombo)),
      m_comboLabel(Numbered(new QLabel(this), ComboLabel)),
      m_editLabel(Numbered(new QLabel(this), EditLabel)), m_edit(Numbered(new QLineEdit(this), InputEdit))
{
    setWindowTitle(QStringLiteral("Pantone色系"));
    m_combo->setEditable(true);
    // Without NoInsert, Return would add a typed name to the list as its current item, and OnOK
    // would then look it up in m_nameByMID instead of taking it as typed.
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    // The label and input of each mode stand in one place.
    auto *input = new QGridLayout;
    input->addWidget(m_comboLabel, 0, 0);
    input->addWidget(m_editLabel, 0, 0);
    input->addWidget(m_combo, 0, 1);
    input->addWidget(m_edit, 0, 1);
    input->setColumnStretch(1, 1);
    auto *ok = Numbered(new QPushButton(QStringLiteral("确定"), this), OkButton);
    ok->setDefault(true);
    auto *cancel = Numbered(new QPushButton(QStringLiteral("取消"), this), CancelButton);
    connect(ok, &QPushButton::clicked, this, &CPantoneSeriesDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, [this] { EndDialog(ResultCancel); });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *column = new QVBoxLayout(this);
    column->addLayout(input);
    column->addStretch(1);
    column->addLayout(buttons);
    resize(320, 110);
}

// A runner registered for this class replaces the modal loop: it gets the dialog after Create(),
// and its return value becomes the result.
int CPantoneSeriesDlg::DoModal()
{
    if (ClassRunner<CPantoneSeriesDlg>::Get()) {
        Create();
        return ClassRunner<CPantoneSeriesDlg>::Get()(*this);
    }
    return CResizableDialog::DoModal();
}

bool CPantoneSeriesDlg::OnInitDialog()
{
    CResizableDialog::OnInitDialog();
    // Both pairs share the same grid cells, so all four are hidden first and the switch shows one
    // pair. A mode outside the enum, such as the initial 0, shows none.
    for (QWidget *control : std::initializer_list<QWidget *>{m_comboLabel, m_editLabel, m_combo, m_edit})
        control->hide();
    // Only these two modes work below the root: one inserts under it, the other lists its series.
    // Renaming and the custom number address their record by its own mid.
    if (m_nMode == NewSeries || m_nMode == ChooseSeries)
        m_strRootMID = GetPantoneRootMID(m_context.DataSet(), m_context.BranchCode());
    struct Face
    {
        int caption;
        int label;
    };
    switch (m_nMode) {
    case NewSeries:
    case RenameSeries:
    case CustomColourNo: {
        const Face face = m_nMode == NewSeries      ? Face{61971, 61969}
                          : m_nMode == RenameSeries ? Face{61970, 61969}
                                                    : Face{61966, 61965};
        setWindowTitle(ColourText(face.caption));
        m_editLabel->setText(ColourText(face.label));
        m_editLabel->show();
        m_edit->setText(m_nMode == NewSeries      ? QString()
                        : m_nMode == RenameSeries ? m_strSeriesName
                                                  : m_strCustomNo);
        m_edit->show();
        break;
    }
    case ChooseSeries:
        setWindowTitle(ColourText(61968));
        m_comboLabel->setText(ColourText(61967));
        m_comboLabel->show();
        FillSeriesCombo();
        m_combo->show();
        break;
    default:
        break;
    }
    return true;
}

// Reads the series under m_strRootMID, so OnInitDialog must have fetched the root before. If the
// read fails, the combo stays empty but can still be typed into.
void CPantoneSeriesDlg::FillSeriesCombo()
{
    m_nameByMID.clear();
    m_combo->clear();
    m_combo->setEditText(QString());
    QList<PantoneSeries> series;
    if (!PantoneSeriesStore(m_context.DataSet()).Series(m_strRootMID, series))
        return;
    for (const PantoneSeries &one : series) {
        if (!m_nameByMID.contains(one.mid))
            m_nameByMID.insert(one.mid, one.name);
        // Inserting at 0 reverses the order read: A, B, C is listed as C, B, A.
        m_combo->insertItem(0, one.name);
    }
    // The first insertion into an empty combo makes that item current, and later ones push it
    // down, so the top entry has to be selected explicitly.
    if (m_combo->count() > 0)
        m_combo->setCurrentIndex(0);
}

void CPantoneSeriesDlg::Refuse(const QString &message)
{
    AfxShowMessageBox(AfxGetAppTitle(), message, MB_OK);
}

void CPantoneSeriesDlg::OnOK()
{
    PantoneSeriesStore store(m_context.DataSet());
    const QString text = m_nMode == ChooseSeries ? m_combo->currentText() : m_edit->text();
    if (m_nMode >= NewSeries && m_nMode <= CustomColourNo && text.isEmpty())
        return Refuse(kEmptyName);
    switch (m_nMode) {
    case NewSeries:
        // Without the root a series would stand at the top of the shared category tree.
        if (m_strRootMID.isEmpty() || store.Insert(m_strRootMID, text, m_context.BranchCode()).isEmpty())
            return;
        break;
    case RenameSeries:
        if (!store.Rename(m_strSeriesMID, text, m_context.UserCode()))
            return;
        break;
    case ChooseSeries: {
        // Editing the text does not by itself move the current index, so the text is compared too.
        // With "A" current and "AB" in the edit, the result is an empty mid and the name "AB".
        const bool typed = m_combo->currentIndex() < 0 || m_combo->itemText(m_combo->currentIndex()) != text;
        if (typed) {
            m_strChosenMID.clear();
            m_strChosenName = text;
            break;
        }
        // The map runs in ascending mid, so of two series with the same name the one with the
        // smaller mid is chosen.
        for (auto entry = m_nameByMID.cbegin(); entry != m_nameByMID.cend(); ++entry) {
            m_strChosenMID = entry.key();
            m_strChosenName = entry.value();
            if (entry.value() == text)
                break;
        }
        break;
    }
    case CustomColourNo:
        m_strCustomNo = text;
        if (!store.SetCustomColourNo(m_strColourMID, text))
            return;
        break;
    default:
        break;
    }
    EndDialog(ResultOk);
}
