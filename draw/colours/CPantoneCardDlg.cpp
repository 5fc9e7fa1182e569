#include "CPantoneCardDlg.h"

#include "CPantoneSeriesDlg.h"
#include "ColourContext.h"
#include "ColourTexts.h"
#include "LibraryColour.h"
#include "PantoneSeriesStore.h"

#include "draw/dialogs/ClassRunner.h"
#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/MenuPresenter.h"
#include "draw/dialogs/MenuResources.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kNodeMID = Qt::UserRole;
constexpr int kNodePreMID = Qt::UserRole + 1;
constexpr int kNodeName = Qt::UserRole + 2;
constexpr int kSwatchWidth = 120;
constexpr int kSwatchHeight = 100;

const QString kNoNode = QStringLiteral("Selected no node!");
const QString kRefused = QStringLiteral("Don't do it!");

void RegisterCardMenus()
{
    static const bool registered = [] {
        MenuResources::registerMenu(CPantoneCardDlg::CustomNoMenu, [](QMenu &menu) {
            QMenu *popup = menu.addMenu(QStringLiteral("PANTONEDIYNO"));
            SetCommandId(popup->addAction(QStringLiteral("自定义色号")), CPantoneCardDlg::CustomNoCommand);
        });
        MenuResources::registerMenu(CPantoneCardDlg::SeriesMenu, [](QMenu &menu) {
            QMenu *popup = menu.addMenu(QStringLiteral("PANTONESERIES"));
            SetCommandId(popup->addAction(QStringLiteral("新增色系")), CPantoneCardDlg::NewSeriesCommand);
            SetCommandId(popup->addAction(QStringLiteral("修改色系")), CPantoneCardDlg::EditSeriesCommand);
            SetCommandId(popup->addAction(QStringLiteral("删除色系")), CPantoneCardDlg::DeleteSeriesCommand);
        });
        return true;
    }();
    Q_UNUSED(registered);
}

QTreeWidgetItem *SeriesNode(const QString &mid, const QString &preMid, const QString &name)
{
    auto *node = new QTreeWidgetItem(QStringList{name});
    node->setData(0, kNodeMID, mid);
    node->setData(0, kNodePreMID, preMid);
    node->setData(0, kNodeName, name);
    return node;
}

} // namespace

