/*
 * Builds the colour scheme dialog and steps through generated schemes, either of plain colours or
 * of fabrics, in a preview. The opening step reads the pools from the active layer, and the
 * working panel shows them two to a row behind a scroll bar. Step is the shared route for the next
 * and previous buttons and the slide show timer: it moves the scheme list of the current mode,
 * then shows the scheme and its index. Adding or deleting an element changes a pool and then calls
 * SetWorkingRange, which recounts the pool and redraws the panel. The manual steps and the pool
 * edits stop the timer first.
 */
#include "CColorProDlg.h"

#include "ColourTexts.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/MenuPresenter.h"
#include "draw/dialogs/controls/CColorButton.h"
#include "draw/dialogs/controls/CSchemePicButton.h"
#include "draw/dialogs/controls/ControlMessages.h"
#include "kernel/CZqLayer.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Scroll positions are rows, so a page step of 6 rows moves the panel by 12 items.
constexpr int WorkingPage = 6;

QPushButton *StepButton(QWidget *parent, int id, const char *text, int tip)
{
    auto *button = Numbered(new QPushButton(QString::fromUtf8(text), parent), id);
    button->setToolTip(ColourText(tip));
    button->setAutoDefault(false);
    return button;
}

// The maximum of a bar whose rows hold two items each.
int LastRow(int items)
{
    // Rounds up to whole rows, then turns the row count into a last index: 7 items need 4 rows, so
    // the maximum is 3. No items would give -1, which is raised to 0.
    return std::max(0, (items + 1) / 2 - 1);
}

} // namespace

