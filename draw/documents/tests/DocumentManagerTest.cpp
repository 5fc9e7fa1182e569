// The document manager's tree and picture strips over stored styles, sheets, drawings, colour
// schemes and matching pictures on both back ends.
#include "DocumentFrameFixture.h"
#include "draw/dialogs/tests/PngPicture.h"

#include "draw/dialogs/ControlId.h"
#include "draw/documents/CDocPictureBox.h"
#include "draw/documents/CDocTreeManagerDlg.h"
#include "draw/documents/CSaveDlg.h"
#include "draw/documents/CSaveMatchPicDlg.h"
#include "draw/documents/OpenDocuments.h"
#include "draw/shell/FrameCommands.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Width and height default to a landscape picture; the colour schemes pass 120 by 160 to get a
// portrait one.
QByteArray Picture(const QColor &colour, int width = 200, int height = 100)
{
    return PngPicture(width, height, colour);
}

// Each test starts from the same stored rows and a manager already filled from them. Boxes are
// numbered from 1: box 1 holds the product-style drawing, 2 to 4 the drawings of a selected sheet,
// 5 to 8 the strip of colour schemes and 9 to 12 the strip of matching pictures. The helpers read
// the tree and those boxes, so a test selects an item and then compares keys and bitmaps.
class DocumentManagerTest : public DocumentFrameFixture
{
protected:
    // The rows must be in place before Create() at the end, because the first test reads the tree
    // without searching first.
    void setUpDatabase() override
    {
        DocumentFrameFixture::setUpDatabase();
        // Inserted out of order, so the sorted tree proves that the manager orders the styles
        // itself. Both KS-120 and A12 contain "12", one in the middle and one at the end.
        run(QStringLiteral("INSERT INTO JqBasicStyle (MID, cCompStyleNo) VALUES ('STYLE-B', 'KS-200'), "
                           "('STYLE-12', 'KS-120'), ('STYLE-A12', 'A12'), ('STYLE-TWO', 'KS-300')"));
        // SHEET-2 goes in before SHEET-1 for the same reason: the tree must still give YB-1 first.
        run(QStringLiteral("INSERT INTO JqTemplete (MID, cTempleteNo, StyLid) VALUES ('SHEET-2', 'YB-2', "
                           "'STYLE-12'), ('SHEET-1', 'YB-1', 'STYLE-12'), ('SHEET-B', 'YB-B', 'STYLE-B')"));
        AddFile(QStringLiteral("PS-12"), QStringLiteral("ProductStyle"), QStringLiteral("STYLE-12"),
                Picture(Qt::darkBlue));
        // Schemes belong to the drawing PS-12, not to the style. Five of them are one more than
        // the strip's four boxes, which gives its scroll bar exactly one step.
        for (int i = 1; i <= 5; ++i)
            AddFile(QStringLiteral("C-%1").arg(i), QStringLiteral("Color"), QStringLiteral("PS-12"),
                    Picture(QColor::fromHsv(i * 60, 200, 220), 120, 160));
        AddFile(QStringLiteral("SP-1"), QStringLiteral("Spec"), QStringLiteral("SHEET-1"),
                Picture(Qt::darkGreen, 100, 200));
        // Bytes that do not decode: the box still reports the key WU-1 but falls back to a bitmap.
        // SHEET-1 gets no third drawing, which leaves box 4 without a record.
        AddFile(QStringLiteral("WU-1"), QStringLiteral("WorkUp"), QStringLiteral("SHEET-1"),
                QByteArray("not a picture"));
        AddFile(QStringLiteral("PS-B"), QStringLiteral("ProductStyle"), QStringLiteral("STYLE-B"),
                Picture(Qt::darkRed));
        // Three matching pictures of style B; the first combines two drawings of that style.
        for (int i = 1; i <= 3; ++i)
            AddFile(QStringLiteral("M-%1").arg(i), QStringLiteral("Match"), QStringLiteral("STYLE-B"),
                    Picture(QColor::fromHsv(i * 90, 150, 200)));
        // M-1 has two rows for STYLE-B, so a plain join would list it twice. M-3 also names
        // STYLE-12, which makes it the one picture KS-120 shows although its file row is owned by
        // STYLE-B.
        run(QStringLiteral(
            "INSERT INTO QoStyleByStyle (cMatchFileMID, cMainID, cChildID) VALUES "
            "('M-1', 'STYLE-B', 'PS-B'), ('M-1', 'STYLE-B', 'PS-B2'), ('M-2', 'STYLE-B', 'PS-B'), "
            "('M-3', 'STYLE-B', 'PS-B'), ('M-3', 'STYLE-12', 'PS-12')"));
        // A style with two product-style drawings, each with one scheme.
        AddFile(QStringLiteral("PS-X"), QStringLiteral("ProductStyle"), QStringLiteral("STYLE-TWO"),
                Picture(Qt::gray));
        AddFile(QStringLiteral("PS-Y"), QStringLiteral("ProductStyle"), QStringLiteral("STYLE-TWO"),
                Picture(Qt::gray));
        AddFile(QStringLiteral("CX"), QStringLiteral("Color"), QStringLiteral("PS-X"), Picture(Qt::cyan));
        AddFile(QStringLiteral("CY"), QStringLiteral("Color"), QStringLiteral("PS-Y"), Picture(Qt::magenta));
        m_manager.Create();
    }

