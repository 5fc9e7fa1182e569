#include "CPunchHoleTypeDlg.h"

#include "CQoViewHost.h"
#include "CStretchDlg.h"
#include "CZqDaKongTool.h"
#include "SewingDialogLayout.h"
#include "SewingTexts.h"

#include "kernel/CZqMeasure.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <cmath>

namespace {

struct ValueRow
{
    int labelId, editId, sliderId;
    const char *label;
    CPunchHoleTypeDlg::Value value;
};

// Top to bottom as the dialog shows them.
const ValueRow kRows[] = {
    {1155, 1050, 1367, "半径:", CPunchHoleTypeDlg::Radius},
    {1399, 1462, 1366, "长度:", CPunchHoleTypeDlg::Length},
    {1400, 1463, 1365, "边长:", CPunchHoleTypeDlg::Side},
    {1401, 1049, 1364, "角度:", CPunchHoleTypeDlg::Angle},
    {1402, 1047, 1368, "支撑度:", CPunchHoleTypeDlg::Support},
    {1403, 1046, 1369, "宽度:", CPunchHoleTypeDlg::Width},
    {1404, 1048, 1370, "边数:", CPunchHoleTypeDlg::Count},
};

const char *const kTypeNames[] = {"圆形孔", "扁形孔", "三角孔", "方形孔", "半形孔", "五角孔"};

int WholeValue(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || std::fabs(v) > 2e9)
        return 0;
    return static_cast<int>(v);
}

} // namespace

CPunchHoleTypeDlg::CPunchHoleTypeDlg(CZqDaKongTool *holeEngine, QWidget *toolView)
    : CBCGPBaseLanguageDlg(TemplateId, toolView), engine(holeEngine), view(toolView),
      skipCheck(PlaceSewingControl(1464, SewingDialogRect(10, 178, 120, 10),
                                   new QCheckBox(QStringLiteral("默认孔形不显示对话框"), this)))
{
    setWindowTitle(QStringLiteral("设置打孔类型"));
    QFont font(QStringLiteral("宋体"));
    font.setPointSize(9);
    setFont(font);
    unit = engine->Host().LengthUnit();
    if (engine)
        type = engine->HoleType();
    PlaceSewingControl(1030, SewingDialogRect(5, 4, 218, 38), new QGroupBox(QStringLiteral("孔类型"), this));
    for (int i = 0; i < 6; ++i)
        typeButtons[i] =
            PlaceSewingControl(1161 + i, SewingDialogRect(14 + (i % 3) * 70, 14 + (i / 3) * 13, 60, 10),
                               new QRadioButton(QString::fromUtf8(kTypeNames[i]), this));
    PlaceSewingControl(1031, SewingDialogRect(5, 46, 218, 126),
                       new QGroupBox(QStringLiteral("参数设定"), this));
    for (int row = 0; row < 7; ++row) {
        const ValueRow &r = kRows[row];
        const int y = 58 + row * 16;
        PlaceSewingControl(r.labelId, SewingDialogRect(12, y + 2, 36, 8),
                           new QLabel(QString::fromUtf8(r.label), this));
        edits[r.value] = PlaceSewingControl(r.editId, SewingDialogRect(50, y, 50, 12), new QLineEdit(this));
        sliders[r.value] = PlaceSewingControl(r.sliderId, SewingDialogRect(106, y, 110, 14),
                                              new QSlider(Qt::Horizontal, this));
        edits[r.value]->installEventFilter(this);
    }
    auto *ok = PlaceSewingControl(1, SewingDialogRect(40, 194, 50, 14),
                                  new QPushButton(QStringLiteral("确  定"), this));
    auto *cancel = PlaceSewingControl(2, SewingDialogRect(138, 194, 50, 14),
                                      new QPushButton(QStringLiteral("取  消"), this));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CPunchHoleTypeDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &CPunchHoleTypeDlg::reject);
    setFixedSize(SewingDialogRect(0, 0, 228, 216).size());
    SetText(Radius, QStringLiteral("1"));
}

int CPunchHoleTypeDlg::Run()
{
    if (ClassRunner<CPunchHoleTypeDlg>::Get()) {
        Create();
        return ClassRunner<CPunchHoleTypeDlg>::Get()(*this);
    }
    return DoModal();
}