CColorProDlg::CColorProDlg(ColourContext &context, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_pPreview(context.MakeSchemePreview(this)),
      m_pWorkingBar(Numbered(new QScrollBar(Qt::Vertical, this), WorkingScrollBar)),
      m_pCacheBar(Numbered(new QScrollBar(Qt::Vertical, this), CacheScrollBar)),
      m_pSpeed(Numbered(new QSlider(Qt::Horizontal, this), SpeedSlider)),
      m_pCurrentIndex(Numbered(new QLabel(QStringLiteral("0"), this), 1199)),
      m_pCount(Numbered(new QLabel(QStringLiteral("当前选择的元素: 0 个"), this), 1374)),
      m_pWorkingGroup(Numbered(new QGroupBox(QStringLiteral("工作色彩:"), this), 1316)),
      m_pCacheButton(StepButton(this, CacheButton, "配色新增", 62104)),
      m_pFabricMode(Numbered(new QRadioButton(QStringLiteral("组合面料"), this), FabricModeRadio)),
      m_context(context), m_random(QRandomGenerator::global())
{
    setWindowTitle(QStringLiteral("配色方案"));
    auto *columns = new QHBoxLayout(this);

    auto *left = new QVBoxLayout;
    auto *steps = Numbered(new QGroupBox(QStringLiteral("方案变换:"), this), 1030);
    auto *stepsColumn = new QVBoxLayout(steps);
    // The context may give no preview. A plain widget then fills its place, and ShowCurrentScheme
    // tests the pointer before it uses it.
    QWidget *preview = m_pPreview ? m_pPreview->Widget() : Numbered(new QWidget(steps), 1231);
    preview->setMinimumSize(300, 260);
    stepsColumn->addWidget(preview, 1);
    auto *stepRow = new QHBoxLayout;
    const struct
    {
        int id;
        const char *text;
        int tip;
        void (CColorProDlg::*handler)();
    } stepButtons[] = {{PreviousButton, "前一个", 61720, &CColorProDlg::OnPrevious},
                       {NextButton, "下一个", 61721, &CColorProDlg::OnNext},
                       {StartButton, "启动", 61722, &CColorProDlg::OnStart},
                       {PauseButton, "暂停", 61723, &CColorProDlg::OnPause}};
    for (const auto &step : stepButtons) {
        QPushButton *button = StepButton(steps, step.id, step.text, step.tip);
        connect(button, &QPushButton::clicked, this, step.handler);
        stepRow->addWidget(button);
    }
    stepsColumn->addLayout(stepRow);
    auto *indexRow = new QHBoxLayout;
    indexRow->addWidget(Numbered(new QLabel(QStringLiteral("当前方案:"), steps), 1031));
    indexRow->addWidget(m_pCurrentIndex, 1);
    stepsColumn->addLayout(indexRow);
    auto *speedRow = new QHBoxLayout;
    speedRow->addWidget(Numbered(new QLabel(QStringLiteral("变换速度:"), steps), 1155));
    speedRow->addWidget(m_pSpeed, 1);
    speedRow->addWidget(Numbered(new QLabel(QStringLiteral("慢"), steps), 1399));
    stepsColumn->addLayout(speedRow);
    left->addWidget(steps, 1);
    auto *modes = new QHBoxLayout;
    auto *colourMode = Numbered(new QRadioButton(QStringLiteral("组合颜色"), this), ColourModeRadio);
    colourMode->setChecked(true);
    for (QRadioButton *radio : {colourMode, m_pFabricMode}) {
        modes->addWidget(radio);
        connect(radio, &QRadioButton::clicked, this, &CColorProDlg::OnModeChanged);
    }
    left->addLayout(modes);
    columns->addLayout(left, 3);

    auto *middle = new QVBoxLayout;
    auto *workingGrid = new QGridLayout(m_pWorkingGroup);
    for (int k = 0; k < WorkingButtons; ++k) {
        auto *button = new CColorButton(m_pWorkingGroup, FirstWorkingButton + k);
        button->setMinimumSize(48, 36);
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // The buttons are hidden and shown on each refresh. Keeping the size of hidden ones stops
        // the grid from closing up when only a few items are left.
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
        button->m_bMenuEnabled = true;
        button->hide();
        connect(button, &CColorButton::notified, this, [this](int message, qint64 wParam, qint64 lParam) {
            OnControlNotify(message, wParam, lParam);
        });
        // Fills the two columns row by row, so button 5 is at row 2, column 1. RefreshWorkingPanel
        // and OnDeleteElement rely on this order when they count two items for each scroll row.
        workingGrid->addWidget(button, k / 2, k % 2);
        m_workingButtons[size_t(k)] = button;
    }
    workingGrid->addWidget(m_pWorkingBar, 0, 2, WorkingButtons / 2, 1);
    middle->addWidget(m_pWorkingGroup, 1);
    middle->addWidget(m_pCount);
    columns->addLayout(middle, 2);

    auto *right = new QVBoxLayout;
    auto *cache = Numbered(new QGroupBox(QStringLiteral("缓存方案: "), this), 1556);
    auto *cacheGrid = new QGridLayout(cache);
    auto *cacheArea = Numbered(new QWidget(cache), 1559);
    auto *cacheCells = new QGridLayout(cacheArea);
    cacheCells->setContentsMargins(0, 0, 0, 0);
    for (int k = 0; k < CacheButtons; ++k) {
        auto *button = new CSchemePicButton(cacheArea, FirstCacheButton + k);
        button->setMinimumSize(110, 100);
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
        button->hide();
        connect(button, &CSchemePicButton::notified, this, [this](int message, qint64 wParam, qint64 lParam) {
            OnControlNotify(message, wParam, lParam);
        });
        cacheCells->addWidget(button, k / 2, k % 2);
        m_cacheButtons[size_t(k)] = button;
    }
    cacheGrid->addWidget(cacheArea, 0, 0);
    cacheGrid->addWidget(m_pCacheBar, 0, 1);
    right->addWidget(cache, 1);
    auto *commands = new QHBoxLayout;
    QPushButton *save = StepButton(this, SaveButton, "保存", 61724);
    auto *ok = Numbered(new QPushButton(QStringLiteral("确定"), this), OkButton);
    auto *cancel = Numbered(new QPushButton(QStringLiteral("取消"), this), CancelButton);
    for (QPushButton *button : {m_pCacheButton, save, ok, cancel}) {
        button->setAutoDefault(false);
        commands->addWidget(button);
    }
    right->addLayout(commands);
    columns->addLayout(right, 3);

    connect(m_pCacheButton, &QPushButton::clicked, this, &CColorProDlg::OnNewCachedScheme);
    connect(save, &QPushButton::clicked, this, &CColorProDlg::OnSave);
    connect(ok, &QPushButton::clicked, this, [this] { done(ResultOk); });
    connect(cancel, &QPushButton::clicked, this, &CColorProDlg::reject);
    // The new value is not passed on, because the refresh reads the position from the bar itself.
    connect(m_pWorkingBar, &QScrollBar::valueChanged, this, [this] { RefreshWorkingPanel(); });
    connect(m_pCacheBar, &QScrollBar::valueChanged, this, [this] { RefreshCachePanel(); });
    connect(m_pSpeed, &QSlider::valueChanged, this, &CColorProDlg::OnSpeedChanged);
    resize(980, 520);
}

CColorProDlg::~CColorProDlg() = default;

bool CColorProDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    m_nMode = 0;
    if (CZqLayer *layer = m_context.ActiveLayer()) {
        // RefreshWorkingPanel later reduces this list to distinct colours, so its full size must
        // be taken before the first refresh. An array of 5 entries with 3 different colours gives
        // a region count of 5 and a pool of 3.
        m_workingColours = layer->GetPureColorArray();
        m_sameColourGroups = layer->GetSameCrArray();
        m_sameMaterialGroups = layer->GetSameMatArray();
        m_materialRegions = layer->GetMatRegionArrar();
        m_nColourRegions = int(m_workingColours.size());
    }
    // Taken once from the layer's own regions. Adding or deleting fabrics later changes the pool
    // but not this number, which Step passes on as the scheme length argument.
    m_nMaterialSlots = m_materialRegions.GetSize();
    RefreshWorkingPanel();
    {
        // The slider is already connected to OnSpeedChanged, which calls OnStart. Without the
        // blocker, setting the range and value here would start the slide show as the dialog
        // opens.
        const QSignalBlocker blocker(m_pSpeed);
        m_pSpeed->setRange(1, 5);
        m_pSpeed->setValue(m_nSpeed);
    }
    SetWorkingRange();
    m_pCacheButton->setEnabled(m_context.ActiveLayer() && m_context.ActiveDocumentType() == 1);
    SetCacheRange();
    return true;
}

