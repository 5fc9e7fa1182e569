#include "CRightManageDlg.h"
#include "CRightManageModifDlg.h"
#include "CRightManageNewDlg.h"
#include "RightsPopups.h"

#include "CSketchloomApp.h"
#include "RightsTexts.h"

#include "draw/dialogs/ControlId.h"
#include "guikit/ProgramPictures.h"
#include "kernel/ZqFontMapping.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "platform/StoredPassword.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QTableWidget>

namespace {

const QColor CellColour(255, 255, 224);
const QColor HeaderColour(244, 244, 244);
const QColor GroundColour(227, 239, 255);
constexpr int HeaderHeight = 20;
constexpr int RowHeight = 25;
// The grid starts 43 dialog units below the top.
constexpr int GridTop = 70;

const int HeaderTexts[9] = {IDS_RIGHTS_HEADER_CODE,   IDS_RIGHTS_HEADER_NAME,   IDS_RIGHTS_HEADER_GOVERNOR,
                            IDS_RIGHTS_HEADER_SEARCH, IDS_RIGHTS_HEADER_DELETE, IDS_RIGHTS_HEADER_DESTROY,
                            IDS_RIGHTS_HEADER_AUDIT,  IDS_RIGHTS_HEADER_OUTPUT, IDS_RIGHTS_HEADER_MATERIAL};

// The flag columns of columns 2 to 8; IsGovernor is read under a flag name, as the flag
// reader knows flag columns by their prefix.
const char *const FlagColumns[7] = {"bN_IsGovernor", "bN_Search", "bN_Delete",      "bN_Destroyed",
                                    "bN_Audit",      "bN_Output", "bN_EditMaterial"};

const int Bitmaps[4][3] = {{562, 560, 561}, {569, 570, 571}, {1598, 1596, 1597}, {1595, 1599, 1600}};

QImage bitmap(int number)
{
    return ProgramPictures::picture(ProgramPictures::Kind::Bitmap, number);
}

QTableWidgetItem *readOnlyItem()
{
    auto *item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setBackground(CellColour);
    return item;
}

} // namespace

const int CRightManageDlg::GridColumnWidths[9] = {80, 90, 60, 45, 45, 45, 45, 110, 110};

CRightManageDlg::CRightManageDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent)
{
    setWindowTitle(QStringLiteral("权限分配"));
    setMouseTracking(true);
    resize(552, 385);
    m_wndGrid = new QTableWidget(this);
    SetControlId(m_wndGrid, GridId);
    m_wndGrid->viewport()->installEventFilter(this);
}

int CRightManageDlg::ButtonAt(QPoint point)
{
    if (point.y() < 0 || point.y() > ButtonSize || point.x() < 0 || point.x() > 4 * ButtonSize)
        return NoButton;
    return point.x() == 0 ? NewButton : (point.x() - 1) / ButtonSize + 1;
}

int CRightManageDlg::ButtonBitmap(int button, int look)
{
    if (button < NewButton || button > ExitButton || look < Normal || look > Pressed)
        return 0;
    return Bitmaps[button - 1][look - 1];
}

bool CRightManageDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    SetUpGrid();
    LoadUsers();
    return true;
}

int CRightManageDlg::DoModal()
{
    Create();
    if (m_bLoadFailed)
        return 0;
    return exec();
}

void CRightManageDlg::SetUpGrid()
{
    QTableWidget &grid = *m_wndGrid;
    grid.setGeometry(0, GridTop, width(), height() - GridTop);
    QPalette colours = grid.palette();
    colours.setColor(QPalette::Base, GroundColour);
    grid.setPalette(colours);
    grid.setColumnCount(9);
    grid.setRowCount(0);
    grid.verticalHeader()->hide();
    grid.setShowGrid(true);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int column = 0; column < 9; ++column)
        grid.setHorizontalHeaderItem(column, new QTableWidgetItem(AfxStrToUniCodeStr(HeaderTexts[column])));
    QHeaderView *header = grid.horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionsClickable(true);
    QFont font = header->font();
    font.setFamily(SystemFontFamily(QStringLiteral("Arial")));
    font.setItalic(false);
    header->setFont(font);
    header->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: rgb(%1, %2, %3); }")
                              .arg(HeaderColour.red())
                              .arg(HeaderColour.green())
                              .arg(HeaderColour.blue()));
    connect(header, &QHeaderView::sectionClicked, this, &CRightManageDlg::OnHeaderClick);
    connect(&grid, &QTableWidget::cellClicked, this, [this](int row, int) { OnGridClick(row); });
    connect(&grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (QTableWidgetItem *code = m_wndGrid->item(row, 0)) {
            m_strSelectedCode = code->text();
            m_nSelectedRow = row;
            OnModifyUser();
        }
    });
    ApplyLayout();
}

