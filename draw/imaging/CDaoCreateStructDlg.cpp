#include "CDaoCreateStructDlg.h"

#include "StitchSymbols.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CStitchSymbolButton.h"
#include "draw/dialogs/controls/ControlMessages.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr int FullWidth = 780;
constexpr int DialogHeight = 540;
constexpr int DividerLeft = 510;

bool CtrlWith(const QMouseEvent *event, Qt::MouseButton button)
{
    return event->modifiers() == Qt::ControlModifier && event->buttons() == button;
}

} // namespace

CDaoCreateStructDlg::CDaoCreateStructDlg(const QString &programFolder, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_strProgramFolder(programFolder),
      m_editColumns(Numbered(new QLineEdit(this), ColumnsEdit)),
      m_editRows(Numbered(new QLineEdit(this), RowsEdit)),
      m_cmbFabric(Numbered(new QComboBox(this), FabricCombo)),
      m_cmbWeave(Numbered(new QComboBox(this), WeaveCombo)),
      m_wndGridFrame(Numbered(new QGroupBox(this), GridFrame)),
      m_wndDivider(Numbered(new QFrame(this), Divider)),
      m_wndSymbolFrame(Numbered(new QGroupBox(this), SymbolFrame))
{
    setWindowTitle(QStringLiteral("定义组织图:"));
    setFixedSize(FullWidth, DialogHeight);
    const auto place = [this](QWidget *widget, int x, int y, int w, int h) {
        widget->setGeometry(x, y, w, h);
    };
    auto *columnsLabel = new QLabel(QStringLiteral("行数:"), this);
    auto *rowsLabel = new QLabel(QStringLiteral("列数:"), this);
    auto *nameLabel = new QLabel(QStringLiteral("组织名称:"), this);
    auto *resize = Numbered(new QPushButton(QStringLiteral("确定"), this), ResizeButton);
    auto *create = Numbered(new QPushButton(QStringLiteral("生成组织图"), this), CreateButton);
    auto *hint = Numbered(
        new QLabel(QStringLiteral("左键增加标记,右键清除标记,按住Ctrl+左键拖动鼠标可以填充块"), this),
        HintText);
    hint->setWordWrap(true);
    place(columnsLabel, 10, 12, 40, 22);
    place(m_editColumns, 50, 12, 60, 22);
    place(rowsLabel, 125, 12, 40, 22);
    place(m_editRows, 165, 12, 60, 22);
    place(resize, 240, 10, 70, 26);
    place(nameLabel, 10, 46, 70, 22);
    place(Numbered(new QLineEdit(this), NameEdit), 80, 46, 130, 22);
    place(m_cmbFabric, 220, 46, 120, 24);
    place(m_cmbWeave, 350, 46, 120, 24);
    place(create, 10, 80, 100, 26);
    place(hint, 120, 78, 380, 32);
    place(m_wndGridFrame, 10, 115, 490, 415);
    static_cast<QFrame *>(m_wndDivider)->setFrameShape(QFrame::VLine);
    place(m_wndDivider, DividerLeft, 10, 2, 520);
    place(m_wndSymbolFrame, DividerLeft + 10, 10, FullWidth - DividerLeft - 20, 520);
    // The grid is the dialog's own painting; its frame lets every press through.
    m_wndGridFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_editColumns->setValidator(new QIntValidator(this));
    m_editRows->setValidator(new QIntValidator(this));
    resize->setAutoDefault(false);
    create->setAutoDefault(false);
    connect(resize, &QPushButton::clicked, this, &CDaoCreateStructDlg::OnBtnResize);
    connect(create, &QPushButton::clicked, this, &CDaoCreateStructDlg::OnBtnCreate);
    connect(m_cmbFabric, &QComboBox::activated, this, &CDaoCreateStructDlg::OnSelChangeFabric);
}

bool CDaoCreateStructDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    m_cmbFabric->addItems({QStringLiteral("梭织面料"), QStringLiteral("针织面料")});
    m_cmbWeave->addItems({QStringLiteral("平纹组织"), QStringLiteral("斜纹组织"), QStringLiteral("缎纹组织"),
                          QStringLiteral("特殊组织")});
    m_cmbFabric->setCurrentIndex(0);
    m_cmbWeave->setCurrentIndex(0);
    m_cmbWeave->setEnabled(false);
    m_nColumns = 10;
    m_nRows = 10;
    PlaceGrid();
    m_editColumns->setText(QString::number(m_nColumns));
    m_editRows->setText(QString::number(m_nRows));
    CreateSymbolButtons();
    SetWidthForFabric();
    return true;
}

bool CDaoCreateStructDlg::IsKnitted() const
{
    return m_cmbFabric->currentIndex() == 1;
}

void CDaoCreateStructDlg::PlaceGrid()
{
    m_grid.Reset(m_nColumns, m_nRows, m_wndGridFrame->geometry());
}

void CDaoCreateStructDlg::CreateSymbolButtons()
{
    const QRect frame = m_wndSymbolFrame->geometry();
    const int strip = frame.height() / StitchSymbols::Count;
    for (int i = 0; i < StitchSymbols::Count; ++i) {
        auto *button = new CStitchSymbolButton(this, FirstSymbolButton + i, StitchSymbols::Caption(i),
                                               StitchSymbols::FirstNumber + i,
                                               StitchSymbols::Picture(StitchSymbols::FirstNumber + i));
        button->setGeometry(frame.left(), frame.top() + strip * i, frame.width(), strip);
        button->show();
        m_symbolButtons.append(button);
    }
    m_nCurrentSymbol = 0;
    m_symbolButtons.first()->m_bSelected = true;
}