// Shows the pool of the current mode from the scroll row downwards. It also rewrites
// m_workingColours as a sorted list without duplicates, so an item number is a position in that
// sorted list.
void CColorProDlg::RefreshWorkingPanel()
{
    QMap<QString, QByteArray> fabrics;
    for (const FillColorRegion &region : std::as_const(m_materialRegions)) {
        const QString key = region.matInfo.GetText(StruMatInfo::kMID);
        // Regions with the same key share one button, which shows the picture of the first of
        // them. Regions without a key get no button, though they stay in m_materialRegions.
        if (!key.isEmpty() && !fabrics.contains(key))
            fabrics.insert(key, region.picture);
    }
    QSet<int> distinct(m_workingColours.begin(), m_workingColours.end());
    m_workingColours = QVector<int>(distinct.begin(), distinct.end());
    // A QSet has no fixed order. Sorting keeps each colour at the same place from one refresh to
    // the next.
    std::sort(m_workingColours.begin(), m_workingColours.end());
    m_nWorkingCount = m_nMode == 0 ? int(m_workingColours.size()) : int(fabrics.size());
    m_pCount->setText(ColourText(62128) + QString::number(m_nWorkingCount) + ColourText(62129));
    // With the bar at 3, the first button shows item 6. Buttons past the last item stay hidden.
    const int first = 2 * m_pWorkingBar->value();
    const QStringList keys = fabrics.keys();
    for (int k = 0; k < WorkingButtons; ++k) {
        CColorButton *button = m_workingButtons[size_t(k)];
        button->hide();
        button->m_bHasPicture = m_nMode == 1;
        const int item = first + k;
        if (item >= m_nWorkingCount)
            continue;
        if (m_nMode == 0) {
            button->SetColor(COLORREF(m_workingColours[item]));
            button->m_strInfo[0].clear();
        } else {
            button->SetColor(0xFFFFFF);
            button->SetPicture(fabrics.value(keys[item]));
            // The key is kept on the button because OnDeleteElement finds the fabric's regions by
            // it.
            button->m_strInfo[0] = keys[item];
        }
        button->show();
    }
}

