// A theme or reference picture whose plate another user stored, in a process of their own, or
// deleted while it was open here: the save is refused with their name and writes nothing. Yes
// on the reload question shows the plate as they stored it, ready to be saved again; a
// deleted plate is told, and the drawing stays changed.
#include "PanelFrameFixture.h"
#include "SecondDrawingUser.h"

#include "draw/dialogs/ControlId.h"
#include "draw/documents/CSaveStoryDlg.h"
#include "draw/documents/ProgramSaveDialogs.h"
#include "draw/imaging/fabric/CFabricEditDlg.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "platform/ado/RecordVersions.h"

#include <QPushButton>
#include <QTimer>

namespace {

using second_drawing_user::CloseFabricEditor;

class ThemeBoardRefusalTest : public PanelFrameFixture
{
protected:
    void setUpDatabase() override
    {
        PanelFrameFixture::setUpDatabase();
        qputenv("QELVO_HOME", m_program.path().toUtf8());
        theApp.m_pSaveDialogs = &m_saveDialogs;
        CloseFabricEditor();
    }
    void TearDown() override
    {
        CloseAll();
        CFabricEditDlg::GetInstance().SetRunner({});
        CFabricEditDlg::GetInstance().m_bReference = 0;
        theApp.m_pSaveDialogs = nullptr;
        qunsetenv("QELVO_HOME");
        PanelFrameFixture::TearDown();
    }

    // The plate P1 of the theme T1 with a red picture, opened as the document manager opens it.
    CSketchloomDoc *OpenPlate(const char *kind)
    {
        CloseAll();
        run(QStringLiteral("DELETE FROM FashionThemePlate"));
        run(QStringLiteral("DELETE FROM QoRecordVersion"));
        run(QStringLiteral("INSERT INTO FashionThemePlate (MID, LID, iPic) VALUES ('P1', 'T1', ?)"),
            {Png(40, 30, Qt::red)});
        if (!theApp.m_pDocumentDialogs->OpenRecord(QStringLiteral("P1"), QStringLiteral("FashionThemePlate"),
                                                   QStringLiteral("iPic"), QLatin1String(kind), QString()))
            return nullptr;
        return AfxGetActiveDoc();
    }

    QByteArray StoredPicture()
    {
        return value(QStringLiteral("SELECT iPic FROM FashionThemePlate WHERE MID = ?"), QStringLiteral("P1"))
            .toByteArray();
    }

    // The save as the user makes it; a storyboard's save dialog is confirmed once it shows.
    static void Save(CSketchloomDoc &document)
    {
        if (document.m_nDocType == 6)
            QTimer::singleShot(0, [] {
                if (auto *dialog = qobject_cast<CSaveStoryDlg *>(QApplication::activeModalWidget()))
                    static_cast<QPushButton *>(FindControl(dialog, CSaveStoryDlg::ResultSaved))->click();
            });
        document.OnFileSave();
    }

