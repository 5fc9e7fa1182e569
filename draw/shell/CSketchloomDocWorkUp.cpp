// The work-up guide (WorkUpGuide) and size chart (JqMeasure) rows of a drawing. The document
// keeps the keys it wrote, so the next save replaces exactly its own set.
#include "CSketchloomDoc.h"

#include "CSketchloomApp.h"
#include "DrawStrings.h"
#include "ElementPictures.h"
#include "FirstRowText.h"

#include "draw/resources/CPartStatistics.h"
#include "kernel/CZqPartDatas.h"
#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/AfxPictures.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "platform/ado/RecordVersions.h"

#include <QImage>

// The labels come from source, but the row keys are remembered in this document, which is also the
// one the rows are stored for.
bool CSketchloomDoc::SaveLabelsToWorkUpGuide(const QString &key, const QString &picturePath,
                                             CSketchloomDoc &source)
{
    return StoreLabelRows(key, picturePath, LayerLabels(source.Layer()));
}

// Replaces the label rows under key with one row for each label that is not a size chart entry. It
// deletes first and then inserts, so it relies on the caller's transaction to bring the old rows
// back on failure.
bool CSketchloomDoc::StoreLabelRows(const QString &key, const QString &picturePath,
                                    const QList<DrawingLabel> &labels)
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    m_labelRowKeys.clear();
    // The owner's rows' children first, while their parents still name them.
    for (const QString &rows :
         {QStringLiteral("LID IN (SELECT MID FROM WorkUpGuide WHERE LID = ?)"), QStringLiteral("LID = ?")}) {
        data.ExecSql(QStringLiteral("DELETE FROM WorkUpGuide WHERE ") + rows,
                     SqlParameters(QVariantList{key}));
        if (data.m_bError)
            return false;
    }
    int n = 0;
    for (const DrawingLabel &label : labels) {
        if (label.sizeChart)
            continue;
        const QString mid = AfxGuidToString();
        // The parent is a position among the rows written so far, so a parent has to come before
        // its children. With a first label of parent -1 and a second of parent 0, the first hangs
        // under key and the second under the first one's new key. A position out of range falls
        // back to key.
        const QString parent =
            label.parent >= 0 && label.parent < m_labelRowKeys.size() ? m_labelRowKeys.at(label.parent) : key;
        m_labelRowKeys << mid;
        const QString picture =
            ElementPictures::Convert(picturePath, QStringLiteral("labe.jpg"), ElementJpeg);
        const QImage full(picture);
        QString thumbnail;
        // A picture that cannot be loaded leaves the thumbnail path empty; the row is still
        // written.
        if (!full.isNull()) {
            // The longer side becomes 128 and the other follows in whole numbers: 1000 by 400
            // gives 128 by 51, and 300 by 600 gives 64 by 128. The lower bound of 1 keeps a very
            // flat picture, such as 2000 by 10, from shrinking to a height of 0.
            const QImage small = full.width() >= full.height()
                                     ? full.scaled(128, qMax(1, full.height() * 128 / full.width()))
                                     : full.scaled(qMax(1, full.width() * 128 / full.height()), 128);
            thumbnail = AfxSaveToElementFile(&small, QStringLiteral("slLab.jpg"), ElementJpeg);
        }
        data.DaoSaveLabelToWorkUpGuide(mid, parent, QStringLiteral("WorkUp"), QString::number(++n),
                                       label.first, picture, theApp.m_strUserName,
                                       QLatin1String(NewRowBranchCode), thumbnail);
        if (data.m_bError)
            return false;
    }
    return true;
}

