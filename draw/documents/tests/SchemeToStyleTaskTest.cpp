// A colour-scheme drawing saved as a new style of one of the designer's tasks, on both back
// ends: the tasks listed, the refusals, the three rows written in one transaction, and a
// failing statement that leaves rows and drawing as they were.
#include "DocumentFrameFixture.h"
#include "PictureCatalogTable.h"

#include "draw/documents/CDaoColorToTempDlg.h"
#include "draw/documents/ProgramSaveDialogs.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace {

// Checks how a scheme drawing is saved as a new style for one of the designer's tasks. The fixture
// seeds one taken style number and four tasks, and SchemeDrawing supplies an edited active
// document for the dialog to work on. Create() reads the tasks and leaves the picture files
// behind, Fill types the two fields, and OnWriteToDatabase() then refuses or writes. Tests compare
// table counts before and after, together with the document's keys and modified flag, so a refused
// or failed save has to leave both sides alone.
class SchemeToStyleTaskTest : public DocumentFrameFixture
{
protected:
    void setUpDatabase() override
    {
        DocumentFrameFixture::setUpDatabase();
        // A1 is the taken style number, which the duplicate refusal and the " A1" save both rely
        // on.
        run(QStringLiteral("INSERT INTO JqBasicStyle (MID, cCompStyleNo) VALUES ('OLD', 'A1')"));
        run(QStringLiteral("INSERT INTO MarketAnalysis (MID, cPreMID) VALUES ('DELIVERY', NULL)"));
        // Only T1 has both the right designer and a delivery as its parent. T2 fails on the
        // designer and T3 on the parent, while T4 hangs under T1, which is a task and not a
        // delivery.
        task(QStringLiteral("T1"), QStringLiteral("DELIVERY"), QLatin1String(UserName));
        task(QStringLiteral("T2"), QStringLiteral("DELIVERY"), QStringLiteral("someone else"));
        task(QStringLiteral("T3"), QStringLiteral("NO-DELIVERY"), QLatin1String(UserName));
        task(QStringLiteral("T4"), QStringLiteral("T1"), QLatin1String(UserName));
    }
    // The fixed values come back in later checks: 4 in the task list's second column, and CN-7, 棉B
    // and 简约 in the saved style row.
    void task(const QString &mid, const QString &parent, const QString &designer)
    {
        run(QStringLiteral("INSERT INTO MarketAnalysis (MID, cPreMID, cDesigner, iStyleDemand, cCustomerNo, "
                           "cMaterialTypeB, cColor, iPriceA, cStyleA, cTheme, cSculpt) "
                           "VALUES (?, ?, ?, 4, 'CN-7', '棉B', '红色系', 100, '上装', '海洋', '简约')"),
            {mid, parent, designer});
    }
    CSketchloomDoc &SchemeDrawing()
    {
        theApp.NewDrawing();
        CSketchloomDoc &document = Active();
        document.m_nDocType = 5;
        document.m_strTaskCustomer = QStringLiteral("文档客户");
        document.m_strTaskBrand = QStringLiteral("文档品牌");
        // The edit leaves the drawing modified, which the failure test needs in order to see that
        // the flag survives.
        Edit(document, 2);
        document.Layer().WaitSnapshotWrites();
        return document;
    }
    // The argument is pasted straight after FROM, so it may carry a WHERE clause as well as a
    // table name.
    int Count(const QString &from)
    {
        return m_sales.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + from).toInt();
    }
    QList<int> Rows()
    {
        return {Count(QStringLiteral("JqBasicStyle")), Count(QStringLiteral("TBX_File")),
                Count(PictureTable())};
    }
    static void Fill(CDaoColorToTempDlg &dialog, const QString &number, const QString &name)
    {
        dialog.m_editStyleNo->setText(number);
        dialog.m_editStyleName->setText(name);
    }
};

TEST_P(SchemeToStyleTaskTest, TheDesignersTasksUnderADeliveryAreListed)
{
    CSketchloomDoc &document = SchemeDrawing();
    CDaoColorToTempDlg dialog(document, theApp.m_dataSet, theApp.m_strUserCode);
    dialog.Create();
    EXPECT_EQ(dialog.m_arrTaskMID, QStringList{QStringLiteral("T1")});
    // The one listed task is already the chosen one, without a click.
    EXPECT_EQ(dialog.m_strTaskMID, QStringLiteral("T1"));
    EXPECT_EQ(dialog.m_listTask->item(0, 0)->text(), QLatin1String(UserName));
    EXPECT_EQ(dialog.m_listTask->item(0, 1)->text(), QStringLiteral("4"));
    EXPECT_TRUE(QFileInfo::exists(dialog.m_strPicturePath));
    EXPECT_TRUE(QFileInfo::exists(dialog.m_strThumbPath));
    EXPECT_TRUE(dialog.m_btnWrite->isEnabled());

    // With T1 gone, T4 still names it as parent but is not listed either, so the second dialog has
    // no task to write to.
    run(QStringLiteral("DELETE FROM MarketAnalysis WHERE MID = 'T1'"));
    CDaoColorToTempDlg none(document, theApp.m_dataSet, theApp.m_strUserCode);
    none.Create();
    EXPECT_TRUE(none.m_strTaskMID.isEmpty());
    EXPECT_FALSE(none.m_btnWrite->isEnabled()) << "no style without a task";
}