    ProgramSaveDialogs m_saveDialogs;
};

const struct
{
    const char *kind;
    int type;
} Boards[] = {{"ThemePic", 6}, {"ThemeReferencePic", 7}};

TEST_P(ThemeBoardRefusalTest, ASaveOverAnotherUsersSaveOfThePlateIsRefusedAndYesShowsTheirPicture)
{
    for (const auto &board : Boards) {
        SCOPED_TRACE(board.kind);
        CSketchloomDoc *document = OpenPlate(board.kind);
        ASSERT_TRUE(document);
        ASSERT_EQ(document->m_nDocType, board.type);
        Edit(*document, 2);
        second_drawing_user::Run(database().connectionString().toString(), salesConnection().toString(),
                                 QStringLiteral("SecondBoardUser.DISABLED_OpensDrawsAndSaves"));
        ASSERT_FALSE(HasFatalFailure());
        const QByteArray theirs = StoredPicture();
        ASSERT_NE(theirs, Png(40, 30, Qt::red)) << "the other user's save is stored";

        // No: nothing written, the drawing as edited.
        boxes.clear();
        boxes.setAnswer(IDNO);
        theApp.m_pPopupWnd.reset();
        Save(*document);
        ASSERT_EQ(boxes.boxes().size(), 1);
        const QString refusal = boxes.boxes().first().text;
        EXPECT_TRUE(refusal.startsWith(QStringLiteral("该主题板已被[other name]于[")) &&
                    refusal.endsWith(QStringLiteral("是否重新打开该主题板(您的修改将放弃)？")))
            << refusal.toStdString();
        EXPECT_EQ(StoredPicture(), theirs);
        EXPECT_TRUE(document->IsModified());
        EXPECT_EQ(document->Layer().GetCurveApt().GetSize(), 2);
        EXPECT_TRUE(PopupText().isEmpty()) << PopupText().toStdString();

        // Yes: the plate as the other user stored it, the edit dropped.
        boxes.clear();
        boxes.setAnswer(IDYES);
        Save(*document);
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(StoredPicture(), theirs);
        EXPECT_FALSE(document->IsModified());
        EXPECT_EQ(document->Layer().GetCurveApt().GetSize(), 0);
        ASSERT_EQ(document->Layer().GetElementRegionApt().GetSize(), 1);
        EXPECT_EQ(document->Layer().GetElementRegionApt()[0].picture, theirs);
        EXPECT_EQ(AfxGetActiveDoc(), document) << "reloaded in its own window";

        // Saved again from their save on.
        Edit(*document);
        boxes.clear();
        Save(*document);
        EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.boxes().value(0).text.toStdString();
        EXPECT_NE(StoredPicture(), theirs);
        EXPECT_FALSE(document->IsModified());
    }
}

TEST_P(ThemeBoardRefusalTest, ASaveOfAPlateAnotherUserDeletedIsToldAndTheDrawingStaysChanged)
{
    for (const auto &board : Boards) {
        SCOPED_TRACE(board.kind);
        CSketchloomDoc *document = OpenPlate(board.kind);
        ASSERT_TRUE(document);
        Edit(*document, 2);
        run(QStringLiteral("DELETE FROM FashionThemePlate WHERE MID = 'P1'"));
        ASSERT_TRUE(qelvo::ado::RecordVersions::RaiseAny(m_sales, QStringLiteral("FashionThemePlate"),
                                                         QStringLiteral("P1"), QStringLiteral("other name")));

        boxes.clear();
        theApp.m_pPopupWnd.reset();
        Save(*document);
        ASSERT_EQ(boxes.boxes().size(), 1);
        const QString refusal = boxes.boxes().first().text;
        EXPECT_TRUE(refusal.startsWith(QStringLiteral("该主题板已被[other name]于[")) &&
                    refusal.contains(QStringLiteral("删除")) && !refusal.contains(QStringLiteral("是否")))
            << refusal.toStdString();
        EXPECT_EQ(boxes.boxes().first().type & MB_YESNO, 0u) << "only told";
        EXPECT_TRUE(document->IsModified());
        EXPECT_EQ(document->Layer().GetCurveApt().GetSize(), 2);
        EXPECT_TRUE(PopupText().isEmpty()) << PopupText().toStdString();
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM FashionThemePlate WHERE MID = ?"),
                        QStringLiteral("P1"))
                      .toInt(),
                  0);
    }
}

QELVO_BACKEND_TESTS(ThemeBoardRefusalTest);

// The second user's process: "other" opens the plate P1 as a reference picture, adds a curve
// and saves.
TEST(SecondBoardUser, DISABLED_OpensDrawsAndSaves)
{
    second_drawing_user::Program program;
    ASSERT_TRUE(program.connected());
    CloseFabricEditor();
    {
        CSketchloomDoc document;
        second_drawing_user::OpenPlate(document, 7, QStringLiteral("P1"));
        second_drawing_user::DrawCurve(document.Layer());
        document.OnFileSave();
        EXPECT_FALSE(document.IsModified());
    }
    CFabricEditDlg::GetInstance().SetRunner({});
}

} // namespace
