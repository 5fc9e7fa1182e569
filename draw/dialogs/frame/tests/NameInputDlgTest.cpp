/*
 * Checks the rename dialog from its controls down to the stored results: the active part's name,
 * the container file written under that name, the preview's tooltip and the resource row in the
 * database. Each case gets its own PartHome, which points the program folder at a temporary
 * directory and makes one preview active; the dialog finds its part through that preview. Messages
 * are recorded instead of shown, so refusals and questions can be counted and answered. The last
 * fixture repeats the database part on each back end.
 */
#include "CNameInputDlg.h"

#include "DrawDatabase.h"
#include "GbkLanguageFile.h"
#include "ShownFrame.h"

#include "draw/dialogs/ControlId.h"
#include "draw/resources/panes/CDbResourceDlg.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/DrawStrings.h"
#include "draw/views/base/CQoViewHost.h"
#include "draw/views/base/PaneHost.h"
#include "draw/views/family/CQoPartPreviewView.h"
#include "kernel/CZqCurve.h"
#include "kernel/CZqPartDatas.h"
#include "libs/partfile/CQoPartFile.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Only the name varies; K01003 is the part's class code K01 followed by its fix number 003.
const QString Tip = QStringLiteral("资源名称: %1\r\n资源编码: K01003");

// A two-point polyline starting at x, enough to give a part one object. The clone is returned
// because the curve itself ends with this function.
CZqBase *NameInputDlgLine(double x)
{
    CZqCurve curve(CZqCurve::StylePolyline, 0, 1.0, 0);
    curve.Add(CZqPoint(x, 0, 0), 1);
    curve.Add(CZqPoint(x + 10, 5, 0), 1);
    return curve.Clone();
}

CZqPartDatas *MakePart(const QString &name, double x)
{
    auto *part = new CZqPartDatas;
    part->SetPartName(name);
    part->AddData(NameInputDlgLine(x));
    return part;
}

// A file that cannot be opened reads as empty, the same as one without content.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A program folder of its own, the resource panel with the active preview showing the part
// "纽扣" (codes K01 and 003), and the message boxes recorded.
class PartHome
{
public:
    // The former value is taken while the members are built, before the body overwrites the
    // variable.
    PartHome() : m_savedHome(qgetenv("QELVO_HOME"))
    {
        RegisterDrawStrings();
        qputenv("QELVO_HOME", QFile::encodeName(m_home.path()));
        // The preview is given the part's address, so the name and codes filled in afterwards are
        // what the dialog finds later.
        m_preview.SetPartDatas(&m_part);
        m_preview.Activate();
        m_part.SetPartName(QStringLiteral("纽扣"));
        m_part.m_strClassCode = QStringLiteral("K01");
        m_part.m_strFixNumber = QStringLiteral("003");
        m_part.AddData(NameInputDlgLine(0));
    }
    ~PartHome()
    {
        // The active preview is shared beyond this object; left set, it would point at a destroyed
        // view in the next test.
        CQoPartPreviewView::SetActivePreview(nullptr);
        qputenv("QELVO_HOME", m_savedHome);
    }
    PartHome(const PartHome &) = delete;
    PartHome &operator=(const PartHome &) = delete;

    QString containerPath(const QString &name) const
    {
        return m_home.filePath(QStringLiteral("part_dir5/%1.qoprt").arg(name));
    }
    QStringList containers() const
    {
        // Hidden files are listed too, so a leftover with a leading dot would break the exact
        // comparisons. A folder that was never made gives an empty list.
        return QDir(m_home.filePath(QStringLiteral("part_dir5"))).entryList(QDir::Files | QDir::Hidden);
    }

    // A dialog owned by the panel, initialised and shown, with name typed into edit 1520.
    std::unique_ptr<CNameInputDlg> openWith(const QString &name)
    {
        auto dialog = std::make_unique<CNameInputDlg>();
        // The owner is set before show, and the name is typed after it, because opening fills the
        // edit with the part's present name and would overwrite it.
        dialog->m_pOwner = &m_panel;
        dialog->show();
        control<QLineEdit>(*dialog, 1520)->setText(name);
        return dialog;
    }

    template <typename Widget> static Widget *control(const QWidget &dialog, int id)
    {
        return qobject_cast<Widget *>(FindControl(&dialog, id));
    }
    static void click(const QWidget &dialog, int id) { control<QPushButton>(dialog, id)->click(); }