void CRightManageDlg::ApplyLayout()
{
    m_wndGrid->horizontalHeader()->setFixedHeight(HeaderHeight);
    for (int row = 0; row < m_wndGrid->rowCount(); ++row)
        m_wndGrid->setRowHeight(row, RowHeight);
    for (int column = 0; column < 9; ++column)
        m_wndGrid->setColumnWidth(column, GridColumnWidths[column]);
}

void CRightManageDlg::EndWithoutUsers()
{
    m_bLoadFailed = true;
    done(0);
}

bool CRightManageDlg::LoadUsers()
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    if (!data.DBIsHaveRecord(QStringLiteral("SELECT count(*) as num from SysUserDef")))
        return true;
    data.ExecSql(
        QStringLiteral("SELECT cUserCode, cUserName, IsGovernor AS bN_IsGovernor, bN_Search, bN_Delete,"
                       " bN_Destroyed, bN_Audit, bN_Output, bN_EditMaterial FROM SysUserDef"));
    if (data.m_bError) {
        AfxSourcerMessageBox(IDS_RIGHTS_NO_TABLE, MB_OK, 0);
        EndWithoutUsers();
        return false;
    }
    m_wndGrid->setRowCount(0);
    if (!data.IsReEmpty())
        data.MoveFirst();
    for (int row = 0; !data.IsEof(); ++row) {
        const QString code = data.GetFieldValue(QStringLiteral("cUserCode"));
        const QString name = data.GetFieldValue(QStringLiteral("cUserName"));
        int flags[7];
        for (int i = 0; i < 7; ++i)
            flags[i] = data.GetFieldValueB(QLatin1String(FlagColumns[i]));
        if (data.m_bError) {
            EndWithoutUsers();
            return false;
        }
        m_wndGrid->insertRow(row);
        const QString texts[2] = {code, name};
        for (int column = 0; column < 2; ++column) {
            QTableWidgetItem *item = readOnlyItem();
            item->setText(texts[column]);
            item->setTextAlignment(Qt::AlignCenter);
            m_wndGrid->setItem(row, column, item);
        }
        for (int i = 0; i < 7; ++i) {
            QTableWidgetItem *item = readOnlyItem();
            item->setData(Qt::CheckStateRole, flags[i] ? Qt::Checked : Qt::Unchecked);
            m_wndGrid->setItem(row, i + 2, item);
        }
        data.MoveNext();
    }
    ApplyLayout();
    data.Close();
    return true;
}

void CRightManageDlg::OnGridClick(int row)
{
    m_strSelectedCode.clear();
    if (QTableWidgetItem *code = m_wndGrid->item(row, 0)) {
        m_nSelectedRow = row;
        m_strSelectedCode = code->text();
    }
}

void CRightManageDlg::OnHeaderClick(int column)
{
    m_strSelectedCode.clear();
    m_bSortAscending = column == m_nSortColumn ? !m_bSortAscending : true;
    m_nSortColumn = column;
    m_wndGrid->sortItems(column, m_bSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_wndGrid->selectColumn(column);
}

bool CRightManageDlg::eventFilter(QObject *watched, QEvent *event)
{
    // A click on the grid's ground, below or beside the rows, leaves no selection.
    if (watched == m_wndGrid->viewport() && event->type() == QEvent::MouseButtonPress &&
        !m_wndGrid->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint()).isValid())
        m_strSelectedCode.clear();
    return CBCGPBaseLanguageDlg::eventFilter(watched, event);
}