bool CPunchHoleTypeDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    SetSliderQuietly(Radius, 10, 100, 10);
    SetSliderQuietly(Length, 0, 100, 4);
    SetSliderQuietly(Side, 0, 100, 5);
    SetSliderQuietly(Support, 0, 100, 1);
    SetSliderQuietly(Width, 0, 100, 10);
    SetSliderQuietly(Count, 0, 100, 5);
    SetSliderQuietly(Angle, -180, 180, 0);
    connect(edits[Radius], &QLineEdit::textEdited, this, &CPunchHoleTypeDlg::OnRadiusEdited);
    connect(edits[Support], &QLineEdit::textEdited, this, &CPunchHoleTypeDlg::OnSupportEdited);
    connect(edits[Length], &QLineEdit::textEdited, this, &CPunchHoleTypeDlg::OnLengthEdited);
    connect(edits[Width], &QLineEdit::textEdited, this, &CPunchHoleTypeDlg::OnWidthEdited);
    connect(edits[Side], &QLineEdit::textEdited, this, &CPunchHoleTypeDlg::OnSideEdited);
    connect(edits[Count], &QLineEdit::textEdited, this, &CPunchHoleTypeDlg::OnCountEdited);
    connect(edits[Angle], &QLineEdit::textEdited, this, &CPunchHoleTypeDlg::OnAngleEdited);
    for (QSlider *slider : sliders)
        connect(slider, &QSlider::valueChanged, this, &CPunchHoleTypeDlg::OnSliderMoved);
    for (int i = 0; i < 6; ++i)
        connect(typeButtons[i], &QRadioButton::clicked, this, [this, i] { SelectType(i); });
    connect(skipCheck, &QCheckBox::clicked, this, [this](bool checked) {
        skipDialog = checked ? 1 : 0;
        if (view)
            view->update();
    });
    RecomputeAll();
    SelectType(type >= 1 && type <= 5 ? type : 0);
    return true;
}

void CPunchHoleTypeDlg::SetText(Value value, const QString &text)
{
    // setText never signals textEdited: a handler's text runs no handler.
    edits[value]->setText(text);
}

QString CPunchHoleTypeDlg::Text(Value value) const
{
    return edits[value]->text();
}

double CPunchHoleTypeDlg::LayerLength(Value value) const
{
    return CZqMeasure::LenToPixel(unit, Text(value));
}

QString CPunchHoleTypeDlg::Stored(double value, const char *fallback) const
{
    return value != 0.0 ? CZqMeasure::lenunit(unit, 0, value, 1) : QString::fromLatin1(fallback);
}

void CPunchHoleTypeDlg::SetSliderQuietly(Value value, int minimum, int maximum, int position)
{
    QSlider *slider = sliders[value];
    const QSignalBlocker quiet(slider);
    slider->setRange(minimum, maximum);
    slider->setValue(position);
}

void CPunchHoleTypeDlg::Rebuild(bool starAtLeastFive)
{
    PunchHoleParams d = values;
    if (starAtLeastFive && type == PunchStar && d[Count] < 5.0)
        d[Count] = 5.0;
    if (engine)
        engine->BuildHoleShape(type, clickPoint, d);
    if (view)
        view->update();
}

void CPunchHoleTypeDlg::SelectType(int holeType)
{
    static const std::array<std::array<bool, ValueCount>, 6> enabled = {{
        // radius, support, length, width, side, count, angle
        {true, false, false, false, false, false, false},
        {false, true, true, true, false, false, true},
        {false, false, false, false, true, false, true},
        {false, false, true, true, false, false, true},
        {true, true, false, false, false, false, true},
        {false, false, false, false, true, true, true},
    }};
    const PunchHoleSettings stored = engine->Host().PunchHoles();
    for (int v = 0; v < ValueCount; ++v) {
        edits[v]->setEnabled(enabled[holeType][v]);
        sliders[v]->setEnabled(enabled[holeType][v]);
        if (!enabled[holeType][v])
            SetText(static_cast<Value>(v), QString());
    }
    switch (holeType) {
    case PunchRound:
        SetText(Radius, Stored(stored.dKongRadius, "1"));
        break;
    case PunchFlat:
        SetText(Length, Stored(stored.dKongLength, "4"));
        SetText(Support, CZqMeasure::lenunit(unit, 0, stored.dKongSupport, 1));
        SetText(Width, Stored(stored.dKongWidth, "5"));
        break;
    case PunchTriangle:
        SetText(Side, Stored(stored.dKongLen, "5"));
        break;
    case PunchSquare:
        SetText(Length, Stored(stored.dKongLength, "5"));
        SetText(Width, Stored(stored.dKongWidth, "10"));
        break;
    case PunchHalf:
        SetText(Radius, Stored(stored.dKongRadius, "6"));
        SetText(Support, Stored(stored.dKongSupport, "4.5"));
        break;
    case PunchStar:
        SetText(Side, Stored(stored.dKongLen, "5"));
        SetText(Count, stored.dKongLenNUm != 0.0 && std::isfinite(stored.dKongLenNUm) &&
                               std::fabs(stored.dKongLenNUm) < 2e9
                           ? QString::number(static_cast<int>(stored.dKongLenNUm))
                           : QStringLiteral("5"));
        break;
    default:
        break;
    }
    SetText(Angle, QString());
    type = holeType;
    {
        const QSignalBlocker quiet(typeButtons[holeType]);
        typeButtons[holeType]->setChecked(true);
    }
    RecomputeAll();
}

void CPunchHoleTypeDlg::RecomputeAll()
{
    OnRadiusEdited();
    OnSupportEdited();
    OnLengthEdited();
    OnWidthEdited();
    OnSideEdited();
    OnCountEdited();
    OnAngleEdited();
}

