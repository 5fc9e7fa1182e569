/*
 * Gathers colour, width, transparency and pen style into a LineDefinition. The constructor places
 * and connects the controls; OnInitDialog fills the pen list and loads the host's solid row. From
 * then on the colour, width and transparency live in members that the controls update as the user
 * works, while the pen style and its dash lengths stay in the combo. GetLineDefinition reads the
 * width once more and puts both sources together.
 */
#include "CLineStylesDlg.h"

#include "CQoViewHost.h"

#include "LineDialogLayout.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/DialogPlacement.h"
#include "draw/dialogs/DialogUnits.h"
#include "draw/dialogs/controls/CColorSwatchButton.h"
#include "draw/dialogs/controls/CLineWidthCombo.h"
#include "draw/dialogs/controls/CSliderStatic.h"
#include "draw/dialogs/controls/ControlMessages.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include <cmath>

namespace {

constexpr COLORREF kWhiteSwatch = 0xFFFFFF;

} // namespace

CLineStylesDlg::CLineStylesDlg(CQoViewHost &host) : CBCGPBaseLanguageDlg(TemplateId, nullptr), m_host(host)
{
    const QString title = AfxStrToUniCodeStr(TitleText);
    setWindowTitle(title.isEmpty() ? QStringLiteral("线属性定义") : title);
    QFont font(QStringLiteral("宋体"));
    font.setPointSize(9);
    setFont(font);
    PlaceNumbered(new QGroupBox(QStringLiteral("基本设置"), this), 1030, 5, 3, 237, 42);
    PlaceNumbered(new QLabel(QStringLiteral("颜色:"), this), -1, 12, 20, 24, 8);
    m_wndColour = PlaceNumbered(new CColorSwatchButton(this, ColourButtonId), ColourButtonId, 36, 16, 30, 14);
    PlaceNumbered(new QLabel(QStringLiteral("线宽:"), this), -1, 76, 20, 22, 8);
    m_editWidth = PlaceNumbered(new QLineEdit(this), WidthEditId, 98, 17, 40, 12);
    PlaceNumbered(new QLabel(QStringLiteral("透明度:"), this), -1, 148, 20, 30, 8);
    m_wndTransparency =
        PlaceNumbered(new CSliderStatic(this, TransparencySliderId), TransparencySliderId, 178, 17, 58, 12);
    PlaceNumbered(new QGroupBox(QStringLiteral("设置线笔型"), this), 1401, 5, 48, 237, 32);
    PlaceNumbered(new QLabel(QStringLiteral("线笔型:"), this), -1, 12, 60, 28, 8);
    m_wndPenStyles = new CLineWidthCombo(this, PenStyleListId);
    // These are pixels, unlike the dialog units used for the other controls, so a change of layout
    // has to be converted by hand.
    m_wndPenStyles->setGeometry(60, 93, 300, 22);
    m_wndPenStyles->setMaxVisibleItems(7);
    setFixedSize(DialogUnitsX(247), DialogUnitsY(84));
    connect(m_wndColour, &CColorSwatchButton::clicked, this, &CLineStylesDlg::OnColourButton);
    connect(m_editWidth, &QLineEdit::textEdited, this, [this] { ReadControls(); });
    // Only a move report carries a position to store; other slider messages leave the value alone.
    connect(m_wndTransparency, &CSliderStatic::notified, this, [this](int message, qint64, qint64 position) {
        if (message == WM_SLIDER_MOVED)
            m_nTransparency = int(position);
    });
}

bool CLineStylesDlg::OnInitDialog()
{
    m_wndColour->SetColor(kWhiteSwatch);
    CBCGPBaseLanguageDlg::OnInitDialog();
    // Lower right of the primary screen, 160 and 80 pixels from its edges: on 1920 by 1080 a
    // dialog of 370 by 150 goes to 1390, 850.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.width() - width() - 160, area.height() - height() - 80);
    }
    m_dWidth = 1.0;
    m_crColour = kWhiteSwatch;
    WriteControls();

    // The first five rows have an index equal to their style, which the selection below relies on,
    // so new rows belong after them. Style 7 appears twice and is told apart by its dash pair.
    const struct
    {
        int style;
        const char *text;
        std::optional<std::pair<int, int>> pattern;
    } entries[] = {{0, "实线", std::nullopt},         {1, "虚线", std::nullopt},
                   {2, "点线", std::nullopt},         {3, "点划线", std::nullopt},
                   {4, "双点划线", std::nullopt},     {7, "长短线 8-2", std::pair{8, 2}},
                   {7, "长短线 1-5", std::pair{1, 5}}};
    for (const auto &entry : entries)
        m_wndPenStyles->AddItem(entry.style, QString::fromUtf8(entry.text), entry.pattern);
    m_wndPenStyles->setCurrentIndex(0);

    // Held by reference, so setting the kind changes the host's settings as soon as the dialog
    // opens.
    LinePropertySettings &settings = m_host.LineProperties();
    settings.kind = LinePropertySettings::Solid;
    m_dWidth = settings.solidRow.width;
    m_crColour = settings.solidRow.colour;
    // With these seven rows style 4 selects row 4, while style 7 fails the test 7 < 7 and leaves
    // no row selected.
    m_wndPenStyles->setCurrentIndex(
        settings.solidRow.style < m_wndPenStyles->count() ? settings.solidRow.style : -1);
    // Set directly so that GetLineDefinition returns the stored style even when no row is
    // selected.
    m_wndPenStyles->m_nPenStyle = settings.solidRow.style;
    WriteControls();

    m_wndTransparency->setEnabled(true);
    m_wndTransparency->SetTrackBitmaps(LineDialogLayout::SliderChannel, LineDialogLayout::SliderActive, false,
                                       0, 0, 0);
    PlaceInDialogUnits(m_wndTransparency, 178, 17, 58, 12);
    m_wndTransparency->SetValueRange(0, 10, false);
    m_wndTransparency->SetValue(10);
    m_wndTransparency->m_nLeftMargin = 0;
    m_wndTransparency->m_nRightMargin = 0;
    m_wndTransparency->SetStep(10);
    // Set by hand to match the slider, since the connected handler stores a value only on a move
    // message.
    m_nTransparency = 10;
    return true;
}

void CLineStylesDlg::WriteControls()
{
    // number() keeps six significant digits, so 0.1234567 is shown, and later read back, as
    // 0.123457.
    m_editWidth->setText(QString::number(m_dWidth));
    m_wndColour->SetColor(m_crColour);
}

void CLineStylesDlg::ReadControls()
{
    bool isNumber = false;
    const double width = m_editWidth->text().trimmed().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(width)) {
        AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("请输入一个数字。"), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    m_dWidth = width;
}

void CLineStylesDlg::OnColourButton()
{
    if (const std::optional<COLORREF> chosen = m_chooseColour(m_crColour, this)) {
        m_crColour = *chosen;
        m_wndColour->SetColor(m_crColour);
    }
}

LineDefinition CLineStylesDlg::GetLineDefinition()
{
    // If the text is no number, the message appears and the definition still comes back, with the
    // last good width.
    ReadControls();
    return {m_crColour,
            m_dWidth,
            m_wndPenStyles->m_nPenStyle,
            m_nTransparency,
            m_wndPenStyles->m_nDashA,
            m_wndPenStyles->m_nDashB};
}
