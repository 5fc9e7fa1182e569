#include "CDaoHuaYangXDlg.h"

#include "CStitchEditDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/DialogPlacement.h"
#include "draw/dialogs/DialogUnits.h"
#include "draw/dialogs/controls/CColorSwatchButton.h"
#include "draw/dialogs/controls/CDrawItemCombo.h"
#include "draw/dialogs/controls/ControlMessages.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

const char *const kRowNames[] = {"行线一:", "行线二:", "行线三:"};
const char *const kStitchNames[] = {"针迹一", "针迹二", "针迹三"};
const char *const kFieldNames[] = {"间距:", "长度:", "角度:"};
constexpr int kStartTypes[] = {2, 4, 5};
constexpr int kLineTypes = 6;
constexpr int kSpinMaximum = 100;

int WholeNumber(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

double Typed(int value)
{
    return value * double(CDaoHuaYangXDlg::TypedScale);
}

} // namespace

CDaoHuaYangXDlg::CDaoHuaYangXDlg(QWidget *parent, TemplateMap *templates)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_pTemplates(templates)
{
    QFont font(QStringLiteral("宋体"));
    font.setPointSize(9);
    setFont(font);
    PlaceNumbered(new QLabel(QStringLiteral("色彩:"), this), 0, 8, 10, 24, 8);
    m_wndColour = PlaceNumbered(new CColorSwatchButton(this, ColourButtonId), ColourButtonId, 34, 7, 30, 13);
    PlaceNumbered(new QLabel(QStringLiteral("线宽:"), this), 0, 72, 10, 22, 8);
    m_editLineWidth = PlaceNumbered(new QLineEdit(this), LineWidthId, 94, 7, 30, 12);
    PlaceNumbered(new QLabel(QStringLiteral("线间距:"), this), 0, 132, 10, 30, 8);
    m_editLineSpacing = PlaceNumbered(new QLineEdit(this), LineSpacingId, 162, 7, 30, 12);
    for (int row = 0; row < 3; ++row) {
        const RowIds &ids = Rows[size_t(row)];
        RowControls &controls = m_rowControls[size_t(row)];
        const int y = 28 + row * 36;
        PlaceNumbered(new QLabel(QString::fromUtf8(kRowNames[row]), this), 0, 8, y + 3, 30, 8);
        PlaceNumbered(new QGroupBox(this), ids.placeholder, 40, y, 110, 13)->hide();
        auto *stitch = PlaceNumbered(new QPushButton(QString::fromUtf8(kStitchNames[row]), this),
                                     ids.stitchButton, 158, y, 40, 13);
        connect(stitch, &QPushButton::clicked, this, [this, row] { OnStitchButton(row); });
        const int editIds[] = {ids.spacing, ids.length, ids.angle};
        const int spinIds[] = {ids.spacingSpin, ids.lengthSpin, ids.angleSpin};
        const int labelIds[] = {ids.spacingLabel, ids.lengthLabel, ids.angleLabel};
        for (int field = 0; field < 3; ++field) {
            const int x = 8 + field * 64;
            controls.labels[size_t(field)] = PlaceNumbered(
                new QLabel(QString::fromUtf8(kFieldNames[field]), this), labelIds[field], x, y + 19, 22, 8);
            QLineEdit *edit = PlaceNumbered(new QLineEdit(this), editIds[field], x + 22, y + 16, 28, 12);
            QScrollBar *spin =
                PlaceNumbered(new QScrollBar(Qt::Vertical, this), spinIds[field], x + 50, y + 16, 8, 12);
            spin->setInvertedControls(true);
            spin->setInvertedAppearance(true);
            controls.edits[size_t(field)] = edit;
            controls.spins[size_t(field)] = spin;
            connect(edit, &QLineEdit::textChanged, this,
                    [this, row, field] { OnRowValueChanged(row, field); });
            connect(spin, &QScrollBar::valueChanged, edit,
                    [edit](int value) { edit->setText(QString::number(value)); });
        }
    }
    PlaceNumbered(new QLabel(QStringLiteral("模板名称:"), this), 0, 8, 141, 38, 8);
    m_wndTemplateName = PlaceNumbered(new QComboBox(this), TemplateNameId, 48, 138, 100, 14);
    m_wndTemplateName->setEditable(true);
    m_wndTemplateName->setInsertPolicy(QComboBox::InsertAlphabetically);
    auto *save = PlaceNumbered(new QPushButton(QStringLiteral("保存"), this), SaveButtonId, 158, 138, 40, 14);
    connect(save, &QPushButton::clicked, this, &CDaoHuaYangXDlg::SaveTemplate);
    connect(m_wndTemplateName, &QComboBox::activated, this,
            [this](int index) { ApplyTemplate(m_wndTemplateName->itemText(index)); });
    connect(m_wndColour, &CColorSwatchButton::clicked, this, &CDaoHuaYangXDlg::OnColourButton);
    resize(DialogUnitsX(206), DialogUnitsY(160));
}