void CPunchHoleTypeDlg::OnRadiusEdited()
{
    values[Radius] = LayerLength(Radius);
    if (values[Radius] != 0.0) {
        const int n = WholeValue(Text(Radius));
        SetSliderQuietly(Support, 0, 2 * n, n);
        SetText(Support, QString::number(sliders[Support]->value()));
        values[Support] = LayerLength(Support);
        Rebuild();
        return;
    }
    if (type != PunchHalf)
        return;
    SewingToolMessage(kZeroRadiusMessage);
    // The shown "6" is the radius: OK must not keep the refused 0 behind it.
    SetText(Radius, QStringLiteral("6"));
    edits[Radius]->setCursorPosition(static_cast<int>(Text(Radius).size()));
    values[Radius] = LayerLength(Radius);
    Rebuild();
}

void CPunchHoleTypeDlg::CheckSupport(const char *resetText)
{
    const bool refused = (type == PunchFlat && LayerLength(Width) / 2.0 < std::fabs(values[Support])) ||
                         (type == PunchHalf && 2.0 * values[Radius] < values[Support]);
    if (!refused)
        return;
    SewingToolMessage(type == PunchFlat ? kFlatSupportMessage : kHalfSupportMessage);
    SetText(Support, QString::fromLatin1(resetText));
    values[Support] = LayerLength(Support);
}

void CPunchHoleTypeDlg::OnSupportEdited()
{
    values[Support] = LayerLength(Support);
    CheckSupport("1");
    Rebuild();
}

void CPunchHoleTypeDlg::OnLengthEdited()
{
    values[Length] = LayerLength(Length);
    Rebuild();
}

void CPunchHoleTypeDlg::OnWidthEdited()
{
    values[Width] = LayerLength(Width);
    if (type == PunchFlat) {
        values[Support] = LayerLength(Support);
        const int n = WholeValue(CZqMeasure::lenunit(unit, 0, values[Width], 1));
        SetSliderQuietly(Support, 0, n / 2, 0);
        SetText(Support, QString::number(sliders[Support]->value()));
        values[Support] = LayerLength(Support);
        CheckSupport("0");
    }
    Rebuild();
}

void CPunchHoleTypeDlg::OnSideEdited()
{
    values[Side] = LayerLength(Side);
    Rebuild();
}

void CPunchHoleTypeDlg::OnCountEdited()
{
    values[Count] = WholeValue(Text(Count));
    Rebuild(true);
}

void CPunchHoleTypeDlg::OnAngleEdited()
{
    values[Angle] = WholeValue(Text(Angle));
    Rebuild();
}

void CPunchHoleTypeDlg::OnSliderMoved(int position)
{
    auto *slider = qobject_cast<QSlider *>(sender());
    // Only a slider the user moves acts: positions the dialog sets come without the focus.
    if (!slider || !slider->hasFocus())
        return;
    int v = 0;
    while (v < ValueCount && sliders[v] != slider)
        ++v;
    const Value value = static_cast<Value>(v);
    switch (value) {
    case Angle:
        SetText(Angle, QString::number(position));
        values[Angle] = Text(Angle).toDouble();
        break;
    case Radius:
        SetText(Radius, QString::number(position / 10));
        values[Radius] = LayerLength(Radius);
        break;
    case Count:
        SetText(Count, QString::number(position));
        values[Count] = position;
        break;
    case Support:
        SetText(Support, QString::number(position));
        values[Support] = LayerLength(Support);
        CheckSupport("1");
        break;
    case Width:
        SetText(Width, QString::number(position));
        values[Width] = LayerLength(Width);
        if (type == PunchFlat) {
            values[Support] = LayerLength(Support);
            CheckSupport("0");
        }
        break;
    default:
        SetText(value, QString::number(position));
        values[value] = LayerLength(value);
        break;
    }
    Rebuild(value == Count);
}

void CPunchHoleTypeDlg::OnOK()
{
    if (type == PunchStar && values[Count] < 5.0) {
        SewingToolMessage(kStarCountMessage);
        return;
    }
    accept();
}

void CPunchHoleTypeDlg::AppendInchFraction(Value value)
{
    fractionPopup.DoModal();
    const QString fraction = CZqMeasure::m_strlen;
    QString text = CStretchDlg::WithInchFraction(Text(value), fraction);
    if (text.startsWith(QLatin1Char('\'')))
        text = QStringLiteral("0") + fraction;
    SetText(value, text);
    switch (value) {
    case Radius:
        OnRadiusEdited();
        break;
    case Support:
        OnSupportEdited();
        break;
    case Length:
        OnLengthEdited();
        break;
    case Width:
        OnWidthEdited();
        break;
    case Side:
        OnSideEdited();
        break;
    default:
        OnAngleEdited();
        break;
    }
    edits[value]->setFocus();
    edits[value]->setCursorPosition(static_cast<int>(Text(value).size()));
}

bool CPunchHoleTypeDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && unit > 1 &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Period) {
        for (int v = 0; v < ValueCount; ++v)
            if (watched == edits[v] && v != Count)
                AppendInchFraction(static_cast<Value>(v));
        return true;
    }
    return CBCGPBaseLanguageDlg::eventFilter(watched, event);
}
