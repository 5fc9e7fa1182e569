#include "CDaoReferenceDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/DialogUnits.h"
#include "draw/dialogs/controls/ControlMessages.h"
#include "draw/resources/ResourceTexts.h"
#include "draw/views/base/PaneHost.h"
#include "guikit/BitmapResource.h"

#include <QButtonGroup>
#include <QFrame>
#include <QIcon>
#include <QPixmap>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

constexpr int ThemeNumberRole = Qt::UserRole;

} // namespace

CDaoReferenceDlg::CDaoReferenceDlg(CQoViewHost &host, PaneHost &panes, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_host(host), m_panes(panes), m_frame(new QFrame(this)),
      m_scroll(new QScrollBar(Qt::Vertical, this)),
      m_themeReference(new QRadioButton(QStringLiteral("主题参考"), this)),
      m_currentTheme(new QRadioButton(QStringLiteral("当前主题"), this)), m_btnLock(new QToolButton(this)),
      m_tree(new QTreeWidget(this)),
      m_cells(*this, *m_frame, *m_scroll, ThemePictureCells::Direction::Down, CellHeight)
{
    SetControlId(m_frame, FrameId);
    SetControlId(m_scroll, ScrollBarId);
    SetControlId(m_themeReference, ThemeReferenceId);
    SetControlId(m_currentTheme, CurrentThemeId);
    SetControlId(m_btnLock, LockId);
    SetControlId(m_tree, TreeId);
    auto *modes = new QButtonGroup(this);
    modes->addButton(m_themeReference);
    modes->addButton(m_currentTheme);
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_btnLock->setAutoRaise(true);
    resize(DialogUnitsX(100), DialogUnitsY(475));
    m_frame->setGeometry(DialogUnitsX(3), DialogUnitsY(3), DialogUnitsX(88), DialogUnitsY(268));
    m_scroll->setGeometry(DialogUnitsX(91), DialogUnitsY(3), DialogUnitsX(7), DialogUnitsY(268));
    m_themeReference->setGeometry(DialogUnitsX(3), DialogUnitsY(275), DialogUnitsX(46), DialogUnitsY(10));
    m_currentTheme->setGeometry(DialogUnitsX(51), DialogUnitsY(275), DialogUnitsX(46), DialogUnitsY(10));
    m_btnLock->setGeometry(DialogUnitsX(71), DialogUnitsY(288), DialogUnitsX(26), DialogUnitsY(12));
    m_tree->setGeometry(DialogUnitsX(2), DialogUnitsY(303), DialogUnitsX(95), DialogUnitsY(165));
    connect(m_themeReference, &QRadioButton::clicked, this, &CDaoReferenceDlg::OnThemeReferenceRadio);
    connect(m_currentTheme, &QRadioButton::clicked, this, &CDaoReferenceDlg::OnCurrentThemeRadio);
    connect(m_btnLock, &QToolButton::clicked, this, &CDaoReferenceDlg::OnLockButton);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &CDaoReferenceDlg::ReloadPictures);
}

bool CDaoReferenceDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    m_cells.CreateThumbButtons();
    m_cells.ClearPictures();
    CSQLDataSetBase *data = ConnectedDataSet(m_host);
    m_cells.Reload(data, CurrentThemeKey(m_panes, data), ThemePictureRecords::Listing::OtherPictures);
    m_cells.ResetScroll();
    FillThemeTree();
    InitLockButton();
    m_nMode = 0;
    m_themeReference->setChecked(true);
    return true;
}

void CDaoReferenceDlg::FillThemeTree()
{
    // A rebuild clears the selection, which must not reload from the emptied keys.
    const QSignalBlocker quiet(m_tree);
    m_tree->clear();
    m_arrTypes.clear();
    m_arrThemeKeys.clear();
    CSQLDataSetBase *data = ConnectedDataSet(m_host);
    if (!data)
        return;
    const ThemePictureRecords::ThemeTree tree = ThemePictureRecords::ReadThemeTree(*data);
    for (const ThemePictureRecords::ThemeType &type : tree.types) {
        m_arrTypes << type.type;
        auto *typeNode = new QTreeWidgetItem(m_tree, QStringList{type.type});
        for (int i = 0; i < type.themes.size(); ++i) {
            auto *themeNode = new QTreeWidgetItem(typeNode, QStringList{type.themes.at(i)});
            themeNode->setData(0, ThemeNumberRole, type.numbers.at(i));
        }
    }
    m_arrThemeKeys = tree.keys;
    m_tree->setCurrentItem(nullptr);
}

void CDaoReferenceDlg::ReloadPictures()
{
    m_nMode = m_currentTheme->isChecked() ? 1 : 0;
    CSQLDataSetBase *data = ConnectedDataSet(m_host);
    QString key;
    if (m_nMode == 1) {
        key = CurrentThemeKey(m_panes, data);
    } else if (const QTreeWidgetItem *node = m_tree->currentItem(); node && node->parent()) {
        const int number = node->data(0, ThemeNumberRole).toInt();
        if (number >= 1 && number <= m_arrThemeKeys.size())
            key = m_arrThemeKeys.at(number - 1);
    }
    m_cells.Reload(data, key, ThemePictureRecords::Listing::OtherPictures);
}

void CDaoReferenceDlg::OnThemeReferenceRadio()
{
    m_nMode = 0;
    m_themeReference->setChecked(true);
    FillThemeTree();
    ReloadPictures();
}

void CDaoReferenceDlg::OnCurrentThemeRadio()
{
    m_nMode = 1;
    {
        const QSignalBlocker quiet(m_tree);
        m_tree->clear();
    }
    m_arrTypes.clear();
    m_arrThemeKeys.clear();
    ReloadPictures();
}

void CDaoReferenceDlg::InitLockButton()
{
    m_btnLock->setText(QString());
    ShowLockLook();
}

void CDaoReferenceDlg::OnLockButton()
{
    m_bSyncTheme = !m_bSyncTheme;
    ShowLockLook();
}

void CDaoReferenceDlg::ShowLockLook()
{
    QIcon icon(QPixmap::fromImage(LoadBitmapResource(m_bSyncTheme ? UnlockedBitmap : LockedBitmap)));
    icon.addPixmap(QPixmap::fromImage(LoadBitmapResource(m_bSyncTheme ? UnlockedHotBitmap : LockedHotBitmap)),
                   QIcon::Active);
    m_btnLock->setIcon(icon);
    m_btnLock->setIconSize(QSize(18, 18));
    m_btnLock->setToolTip(ResourceText(m_bSyncTheme ? TextUnlockedTheme : TextLockedTheme));
}

void CDaoReferenceDlg::OnControlNotify(int message, qint64 wParam, qint64)
{
    if (message == WM_THEME_PIC_CLICKED)
        m_cells.OnThumbClicked(int(wParam), m_panes);
    else if (message == WM_THEME_PIC_RCLICKED)
        m_cells.OnThumbZoom(int(wParam));
}

void CDaoReferenceDlg::resizeEvent(QResizeEvent *event)
{
    CBCGPBaseLanguageDlg::resizeEvent(event);
    m_cells.LayoutButtons();
}