void CColorProDlg::SetWorkingRange()
{
    // The first refresh counts the items, the second shows the top rows.
    RefreshWorkingPanel();
    {
        // The bar's valueChanged signal also refreshes the panel. It is blocked so that the panel
        // is redrawn once, after both range and position are set.
        const QSignalBlocker blocker(m_pWorkingBar);
        m_pWorkingBar->setRange(0, LastRow(m_nWorkingCount));
        m_pWorkingBar->setPageStep(WorkingPage);
        m_pWorkingBar->setValue(0);
    }
    RefreshWorkingPanel();
}

// A stored scheme can hold indexes of regions deleted since. With 4 regions, {0, 5, 3} becomes {0,
// -1, 3}. Only the copy is changed, so the stored scheme keeps its indexes.
QVector<int> CColorProDlg::BoundedIndexes(const QVector<int> &indexes) const
{
    QVector<int> bounded = indexes;
    for (int &index : bounded) {
        if (index >= m_materialRegions.GetSize())
            index = -1;
    }
    return bounded;
}

void CColorProDlg::ShowCurrentScheme()
{
    const QVector<int> *scheme = ActiveSchemes().Current();
    if (!scheme || !m_pPreview)
        return;
    if (m_nMode == 0)
        m_pPreview->SetColors(*scheme);
    else
        m_pPreview->SetScheme(m_materialRegions, BoundedIndexes(*scheme));
}

void CColorProDlg::ShowCurrentIndex()
{
    m_pCurrentIndex->setText(QString::number(ActiveSchemes().CurrentIndex()));
}

void CColorProDlg::Step(bool forward)
{
    // An empty pool offers nothing to build a scheme from, so both directions stop here and the
    // preview and index stay unchanged.
    if (m_nMode == 0 ? m_workingColours.isEmpty() : m_materialRegions.isEmpty())
        return;
    if (!forward) {
        ActiveSchemes().Previous();
    } else if (m_nMode == 0) {
        m_colourSchemes.Next(m_workingColours, m_nColourRegions, m_sameColourGroups, *m_random);
    } else {
        QVector<int> indexes;
        // The fabric pool is made of region indexes, not keys, so a fabric held by two regions is
        // in it twice.
        for (int index = 0; index < m_materialRegions.GetSize(); ++index)
            indexes.append(index);
        m_fabricSchemes.Next(indexes, m_nMaterialSlots, m_sameMaterialGroups, *m_random);
    }
    ShowCurrentScheme();
    ShowCurrentIndex();
}

void CColorProDlg::OnNext()
{
    StopSlideShow();
    Step(true);
}

void CColorProDlg::OnPrevious()
{
    StopSlideShow();
    Step(false);
}

void CColorProDlg::OnStart()
{
    if (ActiveSchemes().CurrentIndex() == 0)
        m_nLastAdded = -1;
    // The old timer must go before its id is overwritten, or it would keep firing with no id left
    // to stop it by.
    if (m_nTimer)
        killTimer(m_nTimer);
    // The speed is the pause in seconds, so a higher value is slower: 3 gives a step every 3000
    // ms. The first step comes after one full pause.
    m_nTimer = startTimer(m_nSpeed * 1000);
    m_bRunning = 1;
}

void CColorProDlg::OnPause()
{
    StopSlideShow();
}

// Can be called when nothing runs, since an id of 0 means no timer.
void CColorProDlg::StopSlideShow()
{
    if (m_nTimer)
        killTimer(m_nTimer);
    m_nTimer = 0;
    m_bRunning = 0;
}

void CColorProDlg::timerEvent(QTimerEvent *event)
{
    // Calls Step directly, because OnNext would stop the slide show at its first step.
    if (event->timerId() == m_nTimer)
        Step(true);
    else
        CBCGPBaseLanguageDlg::timerEvent(event);
}

void CColorProDlg::OnSpeedChanged(int position)
{
    // The restart makes the new pause count at once. It also starts the slide show if it was not
    // running.
    m_nSpeed = std::clamp(position, 1, 5);
    OnStart();
}