    // A drawing row with a kernel-made drawing and its picture.
    void AddFile(const QString &mid, const QString &kind, const QString &owner, const QByteArray &picture)
    {
        // The bound values follow the column order after the literal 'Draw'. These rows have an
        // owner and no maker, and they stay out of the list of separately saved drawings even for
        // a user who may see other people's.
        run(QStringLiteral(
                "INSERT INTO TBX_File (MID, cType, cFileType, LID, cFileName, iFile, iImage) VALUES "
                "(?, 'Draw', ?, ?, ?, ?, ?)"),
            {mid, kind, owner, mid.toLower() + QStringLiteral(".qod"), KernelDrawing(2), picture});
    }

    // A null parent means the top level. Texts(Style(x)) for an x that is not in the tree
    // therefore returns the top-level texts, not an empty list.
    QStringList Texts(QTreeWidgetItem *parent = nullptr) const
    {
        QStringList texts;
        const int count = parent ? parent->childCount() : m_manager.tree()->topLevelItemCount();
        for (int i = 0; i < count; ++i)
            texts.append((parent ? parent->child(i) : m_manager.tree()->topLevelItem(i))->text(0));
        return texts;
    }

    // Without MatchRecursive the lookup covers top-level items, so it finds styles and the
    // own-drawings heading but not sheets or single drawings. Null means the text is not there.
    QTreeWidgetItem *Style(const QString &text) const
    {
        const QList<QTreeWidgetItem *> found = m_manager.tree()->findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }

    // Changing the tree's current item is what makes the manager refill its boxes and buttons, so
    // the checks can follow directly.
    void Select(QTreeWidgetItem *item) { m_manager.tree()->setCurrentItem(item); }

    // A box without a drawing adds an empty string, so positions are kept: Keys(5, 4) reads boxes
    // 5 to 8 and has four entries even when there are two schemes.
    QStringList Keys(int first, int count) const
    {
        QStringList keys;
        for (int box = first; box < first + count; ++box)
            keys.append(m_manager.FileKey(box));
        return keys;
    }

    // The value is 0 while a real picture is shown; otherwise it tells an unused box from one
    // whose picture is absent or unreadable.
    int Bitmap(int box) const { return m_manager.Box(box)->shownBitmap(); }

    // Constructed together with the fixture, before any rows are stored, which is why filling it
    // is left to Create().
    CDocTreeManagerDlg m_manager;
};

TEST_P(DocumentManagerTest, TheTreeListsStylesInOrderWithAllTheirSheetsAndIsSearched)
{
    EXPECT_EQ(Texts(), (QStringList{QStringLiteral("A12"), QStringLiteral("KS-120"), QStringLiteral("KS-200"),
                                    QStringLiteral("KS-300")}));
    EXPECT_EQ(Texts(Style(QStringLiteral("KS-120"))),
              (QStringList{QStringLiteral("YB-1"), QStringLiteral("YB-2")}));
    EXPECT_TRUE(Style(QStringLiteral("KS-120"))->flags() & Qt::ItemIsEditable);

    m_manager.searchBox()->setText(QStringLiteral("12"));
    m_manager.OnSearch();
    EXPECT_EQ(Texts(), (QStringList{QStringLiteral("A12"), QStringLiteral("KS-120")}));
    // The filter applies to the style's text alone. Neither YB-1 nor YB-2 contains "12", yet a
    // style that matches keeps all its sheets.
    EXPECT_EQ(Texts(Style(QStringLiteral("KS-120"))),
              (QStringList{QStringLiteral("YB-1"), QStringLiteral("YB-2")}));
    // The search text is a value, not part of the statement.
    m_manager.searchBox()->setText(QStringLiteral("' OR '1' = '1"));
    m_manager.OnSearch();
    EXPECT_EQ(Texts(), QStringList());
    // An empty search text lifts the filter, which brings back the four styles.
    m_manager.searchBox()->clear();
    m_manager.OnSearch();
    EXPECT_EQ(Texts().size(), 4);
}

