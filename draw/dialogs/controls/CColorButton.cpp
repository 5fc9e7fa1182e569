#include "CColorButton.h"

#include "CLanguageMenu.h"
#include "ControlId.h"
#include "ControlMessages.h"
#include "MenuResources.h"
#include "OwnerDraw.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

namespace {

void RegisterColorSchemeMenu()
{
    static const bool registered = [] {
        MenuResources::registerMenu(CColorButton::MenuNumber, [](QMenu &menu) {
            QMenu *scheme = menu.addMenu(QStringLiteral("颜色方案"));
            SetCommandId(scheme->addAction(QStringLiteral("增加元素")), CColorButton::CommandAddElement);
            SetCommandId(scheme->addAction(QStringLiteral("删除元素")), CColorButton::CommandDeleteElement);
        });
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

CColorButton::CColorButton(QWidget *parent, int controlId) : CCellBorderButton(parent, controlId) {}

void CColorButton::SetColor(COLORREF colour)
{
    m_crColor = colour;
    m_crUpperLeft = colour;
    m_crLowerRight = colour;
    update();
}

void CColorButton::SetPicture(const QByteArray &stream)
{
    m_picture = stream;
    m_image = DecodePicture(stream);
}

void CColorButton::DrawItem(QPainter &painter, const QRect &itemRect)
{
    const ItemRect r = ItemRect::of(itemRect).shrunk(2);
    painter.fillRect(r.toRect(), ColorOfRef(m_crColor));
    if (m_bHasPicture && !m_image.isNull())
        painter.drawImage(r.toRect(), m_image);
    if (m_bSelected)
        DrawDashedFrame(painter, r, Qt::black);
    else
        DrawCellBorder(painter, r, m_crUpperLeft, m_crLowerRight);
}

void CColorButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton && m_bMenuEnabled && m_bMenuAllowed)
        ShowContextMenu();
    CCellBorderButton::mousePressEvent(event);
}

void CColorButton::ShowContextMenu()
{
    RegisterColorSchemeMenu();
    CLanguageMenu menu;
    menu.LoadMenu(MenuNumber);
    QMenu *popup = menu.GetSubMenu(0);
    if (!popup || popup->actions().isEmpty())
        return;
    popup->actions().first()->setEnabled(false);
    const QAction *chosen = popup->exec(QCursor::pos());
    if (chosen && CommandId(chosen) == CommandDeleteElement)
        ControlNotify(WM_CTRL_DELETE, GetDlgCtrlID(), 0);
}