TEST_P(SchemeToStyleTaskTest, RefusalsWriteNothing)
{
    CSketchloomDoc &document = SchemeDrawing();
    CDaoColorToTempDlg dialog(document, theApp.m_dataSet, theApp.m_strUserCode);
    dialog.Create();
    dialog.show();
    const QList<int> before = Rows();
    const struct
    {
        // Each case has one fault, so its message and focus can come from that check alone. The
        // third is complete but uses the seeded number A1.
        const char *number;
        const char *name;
        QString message;
        QLineEdit *focus;
    } cases[] = {
        {"", "名", QStringLiteral("样板号不能为空!"), dialog.m_editStyleNo},
        {"B1", "", QStringLiteral("款式名称不能为空!"), dialog.m_editStyleName},
        {"A1", "名", QStringLiteral("款号_A1_已存在,请重新输入!"), dialog.m_editStyleNo},
    };
    for (const auto &c : cases) {
        // Clearing first makes the count of one box below belong to this case only.
        boxes.clear();
        Fill(dialog, QString::fromUtf8(c.number), QString::fromUtf8(c.name));
        dialog.OnWriteToDatabase();
        ASSERT_EQ(boxes.boxes().size(), 1) << c.number;
        EXPECT_EQ(boxes.boxes()[0].text, c.message);
        EXPECT_EQ(dialog.focusWidget(), c.focus) << c.number;
        EXPECT_EQ(Rows(), before);
        // QDialog starts with result 0, so any other value would mean that the refusal had ended
        // the dialog.
        EXPECT_EQ(dialog.result(), 0);
    }
}

TEST_P(SchemeToStyleTaskTest, TheStyleItsDrawingAndPictureAreWrittenAndTheDrawingBound)
{
    ProgramSaveDialogs saveDialogs;
    // The application keeps a plain pointer to this local object, so it is set back to nullptr
    // after the save, before the object goes out of scope.
    theApp.m_pSaveDialogs = &saveDialogs;
    CSketchloomDoc &document = SchemeDrawing();
    // Queued before the save because OnSaveAsStyleTask() blocks while its dialog is modal. The
    // timer fires inside that dialog's event loop, where the fields can be filled and the button
    // clicked.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<CDaoColorToTempDlg *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        // The leading space makes the number differ from the seeded A1, so the duplicate check
        // lets it through and it is stored untrimmed.
        Fill(*dialog, QStringLiteral(" A1"), QStringLiteral("款式名"));
        dialog->m_btnWrite->click();
    });
    document.OnSaveAsStyleTask();
    theApp.m_pSaveDialogs = nullptr;
    const QString styleKey = document.m_strStyleMID;
    const QString fileKey = document.m_strMID;
    ASSERT_FALSE(styleKey.isEmpty());
    // Customer and brand come from the document, while the task supplies CN-7, 棉B and 简约. Joining
    // with || gives NULL if any part is NULL, so a column left unset fails the whole comparison.
    EXPECT_EQ(m_sales
                  .scalar(QStringLiteral(
                      "SELECT cDesignTaskMID || '|' || cCustStyleNo || '|' || cMaterials || '|' || "
                      "cCustomer || '|' || cBrand || '|' || cMaker || '|' || cType || '|' || "
                      "cStyle || '|' || cStyleCHName FROM JqBasicStyle WHERE cCompStyleNo = ' A1'"))
                  .toString(),
              QStringLiteral("T1|CN-7|棉B|文档客户|文档品牌|maker name|Normal|简约|款式名"))
        << "the number as typed, beside A1";
    // The date changes from run to run, so it is only checked for being set.
    EXPECT_FALSE(m_sales
                     .scalar(QStringLiteral("SELECT tMakeDate FROM JqBasicStyle WHERE MID = ?"),
                             QVariantList{styleKey})
                     .isNull());
    // The document's key is now the file row's MID, and that row's LID points to the new style.
    EXPECT_EQ(
        m_sales
            .scalar(QStringLiteral("SELECT LID || '|' || cFileName || '|' || cMaker || '|' || cFileType FROM "
                                   "TBX_File WHERE MID = ?"),
                    QVariantList{fileKey})
            .toString(),
        styleKey + QStringLiteral("|款式图( A1)|maker|ProductStyle"));
    EXPECT_FALSE(Blob(fileKey).isEmpty());
    // The picture hangs on the style's key, not on the file's.
    EXPECT_EQ(Count(PictureTable() + QStringLiteral(" WHERE LID = '") + styleKey + u'\''), 1);
    EXPECT_EQ(document.m_strFileName, QStringLiteral("款式图( A1.qod"));
    EXPECT_EQ(document.m_strStyleNo, QStringLiteral(" A1"));
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(PopupText(), QStringLiteral("保存成功!"));
}

TEST_P(SchemeToStyleTaskTest, AFailingStatementLeavesRowsAndDrawingAsTheyWere)
{
    CSketchloomDoc &document = SchemeDrawing();
    // Taken before the attempt, to show that a failed save does not bind the drawing to a new key.
    const QString key = document.m_strMID;
    CDaoColorToTempDlg dialog(document, theApp.m_dataSet, theApp.m_strUserCode);
    dialog.Create();
    dialog.show();
    ASSERT_TRUE(RefusePictureRows(m_sales, provider()));
    const QList<int> before = {Count(QStringLiteral("JqBasicStyle")), Count(QStringLiteral("TBX_File"))};
    Fill(dialog, QStringLiteral("B2"), QStringLiteral("名"));
    dialog.OnWriteToDatabase();
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ((QList<int>{Count(QStringLiteral("JqBasicStyle")), Count(QStringLiteral("TBX_File"))}), before);
    EXPECT_EQ(document.m_strMID, key);
    EXPECT_TRUE(document.m_strStyleMID.isEmpty());
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(dialog.result(), 0) << "the dialog stays open";
    EXPECT_TRUE(PopupText().isEmpty());
}

} // namespace

QELVO_BACKEND_TESTS(SchemeToStyleTaskTest);