    MessageBoxRecorder boxes;
    CZqPartDatas m_part;
    CQoViewHost m_host;
    PaneHost m_panes;
    // Built from the host and the panes, and itself passed to the preview, so the order of these
    // members matters. Destruction runs backwards, which ends the preview before the part it
    // points to.
    CDbResourceDlg m_panel{m_host, m_panes};
    CQoPartPreviewView m_preview{m_host, &m_panel};

private:
    QTemporaryDir m_home;
    QByteArray m_savedHome;
};

// No owner is set here: the name and codes come from the active preview alone.
TEST(NameInputDialog, ControlsOpenWithThePartsNameAndCodes)
{
    PartHome home;
    CNameInputDlg dialog;
    dialog.Create();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Dialog"));
    EXPECT_EQ(PartHome::control<QLineEdit>(dialog, 1520)->text(), QStringLiteral("纽扣"));
    // The buttons speak the suite's language, as the kit's dialogs do elsewhere.
    EXPECT_EQ(PartHome::control<QPushButton>(dialog, IDOK)->text(), QStringLiteral("确定(&O)"));
    EXPECT_EQ(PartHome::control<QPushButton>(dialog, IDCANCEL)->text(), QStringLiteral("取消"));
    EXPECT_EQ(qobject_cast<QLabel *>(FindControl(&dialog, 65535))->text(), QStringLiteral("请输入名称"));
    EXPECT_EQ(dialog.m_strName, QStringLiteral("纽扣"));
    // The two code fields are crossed in number: m_strCode2 takes the class code and m_strCode1
    // the fix number.
    EXPECT_EQ(dialog.m_strCode2, QStringLiteral("K01"));
    EXPECT_EQ(dialog.m_strCode1, QStringLiteral("003"));
    EXPECT_TRUE(dialog.m_strResourceKey.isEmpty());
    dialog.show();
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    dialog.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/name-input-1111.png"));
}

TEST(NameInputDialog, GbkLanguageFileChangesCaptionAndOneControl)
{
    PartHome home;
    // Key 1111 is the caption and key 1 the OK button, whose new text differs from the default by
    // lacking the accelerator. Cancel has no entry and keeps its text, and the edit still shows
    // the part's name.
    GbkLanguageFile language(QStringLiteral("[1111]\r\n1111=资源改名\r\n1=确定\r\n"));
    ASSERT_TRUE(language.written());
    CNameInputDlg dialog;
    dialog.Create();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("资源改名"));
    EXPECT_EQ(PartHome::control<QPushButton>(dialog, IDOK)->text(), QStringLiteral("确定"));
    EXPECT_EQ(PartHome::control<QPushButton>(dialog, IDCANCEL)->text(), QStringLiteral("取消"));
    EXPECT_EQ(PartHome::control<QLineEdit>(dialog, 1520)->text(), QStringLiteral("纽扣"));
}

TEST(NameInputDialog, OkWritesTheContainerOfTheNameAndSetsThePreviewTip)
{
    struct NameInputDlgCase
    {
        QString name;
        bool backstage;
        int result;
    };
    // A new name, the name the part already has, and one with inner dots and a space, which is
    // allowed because only certain names are refused. The last case runs in backstage mode and
    // must end with ResultRenamed instead of IDOK.
    for (const NameInputDlgCase &test :
         {NameInputDlgCase{QStringLiteral("四眼扣"), false, IDOK},
          NameInputDlgCase{QStringLiteral("纽扣"), false, IDOK},
          NameInputDlgCase{QStringLiteral("a..b c"), true, CNameInputDlg::ResultRenamed}}) {
        PartHome home;
        auto dialog = home.openWith(test.name);
        // Set after the dialog is already shown, so the mode has to be read when OK is pressed.
        dialog->m_bBackstageMode = test.backstage;
        PartHome::click(*dialog, IDOK);
        EXPECT_TRUE(home.boxes.boxes().isEmpty());
        EXPECT_EQ(dialog->result(), test.result);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(home.m_part.GetPartName(), test.name);
        EXPECT_EQ(home.m_part.GetContainerName(), test.name);
        EXPECT_EQ(home.m_preview.toolTip(), Tip.arg(test.name));
        // Exactly one file may exist, so a temporary or second container left behind would fail.
        EXPECT_EQ(home.containers(), QStringList{test.name + QStringLiteral(".qoprt")});

        // The container is opened afresh by name, which proves that name, codes and the one drawn
        // line reached the disk and not just the part in memory.
        CQoPartFile container(CNameInputDlg::ContainerKind);
        ASSERT_EQ(container.OpenContainer(test.name, 0), 1) << test.name.toStdString();
        ASSERT_EQ(container.GetPartNum(), 1);
        const CZqPartDatas *stored = container.GetPartPtr(0);
        EXPECT_EQ(stored->GetPartName(), test.name);
        EXPECT_EQ(stored->m_strClassCode, QStringLiteral("K01"));
        EXPECT_EQ(stored->m_strFixNumber, QStringLiteral("003"));
        EXPECT_EQ(stored->GetObjectNum(), 1);
    }
}

