/*
 * Builds the pane's controls and keeps four picture strips in step with the groups of a
 * combination drawing. The constructor creates the strips, then the buttons, frames and scroll
 * bars; OnInitDialog places the picture windows in the frames and loads the active combination. A
 * click on a picture arrives in OnControlNotify, goes to OnPictureChosen, and from there the
 * drawing is fitted into the combination. The group number ties it together, as it indexes the
 * strips, the flat buttons, the control ids and the drawing's parts. m_pMatchDoc remembers the
 * drawing that was loaded, which need not be the active one later.
 */
#include "CStyleMatchPaneDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/DialogPlacement.h"
#include "draw/dialogs/controls/CPicTileButton.h"
#include "draw/dialogs/controls/ControlMessages.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/GlobalHelpers.h"
#include "guikit/BitmapResource.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "libs/sqldb/StringResources.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include <random>

namespace {

// Texts by number that the program's table does not hold.
const QHash<int, QString> &PaneTexts()
{
    static const QHash<int, QString> table = {
        {61722, QStringLiteral("启动")},         {61723, QStringLiteral("暂停")},
        {62296, QStringLiteral("增加搭配组")},   {62297, QStringLiteral("不锁定搭配方案")},
        {62298, QStringLiteral("删除搭配方案")}, {62299, QStringLiteral("替换搭配方案")},
        {62300, QStringLiteral("锁定搭配方案")},
    };
    return table;
}

// Looks a text up by number. The static initializer adds PaneTexts to the string resources on the
// first call, before the first lookup, and does not run again.
QString Text(int id)
{
    static const bool registered = [] {
        StringResources::instance().addLibraryTable(PaneTexts());
        return true;
    }();
    Q_UNUSED(registered);
    return AfxStrToUniCodeStr(id);
}

// The top row: id, template text, tip.
struct TopButton
{
    int id;
    const char *text;
    int tip;
};
constexpr TopButton TopButtons[] = {
    {CStyleMatchPaneDlg::PreviousButtonId, "上", 62294}, {CStyleMatchPaneDlg::StartButtonId, "启", 61722},
    {CStyleMatchPaneDlg::StopButtonId, "停", 61723},     {CStyleMatchPaneDlg::NextButtonId, "下", 62295},
    {CStyleMatchPaneDlg::AddButtonId, "加", 62296},      {CStyleMatchPaneDlg::SaveButtonId, "存", 62150},
};

// A group's rows in dialog units: its top, then caption, frame and bar below it.
constexpr int GroupTop = 24;
// Group g starts at 24 + g * 106, so the tops are 24, 130, 236 and 342. Within a group the frame
// covers units 12 to 90 and the bar 92 to 102, which leaves 4 units before the next group.
constexpr int GroupHeight = 106;
constexpr int FrameLeft = 4;
constexpr int FrameWidth = 295;
constexpr int FrameHeight = 78;

// Bitmaps of the flat buttons (normal, hot).
constexpr int UnlockedBitmaps[] = {1133, 1132};
constexpr int LockedBitmaps[] = {1131, 1130};
constexpr int DeleteBitmaps[] = {1135, 1134};
constexpr int ReplaceBitmaps[] = {1137, 1136};

// The reference parameter accepts arrays of exactly two numbers, normal then hot. The second
// picture is registered as Active, the mode Qt uses for a hovered auto-raise button.
QIcon FlatIcon(const int (&bitmaps)[2])
{
    QIcon icon(QPixmap::fromImage(LoadBitmapResource(bitmaps[0])));
    icon.addPixmap(QPixmap::fromImage(LoadBitmapResource(bitmaps[1])), QIcon::Active);
    return icon;
}

// The text is a stand-by caption that InitButtonLooks clears when it sets the icon.
QToolButton *FlatButton(QWidget *parent, int id, const char *text, int x, int y)
{
    auto *button = PlaceNumbered(new QToolButton(parent), id, x, y, 14, 13);
    button->setText(QString::fromUtf8(text));
    button->setAutoRaise(true);
    return button;
}

// The returned function owns its generator, and mutable lets each call advance it. The same seed
// gives the same sequence of numbers again.
std::function<unsigned()> TickSeeded(unsigned seed)
{
    return [generator = std::mt19937(seed)]() mutable { return unsigned(generator()); };
}

} // namespace