void CDaoCreateStructDlg::OnControlNotify(int message, qint64 wParam, qint64)
{
    if (message != WM_CTRL_CLICKED)
        return;
    CStitchSymbolButton *current = m_symbolButtons.value(m_nCurrentSymbol);
    if (current) {
        current->m_bSelected = false;
        current->update();
    }
    const qint64 index = wParam - FirstSymbolButton;
    if (index >= 0 && index < m_symbolButtons.size()) {
        m_nCurrentSymbol = int(index);
        m_symbolButtons[m_nCurrentSymbol]->m_bSelected = true;
        m_symbolButtons[m_nCurrentSymbol]->update();
    }
}

void CDaoCreateStructDlg::SetWidthForFabric()
{
    if (!IsKnitted()) {
        m_nWidthCut = m_wndDivider->geometry().left() - width();
        setFixedSize(m_wndDivider->geometry().left(), height());
    } else if (m_bFirstWidening) {
        m_bFirstWidening = false;
        setFixedSize(width() + std::abs(m_nWidthCut), height());
        m_fullRect = geometry();
    } else {
        setFixedSize(m_fullRect.size());
        move(m_fullRect.topLeft());
    }
}

void CDaoCreateStructDlg::OnSelChangeFabric()
{
    m_cmbWeave->setEnabled(IsKnitted());
    m_grid.Clear();
    SetWidthForFabric();
    update();
}

void CDaoCreateStructDlg::OnBtnResize()
{
    bool columnsRead = false;
    bool rowsRead = false;
    const int columns = m_editColumns->text().toInt(&columnsRead);
    const int rows = m_editRows->text().toInt(&rowsRead);
    if (!columnsRead || !rowsRead || !WeaveDiagram::IsValidCount(columns) ||
        !WeaveDiagram::IsValidCount(rows)) {
        // A picture of any size is refused; the grid is cleared with the counts it had.
        AfxShowMessageBox(AfxGetAppTitle(),
                          QStringLiteral("请输入1到%1之间的整数!").arg(WeaveDiagram::MaxCount),
                          MB_OK | MB_ICONEXCLAMATION);
        m_editColumns->setText(QString::number(m_nColumns));
        m_editRows->setText(QString::number(m_nRows));
    } else {
        m_nColumns = columns;
        m_nRows = rows;
    }
    PlaceGrid();
    update();
}

void CDaoCreateStructDlg::OnBtnCreate()
{
    m_strSavedPath = m_grid.Save(m_strProgramFolder, IsKnitted());
}

void CDaoCreateStructDlg::paintEvent(QPaintEvent *event)
{
    CBCGPBaseLanguageDlg::paintEvent(event);
    QPainter painter(this);
    const QRect grid = m_grid.rect();
    if (grid.isEmpty())
        return;
    const QPalette colours = palette();
    painter.setPen(colours.color(QPalette::Dark));
    painter.drawLine(grid.topLeft(), grid.topRight());
    painter.drawLine(grid.topLeft(), grid.bottomLeft());
    painter.setPen(colours.color(QPalette::Light));
    painter.drawLine(grid.bottomLeft(), grid.bottomRight());
    painter.drawLine(grid.topRight(), grid.bottomRight());
    painter.fillRect(grid.adjusted(2, 2, -2, -2), Qt::white);
    m_grid.Paint(painter, grid.topLeft(), IsKnitted());
    if (m_bandSize.width() > 0 && m_bandSize.height() > 0) {
        painter.setPen(QPen(Qt::red, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(m_bandStart, m_bandSize));
    }
}

void CDaoCreateStructDlg::mousePressEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    const bool left = event->button() == Qt::LeftButton;
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return CBCGPBaseLanguageDlg::mousePressEvent(event);
    if (CtrlWith(event, event->button()) && m_grid.IsInside(point) && !IsKnitted()) {
        (left ? m_bFilling : m_bClearing) = true;
        m_bandStart = point;
        m_bandSize = QSize(0, 0);
    } else {
        const int value = !left         ? 0
                          : IsKnitted() ? StitchSymbols::FirstNumber + m_nCurrentSymbol
                                        : WeaveDiagram::Marked;
        if (m_grid.SetCellAt(point, value))
            update();
    }
    CBCGPBaseLanguageDlg::mousePressEvent(event);
}

void CDaoCreateStructDlg::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    if ((m_bFilling && CtrlWith(event, Qt::LeftButton)) ||
        (m_bClearing && CtrlWith(event, Qt::RightButton))) {
        if (m_grid.IsInside(point)) {
            m_bandSize = QSize(point.x() - m_bandStart.x(), point.y() - m_bandStart.y());
            update();
        }
    }
    CBCGPBaseLanguageDlg::mouseMoveEvent(event);
}

void CDaoCreateStructDlg::mouseReleaseEvent(QMouseEvent *event)
{
    if ((event->button() == Qt::LeftButton && m_bFilling) ||
        (event->button() == Qt::RightButton && m_bClearing)) {
        m_grid.FillBand(m_bandStart, m_bandSize, m_bFilling ? WeaveDiagram::Marked : 0);
        m_bFilling = false;
        m_bClearing = false;
        m_bandSize = QSize(0, 0);
        update();
    }
    CBCGPBaseLanguageDlg::mouseReleaseEvent(event);
}