TEST(NameInputDialog, NamesThatCannotNameAFileAreRefused)
{
    // An empty name, path separators of both kinds, a drive colon, the parent folder and control
    // characters, the last of them being 0x7F above the usual control range.
    const QString names[] = {QString(),
                             QStringLiteral("a/b"),
                             QStringLiteral("..\\up"),
                             QStringLiteral("C:x"),
                             QStringLiteral(".."),
                             QStringLiteral("tab\there"),
                             QStringLiteral("end") + QChar(0x7F)};
    for (const QString &name : names) {
        PartHome home;
        auto dialog = home.openWith(name);
        PartHome::click(*dialog, IDOK);
        ASSERT_EQ(home.boxes.boxes().size(), 1) << name.toStdString();
        EXPECT_EQ(home.boxes.boxes().front().text, AfxStrToUniCodeStr(IDS_RESOURCE_NAME_UNUSABLE));
        // After the message the dialog stays open for another try, and part, tooltip and folder
        // are all unchanged.
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(home.m_part.GetPartName(), QStringLiteral("纽扣"));
        EXPECT_TRUE(home.m_preview.toolTip().isEmpty());
        EXPECT_TRUE(home.containers().isEmpty());
    }
}

TEST(NameInputDialog, ASameNamedContainerIsReplacedOnlyAfterYes)
{
    // Both answers start from the same existing container, which is built anew in each fresh home.
    for (const int answer : {IDNO, IDYES}) {
        PartHome home;
        {
            // The block ends this container's life before the file is read and the dialog writes
            // to the same name.
            CQoPartFile container(CNameInputDlg::ContainerKind);
            container.OpenContainer(QStringLiteral("旧"), 1);
            container.AddPart(MakePart(QStringLiteral("一"), 0));
            // Two parts are stored so that replacing can be told from adding: after Yes there must
            // be one part, where adding would leave three.
            container.AddPart(MakePart(QStringLiteral("二"), 20));
            ASSERT_EQ(container.SaveContainer(), 1);
        }
        const QByteArray before = fileBytes(home.containerPath(QStringLiteral("旧")));
        home.boxes.setAnswer(answer);
        auto dialog = home.openWith(QStringLiteral("旧"));
        PartHome::click(*dialog, IDOK);
        ASSERT_EQ(home.boxes.boxes().size(), 1);
        EXPECT_EQ(home.boxes.boxes().front().text, AfxStrToUniCodeStr(IDS_RESOURCE_CONTAINER_REPLACE));
        // The type word also carries icon and default button bits, so it is masked down to the
        // button set.
        EXPECT_EQ(home.boxes.boxes().front().type & MB_TYPEMASK, unsigned(MB_YESNO));
        CQoPartFile container(CNameInputDlg::ContainerKind);
        ASSERT_EQ(container.OpenContainer(QStringLiteral("旧"), 0), 1);
        // After No the file must match byte for byte, so even rewriting the same parts differently
        // would show.
        if (answer == IDNO) {
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(fileBytes(home.containerPath(QStringLiteral("旧"))), before);
            EXPECT_EQ(home.m_part.GetPartName(), QStringLiteral("纽扣"));
            EXPECT_TRUE(home.m_preview.toolTip().isEmpty());
        } else {
            EXPECT_EQ(dialog->result(), IDOK);
            ASSERT_EQ(container.GetPartNum(), 1);
            EXPECT_EQ(container.GetPartPtr(0)->GetPartName(), QStringLiteral("旧"));
            EXPECT_EQ(home.m_preview.toolTip(), Tip.arg(QStringLiteral("旧")));
        }
    }
}