CStyleMatchPaneDlg::CStyleMatchPaneDlg(CSketchloomApp &app, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_app(app), m_random(TickSeeded)
{
    // With room for all groups reserved, the strips are not moved while they are being added.
    m_strips.reserve(Groups);
    for (int g = 0; g < Groups; ++g)
        m_strips.emplace_back(app.m_dataSet);
    // MakeControls stores control pointers in the strips through strip(g), so the strips have to
    // exist by now.
    MakeControls();
    // This sets the pace only; the timer is not started here. Each timeout does the same as a
    // click on the next button.
    m_showTimer.setInterval(ShowInterval);
    connect(&m_showTimer, &QTimer::timeout, this, &CStyleMatchPaneDlg::StepCombination);
}

CStyleMatchPaneDlg::~CStyleMatchPaneDlg() = default;

void CStyleMatchPaneDlg::MakeControls()
{
    // Must follow the order of TopButtons, because both are walked with the same index.
    QPushButton **top[] = {&m_btnPrevious, &m_btnStart, &m_btnStop, &m_btnNext, &m_btnAdd, &m_btnSave};
    for (size_t i = 0; i < std::size(TopButtons); ++i) {
        const TopButton &b = TopButtons[i];
        // Buttons are 22 units wide at a pitch of 26, so they start at 4, 30, 56 and so on.
        auto *button =
            PlaceNumbered(new QPushButton(QString::fromUtf8(b.text), this), b.id, 4 + int(i) * 26, 4, 22, 14);
        // Push buttons in a Qt dialog are auto-default, and without this Enter could press one of
        // them.
        button->setAutoDefault(false);
        *top[i] = button;
    }
    m_btnStop->setEnabled(false);
    connect(m_btnPrevious, &QPushButton::clicked, this, &CStyleMatchPaneDlg::OnPrevious);
    connect(m_btnStart, &QPushButton::clicked, this, &CStyleMatchPaneDlg::OnStartShow);
    connect(m_btnStop, &QPushButton::clicked, this, &CStyleMatchPaneDlg::OnStopShow);
    connect(m_btnNext, &QPushButton::clicked, this, &CStyleMatchPaneDlg::StepCombination);
    connect(m_btnAdd, &QPushButton::clicked, this, &CStyleMatchPaneDlg::OnAddGroups);
    connect(m_btnSave, &QPushButton::clicked, this, &CStyleMatchPaneDlg::OnSaveCombination);
    for (int g = 0; g < Groups; ++g) {
        const int y = GroupTop + g * GroupHeight;
        CPicStrip &row = strip(g);
        row.m_pCaption = PlaceNumbered(new QLabel(QStringLiteral("款式图:"), this), FirstCaptionId + g,
                                       FrameLeft, y, 200, 10);
        m_btnLock[g] = FlatButton(this, FirstLockId + g, "锁", 247, y - 2);
        m_btnReplace[g] = FlatButton(this, FirstReplaceId + g, "替", 263, y - 2);
        m_btnDelete[g] = FlatButton(this, FirstDeleteId + g, "删", 279, y - 2);
        row.m_pLockButton = m_btnLock[g];
        row.m_pReplaceButton = m_btnReplace[g];
        row.m_pDeleteButton = m_btnDelete[g];
        row.m_pPlaceholder =
            PlaceNumbered(new QWidget(this), FirstFrameId + g, FrameLeft, y + 12, FrameWidth, FrameHeight);
        // The frame serves as a measure: BuildGroupStrips takes its geometry and puts the picture
        // windows there.
        row.m_pPlaceholder->hide();
        row.m_pScrollBar = PlaceNumbered(new QScrollBar(Qt::Horizontal, this), FirstScrollBarId + g,
                                         FrameLeft, y + 92, FrameWidth, 10);
        // The group is captured by value, since the loop variable is gone when a click arrives.
        connect(m_btnLock[g], &QToolButton::clicked, this, [this, g] { OnLockGroup(g); });
        connect(m_btnReplace[g], &QToolButton::clicked, this, [this, g] { ReplaceGroup(g); });
        connect(m_btnDelete[g], &QToolButton::clicked, this, [this, g] { DeleteGroup(g); });
        // Every scroll, by the thumb, the arrows or the page, shows the strip from the bar's value.
        connect(row.m_pScrollBar, &QScrollBar::valueChanged, this,
                [this, g](int first) { strip(g).ShowFrom(first); });
    }
}

// The picture windows must exist before LoadCombination fills the strips that show them.
bool CStyleMatchPaneDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    ResetCombinations();
    BuildGroupStrips();
    LoadCombination();
    InitButtonLooks();
    return true;
}

