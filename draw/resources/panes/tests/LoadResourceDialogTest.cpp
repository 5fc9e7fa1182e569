// The load-DXF-resource dialog over the resource rows of every back end: numbers after the
// class's greatest code, names typed into the picked part, the number check, and what OK
// writes (one container of part_dir5 and one row per part).
#include "ResourceBankFixture.h"

#include "draw/resources/panes/CLoadResDxfDlg.h"
#include "draw/resources/records/ResourceBankRecords.h"
#include "draw/views/family/CQoPartPreviewView.h"

#include <QLineEdit>
#include <QScrollBar>

namespace {

// Drives the dialog with mouse clicks, key presses and focus changes against a real database, then
// reads the result back from the parts, the resource table and the container files. The opening
// helper builds the dialog for class S1 and fills it with line parts, while the small readers
// collect names and codes from the dialog's own part list. Rows that should influence numbering
// must be inserted before the dialog is opened. Focus matters throughout, because the name and
// number rules run as text is typed or a field is left.
class LoadResourceDialogTest : public ResourceBankTest
{
protected:
    // The fixture's TearDown calls this before the database ends, so the dialog never outlives the
    // connection it was made on.
    void CloseWindows() override { dialog.reset(); }
    // Parts are lines of length 10, 20, 30 and so on, so a part can be told by its width. A second
    // call destroys the dialog of the first, and references returned earlier must not be used
    // after it.
    CLoadResDxfDlg &Open(int parts, const QString &classCode = QStringLiteral("A1"))
    {
        dialog = std::make_unique<CLoadResDxfDlg>(family.host, panes);
        dialog->m_strClassKey = QStringLiteral("S1");
        dialog->m_strClassCode = classCode;
        for (int i = 0; i < parts; ++i) {
            const CZqPartDatas part = LinePart(QStringLiteral("p"), 10 * (i + 1));
            dialog->AddPart(&part);
        }
        // A null part must add nothing: after Open(3) the tests still find three names and codes.
        dialog->AddPart(nullptr);
        dialog->show();
        dialog->activateWindow();
        // Focus changes reach the edits only in an active window, and the tests depend on them.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        return *dialog;
    }
    QStringList Names() const
    {
        QStringList names;
        for (int i = 0; i < dialog->PartCount(); ++i)
            names << dialog->Part(i)->GetPartName();
        return names;
    }
    QStringList Codes() const
    {
        QStringList codes;
        for (int i = 0; i < dialog->PartCount(); ++i)
            codes << dialog->Part(i)->m_strClassCode + dialog->Part(i)->m_strFixNumber;
        return codes;
    }
    void Pick(int place)
    {
        QTest::mouseClick(dialog->preview(place), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
    // Typing into the name field as a user does: the text selected and replaced.
    void Type(const QString &text)
    {
        dialog->nameEdit()->setFocus();
        dialog->nameEdit()->selectAll();
        QTest::keyClicks(dialog->nameEdit(), text);
    }

    std::unique_ptr<CLoadResDxfDlg> dialog;
};

TEST_P(LoadResourceDialogTest, PartsAreNumberedAfterTheGreatestCodeOfExactlyTheClassAndThreeDigits)
{
    // In the last case BA1099 does not start with A1, A10005 has four characters after it and
    // A1x99 has a letter among them, so 017 stays the greatest number and 018 follows.
    const struct
    {
        QStringList codes;
        QStringList expected;
    } cases[] = {
        {{}, {"A1001", "A1002", "A1003"}},
        {{"A1017"}, {"A1018", "A1019", "A1020"}},
        {{"A1017", "BA1099", "A10005", "A1x99"}, {"A1018", "A1019", "A1020"}},
    };
    for (const auto &c : cases) {
        // The cases share one database, so rows of the case before would raise the numbers.
        Run(QStringLiteral("DELETE FROM ResBank"));
        for (const QString &code : c.codes)
            Run(QStringLiteral("INSERT INTO ResBank (MID, LID, cCode) VALUES (?, 'S9', ?)"), {code, code});
        Open(3);
        EXPECT_EQ(Codes(), c.expected) << c.codes.join(u',').toStdString();
        // Dropping the two characters of the class code turns A1018 into 018, which gives the
        // default name res018.
        EXPECT_EQ(Names().first(), QStringLiteral("res") + c.expected.first().mid(2));
    }
}

TEST_P(LoadResourceDialogTest, TypedNamesNameThePickedPartAndAFourthCharacterNamesThemAll)
{
    CLoadResDxfDlg &shown = Open(3);
    EXPECT_EQ(shown.scrollBar()->maximum(), 2);
    Pick(1);
    EXPECT_EQ(shown.selection(), 1);
    EXPECT_EQ(shown.nameEdit()->text(), QStringLiteral("res002"));
    EXPECT_EQ(shown.widthEdit()->text(), QStringLiteral("20.00"));
    EXPECT_EQ(shown.heightEdit()->text(), QStringLiteral("0.00"));
    EXPECT_EQ(shown.prefixEdit()->text(), QStringLiteral("A1"));
    EXPECT_EQ(shown.numberEdit()->text(), QStringLiteral("002"));
    EXPECT_EQ(Names(), QStringList({"res001", "res002", "res003"})) << "showing a part is no typing";

    // Three characters rename the picked part alone. The fourth, typed without selecting, makes
    // the text abcd and renames all three parts to a plus their own number.
    Type(QStringLiteral("abc"));
    EXPECT_EQ(Names(), QStringList({"res001", "abc", "res003"}));
    QTest::keyClicks(shown.nameEdit(), QStringLiteral("d"));
    EXPECT_EQ(Names(), QStringList({"a001", "a002", "a003"}));
    shown.numberEdit()->setFocus();
    EXPECT_EQ(Names(), QStringList({"a001", "abcd", "a003"})) << "leaving the field keeps the text";
    Pick(0);
    EXPECT_EQ(Names(), QStringList({"a001", "abcd", "a003"}));
    // The field now holds four characters again, yet the names above are unchanged: filling it on
    // a pick must not run the rule for typed text.
    EXPECT_EQ(shown.nameEdit()->text(), QStringLiteral("a001"));

    shown.scrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(shown.scrollBar()->value(), 1) << "a page moves by one";
    // Scrolled to 1, place 2 would show the part at index 3, but three parts end at index 2.
    EXPECT_EQ(shown.preview(2)->GetPartDatas(), nullptr);
    Pick(3);
    EXPECT_EQ(shown.selection(), 0) << "a place without a part changes nothing";
}

TEST_P(LoadResourceDialogTest, ATakenNumberIsRefusedAndAFreeOneOnlyChecked)
{
    Run(QStringLiteral("INSERT INTO ResBank (MID, LID, cCode) VALUES ('X', 'S9', 'A1017')"));
    CLoadResDxfDlg &shown = Open(2);
    Pick(0);
    shown.numberEdit()->setFocus();
    shown.numberEdit()->setText(QStringLiteral("017"));
    // Moving the focus out of the number field is what starts the check, here of A1017.
    shown.nameEdit()->setFocus();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("存在重复的资源编码"));
    EXPECT_EQ(shown.numberEdit()->text(), QString());
    EXPECT_TRUE(shown.numberEdit()->hasFocus());
    shown.numberEdit()->setText(QStringLiteral("500"));
    shown.nameEdit()->setFocus();
    EXPECT_EQ(shown.numberEdit()->text(), QStringLiteral("018")) << "the part keeps its own number";
    EXPECT_EQ(Codes(), QStringList({"A1018", "A1019"}));
}

TEST_P(LoadResourceDialogTest, OkWritesAContainerAndARowPerPartAndNothingWithoutADrawing)
{
    CLoadResDxfDlg &shown = Open(2);
    Pick(1);
    // Three characters keep the other part's name res001, so one storable and one unstorable name
    // are written together.
    Type(QStringLiteral("a/b"));
    shown.OnConfirm();
    EXPECT_EQ(shown.result(), CLoadResDxfDlg::ResultStored);
    const QString folder = CQoPartFile::FolderPath(QStringLiteral("5"));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("res001.qoprt")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("a/b.qoprt"))) << "a name never leaves the folder";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ResBank WHERE LID = 'S1' AND cBranchCode = "
                                    "'{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}' AND LENGTH(MID) = 36")),
              2);
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT COUNT(*) FROM ResBank WHERE cCode = 'A1001' AND cName = 'res001' AND "
                              "iFile IS NOT NULL")),
        1);
    // The part whose name cannot be a file still gets its row, with no file in it.
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT COUNT(*) FROM ResBank WHERE cCode = 'A1002' AND cName = 'a/b' AND "
                              "iFile IS NULL")),
        1);
    CQoPartFile stored(5);
    ASSERT_TRUE(stored.OpenContainer(QStringLiteral("res001"), 0));
    ASSERT_EQ(stored.GetPartNum(), 1);
    EXPECT_EQ(stored.GetPartPtr(0)->m_strFixNumber, QStringLiteral("001"));

    panes.drawingOpen = false;
    // This replaces the first dialog. The count of 2 below shows that its rows stayed and none
    // were added.
    CLoadResDxfDlg &again = Open(1);
    again.OnConfirm();
    EXPECT_EQ(again.result(), CLoadResDxfDlg::ResultCancelled);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ResBank")), 2);

    panes.drawingOpen = true;
    // Without parts the scroll range is 0 rather than -1, and OK still ends as stored.
    CLoadResDxfDlg &none = Open(0);
    EXPECT_EQ(none.scrollBar()->maximum(), 0);
    none.OnConfirm();
    EXPECT_EQ(none.result(), CLoadResDxfDlg::ResultStored);
    none.show();
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    Open(3).grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-load-dxf-resource.png"));
}

QELVO_BACKEND_TESTS(LoadResourceDialogTest);

} // namespace