CPantoneCardDlg::CPantoneCardDlg(ColourContext &context, QWidget *parent)
    : CResizableDialog(TemplateId, parent), m_context(context),
      m_swatchArea(Numbered(new QWidget(this), SwatchArea)),
      m_pageLabel(Numbered(new QLabel(this), PageLabel)),
      m_prev(Numbered(new QPushButton(QStringLiteral("上一页"), this), PrevButton)),
      m_next(Numbered(new QPushButton(QStringLiteral("下一页"), this), NextButton)),
      m_search(Numbered(new QLineEdit(this), SearchEdit)), m_tree(Numbered(new QTreeWidget(this), SeriesTree))
{
    RegisterCardMenus();
    setWindowTitle(QStringLiteral("PANTONE色卡"));
    m_tree->setHeaderHidden(true);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->setMinimumWidth(170);
    m_swatchArea->setMinimumSize(Columns * kSwatchWidth, Rows * kSwatchHeight);

    auto *find = Numbered(new QPushButton(QStringLiteral("查"), this), SearchButton);
    find->setFixedWidth(30);
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(m_search, 1);
    searchRow->addWidget(find);
    auto *left = new QVBoxLayout;
    left->addWidget(Numbered(new QLabel(QStringLiteral("色系"), this), 1030));
    left->addLayout(searchRow);
    left->addWidget(m_tree, 1);
    auto *bind = Numbered(new QPushButton(QStringLiteral("绑定色系"), this), BindButton);
    auto *unbind = Numbered(new QPushButton(QStringLiteral("解除色系"), this), UnbindButton);
    auto *clear = Numbered(new QPushButton(QStringLiteral("清除已选颜色"), this), ClearButton);
    auto *ok = Numbered(new QPushButton(QStringLiteral("确定"), this), OkButton);
    auto *cancel = Numbered(new QPushButton(QStringLiteral("取消"), this), CancelButton);
    auto *bottom = new QHBoxLayout;
    for (QWidget *widget : std::initializer_list<QWidget *>{bind, unbind, clear})
        bottom->addWidget(widget);
    bottom->addStretch(1);
    for (QWidget *widget : std::initializer_list<QWidget *>{m_prev, m_pageLabel, m_next})
        bottom->addWidget(widget);
    bottom->addSpacing(20);
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    auto *right = new QVBoxLayout;
    right->addWidget(m_swatchArea, 1);
    right->addLayout(bottom);
    auto *whole = new QHBoxLayout(this);
    whole->addLayout(left);
    whole->addLayout(right, 1);

    resize(minimumSizeHint().expandedTo(QSize(Columns * kSwatchWidth + 200, Rows * kSwatchHeight + 60)));
    connect(m_prev, &QPushButton::clicked, this, &CPantoneCardDlg::OnPrevPage);
    connect(m_next, &QPushButton::clicked, this, &CPantoneCardDlg::OnNextPage);
    connect(find, &QPushButton::clicked, this, &CPantoneCardDlg::OnSearch);
    connect(bind, &QPushButton::clicked, this, &CPantoneCardDlg::OnBindSeries);
    connect(unbind, &QPushButton::clicked, this, &CPantoneCardDlg::OnUnbindSeries);
    connect(clear, &QPushButton::clicked, this, &CPantoneCardDlg::OnClearSelection);
    connect(ok, &QPushButton::clicked, this, [this] {
        RememberMarkedSwatches(false);
        EndDialog(OkButton);
    });
    connect(cancel, &QPushButton::clicked, this, [this] { EndDialog(CancelButton); });
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this] { OnTreeSelChanged(); });
    connect(m_tree, &QTreeWidget::customContextMenuRequested, this, &CPantoneCardDlg::OnTreeRightClick);
}

int CPantoneCardDlg::DoModal()
{
    if (ClassRunner<CPantoneCardDlg>::Get()) {
        Create();
        return ClassRunner<CPantoneCardDlg>::Get()(*this);
    }
    return CResizableDialog::DoModal();
}

bool CPantoneCardDlg::OnInitDialog()
{
    CResizableDialog::OnInitDialog();
    m_nLastPage = -1;
    m_nPage = 0;
    m_filter = Filter::All;
    m_prev->setEnabled(false);
    m_strRootMID = GetPantoneRootMID(m_context.DataSet(), m_context.BranchCode());
    CreateSwatches();
    CountColours();
    LoadPage();
    BuildSeriesTree();
    return true;
}

void CPantoneCardDlg::CreateSwatches()
{
    auto *cells = new QGridLayout(m_swatchArea);
    cells->setSpacing(0);
    cells->setContentsMargins(0, 0, 0, 0);
    for (int index = 0; index < PageSize; ++index) {
        auto *swatch = Numbered(new CPantoneSwatch(m_swatchArea), FirstSwatchId + index);
        swatch->setMinimumSize(kSwatchWidth, kSwatchHeight);
        // A hidden swatch keeps its cell.
        QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        policy.setRetainSizeWhenHidden(true);
        swatch->setSizePolicy(policy);
        cells->addWidget(swatch, index / Columns, index % Columns);
        m_swatches[size_t(index)] = swatch;
    }
}

QString CPantoneCardDlg::Condition(QVariantList &values) const
{
    values.clear();
    switch (m_filter) {
    case Filter::ColourSystem:
        values << m_strFilterValue;
        return QStringLiteral(" WHERE cColorSystem = ?");
    case Filter::ColourNo:
        values << QStringLiteral("%") + m_strFilterValue + QStringLiteral("%");
        return QStringLiteral(" WHERE cColorNo LIKE ?");
    case Filter::All:
        break;
    }
    return QString();
}

