// Two users on one database, each in a process of their own, save the same record from one
// stored version, for every kind of drawing that is saved into a row: the second save is
// refused with the first user's name and writes nothing over the first.
#include "DocumentFixture.h"
#include "SecondDrawingUser.h"

#include "draw/imaging/fabric/CFabricEditDlg.h"
#include "libs/sqldb/MessageBoxTypes.h"

namespace {

const char *const TypeVariable = "QELVO_SECOND_TYPE";

struct SaveKind
{
    const char *name;
    int type;
    const char *fileType; // the row's cFileType; none for a theme plate
};

const SaveKind Kinds[] = {
    {"plain drawing", 0, "Style"},
    {"style task", 1, "ProductStyle"},
    {"spec drawing", 2, "Spec"},
    {"work-up drawing", 3, "WorkUp"},
    {"procedure drawing", 4, "Procedure"},
    {"colour scheme", 5, "Color"},
    {"product style picture", 10, "Match"},
    {"theme board", 7, nullptr},
};

const SaveKind *KindOfType(int type)
{
    for (const SaveKind &kind : Kinds) {
        if (kind.type == type)
            return &kind;
    }
    return nullptr;
}

// The drawing opened as the program opens a record of the kind, bound as its opener binds it.
bool OpenKind(CSketchloomDoc &document, const SaveKind &kind)
{
    if (!kind.fileType) {
        second_drawing_user::OpenPlate(document, kind.type, QStringLiteral("B1"));
        return true;
    }
    document.OnNewDocument();
    document.m_strMID = QStringLiteral("R1");
    if (!document.LoadFromDB(QStringLiteral("R1"), QStringLiteral("r1.qod"), QStringLiteral("1")) ||
        !document.UpdateTitle())
        return false;
    document.m_nDocType = kind.type;
    document.m_strTempletMID = QStringLiteral("T1");
    document.m_strSheetNo = QStringLiteral("YB-9");
    document.m_strStyleMID = QStringLiteral("S1");
    if (kind.type == 1) {
        document.m_strStyleTaskMID = QStringLiteral("R1");
        document.m_strStyleNo = QStringLiteral("ST-1");
    }
    if (kind.type == 5) {
        document.m_strSchemeLID = QStringLiteral("P1");
        document.m_strColorNo = QStringLiteral("C1");
        document.m_bStyleColorAdded = 1;
    }
    return true;
}

using second_drawing_user::CloseFabricEditor;

class TwoUsersSaveByKindTest : public DocumentFixture
{
protected:
    void setUpDatabase() override
    {
        DocumentFixture::setUpDatabase();
        qputenv("QELVO_HOME", m_program.path().toUtf8());
        CloseFabricEditor();
    }
    void TearDown() override
    {
        CFabricEditDlg::GetInstance().SetRunner({});
        CFabricEditDlg::GetInstance().m_bReference = 0;
        qunsetenv("QELVO_HOME");
        DocumentFixture::TearDown();
    }

    void AddKindRecord(const SaveKind &kind)
    {
        if (!kind.fileType) {
            run(QStringLiteral("INSERT INTO FashionThemePlate (MID, iPic) VALUES ('B1', ?)"),
                {QByteArray("stored picture")});
            return;
        }
        AddRecord(QStringLiteral("R1"), QStringLiteral("r1.qod"), QStringLiteral("1"), KernelDrawing(3));
        run(QStringLiteral("UPDATE TBX_File SET cFileType = ?, LID = 'T1' WHERE MID = 'R1'"),
            {QLatin1String(kind.fileType)});
    }

    // What the kind's save writes: the drawing file, or the theme plate's picture.
    QByteArray Stored(const SaveKind &kind)
    {
        if (!kind.fileType)
            return m_sales.scalar(QStringLiteral("SELECT iPic FROM FashionThemePlate WHERE MID = 'B1'"), {})
                .toByteArray();
        return Blob(QStringLiteral("R1"));
    }

    // The user "other" opens the record in a process of their own, adds a curve and saves.
    void SecondUserSaves(const SaveKind &kind)
    {
        QProcessEnvironment values;
        values.insert(QLatin1String(TypeVariable), QString::number(kind.type));
        second_drawing_user::Run(database().connectionString().toString(), salesConnection().toString(),
                                 QStringLiteral("SecondKindUser.DISABLED_OpensDrawsAndSaves"), values);
    }
};

TEST_P(TwoUsersSaveByKindTest, TheSecondSaveOfEveryKindIsRefusedWithTheFirstUsersNameAndWritesNothing)
{
    for (const SaveKind &kind : Kinds) {
        run(QStringLiteral("DELETE FROM TBX_File"));
        run(QStringLiteral("DELETE FROM FashionThemePlate"));
        run(QStringLiteral("DELETE FROM QoRecordVersion"));
        AddKindRecord(kind);
        CSketchloomDoc document;
        ASSERT_TRUE(OpenKind(document, kind)) << kind.name;
        Edit(document, 2);
        const QByteArray before = Stored(kind);
        SecondUserSaves(kind);
        ASSERT_FALSE(HasFatalFailure());
        const QByteArray first = Stored(kind);
        ASSERT_NE(first, before) << kind.name << ": the first user's save is stored";

        boxes.clear();
        boxes.setAnswer(IDNO);
        theApp.m_pPopupWnd.reset();
        document.OnFileSave();
        ASSERT_FALSE(boxes.boxes().isEmpty()) << kind.name;
        const QString refusal = boxes.boxes().last().text;
        EXPECT_TRUE(refusal.contains(QStringLiteral("已被[other name]于[")) &&
                    refusal.contains(QStringLiteral("修改并保存")))
            << kind.name << ": " << refusal.toStdString();
        EXPECT_EQ(Stored(kind), first) << kind.name << ": nothing written over the first save";
        EXPECT_TRUE(document.IsModified()) << kind.name;
        EXPECT_TRUE(PopupText().isEmpty()) << kind.name << ": " << PopupText().toStdString();
        EXPECT_EQ(document.Layer().GetCurveApt().GetSize(), kind.fileType ? 5 : 2) << kind.name;
    }
}

QELVO_BACKEND_TESTS(TwoUsersSaveByKindTest);

// The second user's process: "other" opens the record of the kind, adds a curve and saves.
TEST(SecondKindUser, DISABLED_OpensDrawsAndSaves)
{
    const SaveKind *kind = KindOfType(qelvo::dbtest::SecondProcessValue(TypeVariable).toInt());
    ASSERT_TRUE(kind);
    second_drawing_user::Program program;
    ASSERT_TRUE(program.connected());
    CloseFabricEditor();
    {
        CSketchloomDoc document;
        ASSERT_TRUE(OpenKind(document, *kind));
        second_drawing_user::DrawCurve(document.Layer());
        document.OnFileSave();
        EXPECT_FALSE(document.IsModified());
    }
    CFabricEditDlg::GetInstance().SetRunner({});
}

} // namespace
