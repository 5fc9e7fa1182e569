// The drawings saved on their own, bound to no style or template sheet: one heading below the
// styles lists them by name; a chosen one shows its picture, name, make time and maker, and
// opening it (double-click or Enter) opens it as a plain drawing.
#include "CDocPictureBox.h"
#include "CDocTreeManagerDlg.h"
#include "CSaveDlg.h"

#include "draw/shell/CSketchloomApp.h"

#include <QGroupBox>
#include <QLabel>
#include <QTreeWidget>

namespace {

struct DrawingRow
{
    QString key;
    QString fileName;
};

} // namespace

void CDocTreeManagerDlg::FillOwnDrawingsLevel()
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    if (!data.m_pConnection)
        return;
    QString sql =
        QStringLiteral("SELECT MID, cFileName FROM TBX_File WHERE cType = 'Draw' AND COALESCE(LID, '') = ''");
    QVariantList values;
    // Without the audit or search right a user finds only the drawings he made.
    if (!theApp.m_rights.m_bAudit && !theApp.m_rights.m_bSearch) {
        sql += QStringLiteral(" AND cMaker = ?");
        values.append(theApp.m_strUserCode);
    }
    if (!m_strFilter.isEmpty()) {
        sql += QStringLiteral(" AND cFileName LIKE ?");
        values.append(QLatin1Char('%') + m_strFilter + QLatin1Char('%'));
    }
    std::vector<DrawingRow> rows;
    if (data.ExecSql(sql + QStringLiteral(" ORDER BY cFileName, MID"), SqlParameters(values))) {
        for (; !data.IsEof(); data.MoveNext())
            rows.push_back(
                {data.GetFieldValue(QStringLiteral("MID")), data.GetFieldValue(QStringLiteral("cFileName"))});
    }
    data.Close();
    if (rows.empty())
        return;
    const QString title = QString::fromUtf8(OwnDrawingsTitle);
    auto *heading = new QTreeWidgetItem(m_tree);
    heading->setText(0, title);
    m_nodes.push_back(
        std::make_unique<DocTreeNode>(DocTreeNode{title, DocTreeNode::OwnDrawingsLevel, {}, {}}));
    heading->setData(0, DocTreeNode::ItemRole, QVariant::fromValue(quintptr(m_nodes.back().get())));
    for (const DrawingRow &row : rows) {
        const QString name = CSaveDlg::GetStoredFileName(row.fileName);
        auto *item = new QTreeWidgetItem(heading);
        item->setText(0, name);
        item->setToolTip(0, name);
        m_nodes.push_back(std::make_unique<DocTreeNode>(
            DocTreeNode{name, DocTreeNode::DrawingLevel, row.key, row.fileName}));
        item->setData(0, DocTreeNode::ItemRole, QVariant::fromValue(quintptr(m_nodes.back().get())));
    }
    // Shown open, unlike the styles, so that every drawing's name is in view.
    heading->setExpanded(true);
}

void CDocTreeManagerDlg::ShowOwnDrawing(const DocTreeNode *node)
{
    const bool drawing = node && node->level == DocTreeNode::DrawingLevel;
    ShowDrawingTexts(drawing ? node->key : QString());
    m_firstDrawingGroup->setTitle(QString::fromUtf8(drawing ? DrawingTitle : ProductStyleTitle));
    if (!node || (!drawing && node->level != DocTreeNode::OwnDrawingsLevel))
        return;
    ClearBoxes();
    if (!drawing)
        return;
    // The box shows the picture only: its file commands belong to product-style drawings.
    m_streams[0] = ReadPicture(node->key);
    if (m_streams[0])
        Box(1)->ShowFitted(m_streams[0]->data());
    else
        Box(1)->ShowBitmap(CDocPictureBox::NoPictureBitmap);
}

void CDocTreeManagerDlg::ShowDrawingTexts(const QString &key)
{
    std::array<QString, 3> texts;
    CSQLDataSetBase &data = theApp.m_dataSet;
    if (!key.isEmpty()) {
        if (data.ExecSql(QStringLiteral("SELECT cFileName, tMakeDate, cMaker FROM TBX_File WHERE MID = ?"),
                         SqlParameters(QVariantList{key})) &&
            !data.IsEof())
            texts = {CSaveDlg::GetStoredFileName(data.GetFieldValue(QStringLiteral("cFileName"))),
                     data.GetFieldValue(QStringLiteral("tMakeDate")),
                     data.GetFieldValue(QStringLiteral("cMaker"))};
        data.Close();
    }
    for (size_t i = 0; i < texts.size(); ++i)
        m_infoTexts[i]->setText(texts[i]);
}

void CDocTreeManagerDlg::OnItemActivated(QTreeWidgetItem *item)
{
    const DocTreeNode *node = NodeOf(item);
    if (!node || node->level != DocTreeNode::DrawingLevel)
        return;
    OpenPlainDrawing(node->key, QString());
    done(ResultOpened);
}