TEST_P(DocumentManagerTest, AStyleShowsItsDrawingAndSchemesAndASheetItsOwnDrawings)
{
    Select(Style(QStringLiteral("KS-120")));
    EXPECT_TRUE(m_manager.addMatchButton()->isEnabled());
    EXPECT_EQ(m_manager.FileKey(1), QStringLiteral("PS-12"));
    EXPECT_EQ(m_manager.OwnerKey(1), QStringLiteral("STYLE-12"));
    EXPECT_EQ(m_manager.Box(1)->shown(), CDocPictureBox::Shown::Fitted);
    // These boxes belong to a sheet. With a style selected they are unused, which is a different
    // bitmap from a sheet's drawing that has no picture.
    for (int box : {2, 3, 4})
        EXPECT_EQ(Bitmap(box), CDocPictureBox::EmptyBoxBitmap) << box;
    // Five schemes: positions 0 and 1.
    EXPECT_EQ(m_manager.colorBar()->minimum(), 0);
    // The maximum is the number of schemes less the four boxes, 5 - 4 = 1, so the last position
    // still fills the strip.
    EXPECT_EQ(m_manager.colorBar()->maximum(), 1);
    EXPECT_EQ(Keys(5, 4), (QStringList{QStringLiteral("C-1"), QStringLiteral("C-2"), QStringLiteral("C-3"),
                                       QStringLiteral("C-4")}));
    // triggerAction moves the bar as a user's click would. The page step is cut off at 1 and the
    // single step after it has nowhere to go; at position 1 the strip starts with the second
    // scheme.
    m_manager.colorBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    m_manager.colorBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(m_manager.colorBar()->value(), 1) << "stops where four schemes still show";
    EXPECT_EQ(Keys(5, 4), (QStringList{QStringLiteral("C-2"), QStringLiteral("C-3"), QStringLiteral("C-4"),
                                       QStringLiteral("C-5")}));
    // Style 12 takes part in one matching picture.
    EXPECT_EQ(Keys(9, 4), (QStringList{QStringLiteral("M-3"), QString(), QString(), QString()}));

    // Child 0 is YB-1, and so SHEET-1, because the sheets are sorted.
    QTreeWidgetItem *sheet = Style(QStringLiteral("KS-120"))->child(0);
    Select(sheet);
    EXPECT_FALSE(m_manager.addMatchButton()->isEnabled());
    // Matching pictures belong to styles, so selecting a sheet has to clear the M-3 left by the
    // previous selection and disable adding.
    EXPECT_EQ(Keys(9, 4), QStringList(4, QString()));
    for (int box = 9; box <= 12; ++box)
        EXPECT_EQ(Bitmap(box), CDocPictureBox::EmptyBoxBitmap) << box;
    EXPECT_EQ(m_manager.FileKey(2), QStringLiteral("SP-1"));
    EXPECT_EQ(m_manager.Box(2)->shown(), CDocPictureBox::Shown::Fitted);
    EXPECT_EQ(Bitmap(2), 0);
    EXPECT_EQ(m_manager.FileKey(3), QStringLiteral("WU-1"));
    EXPECT_EQ(Bitmap(3), CDocPictureBox::NoPictureBitmap) << "a picture that does not decode";
    EXPECT_TRUE(m_manager.FileKey(4).isEmpty());
    // Box 4 shows the same bitmap as box 3, and only the key tells them apart: WU-1 has a record,
    // while box 4 has none.
    EXPECT_EQ(Bitmap(4), CDocPictureBox::NoPictureBitmap) << "no process drawing";
    EXPECT_EQ(m_manager.FileKey(1), QStringLiteral("PS-12")) << "the sheet's style";
    // The strip was left at position 1, starting with C-2. A new selection starts it again at C-1.
    EXPECT_EQ(Keys(5, 1), QStringList{QStringLiteral("C-1")});

    Select(Style(QStringLiteral("KS-120")));
    EXPECT_TRUE(m_manager.addMatchButton()->isEnabled());
}

