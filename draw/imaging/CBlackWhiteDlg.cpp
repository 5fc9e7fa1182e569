/*
 * Lets the user turn a region's picture black and white by six sliders or a preset, with an
 * optional tint, and shows the result beside the source. Handlers change the sliders or the tint
 * and then call Render, which computes the result from the untouched source each time, so
 * adjustments never pile up. The tint is held twice, as a colour and as hue, saturation and value,
 * and both forms must be updated together. Code that sets sliders blocks their signals and
 * refreshes the texts itself.
 */
#include "CBlackWhiteDlg.h"

#include "EffectDialogFrame.h"
#include "PictureAdjustContext.h"
#include "PicturePreview.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CColorSwatchButton.h"
#include "kernel/ZqPaint.h"
#include "libs/sqldb/AfxTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// Used where the string table has no text. The first eleven names follow the order of
// BlackWhite::Presets; the twelfth has no weights behind it.
const char *const kPresetNames[] = {"缺省",
                                    "中灰密度",
                                    "最白",
                                    "最黑",
                                    "红外线",
                                    "红色滤镜",
                                    "绿色滤镜",
                                    "蓝色滤镜",
                                    "高对比度红色滤镜",
                                    "高对比度蓝色滤镜",
                                    "黄色滤镜",
                                    "自定义"};

// The sliders must stand in the order in which Weights declares its fields, since the values are
// assigned by position.
BlackWhite::Weights WeightsOf(const std::array<QSlider *, 6> &sliders)
{
    return {sliders[0]->value(), sliders[1]->value(), sliders[2]->value(),
            sliders[3]->value(), sliders[4]->value(), sliders[5]->value()};
}

// The same order as in WeightsOf, so that a preset written to the sliders reads back unchanged.
std::array<int, 6> AsArray(const BlackWhite::Weights &weights)
{
    return {weights.red, weights.yellow, weights.green, weights.cyan, weights.blue, weights.magenta};
}

} // namespace

CBlackWhiteDlg::CBlackWhiteDlg(PictureAdjustContext &context, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_context(context)
{
    setWindowTitle(QStringLiteral("图像黑色调整"));
    BuildControls();
}

void CBlackWhiteDlg::BuildControls()
{
    m_pResultFrame = Numbered(new PicturePreview(this), 1353);
    m_pSourceFrame = Numbered(new PicturePreview(this), 1354);
    m_pPresets = Numbered(new QComboBox(this), 1351);
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("预设:"), this), 0, 0);
    grid->addWidget(m_pPresets, 0, 1, 1, 2);
    // Builds one line of caption, slider and edit, and hands the pair back so that the caller can
    // keep it and connect its own handler.
    auto row = [this, grid](int line, const char *caption, int sliderId, int editId, int low, int high) {
        auto *slider = Numbered(new QSlider(Qt::Horizontal, this), sliderId);
        slider->setRange(low, high);
        slider->setMinimumWidth(200);
        EffectDialogFrame::FollowStepRule(*slider);
        auto *edit = Numbered(new QLineEdit(this), editId);
        edit->setMaximumWidth(56);
        auto *label = new QLabel(QString::fromUtf8(caption), this);
        // The mnemonic in the caption moves the focus to the slider.
        label->setBuddy(slider);
        grid->addWidget(label, line, 0);
        grid->addWidget(slider, line, 1);
        grid->addWidget(edit, line, 2);
        return std::pair{slider, edit};
    };
    // The order of these rows decides the index of each slider, and with it the weight that slider
    // stands for.
    const std::tuple<const char *, int, int> weights[] = {
        {"红色(&R):", 1343, 1352}, {"黄色(&Y):", 1344, 1117}, {"绿色(&G):", 1345, 1118},
        {"青色(&C):", 1346, 1119}, {"蓝色(&B):", 1347, 1120}, {"洋红(&M):", 1348, 1121},
    };
    for (int index = 0; index < 6; ++index) {
        const auto &[caption, sliderId, editId] = weights[index];
        std::tie(m_weightSliders[index], m_weightEdits[index]) =
            row(index + 1, caption, sliderId, editId, -200, 300);
        connect(m_weightSliders[index], &QSlider::valueChanged, this, [this, index](int value) {
            m_weightEdits[index]->setText(QString::number(value));
            Render();
        });
    }
    m_pTintOn = Numbered(new QCheckBox(QStringLiteral("色调(&T)"), this), 1123);
    grid->addWidget(m_pTintOn, 7, 0);
    std::tie(m_pTintHue, m_pTintHueEdit) = row(8, "色相(&H):", 1349, 1122, 0, 359);
    std::tie(m_pTintSaturation, m_pTintSaturationEdit) = row(9, "饱和度(&S):", 1350, 1124, 0, 100);
    for (QSlider *slider : {m_pTintHue, m_pTintSaturation})
        connect(slider, &QSlider::valueChanged, this, [this] { OnTintSlider(); });
    m_pTintButton = new CColorSwatchButton(this, 1042);
    m_pTintButton->setMinimumSize(48, 24);
    auto *channels = new QHBoxLayout;
    channels->addWidget(m_pTintButton);
    const std::pair<const char *, int> channelTexts[] = {{"R:", 1361}, {"G:", 1362}, {"B:", 1363}};
    for (int index = 0; index < 3; ++index) {
        channels->addWidget(new QLabel(QLatin1String(channelTexts[index].first), this));
        m_channelTexts[index] = Numbered(new QLabel(this), channelTexts[index].second);
        channels->addWidget(m_channelTexts[index]);
    }
    channels->addStretch();
    grid->addLayout(channels, 10, 0, 1, 3);
    // The controls that are enabled and disabled together with the tint box.
    m_tintControls = {m_pTintHue, m_pTintHueEdit, m_pTintSaturation, m_pTintSaturationEdit, m_pTintButton};
    auto *container = Numbered(new QPushButton(QStringLiteral("container"), this), 1043);
    container->hide();

    // QComboBox emits activated for a choice by the user, not for setCurrentIndex, so OnInitDialog
    // has to call OnPreset itself.
    connect(m_pPresets, &QComboBox::activated, this, [this](int index) { OnPreset(index); });
    // Likewise clicked does not follow setChecked, which is why OnPreset calls OnTintBox after
    // clearing the box.
    connect(m_pTintOn, &QCheckBox::clicked, this, [this] { OnTintBox(); });
    connect(m_pTintButton, &QPushButton::clicked, this, [this] { OnTintButton(); });

    auto *previews = new QVBoxLayout;
    previews->addWidget(m_pResultFrame, 1);
    previews->addWidget(m_pSourceFrame, 1);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(previews, 1);
    resize(720, 440);
}