void CColorProDlg::OnModeChanged()
{
    m_bBusy = 0;
    m_nLastAdded = -1;
    // The mode must be set before SetWorkingRange, which counts and draws the pool by it. Both
    // radio buttons end here, so the state is read from the fabric one.
    m_nMode = m_pFabricMode->isChecked() ? 1 : 0;
    SetWorkingRange();
    m_pWorkingGroup->setTitle(m_nMode == 0 ? QStringLiteral("工作颜色: ") : QStringLiteral("工作面料: "));
}

void CColorProDlg::OnAddElement()
{
    // Stopped before the picker opens, so that no timer step changes the scheme meanwhile. A
    // picker that returns no value leaves the pool as it was.
    StopSlideShow();
    if (m_nMode == 0) {
        if (const std::optional<COLORREF> colour = m_context.PickSchemeColour(*this))
            AppendWorkingColour(*colour);
    } else if (const std::optional<FillColorRegion> fabric = m_context.PickSchemeFabric(*this)) {
        AppendFabricRegion(*fabric);
    }
}

void CColorProDlg::AppendWorkingColour(COLORREF colour)
{
    // A colour already in the pool is dropped again by the refresh, so the count does not change.
    m_workingColours.append(int(colour));
    // The range follows the new count, so every row stays reachable.
    SetWorkingRange();
}

void CColorProDlg::AppendFabricRegion(const FillColorRegion &region)
{
    m_materialRegions.Add(region);
    SetWorkingRange();
}

void CColorProDlg::OnDeleteElement(int controlId)
{
    StopSlideShow();
    if (controlId < FirstWorkingButton || controlId >= FirstWorkingButton + WorkingButtons)
        return;
    // Read first, because SetWorkingRange sets the bar back to 0.
    const int position = m_pWorkingBar->value();
    if (m_nMode == 0) {
        // With the bar at 2, the third button stands for item 2 + 4 = 6. This matches the sorted
        // list the panel was last drawn from.
        const int item = controlId - FirstWorkingButton + 2 * position;
        if (item < m_workingColours.size())
            m_workingColours.removeAt(item);
    } else {
        const QString key = m_workingButtons[size_t(controlId - FirstWorkingButton)]->m_strInfo[0];
        // Removes every region that shares the button's key. Running backwards keeps the indexes
        // still to be visited valid after a removal.
        for (int index = m_materialRegions.GetSize() - 1; index >= 0; --index) {
            if (m_materialRegions[index].matInfo.GetText(StruMatInfo::kMID) == key)
                m_materialRegions.removeAt(index);
        }
    }
    SetWorkingRange();
    // Returns to the old row, or to the last one left: with 7 items and the bar at 3, deleting one
    // leaves a maximum of 2, so the bar goes to 2.
    m_pWorkingBar->setValue(std::min(position, m_pWorkingBar->maximum()));
}

// Both button grids send their messages here. For delete and click, wParam is the control id; the
// add message needs no parameters.
void CColorProDlg::OnControlNotify(int message, qint64 wParam, qint64 lParam)
{
    if (message == WM_CTRL_DELETE)
        OnDeleteElement(int(wParam));
    else if (message == WM_CTRL_CLICKED)
        OnToggleCached(int(wParam));
    else if (message == AddElementMessage)
        OnAddElement();
    else
        CBCGPBaseLanguageDlg::OnControlNotify(message, wParam, lParam);
}

void CColorProDlg::contextMenuEvent(QContextMenuEvent *event)
{
    // The event position is in dialog coordinates, so the group's rectangle is mapped to them
    // before the test. Clicks outside it open no menu.
    const QRect working(m_pWorkingGroup->mapTo(this, QPoint()), m_pWorkingGroup->size());
    if (!working.contains(event->pos()))
        return;
    if (TrackLanguageMenuItems(CColorButton::MenuNumber, 0, {CColorButton::CommandAddElement},
                               event->globalPos(), this) == CColorButton::CommandAddElement)
        OnControlNotify(AddElementMessage, 0, 0);
}

void CColorProDlg::closeEvent(QCloseEvent *event)
{
    StopSlideShow();
    CBCGPBaseLanguageDlg::closeEvent(event);
}

void CColorProDlg::reject()
{
    StopSlideShow();
    done(ResultCancel);
}