void CPantoneCardDlg::CountColours()
{
    QVariantList values;
    const QString condition = Condition(values);
    CSQLDataSetBase &data = m_context.DataSet();
    m_nCount = data.GetDBRecordNum(QStringLiteral("SELECT COUNT(*) AS num FROM JqBasicColor") + condition,
                                   SqlParameters(values));
    data.Close();
    m_nLastPage = m_nCount / PageSize;
    if (m_nCount % PageSize == 0 && m_nLastPage > 0)
        --m_nLastPage;
}

void CPantoneCardDlg::RememberMarkedSwatches(bool clearMarks)
{
    // The visible page holds the marks of its colours: a mark the user took away lets its
    // colour go.
    for (CPantoneSwatch *swatch : m_swatches) {
        if (!swatch->isHidden() && swatch->m_nMark)
            m_selection.insert({swatch->m_crPatch, swatch->m_strMID}, swatch->m_strMID);
        else if (!swatch->isHidden())
            m_selection.remove({swatch->m_crPatch, swatch->m_strMID});
        if (clearMarks)
            swatch->m_nMark = 0;
    }
}

void CPantoneCardDlg::HideSwatchesFrom(int index)
{
    for (int k = index; k < PageSize; ++k)
        m_swatches[size_t(k)]->hide();
}

void CPantoneCardDlg::LoadPage()
{
    RememberMarkedSwatches(true);
    QVariantList values;
    const QString condition = Condition(values);
    values << PageSize << m_nPage * PageSize;
    CSQLDataSetBase &data = m_context.DataSet();
    const bool rows = data.ExecSql(
        QStringLiteral("SELECT MID, cColor, cColorEN, cNewPantoneNo, cOldPantoneNo, cHSL, "
                       "cRGB, cCMYK, cColorSystem, cDIYPantoneColorNo FROM JqBasicColor") +
            condition + QStringLiteral(" ORDER BY COALESCE(cNewPantoneNo, ''), MID LIMIT ? OFFSET ?"),
        SqlParameters(values));
    if (data.m_bError) {
        HideSwatchesFrom(0);
        return;
    }
    if (!rows) {
        HideSwatchesFrom(0);
        UpdatePageLabel();
        m_prev->setEnabled(false);
        m_next->setEnabled(false);
        return;
    }
    int k = 0;
    for (; k < PageSize && !data.IsEof(); ++k, data.MoveNext()) {
        CPantoneSwatch *swatch = m_swatches[size_t(k)];
        auto field = [&](const char *column) { return data.GetFieldValue(QLatin1String(column)); };
        swatch->m_strMID = field("MID");
        swatch->m_strColorEN = field("cColorEN");
        swatch->m_strNewPantoneNo = field("cNewPantoneNo");
        swatch->m_strCMYK = field("cCMYK");
        swatch->SetRGBText(field("cRGB"));
        swatch->m_strDIYPantoneColorNo = field("cDIYPantoneColorNo");
        swatch->m_nMark = m_selection.contains({swatch->m_crPatch, swatch->m_strMID}) ? 1 : 0;
        const QStringList tip = {ColourText(61985) + swatch->m_strColorEN,
                                 ColourText(61984) + field("cColor"),
                                 ColourText(61983) + swatch->m_strNewPantoneNo,
                                 ColourText(61982) + field("cOldPantoneNo"),
                                 ColourText(61981) + field("cHSL"),
                                 ColourText(61980) + swatch->m_strRGB,
                                 ColourText(61979) + swatch->m_strCMYK,
                                 ColourText(61978) + field("cColorSystem"),
                                 ColourText(61977) + swatch->m_strDIYPantoneColorNo};
        swatch->setToolTip(tip.join(QLatin1Char('\n')));
        swatch->show();
        swatch->update();
    }
    data.Close();
    UpdatePageLabel();
    HideSwatchesFrom(k);
    m_prev->setEnabled(false);
    m_next->setEnabled(m_nPage < m_nLastPage);
}

