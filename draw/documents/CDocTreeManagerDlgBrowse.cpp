// The document manager's tree of styles and template sheets and the pictures of the chosen
// node: its drawings, its colour-scheme strip and its matching strip. The drawings saved on
// their own follow the styles.
#include "CDocPictureBox.h"
#include "CDocTreeManagerDlg.h"
#include "RelatedDrawingRows.h"

#include "draw/shell/CSketchloomApp.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

// Fills the tree from the database and shows the pictures of the node chosen in it. RefillTree
// empties the widget and builds the levels again; an item holds the address of its DocTreeNode
// under ItemRole, while m_nodes owns the node. OnTreeSelChanged reads that node back and loads the
// single boxes, the colour strip and the matching strip. Boxes count from 1, but m_streams,
// m_fileKeys and m_ownerKeys are indexed with box - 1. The queries share theApp.m_dataSet, so rows
// are copied out and the set is closed before another query starts.
struct StyleRow
{
    QString text;
    QString key;
    QString code;
};

} // namespace

void CDocTreeManagerDlg::SetBar(QScrollBar *bar, int maximum)
{
    // With signals blocked, the new range and the jump to 0 reach no slot, so no page is drawn
    // from here; callers that want one call their page method themselves.
    const QSignalBlocker quiet(bar);
    bar->setRange(0, maximum);
    bar->setValue(0);
}

void CDocTreeManagerDlg::OnSearch()
{
    m_strFilter = m_editSearch->text();
    RefillTree();
}

void CDocTreeManagerDlg::RefillTree()
{
    {
        // Clearing the tree would otherwise report selection changes for items that are about to
        // go. The block ends here, so the tree sends signals again while it is refilled.
        const QSignalBlocker quiet(m_tree);
        m_tree->setCurrentItem(nullptr);
        m_tree->clear();
    }
    // The nodes go only after the items, because the items hold plain addresses into them.
    FreeTreeNodes();
    FillStyleLevel(nullptr);
    FillOwnDrawingsLevel();
}

void CDocTreeManagerDlg::FreeTreeNodes()
{
    m_nodes.clear();
}

// Gives null for a null item and for one without an address, since an unset ItemRole reads as 0.
// The pointer is good until the next FreeTreeNodes.
DocTreeNode *CDocTreeManagerDlg::NodeOf(const QTreeWidgetItem *item) const
{
    return item ? reinterpret_cast<DocTreeNode *>(item->data(0, DocTreeNode::ItemRole).value<quintptr>())
                : nullptr;
}

void CDocTreeManagerDlg::FillStyleLevel(QTreeWidgetItem *parent)
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    if (!data.m_pConnection)
        return;
    // Only the column name is put into the SQL text; the search text is bound as a parameter. A
    // filter of 12 is bound as %12% and so finds A123 as well as 12.
    const QString condition =
        m_strFilter.isEmpty() ? QString() : QStringLiteral(" WHERE %1 LIKE ?").arg(m_strKeyColumn);
    const SqlParameters parameters =
        m_strFilter.isEmpty()
            ? SqlParameters()
            : SqlParameters(QVariantList{QLatin1Char('%') + m_strFilter + QLatin1Char('%')});
    if (!data.DBIsHaveRecord(QStringLiteral("SELECT COUNT(*) AS num FROM JqBasicStyle") + condition,
                             parameters))
        return;
    // The rows are gathered first because FillTemplateLevel runs its own queries on the same data
    // set for each style, which would end a result still being read.
    std::vector<StyleRow> rows;
    if (data.ExecSql(
            QStringLiteral("SELECT * FROM JqBasicStyle%1 ORDER BY %2, MID").arg(condition, m_strKeyColumn),
            parameters)) {
        for (; !data.IsEof(); data.MoveNext())
            rows.push_back({data.GetFieldValue(m_strKeyColumn), data.GetFieldValue(QStringLiteral("MID")),
                            data.GetFieldValue(QStringLiteral("cCompStyleNo"))});
    }
    data.Close();
    for (const StyleRow &row : rows) {
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
        item->setText(0, row.text);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        // Each node is allocated on its own, so the address stored in the item stays valid while
        // m_nodes grows.
        m_nodes.push_back(
            std::make_unique<DocTreeNode>(DocTreeNode{row.text, DocTreeNode::StyleLevel, row.key, row.code}));
        item->setData(0, DocTreeNode::ItemRole, QVariant::fromValue(quintptr(m_nodes.back().get())));
        FillTemplateLevel(item, row.key);
    }
}