// Replaces the rows this document wrote for the style's parts and elements. Rows under the same
// style that it did not write stay, because the deletes go by remembered key and not by style.
bool CSketchloomDoc::SavePartPicturesToWorkUpGuide()
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    for (const QString &key : std::as_const(m_partRowKeys)) {
        data.ExecSql(QStringLiteral("DELETE FROM WorkUpGuide WHERE MID = ?"),
                     SqlParameters(QVariantList{key}));
        if (data.m_bError)
            return false;
    }
    // Forgotten only after every delete went through; an early return above leaves the whole list
    // in place.
    m_partRowKeys.clear();
    CPartStatistics statistics;
    statistics.SetLayer(m_pLayer.get());
    statistics.CollectProcessParts();
    const int parts = statistics.GetFittingCount();
    // Writes one row under the style and remembers its key, which is what lets the next save
    // delete it.
    auto addRow = [&](int serial, const QString &content, const QString &picture) {
        const QString mid = AfxGuidToString();
        m_partRowKeys << mid;
        data.DaoSaveElementToWorkUpGuide(mid, m_strStyleMID, QStringLiteral("Pattern"),
                                         QString::number(serial), content, picture, theApp.m_strUserName,
                                         QLatin1String(NewRowBranchCode));
        return !data.m_bError;
    };
    for (int i = 0; i < parts; ++i) {
        const StruPartStatInfo entry = statistics.GetFittingEntry(i);
        CZqLayer single;
        // An entry without a part renders an empty layer but still gets its row, so the serial
        // numbers have no gaps.
        if (entry.part)
            single.AddPart(*entry.part);
        const QString emf = ElementPictures::Render(single, 0xFFFFFF, QStringLiteral("part.emf"));
        if (!addRow(i, entry.strContainerName,
                    ElementPictures::Convert(emf, QStringLiteral("part.jpg"), ElementJpeg)))
            return false;
    }
    const auto &elements = m_pLayer->GetElementRegionApt();
    for (int j = 0; j < elements.GetSize(); ++j) {
        const QImage picture = QImage::fromData(elements.GetAt(j).picture);
        const QString path = picture.isNull()
                                 ? QString()
                                 : AfxSaveToElementFile(&picture, QStringLiteral("element.jpg"), ElementJpeg);
        // Elements continue the numbering of the parts: with three parts, serials 0 to 2, the
        // first element gets 3. An element whose picture cannot be decoded is stored with an empty
        // path.
        if (!addRow(parts + j, QString(), path))
            return false;
    }
    return true;
}

bool CSketchloomDoc::SaveSpecsToMeasure(const QString &templetMID)
{
    return StoreMeasureRows(templetMID, LayerLabels(*m_pLayer));
}

// Replaces the size chart rows this document wrote with one row for each size chart label, the
// counterpart of StoreLabelRows, which skips exactly these. Rows not in m_measureRowKeys are left
// alone.
bool CSketchloomDoc::StoreMeasureRows(const QString &templetMID, const QList<DrawingLabel> &labels)
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    for (const QString &key : std::as_const(m_measureRowKeys)) {
        data.ExecSql(QStringLiteral("DELETE FROM JqMeasure WHERE MID = ?"), SqlParameters(QVariantList{key}));
        if (data.m_bError)
            return false;
    }
    m_measureRowKeys.clear();
    int n = 0;
    for (const DrawingLabel &label : labels) {
        if (!label.sizeChart)
            continue;
        const QString mid = AfxGuidToString();
        m_measureRowKeys << mid;
        const SqlParameters sheet(QVariantList{templetMID});
        const bool hasSheet = data.DBIsHaveRecord(
            QStringLiteral("SELECT COUNT(*) AS num FROM JqTemplete WHERE MID = ?"), sheet);
        if (data.m_bError)
            return false;
        // A missing sheet is told to the user but does not stop the save; the row is still
        // written, with the default size below. The question is asked anew for each label.
        if (!hasSheet)
            AfxSourcerMessageBox(IDS_SHEET_ROW_DELETED, MB_OK, 0);
        QString size =
            hasSheet
                ? FirstRowText(data, QStringLiteral("SELECT cStandardSize FROM JqTemplete WHERE MID = ?"),
                               QStringLiteral("cStandardSize"), sheet)
                : QString();
        // Covers both a missing sheet and one without a standard size.
        if (size.isEmpty())
            size = QStringLiteral("M");
        // The third text is stored twice, converted to a number and as it was entered. The serial
        // counts only size chart labels, starting at 1.
        data.DaoSaveSpecToJqMeasure(mid, templetMID, label.first, label.second,
                                    QString::number(AfxAtoF(label.third)), size, QString::number(++n),
                                    QString(), label.third);
        if (data.m_bError)
            return false;
    }
    // The rows are on the chart's side before washing: the sheet editor, if it has the chart
    // open, is refused rather than saving the chart without them.
    return templetMID.isEmpty() ||
           qelvo::ado::RecordVersions::RaiseAny(
               *data.m_pConnection, QStringLiteral("JqMeasure"),
               qelvo::ado::RecordVersions::SizeChartSideKey(templetMID, false), theApp.m_strUserName);
}