TEST_P(DocumentManagerTest, MatchingPicturesAreListedOnceAndSchemesOfEveryProductStyleDrawing)
{
    Select(Style(QStringLiteral("KS-200")));
    // Three pictures fit in four boxes, so there is nothing to scroll.
    EXPECT_EQ(m_manager.matchBar()->maximum(), 0);
    EXPECT_EQ(Keys(9, 4),
              (QStringList{QStringLiteral("M-1"), QStringLiteral("M-2"), QStringLiteral("M-3"), QString()}));
    EXPECT_EQ(m_manager.OwnerKey(9), QStringLiteral("STYLE-B"));
    // Matching pictures fill their box, unlike the style and sheet drawings, which are Fitted and
    // keep their proportions.
    for (int box : {9, 10, 11})
        EXPECT_EQ(m_manager.Box(box)->shown(), CDocPictureBox::Shown::Stretched) << box;
    EXPECT_EQ(Bitmap(12), CDocPictureBox::EmptyBoxBitmap);
    // No schemes: the strip shows empty boxes.
    EXPECT_EQ(Keys(5, 4), QStringList(4, QString()));
    EXPECT_EQ(Bitmap(5), CDocPictureBox::EmptyBoxBitmap);

    Select(Style(QStringLiteral("KS-300")));
    // The schemes of PS-X and PS-Y share one strip, so the manager has to gather them from all
    // product-style drawings of the style.
    EXPECT_EQ(Keys(5, 4), (QStringList{QStringLiteral("CX"), QStringLiteral("CY"), QString(), QString()}));
    EXPECT_EQ(m_manager.colorBar()->maximum(), 0);
}

TEST_P(DocumentManagerTest, ClosingMarksTheManagerCancelledAndActivationRedrawsTheMainWindow)
{
    // Updates are switched off first so that the activation has something to undo; sendEvent
    // delivers the event before it returns.
    m_frame->setUpdatesEnabled(false);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&m_manager, &activate);
    EXPECT_TRUE(m_frame->updatesEnabled());

    // Reset first, so that the 1 checked below can come only from the click on Cancel.
    theApp.m_bDocManagerCancelled = 0;
    m_manager.show();
    static_cast<QPushButton *>(FindControl(&m_manager, IDCANCEL))->click();
    EXPECT_EQ(m_manager.result(), IDCANCEL);
    EXPECT_EQ(theApp.m_bDocManagerCancelled, 1);
    EXPECT_EQ(theApp.m_bDocManagerClosed, 1);

    // Document management (32996) runs the manager modally over the stored styles.
    theApp.m_bDocManagerCancelled = 0;
    // Stays at -1 if no manager came up, which the comparison with 4 then reports.
    int styles = -1;
    // The command blocks in the dialog's own event loop, so the click must be queued beforehand;
    // the zero timer fires once that loop runs. Capturing by reference works because the command
    // returns before the variable goes out of scope.
    QTimer::singleShot(0, [&styles] {
        if (auto *manager = qobject_cast<CDocTreeManagerDlg *>(QApplication::activeModalWidget())) {
            styles = manager->tree()->topLevelItemCount();
            static_cast<QPushButton *>(FindControl(manager, IDCANCEL))->click();
        }
    });
    EXPECT_TRUE(m_frame->commands().execute(32996));
    EXPECT_EQ(styles, 4);
    EXPECT_EQ(theApp.m_bDocManagerCancelled, 1);
    // theApp outlives the test, so the flag is put back for whatever runs next.
    theApp.m_bDocManagerCancelled = 0;
}