// Adds the sheets of one style below its item. A sheet's label and code are both its cTempleteNo,
// while the MID is the key that later queries use; MID also settles the order of equal numbers.
void CDocTreeManagerDlg::FillTemplateLevel(QTreeWidgetItem *styleItem, const QString &styleKey)
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    const SqlParameters style(QVariantList{styleKey});
    if (!data.DBIsHaveRecord(QStringLiteral("SELECT COUNT(*) AS num FROM JqTemplete WHERE StyLid = ?"),
                             style))
        return;
    std::vector<std::pair<QString, QString>> rows;
    if (data.ExecSql(
            QStringLiteral(
                "SELECT MID, cTempleteNo FROM JqTemplete WHERE StyLid = ? ORDER BY cTempleteNo, MID"),
            style)) {
        for (; !data.IsEof(); data.MoveNext())
            rows.emplace_back(data.GetFieldValue(QStringLiteral("MID")),
                              data.GetFieldValue(QStringLiteral("cTempleteNo")));
    }
    data.Close();
    for (const auto &[key, number] : rows) {
        auto *item = new QTreeWidgetItem(styleItem);
        item->setText(0, number);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        m_nodes.push_back(
            std::make_unique<DocTreeNode>(DocTreeNode{number, DocTreeNode::SheetLevel, key, number}));
        item->setData(0, DocTreeNode::ItemRole, QVariant::fromValue(quintptr(m_nodes.back().get())));
    }
}

void CDocTreeManagerDlg::OnTreeSelChanged()
{
    // Covers the boxes before FirstMatchBox only. The colour strip relies on this: boxes that get
    // no new scheme then have no stream left and are drawn empty at the end.
    ReleaseFilePictures();
    QTreeWidgetItem *item = m_tree->currentItem();
    const DocTreeNode *node = NodeOf(item);
    // Called for every kind of node and for null too, so that the texts and the group title of an
    // own drawing chosen before are set back.
    ShowOwnDrawing(node);
    if (!node || node->level == DocTreeNode::OwnDrawingsLevel || node->level == DocTreeNode::DrawingLevel)
        return;
    if (node->key.isEmpty()) {
        AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("error!"), MB_OK);
        return;
    }
    if (node->level == DocTreeNode::StyleLevel) {
        // Boxes 2 to 4 hold the drawings of a template sheet, so a style leaves them empty and
        // without keys.
        for (int box = 2; box <= 4; ++box) {
            Box(box)->ShowBitmap(CDocPictureBox::EmptyBoxBitmap);
            m_fileKeys[box - 1].clear();
            m_ownerKeys[box - 1].clear();
        }
        m_addMatch->setEnabled(true);
        LoadFilePicture(node->key, QStringLiteral("ProductStyle"), QStringLiteral("Draw"), 1);
        LoadColorSchemeList(node->key);
        LoadMatchList(node->key, false);
    } else {
        // A sheet has no matching strip. With the map already empty, ShowMatchPage blanks the
        // boxes and their keys and then returns.
        m_matchMap.clear();
        ReleaseMatchPictures();
        ShowMatchPage();
        m_addMatch->setEnabled(false);
        m_fileKeys[0].clear();
        m_ownerKeys[0].clear();
        LoadFilePicture(node->key, QStringLiteral("Spec"), QStringLiteral("Draw"), 2);
        LoadFilePicture(node->key, QStringLiteral("WorkUp"), QStringLiteral("Draw"), 3);
        LoadFilePicture(node->key, QStringLiteral("Procedure"), QStringLiteral("Draw"), 4);
        // Box 1 shows the product-style drawing of the style that the sheet belongs to, so the
        // sheet's key is first turned into the style's key.
        LoadFilePicture(GetTemplateStyleKey(node->key), QStringLiteral("ProductStyle"),
                        QStringLiteral("Draw"), 1);
        const DocTreeNode *style = NodeOf(item->parent());
        LoadColorSchemeList(style ? style->key : QString());
    }
    // The colour boxes show their streams again, as the dialog's painting draws them.
    for (int box = FirstColorBox; box < FirstMatchBox; ++box)
        DrawBoxPicture(box);
}

