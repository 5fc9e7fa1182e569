// Two users on one database, each in a process of their own: the second save of a drawing
// opened from the same stored version is refused with the first user's name, and after the
// reload both users' curves are stored.
#include "DocumentFixture.h"
#include "SecondDrawingUser.h"

#include "libs/sqldb/MessageBoxTypes.h"

namespace {

class TwoUsersDrawingSaveTest : public DocumentFixture
{
protected:
    static int Curves(const QByteArray &drawing)
    {
        CZqLayer layer;
        return layer.FromQodBytes(drawing) ? layer.GetCurveApt().GetSize() : -1;
    }

    // The user "other" opens M1 in a process of their own, adds a curve and saves.
    void SecondUserSaves()
    {
        second_drawing_user::Run(database().connectionString().toString(), salesConnection().toString(),
                                 QStringLiteral("SecondDrawingUser.DISABLED_OpensDrawsAndSaves"));
    }
};

TEST_P(TwoUsersDrawingSaveTest, ASaveOverAnotherUsersSaveIsRefusedWithTheirNameThenSavedAfterTheReload)
{
    AddRecord(QStringLiteral("M1"), QStringLiteral("jacket.qod"), QStringLiteral("1"), KernelDrawing(3));
    CSketchloomDoc document;
    ASSERT_TRUE(Open(document, QStringLiteral("M1")));
    Edit(document, 2);
    SecondUserSaves();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Curves(Blob(QStringLiteral("M1"))), 4);

    // No: nothing written, the drawing stays as edited.
    boxes.setAnswer(IDNO);
    document.OnFileSave();
    ASSERT_FALSE(boxes.boxes().isEmpty());
    EXPECT_TRUE(boxes.boxes().last().text.contains(QStringLiteral("[other name]")))
        << boxes.boxes().last().text.toStdString();
    EXPECT_EQ(Curves(Blob(QStringLiteral("M1"))), 4);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(document.Layer().GetCurveApt().GetSize(), 5);
    EXPECT_NE(PopupText(), QStringLiteral("保存成功!"));

    // Yes: the stored drawing is opened again; drawn on once more, it saves with both edits.
    boxes.setAnswer(IDYES);
    document.OnFileSave();
    EXPECT_EQ(document.Layer().GetCurveApt().GetSize(), 4);
    EXPECT_FALSE(document.IsModified());
    Edit(document, 2);
    boxes.clear();
    document.OnFileSave();
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(PopupText(), QStringLiteral("保存成功!"));
    EXPECT_EQ(Curves(Blob(QStringLiteral("M1"))), 6);
}

QELVO_BACKEND_TESTS(TwoUsersDrawingSaveTest);

// The second user's process: "other" (without the audit right) opens M1, adds a curve, saves.
TEST(SecondDrawingUser, DISABLED_OpensDrawsAndSaves)
{
    second_drawing_user::Program program;
    ASSERT_TRUE(program.connected());
    CSketchloomDoc document;
    document.OnNewDocument();
    document.m_strMID = QStringLiteral("M1");
    ASSERT_TRUE(
        document.LoadFromDB(QStringLiteral("M1"), QStringLiteral("jacket.qod"), QStringLiteral("1")) &&
        document.UpdateTitle());
    second_drawing_user::DrawCurve(document.Layer());
    document.OnFileSave();
    EXPECT_FALSE(document.IsModified());
}

} // namespace