TEST(NameInputDialog, CancelOrNoActivePreviewChangesNothing)
{
    {
        // The block destroys the first home, and with it the folder and the active preview, before
        // the second is set up.
        PartHome home;
        auto dialog = home.openWith(QStringLiteral("新"));
        PartHome::click(*dialog, IDCANCEL);
        EXPECT_EQ(dialog->result(), CNameInputDlg::ResultCancel);
        EXPECT_EQ(home.m_part.GetPartName(), QStringLiteral("纽扣"));
        EXPECT_TRUE(home.containers().isEmpty());
    }
    PartHome home;
    // The preview still exists but is no longer the active one, so OK has no part to rename: it
    // closes with IDOK and writes nothing.
    CQoPartPreviewView::SetActivePreview(nullptr);
    auto dialog = home.openWith(QStringLiteral("新"));
    PartHome::click(*dialog, IDOK);
    EXPECT_EQ(dialog->result(), IDOK);
    EXPECT_EQ(home.m_part.GetPartName(), QStringLiteral("纽扣"));
    EXPECT_TRUE(home.m_preview.toolTip().isEmpty());
    EXPECT_TRUE(home.containers().isEmpty());
}

// The resource rows R1, R2 and one of an empty key on each back end, theApp connected to them.
class NameInputResBank : public DrawDatabase
{
protected:
    void setUpDatabase() override
    {
        // The base prepares the database first; the connection and the inserts below depend on it.
        DrawDatabase::setUpDatabase();
        theApp.m_installation = database().connectionString();
        ASSERT_TRUE(
            theApp.Connect(server(), QLatin1String(AccountSet), login(), loginPassword(), "SQLOLEDB"));
        // A row of an empty key, which an empty resource key must not rename.
        for (const char *key : {"R1", "R2", ""})
            run(QStringLiteral("INSERT INTO ResBank (MID, cCode, cName) VALUES (?, 'K01003', 'old')"),
                {QLatin1String(key)});
    }
    void TearDown() override
    {
        // The data set is replaced before the connection is released, and both go before the base
        // takes the database down.
        theApp.m_dataSet = CSQLDataSetBase();
        theApp.m_pConnection.reset();
        DrawDatabase::TearDown();
    }
    QString name(const char *key)
    {
        // The key is bound as a parameter, so the empty key finds just its own row.
        return m_sales
            .scalar(QStringLiteral("SELECT cName FROM ResBank WHERE MID = ?"),
                    QVariantList{QLatin1String(key)})
            .toString();
    }
};

TEST_P(NameInputResBank, TheRowOfTheKeyIsRenamedWhileADrawingIsActive)
{
    struct NameInputDlgCase
    {
        QString key;
        bool drawing;
        const char *r1;
    };
    // A rename needs both a key and an active drawing, so only the first row changes R1. The last
    // key contains quotes and must be compared as plain text: spliced into the statement it would
    // match every row and rename R2 as well.
    for (const NameInputDlgCase &test :
         {NameInputDlgCase{QStringLiteral("R1"), true, "新名"}, NameInputDlgCase{QString(), true, "old"},
          NameInputDlgCase{QStringLiteral("R1"), false, "old"},
          NameInputDlgCase{QStringLiteral("R1' OR '1'='1"), true, "old"}}) {
        // The database lives on through the loop, so the rows are set back before each case.
        run(QStringLiteral("UPDATE ResBank SET cName = 'old'"));
        ShownFrame shown;
        CSketchloomDoc document;
        if (test.drawing) {
            // A drawing counts as active when the active child window carries the document in this
            // property, so a plain widget is enough. The document is stored as a QObject pointer,
            // the type named in fromValue.
            QMdiSubWindow *child = shown.frame->mdiArea()->addSubWindow(new QWidget);
            child->setProperty(CSketchloomDoc::DocumentProperty, QVariant::fromValue<QObject *>(&document));
            child->show();
            shown.frame->mdiArea()->setActiveSubWindow(child);
        }
        PartHome home;
        auto dialog = home.openWith(QStringLiteral("新名"));
        // Set after opening, so the key is read when OK is pressed.
        dialog->m_strResourceKey = test.key;
        PartHome::click(*dialog, IDOK);
        // The dialog ends with IDOK in all four cases, so a skipped row is no failure, and the
        // data set must not report an error either.
        EXPECT_EQ(dialog->result(), IDOK);
        EXPECT_EQ(name("R1"), QString::fromUtf8(test.r1)) << test.key.toStdString() << " " << test.drawing;
        EXPECT_EQ(name("R2"), QStringLiteral("old"));
        EXPECT_EQ(name(""), QStringLiteral("old"));
        EXPECT_FALSE(theApp.m_dataSet.m_bError);
    }
}

// Without this the TEST_P above would have no back ends to run on.
QELVO_BACKEND_TESTS(NameInputResBank);

} // namespace