void CDocTreeManagerDlg::ReleaseStream(int box)
{
    m_streams[box - 1].reset();
}

void CDocTreeManagerDlg::ReleaseFilePictures()
{
    for (int box = 1; box < FirstMatchBox; ++box)
        ReleaseStream(box);
}

void CDocTreeManagerDlg::ReleaseMatchPictures()
{
    for (int box = FirstMatchBox; box <= BoxCount; ++box)
        ReleaseStream(box);
}

// The caller owns the returned stream and must test it for null, which stands for no picture.
std::unique_ptr<MemoryStream> CDocTreeManagerDlg::ReadPicture(const QString &key)
{
    std::unique_ptr<MemoryStream> stream;
    theApp.m_dataSet.ReadDBIStreamFile(stream, QStringLiteral("SELECT iImage FROM TBX_File WHERE MID = ?"),
                                       QStringLiteral("iImage"), SqlParameters(QVariantList{key}));
    theApp.m_dataSet.Close();
    return stream;
}

void CDocTreeManagerDlg::LoadFilePicture(const QString &ownerKey, const QString &fileKind,
                                         const QString &type, int box)
{
    m_fileKeys[box - 1].clear();
    m_ownerKeys[box - 1].clear();
    ReleaseStream(box);
    CSQLDataSetBase &data = theApp.m_dataSet;
    // The values follow the placeholders, cType before cFileType, which is the reverse of this
    // method's own parameter order.
    const SqlParameters row(QVariantList{ownerKey, type, fileKind});
    if (!data.DBIsHaveRecord(
            QStringLiteral(
                "SELECT COUNT(*) AS num FROM TBX_File WHERE LID = ? AND cType = ? AND cFileType = ?"),
            row)) {
        Box(box)->ShowBitmap(CDocPictureBox::NoPictureBitmap);
        return;
    }
    if (data.ExecSql(QStringLiteral("SELECT iImage, MID, LID FROM TBX_File WHERE LID = ? AND cType = ? AND "
                                    "cFileType = ? ORDER BY MID"),
                     row)) {
        // If several rows match, the one with the lowest MID is taken. The keys are kept even when
        // the row yields no image, so a box showing the no-picture bitmap can still stand for a
        // stored drawing.
        m_fileKeys[box - 1] = data.GetFieldValue(QStringLiteral("MID"));
        m_ownerKeys[box - 1] = data.GetFieldValue(QStringLiteral("LID"));
        data.DaoReadSteamFromDatabase(QStringLiteral("iImage"), m_streams[box - 1]);
    }
    data.Close();
    if (m_streams[box - 1])
        Box(box)->ShowFitted(m_streams[box - 1]->data());
    else
        Box(box)->ShowBitmap(CDocPictureBox::NoPictureBitmap);
}

void CDocTreeManagerDlg::DrawBoxPicture(int box)
{
    if (m_streams[box - 1])
        Box(box)->ShowFitted(m_streams[box - 1]->data());
    else
        Box(box)->ShowBitmap(CDocPictureBox::EmptyBoxBitmap);
}