void CPantoneCardDlg::UpdatePageLabel()
{
    m_pageLabel->setText(QStringLiteral("%1/%2").arg(m_nPage + 1).arg(m_nLastPage + 1));
}

void CPantoneCardDlg::OnPrevPage()
{
    if (m_nPage > 0) {
        --m_nPage;
        LoadPage();
    }
    m_prev->setEnabled(m_nPage != 0);
    if (m_nPage < m_nLastPage)
        m_next->setEnabled(true);
}

void CPantoneCardDlg::OnNextPage()
{
    if (m_nPage < m_nLastPage) {
        ++m_nPage;
        LoadPage();
    }
    m_next->setEnabled(m_nPage != m_nLastPage);
    if (m_nPage > 0)
        m_prev->setEnabled(true);
}

void CPantoneCardDlg::BuildSeriesTree()
{
    const QSignalBlocker quiet(m_tree);
    m_tree->clear();
    auto *root = SeriesNode(QString(), QString(), ColourText(61976));
    m_tree->addTopLevelItem(root);
    PantoneSeriesStore store(m_context.DataSet());
    QList<PantoneSeries> series;
    if (store.Series(m_strRootMID, series))
        for (const PantoneSeries &one : series)
            root->addChild(SeriesNode(one.mid, m_strRootMID, one.name));
    QStringList loose;
    if (store.LooseColourSystems(m_strRootMID, loose))
        for (const QString &name : loose)
            root->addChild(SeriesNode(QString(), QString(), name));
    root->setExpanded(false);
}

void CPantoneCardDlg::ClearMarks()
{
    for (CPantoneSwatch *swatch : m_swatches)
        swatch->m_nMark = 0;
    m_selection.clear();
}

void CPantoneCardDlg::StartFilter(Filter filter, const QString &value)
{
    ClearMarks();
    m_filter = filter;
    m_strFilterValue = value;
    m_nPage = 0;
    m_nLastPage = -1;
    CountColours();
    LoadPage();
}

void CPantoneCardDlg::OnTreeSelChanged()
{
    QTreeWidgetItem *node = m_tree->currentItem();
    if (!node) {
        Inform(kNoNode);
        return;
    }
    const QString name = node->data(0, kNodeName).toString();
    if (name == ColourText(61976))
        StartFilter(Filter::All, QString());
    else
        StartFilter(Filter::ColourSystem, name);
}

void CPantoneCardDlg::OnTreeRightClick(QPoint treePoint)
{
    QTreeWidgetItem *node = m_tree->itemAt(treePoint);
    if (!node)
        return;
    if (node != m_tree->currentItem())
        m_tree->setCurrentItem(node);
    switch (TrackLanguageMenu(SeriesMenu, 0, m_tree->viewport()->mapToGlobal(treePoint), this)) {
    case NewSeriesCommand:
        OnNewSeries();
        break;
    case EditSeriesCommand:
        OnEditSeries();
        break;
    case DeleteSeriesCommand:
        OnDeleteSeries();
        break;
    default:
        break;
    }
}

void CPantoneCardDlg::OnSearch()
{
    const QString text = m_search->text();
    if (text.isEmpty())
        return;
    StartFilter(Filter::ColourNo, text);
}

void CPantoneCardDlg::OnClearSelection()
{
    ClearMarks();
    LoadPage();
}

void CPantoneCardDlg::OnBindSeries()
{
    RememberMarkedSwatches(false);
    if (m_selection.isEmpty())
        return;
    CPantoneSeriesDlg series(m_context, this);
    series.m_nMode = CPantoneSeriesDlg::ChooseSeries;
    if (series.DoModal() != CPantoneSeriesDlg::ResultOk)
        return;
    const bool bound =
        PantoneSeriesStore(m_context.DataSet())
            .Bind(m_selection.values(), series.m_strChosenMID, series.m_strChosenName, m_context.UserCode());
    m_selection.clear();
    m_nPage = 0;
    m_nLastPage = -1;
    CountColours();
    LoadPage();
    BuildSeriesTree();
    if (bound)
        Inform(ColourText(61973));
}

