#include "CInfoGridCtrl.h"

#include "CColumnChooser.h"
#include "ColumnLayoutStore.h"
#include "libs/sqldb/AfxTexts.h"

#include <QEnterEvent>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>

namespace {

constexpr int RowHeaderWidth = 30;
constexpr int HeaderHeight = 20;

} // namespace

CInfoGridCtrl::CInfoGridCtrl(QWidget *parent)
    : QTableView(parent), m_corner(new QToolButton(this)), m_tip(new QLabel(this, Qt::ToolTip))
{
    horizontalHeader()->setVisible(true);
    horizontalHeader()->setFixedHeight(HeaderHeight);
    horizontalHeader()->setSectionsMovable(true);
    verticalHeader()->setVisible(true);
    verticalHeader()->setFixedWidth(RowHeaderWidth);
    setCornerButtonEnabled(false);
    setAlternatingRowColors(true);
    setShowGrid(true);
    setWordWrap(false);
    m_corner->setAutoRaise(true);
    m_corner->setGeometry(m_rcCorner.translated(frameWidth(), frameWidth()));
    m_corner->setFocusPolicy(Qt::NoFocus);
    m_corner->installEventFilter(this);
    m_tip->setForegroundRole(QPalette::ToolTipText);
    m_tip->setBackgroundRole(QPalette::ToolTipBase);
    m_tip->setAutoFillBackground(true);
    m_tip->setMargin(2);
    connect(m_corner, &QToolButton::pressed, this, [this] {
        if (m_bHidingAllowed)
            ToggleColumnChooser();
    });
}

CInfoGridCtrl::~CInfoGridCtrl()
{
    if (m_bStateLoaded)
        ColumnLayoutStore::instance().save(m_strStateName, m_nStateId, horizontalHeader()->saveState());
}

bool CInfoGridCtrl::LoadColumnState(const QString &name, int number)
{
    m_strStateName = name;
    m_nStateId = number;
    m_bStateLoaded = true;
    const std::optional<QByteArray> layout = ColumnLayoutStore::instance().layout(name, number);
    return layout && horizontalHeader()->restoreState(*layout);
}

bool CInfoGridCtrl::SetWholeRowMode(bool wholeRow)
{
    setSelectionBehavior(wholeRow ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    return true;
}

bool CInfoGridCtrl::IsColumnChooserVisible() const
{
    return m_chooser && m_chooser->isVisible();
}

void CInfoGridCtrl::ToggleColumnChooser()
{
    if (IsColumnChooserVisible()) {
        m_chooser->hide();
        return;
    }
    if (!m_chooser)
        m_chooser = new CColumnChooser(horizontalHeader(), this);
    m_chooser->Refresh();
    m_chooser->move(mapToGlobal(QPoint(m_rcCorner.right(), m_rcCorner.bottom())));
    m_chooser->show();
}

bool CInfoGridCtrl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_corner && m_bHidingAllowed) {
        if (event->type() == QEvent::Enter) {
            const QPoint at = static_cast<QEnterEvent *>(event)->position().toPoint();
            m_tip->setText(AfxStrToUniCodeStr(TipText));
            m_tip->adjustSize();
            m_tip->move(m_corner->mapToGlobal(at + QPoint(0, 20)));
            m_tip->show();
        } else if (event->type() == QEvent::Leave) {
            m_tip->hide();
        } else if (event->type() == QEvent::ToolTip) {
            return true;
        }
    }
    return QTableView::eventFilter(watched, event);
}
