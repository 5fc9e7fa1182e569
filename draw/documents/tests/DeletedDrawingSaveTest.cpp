// A drawing whose record another user deleted while it was open: Ctrl+S in the program's
// window is refused and says so, the drawing stays changed, and "store as new" stores it
// through the save dialog as a record of its own.
#include "FileCommandsFixture.h"

#include "draw/documents/OpenDocuments.h"

#include "libs/sqldb/MessageBoxTypes.h"
#include "platform/ado/RecordVersions.h"

#include <QTest>

namespace {

class DeletedDrawingSaveTest : public FileCommandsFixture
{
protected:
    int StoredCurves(const QString &mid)
    {
        CZqLayer stored;
        return stored.FromQodBytes(Blob(mid)) ? stored.GetCurveApt().GetSize() : -1;
    }
    int Rows(const QString &condition)
    {
        return m_sales.scalar(QStringLiteral("SELECT COUNT(*) FROM TBX_File WHERE ") + condition, {}).toInt();
    }
    // Ctrl+S, as the user presses it in the drawing's window.
    void PressSave()
    {
        m_frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : m_frame.get(), Qt::Key_S, Qt::ControlModifier);
    }
};

TEST_P(DeletedDrawingSaveTest, CtrlSAfterTheRecordWasDeletedIsRefusedKeepsTheEditAndStoresItAsNewOnYes)
{
    const struct
    {
        const char *name;
        bool stamped; // the delete raised the row's stamp, as the program's deletes do
        const char *refusal;
    } cases[] = {
        {"deleted by the document manager or the browser", true, "该文件已被[other name]于["},
        {"deleted by a program that leaves no stamp", false, "该文件已被删除,本次保存未写入。"},
    };
    for (const auto &c : cases) {
        CloseOpenDocuments(false);
        run(QStringLiteral("DELETE FROM TBX_File"));
        run(QStringLiteral("DELETE FROM QoRecordVersion"));
        AddRecord(QStringLiteral("R1"), QStringLiteral("coat.qod"), QStringLiteral("1"), KernelDrawing(3));
        ASSERT_TRUE(theApp.m_pDocumentDialogs->OpenRecord(QStringLiteral("R1"), QString(), QString(),
                                                          QString(), QString()))
            << c.name;
        CSketchloomDoc &document = Active();
        Edit(document, 2);
        run(QStringLiteral("DELETE FROM TBX_File WHERE MID = 'R1'"));
        if (c.stamped) {
            ASSERT_TRUE(qelvo::ado::RecordVersions::RaiseAny(
                m_sales, QStringLiteral("TBX_File"), QStringLiteral("R1"), QStringLiteral("other name")));
        }

        // No: nothing stored, the drawing stays as edited and changed.
        boxes.clear();
        boxes.setAnswer(IDNO);
        theApp.m_pPopupWnd.reset();
        PressSave();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(boxes.boxes().size(), 1) << c.name;
        const QString refusal = boxes.boxes().first().text;
        EXPECT_TRUE(refusal.startsWith(QString::fromUtf8(c.refusal)))
            << c.name << ": " << refusal.toStdString();
        EXPECT_TRUE(refusal.endsWith(QStringLiteral("是否另存为新记录？"))) << refusal.toStdString();
        EXPECT_TRUE(document.IsModified()) << c.name;
        EXPECT_NE(PopupText(), QStringLiteral("保存成功!")) << c.name;
        EXPECT_EQ(Rows(QStringLiteral("1 = 1")), 0) << c.name << ": the row is not written again";

        // Yes: the save dialog stores the drawing as a new record of its own.
        boxes.clear();
        boxes.setAnswer(IDYES);
        Answer(1184, QStringLiteral("coat-kept"), 1188);
        PressSave();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_FALSE(document.IsModified()) << c.name;
        EXPECT_EQ(PopupText(), QStringLiteral("保存成功!")) << c.name;
        ASSERT_EQ(Rows(QStringLiteral("cFileName = 'coat-kept.qod'")), 1) << c.name;
        EXPECT_NE(document.m_strMID, QStringLiteral("R1")) << c.name;
        EXPECT_EQ(StoredCurves(document.m_strMID), 5) << c.name;

        // The new record saves in place from then on.
        Edit(document);
        boxes.clear();
        PressSave();
        EXPECT_TRUE(boxes.boxes().isEmpty()) << c.name;
        EXPECT_EQ(StoredCurves(document.m_strMID), 6) << c.name;
    }
    CloseOpenDocuments(false);
}

// A sheet's drawing handed over by its record is stored as new under its sheet's number.
TEST_P(DeletedDrawingSaveTest, ASheetsDrawingStoredAsNewIsNamedAfterTheSheetsNumber)
{
    const struct
    {
        const char *fileType;
        const char *name;
    } cases[] = {{"Spec", "规格图_YB-7"}, {"WorkUp", "缝制样式图_YB-7"}, {"Procedure", "工艺流程图_YB-7"}};
    run(QStringLiteral("INSERT INTO JqTemplete (MID, cTempleteNo) VALUES ('T1', 'YB-7')"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fileType);
        CloseOpenDocuments(false);
        run(QStringLiteral("DELETE FROM TBX_File"));
        AddRecord(QStringLiteral("R1"), QStringLiteral("sheet.qod"), QStringLiteral("1"), KernelDrawing(3));
        run(QStringLiteral("UPDATE TBX_File SET cFileType = ?, LID = 'T1' WHERE MID = 'R1'"),
            {QLatin1String(c.fileType)});
        ASSERT_TRUE(theApp.m_pDocumentDialogs->OpenRecord(QStringLiteral("R1"), QString(), QString(),
                                                          QString(), QString()));
        CSketchloomDoc &document = Active();
        Edit(document, 2);
        run(QStringLiteral("DELETE FROM TBX_File WHERE MID = 'R1'"));

        boxes.clear();
        boxes.setAnswer(IDYES);
        PressSave();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_FALSE(boxes.boxes().isEmpty());
        EXPECT_TRUE(boxes.boxes().first().text.endsWith(QStringLiteral("是否另存为新记录？")))
            << boxes.boxes().first().text.toStdString();
        EXPECT_FALSE(document.IsModified());
        EXPECT_EQ(Rows(QStringLiteral("cFileName = '%1' AND cTempletNo = 'YB-7' AND LID = 'T1'")
                           .arg(QString::fromUtf8(c.name))),
                  1)
            << m_sales.scalar(QStringLiteral("SELECT cFileName FROM TBX_File"), {}).toString().toStdString();
    }
    CloseOpenDocuments(false);
}

QELVO_BACKEND_TESTS(DeletedDrawingSaveTest);

} // namespace