void CStyleMatchPaneDlg::BuildGroupStrips()
{
    for (int g = 0; g < Groups; ++g) {
        CPicStrip &row = strip(g);
        const QRect area = row.m_pPlaceholder->geometry();
        // The 8 pixels are four gaps of 2 between five windows. A frame 508 wide gives windows of
        // 100 at offsets 0, 102, 204, 306 and 408, ending flush with the frame.
        const int width = (area.width() - 8) / CPicStrip::Windows;
        for (int k = 0; k < CPicStrip::Windows; ++k) {
            // PictureWindowId counts five ids per group, while the handlers divide by
            // CPicStrip::Windows, so the two must agree.
            auto *window = new CPicTileButton(this, PictureWindowId(g, k));
            window->m_nMode = 10;
            window->m_crFrame = 0x00FF00;
            window->setGeometry(area.left() + k * (width + 2), area.top(), width, area.height());
            row.m_pWindows[size_t(k)] = window;
        }
        row.ShowControls(false);
    }
}

void CStyleMatchPaneDlg::InitButtonLooks()
{
    for (const TopButton &b : TopButtons)
        FindControl(this, b.id)->setToolTip(Text(b.tip));
    for (int g = 0; g < Groups; ++g) {
        for (QToolButton *button : {m_btnLock[g], m_btnReplace[g], m_btnDelete[g]}) {
            button->setText(QString());
            button->setIconSize(QSize(18, 18));
        }
        m_btnDelete[g]->setIcon(FlatIcon(DeleteBitmaps));
        m_btnDelete[g]->setToolTip(Text(62298));
        m_btnReplace[g]->setIcon(FlatIcon(ReplaceBitmaps));
        m_btnReplace[g]->setToolTip(Text(62299));
        ShowLockLook(g);
    }
}

// Shows the strip's lock state but does not change it, so it has to be called again after the
// state changes or a strip's content moves to another group.
void CStyleMatchPaneDlg::ShowLockLook(int group)
{
    const bool locked = strip(group).m_bLocked;
    m_btnLock[group]->setIcon(FlatIcon(locked ? LockedBitmaps : UnlockedBitmaps));
    m_btnLock[group]->setToolTip(Text(locked ? 62300 : 62297));
}