TEST_P(DocumentManagerTest, ADrawingSavedOnItsOwnIsFoundInRecentFilesAndUnderItsNameAndOpens)
{
    // Drawn, then saved as a new record: Save, the name typed, "保存", Yes to the missing
    // template number.
    theApp.NewDrawing();
    CSketchloomDoc &drawn = Active();
    Edit(drawn, 2);
    // Saving moves the drawing's temporary folder, so pending snapshot writes have to finish
    // before that.
    drawn.Layer().WaitSnapshotWrites();
    const QString name = QStringLiteral("春季外套-第一版-前片后片袖片领片-完整");
    // The answer must be set before the command runs, since the question comes up while the
    // command is still blocking.
    boxes.setAnswer(IDYES);
    // The template box stays empty on purpose, which is what raises the question answered with
    // Yes.
    QTimer::singleShot(0, [name] {
        if (auto *save = qobject_cast<CSaveDlg *>(QApplication::activeModalWidget())) {
            save->nameBox()->setText(name);
            static_cast<QPushButton *>(FindControl(save, 1188))->click();
        }
    });
    EXPECT_TRUE(m_frame->commands().execute(57603));
    ASSERT_FALSE(drawn.m_strMID.isEmpty()) << Messages().toStdString();
    EXPECT_FALSE(drawn.IsModified());
    // Recent Files names it by the folder it moved to under its new name.
    EXPECT_TRUE(drawn.Layer().GetTempFolder().endsWith(QLatin1Char('/') + name + QStringLiteral(".qod")));
    EXPECT_EQ(theApp.m_recentFiles.entries().value(0), drawn.Layer().GetTempFolder());
    // Key and group count are copied now because the document behind the reference is closed
    // before they are compared with the reopened drawing.
    const QString key = drawn.m_strMID;
    const qsizetype groups = drawn.Layer().GetGroupApt().GetSize();
    // Drops the template question, so the later check for no message boxes covers the browsing
    // alone.
    boxes.clear();
    // Stored directly and without an owner, one by another maker and one by the current user, to
    // separate what the rights allow.
    run(QStringLiteral("INSERT INTO TBX_File (MID, cType, cFileName, cMaker) VALUES "
                       "('THEIRS', 'Draw', 'a-theirs.qod', 'other'), ('MINE', 'Draw', 'b-mine.qod', ?)"),
        {QLatin1String(User)});
    const QString heading = QString::fromUtf8(CDocTreeManagerDlg::OwnDrawingsTitle);
    // Looks up the heading anew at each call, because a search can remove it. When it is gone,
    // Texts lists the top level, and that is empty too in the "theirs" case.
    const auto drawings = [&] { return Texts(Style(heading)); };

    // Either right, audit or search, is enough to list other makers' drawings; with neither, the
    // user's own remain. In the last case a drawing of that name exists but stays hidden, because
    // the filter does not widen the rights.
    const struct
    {
        int audit, search;
        QString filter;
        QStringList listed;
    } cases[] = {
        {0, 0, {}, {QStringLiteral("b-mine"), name}},
        {0, 1, {}, {QStringLiteral("a-theirs"), QStringLiteral("b-mine"), name}},
        {1, 0, {}, {QStringLiteral("a-theirs"), QStringLiteral("b-mine"), name}},
        {0, 0, QStringLiteral("外套"), {name}},
        {0, 0, QStringLiteral("theirs"), {}},
    };
    for (const auto &c : cases) {
        theApp.m_rights.m_bAudit = c.audit;
        theApp.m_rights.m_bSearch = c.search;
        m_manager.searchBox()->setText(c.filter);
        m_manager.OnSearch();
        EXPECT_EQ(drawings(), c.listed) << c.audit << c.search << c.filter.toStdString();
        if (c.listed.isEmpty())
            EXPECT_EQ(Style(heading), nullptr) << "no heading without drawings";
        else
            EXPECT_EQ(Texts().constLast(), heading) << "the heading follows the styles";
    }
    // Relies on the last case, whose filter "theirs" is still in force.
    EXPECT_EQ(Style(QStringLiteral("KS-120")), nullptr) << "the search narrows the styles too";
    m_manager.searchBox()->clear();
    m_manager.OnSearch();

    const auto info = [this](int id) { return static_cast<QLabel *>(FindControl(&m_manager, id))->text(); };
    // The caption of the first box changes with the selection, so it is read afresh for a drawing
    // and for a style.
    const auto firstTitle = [this] {
        return static_cast<QGroupBox *>(FindControl(&m_manager, 1401))->title();
    };
    // The loop ended with both rights off, so the heading holds b-mine at 0 and the saved drawing
    // at 1.
    QTreeWidgetItem *item = Style(heading)->child(1);
    ASSERT_EQ(item->text(0), name);
    // Styles can be renamed in the tree, these drawings cannot.
    EXPECT_FALSE(item->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(Style(heading)->isExpanded()) << "the drawings' names in view";
    Select(item);
    EXPECT_EQ(info(1247), name);
    EXPECT_EQ(info(1249), QLatin1String(User));
    EXPECT_FALSE(info(1248).isEmpty());
    EXPECT_EQ(firstTitle(), QStringLiteral("图纸"));
    EXPECT_EQ(m_manager.Box(1)->shown(), CDocPictureBox::Shown::Fitted) << "the picture the save stored";
    EXPECT_TRUE(m_manager.FileKey(1).isEmpty()) << "no product-style commands on it";
    Select(Style(QStringLiteral("KS-120")));
    EXPECT_EQ(firstTitle(), QStringLiteral("款式图"));
    // Going back to a style must clear the name that the drawing left in the label.
    EXPECT_TRUE(info(1247).isEmpty());
    // The heading has no record behind it; selecting it must not raise a message.
    Select(Style(heading));
    EXPECT_TRUE(boxes.boxes().isEmpty()) << Messages().toStdString();

    // Document management (32996) finds it again; chosen and Enter, it opens as the stored
    // plain drawing and the manager ends.
    ASSERT_TRUE(CloseOpenDocuments(false));
    ASSERT_EQ(DocumentCount(), 0) << Messages().toStdString();
    int result = -1;
    QTimer::singleShot(0, [&] {
        auto *manager = qobject_cast<CDocTreeManagerDlg *>(QApplication::activeModalWidget());
        if (!manager)
            return;
        // The drawing sits below the heading, so the lookup has to be recursive.
        const QList<QTreeWidgetItem *> found =
            manager->tree()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        if (found.size() == 1) {
            manager->tree()->setCurrentItem(found.first());
            QTest::keyClick(manager->tree(), Qt::Key_Return);
        }
        // keyClick is handled before it returns, so the result is already set here.
        result = manager->result();
        // If Enter did not end the dialog, Cancel does; otherwise the command would not return and
        // the test would hang.
        if (manager->isVisible())
            static_cast<QPushButton *>(FindControl(manager, IDCANCEL))->click();
    });
    EXPECT_TRUE(m_frame->commands().execute(32996));
    EXPECT_EQ(result, CDocTreeManagerDlg::ResultOpened);
    ASSERT_EQ(DocumentCount(), 1);
    EXPECT_EQ(Active().m_strMID, key);
    EXPECT_EQ(Active().m_nDocType, 0);
    // The same number of groups as before the save shows that the drawing's content came back, not
    // just its record.
    EXPECT_EQ(Active().Layer().GetGroupApt().GetSize(), groups);
}

TEST_P(DocumentManagerTest, ScreenshotsOfTheThreeDialogs)
{
    Select(Style(QStringLiteral("KS-120")));
    m_manager.show();
    // QPixmap::save does not create directories, so the folder has to exist first.
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(m_manager.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-document-manager.png")));
    Select(Style(QStringLiteral("KS-200")));
    EXPECT_TRUE(
        m_manager.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-document-manager-matches.png")));
    m_manager.hide();

    theApp.NewDrawing();
    CSaveDlg save;
    save.show();
    save.nameBox()->setText(QStringLiteral("外套-春季"));
    save.templateBox()->setText(QStringLiteral("YB-1"));
    save.noteBox()->setText(QStringLiteral("第一版"));
    EXPECT_TRUE(save.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-save-dialog.png")));

    CSaveMatchPicDlg match;
    match.show();
    match.nameBox()->setText(QStringLiteral("春季组合"));
    EXPECT_TRUE(match.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-save-match-dialog.png")));
}

// The smaller of the two ratios of box to picture is the scale, and it enlarges as well as
// shrinks: a 50 by 50 picture fills a 100 by 100 box. For a 185 by 157 box and a 1000 by 500
// picture the scale is 0.185, giving 185 by 92.5, and centring puts the top at (157 - 92.5) / 2 =
// 32.25. An empty picture gives an empty rectangle, as there is no ratio to take.
TEST(DocPictureBox, FitsAPictureToTheFullWidthOrHeightCentred)
{
    const struct
    {
        QSizeF box, picture;
        QRectF expected;
    } cases[] = {
        {{200, 100}, {100, 100}, {50, 0, 100, 100}},
        {{200, 100}, {400, 400}, {50, 0, 100, 100}},
        {{200, 100}, {400, 100}, {0, 25, 200, 50}},
        {{100, 200}, {100, 100}, {0, 50, 100, 100}},
        {{185, 157}, {1000, 500}, {0, 32.25, 185, 92.5}},
        {{100, 100}, {50, 50}, {0, 0, 100, 100}},
        {{100, 100}, {0, 0}, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FitPictureRect(c.box, c.picture), c.expected) << c.box.width() << "x" << c.box.height();
}

} // namespace

// Runs the TEST_P cases per back end; without it they would not be instantiated. The fitting test
// needs no database and is a plain TEST.
QELVO_BACKEND_TESTS(DocumentManagerTest);