bool CBlackWhiteDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    for (int row = 0; row < int(std::size(kPresetNames)); ++row) {
        // Row 3, for example, asks for text 62167 and falls back to the fourth name above.
        const QString text = AfxStrToUniCodeStr(BlackWhite::PresetTextBase + row);
        m_pPresets->addItem(text.isEmpty() ? QString::fromUtf8(kPresetNames[row]) : text);
    }
    EffectDialogFrame::Place(*this, m_context.MainWindowFrame());
    for (QSlider *slider : m_weightSliders) {
        // Without this each slider that moves would write its edit and start a render.
        const QSignalBlocker blocked(slider);
        slider->setValue(0);
    }
    for (QWidget *control : m_tintControls)
        control->setEnabled(false);
    // Loaded before OnPreset, which already renders. Data that does not decode leaves a null
    // picture, and Render then returns at once.
    m_source = QImage::fromData(m_context.RegionPicture());
    m_pSourceFrame->SetPicture(m_source);
    m_pPresets->setCurrentIndex(0);
    OnPreset(0);
    Render();
    return true;
}

void CBlackWhiteDlg::Render()
{
    if (m_source.isNull())
        return;
    m_result = BlackWhite::Convert(m_source, WeightsOf(m_weightSliders));
    if (m_pTintOn->isChecked())
        if (const auto table = BlackWhite::MakeTintTable(m_tint))
            BlackWhite::ApplyTint(m_result, *table);
    m_pResultFrame->SetPicture(m_result);
}

void CBlackWhiteDlg::SetTint(QRgb tint)
{
    m_tint = tint;
    m_tintHsv = BlackWhite::ToHsv(tint);
    const std::pair<QSlider *, int> values[] = {{m_pTintHue, m_tintHsv.hue},
                                                {m_pTintSaturation, m_tintHsv.saturation}};
    for (const auto &[slider, value] : values) {
        // With signals on, OnTintSlider would replace the exact colour by one computed from
        // whole-number hue and saturation: the default (225, 211, 179) would turn into (225, 211,
        // 180).
        const QSignalBlocker blocked(slider);
        slider->setValue(value);
    }
    ShowTintTexts();
    Render();
}

void CBlackWhiteDlg::OnTintSlider()
{
    // There is no slider for the value, so m_tintHsv keeps the one from the last SetTint and the
    // new colour is as bright as before.
    m_tintHsv.hue = m_pTintHue->value();
    m_tintHsv.saturation = m_pTintSaturation->value();
    m_tint = BlackWhite::FromHsv(m_tintHsv);
    ShowTintTexts();
    Render();
}

// Shows what the two tint fields hold and computes nothing, so callers must set both m_tint and
// m_tintHsv first.
void CBlackWhiteDlg::ShowTintTexts()
{
    m_pTintHueEdit->setText(QString::number(m_tintHsv.hue));
    m_pTintSaturationEdit->setText(QString::number(m_tintHsv.saturation));
    const int channels[] = {qRed(m_tint), qGreen(m_tint), qBlue(m_tint)};
    for (int index = 0; index < 3; ++index)
        m_channelTexts[index]->setText(QString::number(channels[index]));
    m_pTintButton->SetColor(ZqPaint::FromQColor(QColor(m_tint)));
}

void CBlackWhiteDlg::OnPreset(int row)
{
    // Comes before the range check, so the custom row, index 11, resets the tint as well but
    // leaves the weights as they are.
    SetTint(BlackWhite::DefaultTint);
    if (row < 0 || row >= int(BlackWhite::Presets.size()))
        return;
    const std::array<int, 6> weights = AsArray(BlackWhite::Presets[row]);
    for (int index = 0; index < 6; ++index) {
        // The six sliders move without a render each; since their handler does not run, the edits
        // are filled in here and one render follows at the end.
        const QSignalBlocker blocked(m_weightSliders[index]);
        m_weightSliders[index]->setValue(weights[index]);
        m_weightEdits[index]->setText(QString::number(weights[index]));
    }
    // Choosing a preset also turns the tint off. It happens before the last Render, which reads
    // the box.
    if (m_pTintOn->isChecked()) {
        m_pTintOn->setChecked(false);
        OnTintBox();
    }
    Render();
}

void CBlackWhiteDlg::OnTintBox()
{
    for (QWidget *control : m_tintControls)
        control->setEnabled(m_pTintOn->isChecked());
}

void CBlackWhiteDlg::OnTintButton()
{
    if (const auto chosen = m_chooseColour(ZqPaint::FromQColor(Qt::white), this))
        SetTint(ZqPaint::ToQColor(*chosen).rgb());
    else
        Render();
}