// Touches no stream or picture when the style has no schemes. OnTreeSelChanged releases the
// streams before this call and draws the boxes after it.
void CDocTreeManagerDlg::LoadColorSchemeList(const QString &styleKey)
{
    m_colorMap.clear();
    for (int box = FirstColorBox; box < FirstMatchBox; ++box)
        m_fileKeys[box - 1].clear();
    SetBar(m_colorBar, 0);
    m_colorMap = StyleColorSchemeRows(styleKey);
    if (!m_colorMap.empty())
        SetColorScrollRange(int(m_colorMap.size()));
}

void CDocTreeManagerDlg::SetColorScrollRange(int count)
{
    // The last position shows a full strip that ends with the last scheme: StripLength + 3 schemes
    // give positions 0 to 3, and StripLength or fewer give 0 alone.
    SetBar(m_colorBar, qMax(count - StripLength, 0));
    ShowColorPage(false);
}

// Without reset, boxes beyond the last scheme keep what they had, so the caller must have released
// their streams. With reset they are emptied first. Position 2 puts the third entry of the map
// into the first colour box.
void CDocTreeManagerDlg::ShowColorPage(bool reset)
{
    const int position = m_colorBar->value();
    if (reset) {
        for (int box = FirstColorBox; box < FirstMatchBox; ++box) {
            Box(box)->ShowBitmap(CDocPictureBox::EmptyBoxBitmap);
            m_fileKeys[box - 1].clear();
            ReleaseStream(box);
        }
    }
    auto entry = m_colorMap.begin();
    // Advancing a map iterator past the end is undefined, so the position is capped at the size,
    // where the loop below does not run.
    std::advance(entry, qMin(position, int(m_colorMap.size())));
    for (int i = 0; i < StripLength && entry != m_colorMap.end(); ++i, ++entry) {
        const int box = FirstColorBox + i;
        m_streams[box - 1] = ReadPicture(entry->first);
        DrawBoxPicture(box);
        m_fileKeys[box - 1] = entry->first;
    }
}

void CDocTreeManagerDlg::LoadMatchList(const QString &styleKey, bool resetBoxes)
{
    m_matchMap.clear();
    for (int box = FirstMatchBox; box <= BoxCount; ++box) {
        m_fileKeys[box - 1].clear();
        m_ownerKeys[box - 1].clear();
    }
    if (resetBoxes) {
        for (int box = FirstMatchBox; box <= BoxCount; ++box)
            Box(box)->ShowBitmap(CDocPictureBox::EmptyBoxBitmap);
        ReleaseMatchPictures();
    }
    SetBar(m_matchBar, 0);
    // The map pairs the key of a drawing's row with the key of its owner. OnMatchEffectPicture
    // later opens its sources from the same map.
    m_matchMap = StyleMatchRows(styleKey);
    if (!m_matchMap.empty())
        SetMatchScrollRange(int(m_matchMap.size()));
}

void CDocTreeManagerDlg::SetMatchScrollRange(int count)
{
    SetBar(m_matchBar, qMax(count - StripLength, 0));
    ShowMatchPage();
}

// Empties the whole strip before filling it, unlike ShowColorPage without reset, so a short last
// page leaves no older picture or key behind.
void CDocTreeManagerDlg::ShowMatchPage()
{
    const int position = m_matchBar->value();
    for (int box = FirstMatchBox; box <= BoxCount; ++box) {
        Box(box)->ShowBitmap(CDocPictureBox::EmptyBoxBitmap);
        m_fileKeys[box - 1].clear();
        m_ownerKeys[box - 1].clear();
    }
    ReleaseMatchPictures();
    if (m_matchMap.empty())
        return;
    auto entry = m_matchMap.begin();
    std::advance(entry, qMin(position, int(m_matchMap.size())));
    for (int i = 0; i < StripLength && entry != m_matchMap.end(); ++i, ++entry) {
        const int box = FirstMatchBox + i;
        m_streams[box - 1] = ReadPicture(entry->first);
        // A drawing without a stream keeps the empty bitmap but still gets its keys below.
        if (m_streams[box - 1])
            Box(box)->ShowStretched(m_streams[box - 1]->data());
        m_fileKeys[box - 1] = entry->first;
        m_ownerKeys[box - 1] = entry->second;
    }
}