void CPantoneCardDlg::OnUnbindSeries()
{
    RememberMarkedSwatches(false);
    if (m_selection.isEmpty())
        return;
    PantoneSeriesStore(m_context.DataSet())
        .Bind(m_selection.values(), QString(), QString(), m_context.UserCode());
    m_selection.clear();
    m_nPage = 0;
    m_nLastPage = -1;
    CountColours();
    LoadPage();
}

void CPantoneCardDlg::contextMenuEvent(QContextMenuEvent *event)
{
    ShowSwatchMenu(event->pos());
}

void CPantoneCardDlg::ShowSwatchMenu(QPoint dialogPoint)
{
    m_strMenuMID.clear();
    m_strMenuDIYNo.clear();
    for (CPantoneSwatch *swatch : m_swatches) {
        if (swatch->isHidden())
            continue;
        const QRect box(swatch->mapTo(this, QPoint(0, 0)), swatch->size());
        if (!box.contains(dialogPoint))
            continue;
        m_strMenuMID = swatch->m_strMID;
        m_strMenuDIYNo = swatch->m_strDIYPantoneColorNo;
        if (TrackLanguageMenu(CustomNoMenu, 0, mapToGlobal(dialogPoint), this) == CustomNoCommand)
            OnCustomColourNo();
        return;
    }
}

void CPantoneCardDlg::OnCustomColourNo()
{
    if (m_strMenuMID.isEmpty()) {
        Inform(QStringLiteral("error!"));
        return;
    }
    CPantoneSeriesDlg series(m_context, this);
    series.m_nMode = CPantoneSeriesDlg::CustomColourNo;
    series.m_strColourMID = m_strMenuMID;
    series.m_strCustomNo = m_strMenuDIYNo;
    if (series.DoModal() != CPantoneSeriesDlg::ResultOk)
        return;
    LoadPage();
    Inform(ColourText(61972));
}

void CPantoneCardDlg::OnNewSeries()
{
    CPantoneSeriesDlg series(m_context, this);
    series.m_nMode = CPantoneSeriesDlg::NewSeries;
    if (series.DoModal() == CPantoneSeriesDlg::ResultOk)
        BuildSeriesTree();
}

void CPantoneCardDlg::OnEditSeries()
{
    QTreeWidgetItem *node = m_tree->currentItem();
    if (!node) {
        Inform(kNoNode);
        return;
    }
    const QString mid = node->data(0, kNodeMID).toString();
    if (mid.isEmpty()) {
        Inform(kRefused);
        return;
    }
    CPantoneSeriesDlg series(m_context, this);
    series.m_nMode = CPantoneSeriesDlg::RenameSeries;
    series.m_strSeriesMID = mid;
    series.m_strSeriesName = node->data(0, kNodeName).toString();
    if (series.DoModal() == CPantoneSeriesDlg::ResultOk)
        BuildSeriesTree();
}

void CPantoneCardDlg::OnDeleteSeries()
{
    QTreeWidgetItem *node = m_tree->currentItem();
    if (!node) {
        Inform(kNoNode);
        return;
    }
    const QString name = node->data(0, kNodeName).toString();
    if (AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("是否确认删除色系:") + name, MB_YESNO) != IDYES)
        return;
    const QString mid = node->data(0, kNodeMID).toString();
    if (mid.isEmpty()) {
        Inform(kRefused);
        return;
    }
    PantoneSeriesStore store(m_context.DataSet());
    const int bound = store.BoundColours(mid);
    if (bound < 0)
        return;
    if (bound > 0) {
        Inform(name + ColourText(61975));
        return;
    }
    if (!store.Delete(mid))
        return;
    BuildSeriesTree();
    Inform(ColourText(61974));
}

void CPantoneCardDlg::Inform(const QString &text)
{
    AfxShowMessageBox(AfxGetAppTitle(), text, MB_OK);
}

QStringList CPantoneCardDlg::SelectedColours() const
{
    return m_selection.values();
}