void CRightManageDlg::paintEvent(QPaintEvent *event)
{
    CBCGPBaseLanguageDlg::paintEvent(event);
    QPainter painter(this);
    const QImage strip = bitmap(StripBitmap);
    painter.drawImage(QPoint(0, 0), strip, QRect(0, 0, qMin(width(), strip.width()), StripHeight));
    for (int button = NewButton; button <= ExitButton; ++button) {
        const int look = m_looks[button - 1];
        if (look != Normal)
            painter.drawImage(QPoint((button - 1) * ButtonSize, 0), bitmap(ButtonBitmap(button, look)));
    }
}

void CRightManageDlg::DrawToolButton(int button, int look)
{
    if (button == WholeStripAnyState || (button == WholeStrip && look == Normal))
        m_looks.fill(Normal);
    else if (ButtonBitmap(button, look))
        m_looks[button - 1] = look;
    update(0, 0, width(), StripHeight);
}

void CRightManageDlg::mouseMoveEvent(QMouseEvent *event)
{
    m_bTrackingLeave = true;
    // The neighbours that the pointer can have come from go back to normal.
    const int button = ButtonAt(event->position().toPoint());
    switch (button) {
    case NewButton:
        DrawToolButton(NewButton, Hover);
        DrawToolButton(ModifyButton, Normal);
        break;
    case ModifyButton:
        DrawToolButton(ModifyButton, Hover);
        DrawToolButton(DeleteButton, Normal);
        DrawToolButton(NewButton, Normal);
        break;
    case DeleteButton:
        DrawToolButton(DeleteButton, Hover);
        DrawToolButton(ExitButton, Normal);
        DrawToolButton(ModifyButton, Normal);
        break;
    case ExitButton:
        DrawToolButton(ExitButton, Hover);
        DrawToolButton(DeleteButton, Normal);
        break;
    default:
        DrawToolButton(WholeStripAnyState, Normal);
    }
    CBCGPBaseLanguageDlg::mouseMoveEvent(event);
}

void CRightManageDlg::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const int button = ButtonAt(event->position().toPoint());
        DrawToolButton(button == NoButton ? WholeStripAnyState : button, Pressed);
    }
    CBCGPBaseLanguageDlg::mousePressEvent(event);
}

void CRightManageDlg::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        CBCGPBaseLanguageDlg::mouseReleaseEvent(event);
        return;
    }
    const int button = ButtonAt(event->position().toPoint());
    DrawToolButton(button == NoButton ? WholeStripAnyState : button, Normal);
    CBCGPBaseLanguageDlg::mouseReleaseEvent(event);
    switch (button) {
    case NewButton:
        OnNewUser();
        break;
    case ModifyButton:
        OnModifyUser();
        break;
    case DeleteButton:
        OnDeleteUser();
        break;
    case ExitButton:
        reject();
        break;
    default:
        break;
    }
}

void CRightManageDlg::leaveEvent(QEvent *event)
{
    m_bTrackingLeave = false;
    DrawToolButton(WholeStripAnyState, Normal);
    CBCGPBaseLanguageDlg::leaveEvent(event);
}

void CRightManageDlg::OnNewUser()
{
    CRightManageNewDlg dialog(this);
    dialog.m_pDocumentDialogs = theApp.m_pDocumentDialogs;
    connect(&dialog, &CRightManageNewDlg::userSaved, this, &CRightManageDlg::LoadUsers);
    dialog.DoModal();
}