// Empties the strips and the combination history first, so without an active combination the pane
// ends up with no groups.
void CStyleMatchPaneDlg::LoadCombination()
{
    for (CPicStrip &row : m_strips)
        row.Clear();
    for (int g = 0; g < Groups; ++g)
        ShowLockLook(g);
    m_nGroupCount = 0;
    ResetCombinations();
    CSketchloomDoc *document = ActiveMatchDocument();
    if (!document || document->m_mapMatch.isEmpty())
        return;
    m_pMatchDoc = document;
    int group = 0;
    // The map is walked in key order and strips are numbered by position, so keys 0, 2 and 5 would
    // fill strips 0, 1 and 2. Entries beyond the last strip are not shown.
    for (auto it = document->m_mapMatch.cbegin(); it != document->m_mapMatch.cend() && group < Groups; ++it)
        FillStrip(group++, it.value());
    m_nGroupCount = group;
    ResetHistory();
}

void CStyleMatchPaneDlg::FillStrip(int group, const QString &drawing)
{
    CPicStrip &row = strip(group);
    row.AddDrawingPicture(drawing);
    row.m_nSelected = 0;
    row.ShowFrom(0);
}

// The set of combinations, their history and the position in it belong together and are reset as
// one.
void CStyleMatchPaneDlg::ResetCombinations()
{
    m_setComboKeys.clear();
    m_vecComboHistory.clear();
    m_nComboPos = 0;
}

CSketchloomDoc *CStyleMatchPaneDlg::ActiveMatchDocument() const
{
    CSketchloomDoc *document = AfxGetActiveDoc();
    return document && document->m_nDocType == 10 ? document : nullptr;
}

// The remembered pointer may belong to a drawing closed since, so it is only compared with the
// open drawings and not dereferenced before it is found among them.
CSketchloomDoc *CStyleMatchPaneDlg::MatchDocument() const
{
    return m_app.m_openDocuments.contains(m_pMatchDoc) ? m_pMatchDoc : nullptr;
}

// wParam carries the control id. Id 6512 is window 12, which is slot 2 of group 2.
void CStyleMatchPaneDlg::OnControlNotify(int message, qint64 wParam, qint64 lParam)
{
    const int window = int(wParam) - FirstPictureWindowId;
    // strip() does not check its index, so the range is settled here before it is used below.
    const bool pictureWindow = window >= 0 && window < Groups * CPicStrip::Windows;
    if (message == WM_CTRL_CLICKED && pictureWindow)
        OnPictureChosen(int(wParam));
    else if (message == 2031 && pictureWindow) {
        // The strip's selected window is repainted, which may be another one than the sender.
        if (CPicTileButton *selected = strip(window / CPicStrip::Windows).selectedWindow())
            selected->update();
    } else
        CBCGPBaseLanguageDlg::OnControlNotify(message, wParam, lParam);
}

void CStyleMatchPaneDlg::OnPictureChosen(int windowId)
{
    const int group = (windowId - FirstPictureWindowId) / CPicStrip::Windows;
    const int slot = (windowId - FirstPictureWindowId) % CPicStrip::Windows;
    if (group < 0 || group >= Groups)
        return;
    CPicStrip &row = strip(group);
    const int first = row.m_pScrollBar->value();
    // The slot is counted from the first visible picture: slot 2 with the bar at 3 means picture
    // 5.
    const int index = slot + first;
    // A window can lie in an unused group or past the last picture, and such a click is reported
    // and dropped.
    if (group >= m_nGroupCount || index >= row.keys().size()) {
        AfxReportFormB(
            QStringLiteral("select (row: %1 col: %2)\n active group number: %3\n m_vecMID size: %4")
                .arg(group)
                .arg(slot)
                .arg(m_nGroupCount)
                .arg(row.keys().size()));
        return;
    }
    if (row.selectedWindow() != row.m_pWindows[size_t(slot)]) {
        row.m_nSelected = index;
        // Passing the current first picture redraws the selection without scrolling the strip.
        row.ShowFrom(first);
    }
    // The stored key below changes only after the drawing has really been put into the
    // combination.
    if (!FitDrawingIntoGroup(group, index))
        return;
    if (CSketchloomDoc *active = ActiveMatchDocument(); active && group < active->m_matchKeys.size())
        active->m_matchKeys[group] = row.keys().at(index);
}
