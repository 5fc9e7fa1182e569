#include "CInchFractionDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/DialogUnits.h"
#include "guikit/CButtonST.h"
#include "kernel/CZqMeasure.h"
#include "kernel/ZqPaint.h"

#include <QCursor>
#include <QPainter>

namespace {

constexpr COLORREF White = 0xFFFFFF;
constexpr COLORREF Black = 0x000000;
constexpr COLORREF DividerColour = 0xFF7DFF;

} // namespace

const CInchFractionDlg::FractionButton CInchFractionDlg::Buttons[16] = {
    {1042, "'1/2", 472, 471},  {1043, "'1/4", 474, 473},   {1044, "'3/4", 480, 479},
    {1045, "'1/8", 476, 475},  {1046, "'3/8", 482, 481},   {1100, "'5/8", 486, 485},
    {1101, "'7/8", 490, 489},  {1102, ".", 505, 504},      {1103, "'1/16", 478, 477},
    {1104, "'3/16", 484, 483}, {1105, "'5/16", 488, 487},  {1106, "'7/16", 492, 491},
    {1107, "'9/16", 494, 493}, {1108, "'11/16", 496, 503}, {1109, "'13/16", 498, 497},
    {1110, "'15/16", 500, 499}};

CInchFractionDlg::CInchFractionDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent)
{
    setWindowFlags(Qt::Popup);
    setFixedSize(DialogUnitsX(68), DialogUnitsY(98));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    for (int i = 0; i < 16; ++i) {
        auto *button = new CButtonST(this);
        SetControlId(button, Buttons[i].id);
        button->setAutoDefault(false);
        button->setGeometry(DialogUnitsX(i < 8 ? 0 : 37), DialogUnitsY(1 + 11 * (i % 8)), DialogUnitsX(29),
                            DialogUnitsY(10));
        const QString text = QString::fromLatin1(Buttons[i].text);
        connect(button, &QPushButton::clicked, this, [this, text] {
            CZqMeasure::m_strlen.clear();
            CZqMeasure::m_strlen += text;
            accept();
        });
    }
}

bool CInchFractionDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    for (const FractionButton &entry : Buttons) {
        auto *button = static_cast<CButtonST *>(FindControl(this, entry.id));
        button->SetBitmaps(entry.bitmapIn, 255, entry.bitmapOut, 255);
        button->SetAlign(CButtonST::AlignOverlap);
        button->SetPressedStyle(CButtonST::PressedTopBottom);
        button->SetColor(CButtonST::ColorForegroundIn, White);
        button->SetColor(CButtonST::ColorForegroundOut, Black);
        button->SizeToContent();
        button->DrawBorder(false);
    }
    return true;
}

void CInchFractionDlg::showEvent(QShowEvent *event)
{
    // Every opening, also near a screen edge: the corner at the cursor, the size kept.
    move(QCursor::pos());
    CBCGPBaseLanguageDlg::showEvent(event);
}

void CInchFractionDlg::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(ZqPaint::ToQColor(DividerColour), 0));
    const int middle = (rect().left() + rect().right()) / 2;
    painter.drawLine(middle, rect().top(), middle, rect().bottom());
}

bool CInchFractionDlg::ClickControl(int id)
{
    auto *button = qobject_cast<QPushButton *>(FindControl(this, id));
    if (!button)
        return false;
    button->click();
    return true;
}