bool CDaoHuaYangXDlg::OnInitDialog()
{
    m_wndColour->SetColor(m_crColour);
    CBCGPBaseLanguageDlg::OnInitDialog();
    for (int row = 0; row < 3; ++row) {
        const RowIds &ids = Rows[size_t(row)];
        auto *combo = new CDrawItemCombo(this, ids.combo);
        QRect place = FindControl(this, ids.placeholder)->geometry();
        combo->setGeometry(place);
        combo->setMaxVisibleItems(kLineTypes);
        for (int type = 0; type < kLineTypes; ++type)
            combo->AddItem(type);
        combo->setCurrentIndex(kStartTypes[row]);
        combo->m_nSelected = kStartTypes[row];
        combo->show();
        m_rowControls[size_t(row)].combo = combo;
        m_rows[size_t(row)] = CLineStyleItem{kStartTypes[row], 3.0, 4.0, 0.0, {}};
    }
    m_nLineWidth = 1;
    for (RowControls &controls : m_rowControls) {
        controls.values = {5, 6, 0};
        for (QScrollBar *spin : controls.spins)
            spin->setRange(0, kSpinMaximum);
    }
    for (int row = 0; row < 3; ++row)
        EnableRow(row, kStartTypes[row]);
    if (m_pTemplates)
        for (const QString &name : m_pTemplates->values())
            m_wndTemplateName->addItem(name);
    m_wndTemplateName->model()->sort(0);
    m_wndTemplateName->setCurrentIndex(-1);
    WriteControls();
    m_bReady = true;
    return true;
}

void CDaoHuaYangXDlg::EnableRow(int row, int lineType)
{
    RowControls &controls = m_rowControls[size_t(row)];
    for (int field = 0; field < 3; ++field) {
        const bool enabled = lineType != 0 && (field < 2 || lineType == 1);
        controls.labels[size_t(field)]->setEnabled(enabled);
        controls.edits[size_t(field)]->setEnabled(enabled);
        controls.spins[size_t(field)]->setEnabled(enabled);
    }
}

void CDaoHuaYangXDlg::OnControlNotify(int message, qint64 wParam, qint64 lParam)
{
    if (message != WM_COMBO_SELECTED) {
        CBCGPBaseLanguageDlg::OnControlNotify(message, wParam, lParam);
        return;
    }
    for (int row = 0; row < 3; ++row)
        if (lParam == Rows[size_t(row)].combo) {
            EnableRow(row, int(wParam));
            m_rows[size_t(row)].kind = int(wParam);
            LookUpTemplate();
        }
}

void CDaoHuaYangXDlg::OnRowValueChanged(int row, int field)
{
    RowControls &controls = m_rowControls[size_t(row)];
    const int value = WholeNumber(controls.edits[size_t(field)]->text());
    CLineStyleItem &record = m_rows[size_t(row)];
    (field == 0 ? record.spacing : field == 1 ? record.length : record.angle) = Typed(value);
    if (!m_bWriting)
        LookUpTemplate();
}

void CDaoHuaYangXDlg::ReadControls()
{
    for (RowControls &controls : m_rowControls)
        for (int field = 0; field < 3; ++field)
            controls.values[size_t(field)] = WholeNumber(controls.edits[size_t(field)]->text());
    m_nLineWidth = WholeNumber(m_editLineWidth->text());
    m_nLineSpacing = WholeNumber(m_editLineSpacing->text());
}