void CRightManageDlg::OnDeleteUser()
{
    if (m_strSelectedCode.isEmpty()) {
        ShowRightsPopup(ProgramPictures::PopupPaperState, IDS_RIGHTS_NOTICE, IDS_RIGHTS_DELETE_NONE,
                        IDS_ERROR_CAPTION);
        return;
    }
    if (AfxSourcerMessageBox(IDS_RIGHTS_DELETE_ASK, MB_YESNO | MB_ICONEXCLAMATION, 0) != IDYES)
        return;
    if (IsAdministratorCode(m_strSelectedCode)) {
        ShowRightsPopup(ProgramPictures::PopupRefusal, IDS_RIGHTS_IMPORTANT, IDS_RIGHTS_ADMIN_KEPT,
                        IDS_RIGHTS_CAPTION);
        return;
    }
    CSQLDataSetBase &data = theApp.m_dataSet;
    const QVariantList byCode{m_strSelectedCode};
    data.DeleteSql(QStringLiteral("DELETE FROM SysUserDef WHERE cUserCode = ?"), byCode);
    data.Close();
    // DeleteSql reports a failure but returns nothing: a row still there was not deleted.
    if (data.DBIsHaveRecord(QStringLiteral("SELECT COUNT(*) AS num FROM SysUserDef WHERE cUserCode = ?"),
                            byCode)) {
        ShowRightsNotStored();
        return;
    }
    if (m_nSelectedRow >= 0 && m_nSelectedRow < m_wndGrid->rowCount())
        m_wndGrid->removeRow(m_nSelectedRow);
    ApplyLayout();
    m_strSelectedCode.clear();
    m_nSelectedRow = -1;
    ShowRightsPopup(ProgramPictures::PopupSuccess, IDS_RIGHTS_NOTICE, IDS_RIGHTS_DELETED, IDS_RIGHTS_CAPTION);
}

void CRightManageDlg::OnModifyUser()
{
    if (m_strSelectedCode.isEmpty()) {
        ShowRightsPopup(ProgramPictures::PopupPaperState, IDS_RIGHTS_NOTICE, IDS_RIGHTS_MODIFY_NONE,
                        IDS_ERROR_CAPTION);
        return;
    }
    CSQLDataSetBase &data = theApp.m_dataSet;
    const bool found = data.ExecSql(
        QStringLiteral("SELECT cUserName, bN_Search, bN_Delete, bN_Destroyed, bN_Audit, bN_Output,"
                       " bN_EditMaterial, IsGovernor AS bN_IsGovernor FROM SysUserDef WHERE cUserCode = ?"),
        QVariantList{m_strSelectedCode});
    if (data.m_bError)
        return;
    if (!found) {
        data.Close();
        LoadUsers();
        ShowRightsPopup(ProgramPictures::PopupPaperState, IDS_RIGHTS_NOTICE, IDS_RIGHTS_MODIFY_NONE,
                        IDS_ERROR_CAPTION);
        return;
    }
    CRightManageModifDlg dialog(this);
    dialog.m_pDocumentDialogs = theApp.m_pDocumentDialogs;
    dialog.m_strUserCode = m_strSelectedCode;
    dialog.m_strUserName = data.GetFieldValue(QStringLiteral("cUserName"));
    const struct
    {
        const char *column;
        int *member;
    } flags[] = {{"bN_Search", &dialog.m_bSearch},      {"bN_Delete", &dialog.m_bDelete},
                 {"bN_Destroyed", &dialog.m_bDestroy},  {"bN_Audit", &dialog.m_bAudit},
                 {"bN_Output", &dialog.m_bOutput},      {"bN_EditMaterial", &dialog.m_bEditMaterial},
                 {"bN_IsGovernor", &dialog.m_bGovernor}};
    for (const auto &flag : flags)
        *flag.member = data.GetFieldValueB(QLatin1String(flag.column));
    data.Close();
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    // Both password edits left empty keep the stored password.
    const QString stored = dialog.m_strPasswordAgain.isEmpty()
                               ? QString()
                               : StoredPassword().storedText(m_strSelectedCode, dialog.m_strPasswordAgain);
    data.EditRightManage(m_strSelectedCode, dialog.m_strUserName, stored, FlagText(dialog.m_bSearch),
                         FlagText(dialog.m_bDelete), FlagText(dialog.m_bDestroy), FlagText(dialog.m_bAudit),
                         FlagText(dialog.m_bOutput), FlagText(dialog.m_bEditMaterial),
                         FlagText(dialog.m_bGovernor));
    const bool storedOk = !data.m_bError;
    data.Close();
    if (!storedOk) {
        ShowRightsNotStored();
        return;
    }
    if (LoadUsers())
        ShowRightsPopup(ProgramPictures::PopupSuccess, IDS_RIGHTS_NOTICE, IDS_RIGHTS_MODIFIED,
                        IDS_RIGHTS_CAPTION);
}
