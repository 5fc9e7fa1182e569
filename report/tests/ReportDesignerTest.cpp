// The report designer on its own: the page on the canvas, objects moved and resized with the
// mouse, Chinese captions, and a saved template that opens again unchanged and prints the same.
#include "ReportDesigner.h"
#include "DesignCanvas.h"
#include "ReportData.h"
#include "ReportFormat.h"
#include "ReportLayout.h"
#include "ReportModel.h"
#include "ReportPreviewDialog.h"
#include "StandardReportTemplates.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ReportModel;

namespace {

// The words pdftotext reads from the template printed without data.
QStringList printedWords(const QByteArray &templateBytes)
{
    Report report;
    QString error;
    EXPECT_TRUE(ReportFormat::read(templateBytes, report, &error)) << error.toStdString();
    ReportTables data;
    ReportLayout layout(report, data);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"t.pdf"_s);
    EXPECT_TRUE(ReportPreviewDialog::exportPdf(layout.prepare(), pdf));
    QProcess text;
    text.start(u"pdftotext"_s, {pdf, u"-"_s});
    EXPECT_TRUE(text.waitForFinished(30000));
    return QString::fromUtf8(text.readAllStandardOutput())
        .split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
}

// The centre of an object on the canvas, in the canvas's coordinates.
QPoint centreOf(ReportDesigner &designer, const QString &name)
{
    return designer.canvas->objectRect(*designer.report().Find(name)).center().toPoint();
}

TEST(ReportDesignerTest, KindsCarryChineseCaptions)
{
    ReportDesigner designer;
    designer.load(StandardReportTemplates::File(u"QO_R_T_151"_s));
    QStringList captions;
    for (QTreeWidgetItemIterator it(designer.tree); *it; ++it)
        captions << (*it)->text(1);
    for (int i = 0; i < designer.bandKindBox->count(); ++i)
        captions << designer.bandKindBox->itemText(i);
    for (int i = 0; i < designer.objectKindBox->count(); ++i)
        captions << designer.objectKindBox->itemText(i);
    ASSERT_FALSE(captions.isEmpty());
    for (const QString &caption : captions)
        EXPECT_FALSE(caption.contains(QRegularExpression(u"[A-Za-z]"_s))) << caption.toStdString();
    EXPECT_TRUE(captions.contains(u"主数据"_s));
    EXPECT_TRUE(captions.contains(u"交叉表"_s));
}

TEST(ReportDesignerTest, TheCanvasMovesAndResizesObjectsAndTheSavedTemplatePrintsTheSame)
{
    const QByteArray stored = StandardReportTemplates::File(u"QO_R_T_151"_s);
    ReportDesigner designer;
    QByteArray saved;
    designer.setSave([&](const QByteArray &bytes) {
        saved = bytes;
        return true;
    });
    designer.load(stored);
    designer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&designer));

    designer.resize(1366, 768);
    QCoreApplication::processEvents();
    designer.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR) + u"/report-designer-canvas.png"_s);

    // Saved untouched: the same file, the same print.
    ASSERT_TRUE(designer.saveClick());
    EXPECT_EQ(saved, stored);

    // Pick a memo on the canvas: the tree and the editors follow it.
    Object *memo = nullptr;
    for (const auto &band : designer.report().pages.front()->bands)
        for (const auto &object : band->objects)
            if (!memo && object->kind == ObjectKind::Memo && object->width > 40 && object->height > 12 &&
                !object->text.isEmpty())
                memo = object.get();
    ASSERT_NE(memo, nullptr);
    designer.select(memo->name);
    const QPoint start = centreOf(designer, memo->name);
    const double left = memo->left;
    const double top = memo->top;
    QTest::mousePress(designer.canvas, Qt::LeftButton, {}, start);
    QTest::mouseMove(designer.canvas, start + QPoint(30, 10));
    QTest::mouseRelease(designer.canvas, Qt::LeftButton, {}, start + QPoint(30, 10));
    EXPECT_EQ(designer.tree->currentItem()->text(0), memo->name);
    EXPECT_EQ(memo->left, left + 30);
    EXPECT_EQ(memo->top, top + 10);
    EXPECT_EQ(designer.leftBox->value(), left + 30) << "the editors show the new place";

    // The lower right corner resizes.
    const double width = memo->width;
    const double height = memo->height;
    const QPoint corner = designer.canvas->objectRect(*memo).bottomRight().toPoint() - QPoint(2, 2);
    QTest::mousePress(designer.canvas, Qt::LeftButton, {}, corner);
    QTest::mouseMove(designer.canvas, corner + QPoint(20, 6));
    QTest::mouseRelease(designer.canvas, Qt::LeftButton, {}, corner + QPoint(20, 6));
    EXPECT_EQ(memo->width, width + 20);
    EXPECT_EQ(memo->height, height + 6);
    EXPECT_EQ(memo->left, left + 30) << "a resize keeps the place";

    // A press on the paper where no object lies picks nothing and moves nothing.
    QTest::mouseClick(designer.canvas, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(designer.canvas->selected(), nullptr);

    ASSERT_TRUE(designer.saveClick());
    ReportDesigner again;
    again.load(saved);
    const Object *reopened = again.report().Find(memo->name);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(QRectF(reopened->left, reopened->top, reopened->width, reopened->height),
              QRectF(left + 30, top + 10, width + 20, height + 6));
    QByteArray resaved;
    again.setSave([&](const QByteArray &bytes) {
        resaved = bytes;
        return true;
    });
    ASSERT_TRUE(again.saveClick());
    EXPECT_EQ(resaved, saved) << "a saved template opens again unchanged";
    QStringList before = printedWords(stored);
    QStringList after = printedWords(saved);
    before.sort();
    after.sort();
    EXPECT_FALSE(before.isEmpty());
    EXPECT_EQ(after, before) << "moving an object keeps every printed word";
}

} // namespace