void CDaoHuaYangXDlg::WriteControls()
{
    m_bWriting = true;
    for (RowControls &controls : m_rowControls)
        for (int field = 0; field < 3; ++field)
            controls.edits[size_t(field)]->setText(QString::number(controls.values[size_t(field)]));
    m_editLineWidth->setText(QString::number(m_nLineWidth));
    m_editLineSpacing->setText(QString::number(m_nLineSpacing));
    m_bWriting = false;
}

QString CDaoHuaYangXDlg::TemplateKey() const
{
    QString key;
    for (int row = 0; row < 3; ++row) {
        key += QString::number(m_rows[size_t(row)].kind) + QLatin1Char('-');
        for (const int value : m_rowControls[size_t(row)].values)
            key += QString::number(value) + QLatin1Char('-');
    }
    return key;
}

void CDaoHuaYangXDlg::LookUpTemplate()
{
    if (!m_bReady)
        return;
    ReadControls();
    const QString key = TemplateKey();
    if (m_pTemplates && m_pTemplates->contains(key))
        m_wndTemplateName->setCurrentText(m_pTemplates->value(key));
    else
        m_wndTemplateName->setCurrentText(QString());
}

void CDaoHuaYangXDlg::SaveTemplate()
{
    const QString key = TemplateKey();
    ReadControls();
    const QString name = m_wndTemplateName->currentText();
    if (name.isEmpty()) {
        const QString text = AfxStrToUniCodeStr(EmptyNameText);
        AfxShowMessageBox(AfxGetAppTitle(), text.isEmpty() ? QStringLiteral("模板名称不能为空!") : text,
                          MB_OK);
        return;
    }
    if (!m_pTemplates)
        return;
    if (!m_pTemplates->contains(key))
        m_wndTemplateName->addItem(name);
    m_pTemplates->insert(key, name);
    m_wndTemplateName->model()->sort(0);
    m_wndTemplateName->setCurrentText(name);
    AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("保存成功!"), MB_OK);
}

void CDaoHuaYangXDlg::ApplyTemplate(const QString &name)
{
    if (!m_pTemplates)
        return;
    for (auto entry = m_pTemplates->cbegin(); entry != m_pTemplates->cend(); ++entry) {
        if (entry.value() != name)
            continue;
        QList<int> numbers;
        const QStringList parts = entry.key().split(QLatin1Char('-'));
        // The text after the last "-" is no number of the key.
        for (int i = 0; i + 1 < parts.size(); ++i)
            numbers << WholeNumber(parts[i]);
        // A key of fewer than twelve numbers (a settings file edited by hand) is not applied.
        if (numbers.size() < 12)
            return;
        // What is typed in the boxes a template leaves alone stays.
        ReadControls();
        for (int row = 0; row < 3; ++row) {
            RowControls &controls = m_rowControls[size_t(row)];
            const int type = numbers[row * 4];
            m_rows[size_t(row)].kind = type;
            controls.combo->setCurrentIndex(type >= 0 && type < kLineTypes ? type : -1);
            controls.combo->m_nSelected = type;
            for (int field = 0; field < 3; ++field)
                controls.values[size_t(field)] = numbers[row * 4 + 1 + field];
        }
        WriteControls();
        m_wndTemplateName->setCurrentText(name);
        return;
    }
}

void CDaoHuaYangXDlg::OnColourButton()
{
    if (const std::optional<COLORREF> chosen = m_chooseColour(0xFFFFFF, this)) {
        m_crColour = *chosen;
        m_wndColour->SetColor(m_crColour);
    }
}

void CDaoHuaYangXDlg::OnStitchButton(int row)
{
    CStitchEditDlg editor(this);
    if (editor.Run() != CStitchEditDlg::OkButtonId)
        return;
    QList<int> entries;
    for (const float run : editor.m_pRuns)
        entries << int(run);
    m_rows[size_t(row)].dashEntries = entries;
}

void CDaoHuaYangXDlg::GetSettings(std::array<CLineStyleItem, 3> &rows, COLORREF &colour, int &lineWidth,
                                  int &lineSpacing)
{
    ReadControls();
    rows = m_rows;
    colour = m_crColour;
    lineWidth = m_nLineWidth;
    lineSpacing = m_nLineSpacing;
}
