#include "CSysSettingDlg.h"
#include "draw/dialogs/NumberedControls.h"
#include "draw/views/family/TextInputSettings.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CColorSwatchButton.h"
#include "draw/shell/CMainFrame.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/DrawStrings.h"
#include "draw/shell/GlobalHelpers.h"
#include "draw/views/base/CQoBaseView.h"
#include "kernel/CZqColor.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

constexpr int OperationSetType = 11001;

} // namespace

CSysSettingDlg::CSysSettingDlg(QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_bAutoAddPoint(theApp.m_settings.LineAutoAddPt)
{
    setWindowTitle(QStringLiteral("系统设置"));
    auto *colours = new QGroupBox(QStringLiteral("颜色设置:"), this);
    SetControlId(colours, 1030);
    m_btnBackground = new CColorSwatchButton(colours, 1042);
    m_btnElement = new CColorSwatchButton(colours, 1043);
    m_btnText = new CColorSwatchButton(colours, 1044);
    m_btnTopstitch = new CColorSwatchButton(colours, 1045);
    auto *colourGrid = new QGridLayout(colours);
    const QList<QPair<QString, CColorSwatchButton *>> swatches = {
        {QStringLiteral("背景颜色:"), m_btnBackground},
        {QStringLiteral("要素颜色:"), m_btnElement},
        {QStringLiteral("文字颜色:"), m_btnText},
        {QStringLiteral("辑明线色:"), m_btnTopstitch}};
    for (int row = 0; row < swatches.size(); ++row) {
        swatches[row].second->setFixedSize(60, 22);
        colourGrid->addWidget(StaticText(colours, swatches[row].first), row, 0);
        colourGrid->addWidget(swatches[row].second, row, 1);
    }

    auto *operations = new QGroupBox(QStringLiteral("操作设置:"), this);
    SetControlId(operations, 1401);
    m_editMatMove = numberedEdit(1126);
    m_editTextSpace = numberedEdit(1125);
    m_editTextSize = numberedEdit(1116);
    m_editTimeSave = numberedEdit(1118);
    m_editSpare = numberedEdit(1117);
    m_editProgramPath = numberedEdit(1132);
    m_checkShowBasePoint = numberedCheck(1121, QStringLiteral("显示端点"));
    m_checkAutoLogin = numberedCheck(1119, QStringLiteral("自动登录"));
    m_checkShowData = numberedCheck(1124, QStringLiteral("显示数据"));
    m_checkEnglish = numberedCheck(1259, QStringLiteral("英语方案"));
    m_checkAutoAddPoint = numberedCheck(1260, QStringLiteral("自动加点"));
    m_checkPreviewColour = numberedCheck(1123, QStringLiteral("预览图色"));
    const QRegularExpression integer(QStringLiteral("-?[0-9]{0,9}"));
    for (QLineEdit *edit : {m_editMatMove, m_editTextSpace, m_editTextSize})
        edit->setValidator(new QRegularExpressionValidator(integer, edit));

    auto *topstitchLabel = new QLabel(QStringLiteral("明线设置:"), operations);
    SetControlId(topstitchLabel, 1420);
    auto *previewLabel = new QLabel(QStringLiteral("预览图设置:"), operations);
    SetControlId(previewLabel, 1419);
    auto *pathLabel = StaticText(operations, QStringLiteral("设置fervo的路径:"));
    auto *pathButton = new QPushButton(QStringLiteral("..."), operations);
    SetControlId(pathButton, 1503);
    for (QWidget *hidden :
         std::initializer_list<QWidget *>{topstitchLabel, m_editSpare, previewLabel, m_checkPreviewColour,
                                          pathLabel, m_editProgramPath, pathButton})
        hidden->hide();

    auto *operationGrid = new QGridLayout(operations);
    const QList<QPair<QString, QWidget *>> rows = {
        {QStringLiteral("面料移动:"), m_editMatMove},        {QStringLiteral("文字间距:"), m_editTextSpace},
        {QStringLiteral("文字大小:"), m_editTextSize},       {QStringLiteral("定时保存:"), m_editTimeSave},
        {QStringLiteral("曲线设置:"), m_checkShowBasePoint}, {QStringLiteral("登录设置:"), m_checkAutoLogin},
        {QStringLiteral("显示设置:"), m_checkShowData},      {QStringLiteral("规格方案:"), m_checkEnglish},
        {QStringLiteral("直线修改:"), m_checkAutoAddPoint}};
    for (int row = 0; row < rows.size(); ++row) {
        operationGrid->addWidget(StaticText(operations, rows[row].first), row, 0);
        operationGrid->addWidget(rows[row].second, row, 1);
    }

    auto *ok = new QPushButton(QStringLiteral("确定"), this);
    SetControlId(ok, 1120);
    auto *cancel = new QPushButton(QStringLiteral("取消"), this);
    SetControlId(cancel, 1103);
    auto *defaults = new QPushButton(QStringLiteral("恢复默认设置"), this);
    SetControlId(defaults, 1122);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(defaults);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *groups = new QHBoxLayout;
    groups->addWidget(colours, 0, Qt::AlignTop);
    groups->addWidget(operations, 1);
    auto *column = new QVBoxLayout(this);
    column->addLayout(groups);
    column->addLayout(buttons);

    connect(m_btnBackground, &QAbstractButton::clicked, this,
            [this] { OnColourSwatch(m_btnBackground, m_crBackground); });
    connect(m_btnElement, &QAbstractButton::clicked, this,
            [this] { OnColourSwatch(m_btnElement, m_crElement); });
    connect(m_btnText, &QAbstractButton::clicked, this, [this] { OnColourSwatch(m_btnText, m_crText); });
    connect(m_btnTopstitch, &QAbstractButton::clicked, this,
            [this] { OnColourSwatch(m_btnTopstitch, m_crTopstitch); });
    connect(m_checkAutoLogin, &QCheckBox::toggled, this, [this](bool on) { m_bAutoLogin = on ? 1 : 0; });
    connect(m_editTimeSave, &QLineEdit::textChanged, this, &CSysSettingDlg::OnTimeSaveChanged);
    connect(defaults, &QPushButton::clicked, this, &CSysSettingDlg::OnRestoreDefaults);
    connect(ok, &QPushButton::clicked, this, &CSysSettingDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &CSysSettingDlg::OnCancel);
}

QLineEdit *CSysSettingDlg::numberedEdit(int id)
{
    auto *edit = new QLineEdit(this);
    SetControlId(edit, id);
    return edit;
}

QCheckBox *CSysSettingDlg::numberedCheck(int id, const QString &text)
{
    auto *check = new QCheckBox(text, this);
    SetControlId(check, id);
    return check;
}

bool CSysSettingDlg::OnInitDialog()
{
    const ProgramSettings &settings = theApp.m_settings;
    m_crElement = settings.BaseClr;
    m_crBackground = settings.BKGClr;
    m_crText = settings.TextColorSet;
    m_crTopstitch = settings.JMColorSet;
    m_btnElement->SetColor(m_crElement);
    m_btnBackground->SetColor(m_crBackground);
    m_btnText->SetColor(m_crText);
    m_btnTopstitch->SetColor(m_crTopstitch);
    CBCGPBaseLanguageDlg::OnInitDialog();
    m_bAutoLogin = settings.AutoLogin == 1 ? 1 : 0;
    m_nTimeSave = settings.TimeSaveSet;
    m_nTextSpace = settings.TextSpaceSet;
    m_nTextSize = settings.TextSizeSet;
    m_nMatMove = settings.nMatMove;
    m_checkShowBasePoint->setChecked(settings.ShowBasePtSet != 0);
    m_checkShowData->setChecked(settings.bShowData != 0);
    m_checkEnglish->setChecked(settings.bEnglishPro != 0);
    m_editSpare->setText(QStringLiteral("0.5"));
    m_editProgramPath->setText(theApp.m_strFervoPath);
    UpdateControls();
    m_editTimeSave->setText(QString::number(m_nTimeSave));
    return true;
}

void CSysSettingDlg::UpdateControls()
{
    m_btnElement->SetColor(m_crElement);
    m_btnBackground->SetColor(m_crBackground);
    m_btnText->SetColor(m_crText);
    m_btnTopstitch->SetColor(m_crTopstitch);
    m_checkAutoLogin->setChecked(m_bAutoLogin == 1);
    m_checkAutoAddPoint->setChecked(m_bAutoAddPoint != 0);
    m_editTextSize->setText(QString::number(m_nTextSize));
    m_editTextSpace->setText(QString::number(m_nTextSpace));
    m_editMatMove->setText(QString::number(m_nMatMove));
}

void CSysSettingDlg::OnColourSwatch(CColorSwatchButton *swatch, COLORREF &value)
{
    if (const std::optional<COLORREF> chosen = m_chooseColour(swatch->GetColor(), this)) {
        swatch->SetColor(*chosen);
        value = *chosen;
    }
}

void CSysSettingDlg::OnTimeSaveChanged()
{
    bool isNumber = false;
    const int interval = m_editTimeSave->text().trimmed().toInt(&isNumber);
    m_nTimeSave = isNumber ? interval : 0;
    if (m_nTimeSave >= 1)
        return;
    AfxSourcerMessageBox(IDS_TIME_SAVE_TOO_SHORT, MB_OK, 0);
    m_nTimeSave = 1;
    m_editTimeSave->setText(QStringLiteral("1"));
    m_editTimeSave->setFocus();
    m_editTimeSave->setCursorPosition(int(m_editTimeSave->text().size()));
}

void CSysSettingDlg::OnRestoreDefaults()
{
    m_bAutoLogin = 0;
    m_crElement = 0;
    m_crBackground = 0;
    m_crText = 0;
    m_crTopstitch = 0xFF00FF;
    m_nTextSize = 30;
    m_nTextSpace = 30;
    m_checkShowBasePoint->setChecked(false);
    m_bAutoAddPoint = 0;
    m_nMatMove = 50;
    m_editProgramPath->clear();
    UpdateControls();
}

bool CSysSettingDlg::TakeIntegers()
{
    const QList<IntegerEdit> edits = {{1116, m_editTextSize, &m_nTextSize},
                                      {1125, m_editTextSpace, &m_nTextSpace},
                                      {1126, m_editMatMove, &m_nMatMove}};
    QList<int> taken;
    for (const IntegerEdit &integer : edits) {
        bool isNumber = false;
        taken.append(integer.edit->text().toInt(&isNumber));
        if (!isNumber) {
            AfxSourcerMessageBox(IDS_INTEGER_REQUIRED, MB_OK | MB_ICONEXCLAMATION, 0);
            integer.edit->setFocus();
            integer.edit->selectAll();
            return false;
        }
    }
    for (int index = 0; index < edits.size(); ++index)
        *edits[index].value = taken[index];
    return true;
}

void CSysSettingDlg::OnOK()
{
    if (!TakeIntegers())
        return;
    m_bAutoAddPoint = m_checkAutoAddPoint->isChecked() ? 1 : 0;
    StoreIntoApplication();
    theApp.SaveSettings();
    StoreIntoDrawing();
    EndDialog(ResultOk);
}

void CSysSettingDlg::StoreIntoApplication()
{
    ProgramSettings &settings = theApp.m_settings;
    settings.AutoLogin = m_checkAutoLogin->isChecked() ? 1 : 0;
    if (settings.AutoLogin == 1)
        settings.RecordPass = 1;
    settings.BKGClr = m_crBackground;
    settings.BaseClr = m_crElement;
    CZqColor::s_colorBase = m_crElement;
    settings.TimeSaveSet = m_nTimeSave;
    settings.TextColorSet = m_crText;
    theApp.m_toolSettings.Get<TextInputSettings>().colour = m_crText;
    settings.JMColorSet = m_crTopstitch;
    settings.TextSpaceSet = m_nTextSpace;
    settings.TextSizeSet = m_nTextSize;
    settings.nMatMove = m_nMatMove;
    settings.ShowBasePtSet = m_checkShowBasePoint->isChecked() ? 1 : 0;
    settings.bShowData = m_checkShowData->isChecked() ? 1 : 0;
    settings.bEnglishPro = m_checkEnglish->isChecked() ? 1 : 0;
    settings.LineAutoAddPt = m_bAutoAddPoint;
}

void CSysSettingDlg::StoreIntoDrawing()
{
    if (CSketchloomDoc *document = AfxGetActiveDoc()) {
        const ProgramSettings &settings = theApp.m_settings;
        CZqLayer &layer = document->Layer();
        layer.SetShowBasePt(settings.ShowBasePtSet);
        layer.SetShowData(settings.bShowData);
        layer.SetEnglishPro(settings.bEnglishPro);
        layer.SetOpType(OperationSetType);
    }
    // Colours and marks change in every open drawing at once: each view draws its layer again.
    if (CMainFrame *frame = theApp.m_pMainWnd)
        for (CQoBaseView *view : frame->findChildren<CQoBaseView *>())
            view->OnDraw();
}

void CSysSettingDlg::OnCancel()
{
    EndDialog(ResultCancel);
}
