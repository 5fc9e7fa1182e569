/*
 * Lets the user pick a paper by name or change its width and height in steps of 0.1 cm. m_fWidth
 * and m_fHeight hold the size; the paper box and the spin buttons change them first and then
 * rewrite the edits from them. OnInitDialog shows the sizes already held and puts both spin
 * buttons at their middle.
 */
#include "CPageSetDlg.h"
#include "draw/dialogs/NumberedControls.h"

#include "draw/dialogs/ControlId.h"
#include "draw/shell/DrawStrings.h"
#include "libs/sqldb/AfxTexts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Halfway through the 0 to 10000 range set in spinButton, which leaves room for steps both ways.
constexpr int SpinMiddle = 5000;

// Width and height of A3, A4 and A5 in centimetres.
constexpr float PaperSizes[3][2] = {{29.7f, 42.0f}, {21.0f, 29.7f}, {14.8f, 21.0f}};

QString centimetres(float value, bool blank)
{
    // asprintf writes a decimal point whatever the locale. A value of 21 gives 21.0, then a space
    // if blank is set, then the unit.
    return QString::asprintf(blank ? "%0.1f " : "%0.1f", double(value)) + AfxStrToUniCodeStr(IDS_CENTIMETRES);
}

} // namespace

CPageSetDlg::CPageSetDlg(QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_comboPaper(new QComboBox(this)),
      m_editWidth(new QLineEdit(this)), m_editHeight(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("页面设置"));
    m_comboPaper->addItems(
        {QStringLiteral("A3"), QStringLiteral("A4"), QStringLiteral("A5"), QStringLiteral("自定义")});
    SetControlId(m_comboPaper, 1148);
    SetControlId(m_editWidth, 1117);
    SetControlId(m_editHeight, 1118);
    m_spinWidth = spinButton(1149, &CPageSetDlg::OnWidthSpin);
    m_spinHeight = spinButton(1150, &CPageSetDlg::OnHeightSpin);
    auto *grid = new QGridLayout;
    grid->addWidget(StaticText(this, QStringLiteral("纸张大小(R):")), 0, 0);
    grid->addWidget(m_comboPaper, 0, 1, 1, 2);
    grid->addWidget(StaticText(this, QStringLiteral("宽度(W):")), 1, 0);
    grid->addWidget(m_editWidth, 1, 1);
    grid->addWidget(m_spinWidth, 1, 2);
    grid->addWidget(StaticText(this, QStringLiteral("高度(W):")), 2, 0);
    grid->addWidget(m_editHeight, 2, 1);
    grid->addWidget(m_spinHeight, 2, 2);
    auto *confirm = new QPushButton(QStringLiteral("确定"), this);
    SetControlId(confirm, 1104);
    auto *cancel = new QPushButton(QStringLiteral("取消"), this);
    SetControlId(cancel, 1103);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(confirm);
    buttons->addWidget(cancel);
    auto *column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addLayout(buttons);
    connect(m_comboPaper, &QComboBox::currentIndexChanged, this, &CPageSetDlg::OnPaperChanged);
    connect(confirm, &QPushButton::clicked, this, [this] { EndDialog(ResultConfirm); });
    connect(cancel, &QPushButton::clicked, this, [this] { EndDialog(ResultCancel); });
}

// Lets a scroll bar serve as a spin button. Only its single steps count, handed to the given
// member function as 1 or -1; dragging or paging leaves the size unchanged.
QScrollBar *CPageSetDlg::spinButton(int id, void (CPageSetDlg::*onDelta)(int))
{
    auto *spin = new QScrollBar(Qt::Vertical, this);
    SetControlId(spin, id);
    spin->setInvertedAppearance(true);
    spin->setRange(0, 10000);
    // Takes its height from the width edit, so that edit must exist before the first call; the
    // constructor's initialiser list sees to that.
    spin->setFixedHeight(m_editWidth->sizeHint().height());
    connect(spin, &QScrollBar::actionTriggered, this, [this, onDelta](int action) {
        if (action == QAbstractSlider::SliderSingleStepAdd)
            (this->*onDelta)(1);
        else if (action == QAbstractSlider::SliderSingleStepSub)
            (this->*onDelta)(-1);
    });
    return spin;
}

bool CPageSetDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    {
        // Unblocked, the change of index would run OnPaperChanged and overwrite the sizes held in
        // the members with those of A4.
        const QSignalBlocker blocker(m_comboPaper);
        m_comboPaper->setCurrentIndex(A4);
    }
    ShowSizes();
    // setValue does not emit actionTriggered, so this moves the bars without changing the sizes.
    m_spinWidth->setValue(SpinMiddle);
    m_spinHeight->setValue(SpinMiddle);
    m_nSpinPos1 = SpinMiddle;
    m_nSpinPos2 = SpinMiddle;
    return true;
}

void CPageSetDlg::ShowSizes()
{
    m_editWidth->setText(centimetres(m_fWidth, true));
    m_editHeight->setText(centimetres(m_fHeight, true));
}

void CPageSetDlg::OnPaperChanged(int paper)
{
    // The combo index is also the row in PaperSizes, so both lists must keep the same order: index
    // 1 gives 21.0 by 29.7. The custom entry has no row and keeps the present size.
    if (paper >= A3 && paper <= A5) {
        m_fWidth = PaperSizes[paper][0];
        m_fHeight = PaperSizes[paper][1];
    }
    ShowSizes();
}

void CPageSetDlg::OnWidthSpin(int delta)
{
    // A step up from 21.0 gives about 21.1. The steps add up in float, and the display with one
    // decimal hides the small rounding error.
    m_fWidth += delta == 1 ? 0.1f : -0.1f;
    m_editWidth->setText(centimetres(m_fWidth, true));
}

void CPageSetDlg::OnHeightSpin(int delta)
{
    // Works like the width: 29.7 with a delta of -1 becomes about 29.6.
    m_fHeight += delta == 1 ? 0.1f : -0.1f;
    m_editHeight->setText(centimetres(m_fHeight, false));
}
