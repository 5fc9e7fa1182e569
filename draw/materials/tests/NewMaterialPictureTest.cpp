// The new-material dialog's picture frame, its colour variants and its material plate, on both
// back ends: the fabric editor reached by the right button, the screen capture by the left one,
// the variant strip, each variant saved as a material and the plate command.
#include "MaterialDatabase.h"
#include "NewMaterialSteps.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CPicTileButton.h"
#include "draw/materials/CAddNewMatDlg.h"
#include "draw/materials/CScreenCaptureDlg.h"
#include "draw/materials/CSeriesFabricDlg.h"

#include <QBuffer>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

using NewMaterialSteps::Fill;
using NewMaterialSteps::Type;

// Encodes in memory: the buffer writes straight into the returned array through its pointer. If
// the format can't be written the array stays empty, and decoding it later gives a null image.
QByteArray Encoded(const QImage &image, const char *format = "JPG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The material context with a fabric editor that answers as a test asks and keeps its list.
class PictureContext : public TestMaterialContext
{
public:
    using TestMaterialContext::TestMaterialContext;

    // The request is recorded before the answer is chosen, so an editor that was opened and then
    // closed still counts in edits. An empty optional stands for that closed editor, and the
    // variant list then stays as it was.
    std::optional<FabricEditResult> EditFabric(const QString &source, const QString &code, QWidget *) override
    {
        edits << source + QLatin1Char('|') + code;
        if (!editorReturns)
            return std::nullopt;
        // Replaces the whole list instead of adding to it, so a second edit with two variants
        // after one with seven leaves two.
        variants = editorVariants;
        return FabricEditResult{editorSource, editorResult};
    }
    QList<FabricVariant> FabricVariants() const override { return variants; }
    void SetFabricVariants(const QList<FabricVariant> &list) override { variants = list; }
    // Counts the call as well as emptying the list, because an empty list alone would not show
    // that the dialog had released it.
    void ClearFabricVariants() override
    {
        variants.clear();
        ++releases;
    }
    void RepaintMainWindow() override { ++repaints; }
    // Hands out the image a test prepared, so a capture doesn't depend on what the real display
    // shows.
    QImage GrabScreen() override { return screen; }
    void ShowStatementText(const QString &text, QWidget *) override { statements << text; }
    QString ActiveThemePlateKey() const override { return plateKey; }

    // The editor's answers, set by a test before it clicks. They reach the live list in variants
    // only through EditFabric, so setting editorVariants alone changes nothing the dialog can
    // read.
    bool editorReturns = true;
    QList<FabricVariant> editorVariants;
    QString editorSource, editorResult;
    // The list the dialog reads and writes through the context. A test may fill it before opening
    // the dialog, which then starts with those variants.
    QList<FabricVariant> variants;
    QStringList edits, statements;
    int releases = 0, repaints = 0;
    QImage screen;
    QString plateKey;
};

class NewMaterialPictureTest : public MaterialDatabase
{
protected:
    // The base set-up runs first because the insert needs its database. The unit m is the one Fill
    // types into the unit field.
    void setUpDatabase() override
    {
        MaterialDatabase::setUpDatabase();
        // The trailing slash lets a file name be appended directly to give a path inside the
        // test's folder.
        pictures.folder = folder.path() + QLatin1Char('/');
        run(QStringLiteral("INSERT INTO JqBasicUnit (cUnitNo, cUnitName) VALUES ('1', 'm')"));
    }
    // Opens the dialog without blocking, so the test can go on working with it. The preset runs
    // before Create, so values such as m_sPicPath or m_bHidePlateButton are in place when the
    // dialog is built. It has to be shown as well, since a child of a hidden window never reports
    // itself visible and ShownCodes would find nothing.
    std::unique_ptr<CAddNewMatDlg> open(const std::function<void(CAddNewMatDlg &)> &preset = {})
    {
        auto dialog = std::make_unique<CAddNewMatDlg>(&pictures);
        if (preset)
            preset(*dialog);
        dialog->Create();
        dialog->show();
        return dialog;
    }
    // The cast is unchecked, so the id must belong to a push button.
    static void click(CAddNewMatDlg &dialog, int id)
    {
        static_cast<QPushButton *>(FindControl(&dialog, id))->click();
    }
    // Sends a press and a release to the middle of the frame; the button decides between the
    // fabric editor (right) and the screen capture (left).
    static void releaseOnFrame(CAddNewMatDlg &dialog, Qt::MouseButton button)
    {
        QTest::mouseClick(FindControl(&dialog, CAddNewMatDlg::PictureFrame), button);
    }
    // The file suffix selects the format. The check is an EXPECT because an ASSERT can't be used
    // in a function that returns a value.
    QString picture(const QString &name, QSize size, QColor colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    // n variants in colours of their own, codes as the editor gave them.
    static QList<FabricVariant> Variants(int n)
    {
        QList<FabricVariant> list;
        // Variant 1, for example, has colour number C1, colour name Colour 1 and code X1. The hue
        // grows by 40 and must stay below 360, which allows nine variants; the largest list here
        // has seven and ends at 240.
        for (int i = 0; i < n; ++i) {
            QImage image(6, 6, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(i * 40, 200, 200));
            list.append({Encoded(image), QStringLiteral("C%1").arg(i), QStringLiteral("Warm"),
                         QStringLiteral("Colour %1").arg(i), QStringLiteral("X%1").arg(i)});
        }
        return list;
    }
    // A picture to choose, which the fabric editor turns into another with n variants; the
    // chosen picture's path.
    QString offerFabricEdit(int n)
    {
        // The chosen and the edited picture differ in name, size and colour, so a test can tell
        // which of the two the dialog holds. The variants are only on offer here and become
        // current when the editor answers.
        const QString source = picture(QStringLiteral("fabric.png"), {40, 30}, Qt::darkRed);
        pictures.chosenPicture = source;
        pictures.editorSource = source;
        pictures.editorResult = picture(QStringLiteral("edited.png"), {20, 20}, Qt::darkBlue);
        pictures.editorVariants = Variants(n);
        return source;
    }
    // Reads the codes in button order from the buttons a user can see. A hidden button may still
    // carry an old text, so it is skipped.
    static QStringList ShownCodes(CAddNewMatDlg &dialog)
    {
        QStringList codes;
        for (int i = 0; i < CAddNewMatDlg::VariantButtons; ++i)
            if (dialog.VariantButton(i)->isVisible())
                codes << dialog.VariantButton(i)->m_strInfo[0];
        return codes;
    }
    // The default condition holds for every row, so a call without arguments counts the whole
    // table.
    int plates(const QString &where = QStringLiteral("1 = 1"), const QVariantList &values = {})
    {
        return count(QStringLiteral("FashionThemePlate"), where, values);
    }
    // The condition is put into the statement as text, while the values are bound to its question
    // marks. Bytes that are no picture decode to a null image of size 0 x 0, so a comparison fails
    // plainly.
    QSize storedThumbnail(const QString &where, const QVariantList &values)
    {
        return QImage::fromData(
                   scalar(QStringLiteral("SELECT iMinPicture FROM FashionThemePlate WHERE %1").arg(where),
                          values)
                       .toByteArray())
            .size();
    }

    // Built from the inherited data, which exists by then because base members are constructed
    // before those of this class.
    PictureContext pictures{data};
};

// Follows seven variants from the editor through renaming, scrolling and a second edit to the
// save. Six buttons show seven variants, so the scroll bar has one step, from 0 to 1.
TEST_P(NewMaterialPictureTest, TheFabricEditorsVariantsShowSixAtATimeAndAreEachSavedAsAMaterial)
{
    const QString source = offerFabricEdit(7);
    auto dialog = open();
    Fill(*dialog, QStringLiteral("Q"), QStringLiteral("Denim"));
    EXPECT_FALSE(dialog->VariantButton(0)->isVisible());

    releaseOnFrame(*dialog, Qt::RightButton);
    // The editor gets the picture chosen in the file dialog and the material number typed so far.
    ASSERT_EQ(pictures.edits, QStringList{source + QStringLiteral("|Q")});
    // The edited picture becomes the material's picture, while the source path stays apart so that
    // a later edit can start from the unedited one.
    EXPECT_EQ(dialog->m_sPicPath, pictures.editorResult);
    EXPECT_EQ(dialog->m_sSourcePicPath, source);
    QScrollBar *scroll = dialog->VariantScrollBar();
    EXPECT_EQ(scroll->minimum(), 0);
    EXPECT_EQ(scroll->maximum(), 1);
    EXPECT_EQ(ShownCodes(*dialog), (QStringList{"X0", "X1", "X2", "X3", "X4", "X5"}));

    // Each code becomes the typed number followed by the variant's two-digit index, so M1 gives
    // M100 for the first and M106 for the seventh.
    Type(*dialog, CAddNewMatDlg::MaterialNoEdit, QStringLiteral("M1"));
    EXPECT_EQ(ShownCodes(*dialog), (QStringList{"M100", "M101", "M102", "M103", "M104", "M105"}));
    // A page step is clamped to the maximum of 1, so the window moves on by one variant: button 0
    // now shows index 1 and button 5 shows index 6.
    scroll->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(scroll->value(), 1);
    EXPECT_EQ(ShownCodes(*dialog), (QStringList{"M101", "M102", "M103", "M104", "M105", "M106"}));
    EXPECT_TRUE(dialog->VariantButton(5)->toolTip().startsWith(QStringLiteral("物料编码: M106\r\n色号: C6")));
    // The new codes must reach the context's list too, not just the buttons.
    EXPECT_EQ(pictures.variants.last().code, QStringLiteral("M106"));
    Screenshot(*dialog, "draw-new-material-variants");

    // The second edit starts from the picture remembered, without the file dialog.
    releaseOnFrame(*dialog, Qt::RightButton);
    EXPECT_EQ(pictures.filters.size(), 1);
    ASSERT_EQ(pictures.edits.size(), 2);
    EXPECT_EQ(pictures.edits[1], source + QStringLiteral("|M1"));
    // The second edit brought back the codes X0 to X6. The field already reads M1, and setting a
    // line edit to the text it holds emits no change, so another text goes in between to have the
    // codes built again.
    Type(*dialog, CAddNewMatDlg::MaterialNoEdit, QStringLiteral("M"));
    Type(*dialog, CAddNewMatDlg::MaterialNoEdit, QStringLiteral("M1"));
    Type(*dialog, CAddNewMatDlg::PriceEdit, QStringLiteral("3"));

    click(*dialog, IDOK);
    EXPECT_EQ(dialog->result(), IDOK);
    // The material itself and its seven variants make eight rows, each with its own picture and
    // supplier row.
    EXPECT_EQ(count(QStringLiteral("JqMaterial")), 8);
    EXPECT_EQ(
        count(QStringLiteral("JqMaterial"), QStringLiteral("cMaterialName = 'Denim' AND cMaker = 'U1'")), 8);
    EXPECT_EQ(count(QStringLiteral("jqerppictur.JqPicture")), 8);
    EXPECT_EQ(count(QStringLiteral("JqSupplierMaterial")), 8);
    const QString last =
        scalar(QStringLiteral("SELECT MID FROM JqMaterial WHERE cMaterialNo = 'M106'")).toString();
    // The variant's own colour number is saved, while name and maker are the same in all eight
    // rows.
    EXPECT_EQ(scalar(QStringLiteral("SELECT cColorNo FROM JqMaterial WHERE MID = ?"), {last}).toString(),
              QStringLiteral("C6"));
    EXPECT_EQ(count(QStringLiteral("jqerppictur.JqPicture"), QStringLiteral("LID = ?"), {last}), 1);
    EXPECT_TRUE(pictures.variants.isEmpty());
    // The number of releases is left open; what counts is that the list was given back at least
    // once.
    EXPECT_GE(pictures.releases, 1);
}

// A later edit that gives fewer variants leaves no button showing one of the earlier edit.
TEST_P(NewMaterialPictureTest, AnEditWithFewerVariantsShowsOnlyThose)
{
    offerFabricEdit(7);
    auto dialog = open();
    releaseOnFrame(*dialog, Qt::RightButton);
    EXPECT_EQ(ShownCodes(*dialog).size(), CAddNewMatDlg::VariantButtons);
    // The source path is remembered from the first edit, so only the editor's answer has to change
    // here.
    pictures.editorVariants = Variants(2);
    releaseOnFrame(*dialog, Qt::RightButton);
    EXPECT_EQ(ShownCodes(*dialog), (QStringList{"X0", "X1"}));
    // Two variants fit on the six buttons, so the range ends at 0 and does not go negative.
    EXPECT_EQ(dialog->VariantScrollBar()->maximum(), 0);
}

// An empty chosen path stands for a cancelled file dialog, which ends the command before the
// editor is asked. In the other case the editor is asked once and gives nothing back.
TEST_P(NewMaterialPictureTest, NoPictureChosenOrReturnedChangesNothing)
{
    const struct
    {
        const char *label;
        QString chosen;
        bool editorReturns;
        int edits;
    } cases[] = {{"file dialog cancelled", QString(), true, 0},
                 {"editor closed", QStringLiteral("x.png"), false, 1}};
    for (const auto &c : cases) {
        pictures.chosenPicture = c.chosen;
        pictures.editorReturns = c.editorReturns;
        pictures.editorVariants = Variants(2);
        // Both cases share one context, so the requests of the first must not count in the second.
        pictures.edits.clear();
        // Only the current picture is preset, not the source. The right button must therefore
        // still ask for a file: starting from kept.png would show up as an edit in the first case.
        auto dialog = open([](CAddNewMatDlg &d) { d.m_sPicPath = QStringLiteral("kept.png"); });
        releaseOnFrame(*dialog, Qt::RightButton);
        EXPECT_EQ(pictures.edits.size(), c.edits) << c.label;
        EXPECT_EQ(dialog->m_sPicPath, QStringLiteral("kept.png")) << c.label;
        EXPECT_TRUE(dialog->Variants().isEmpty()) << c.label;
    }
}

TEST_P(NewMaterialPictureTest, AVariantsRightClickEditsItInTheSeriesFabricDialog)
{
    // Filled before the dialog opens, which shows that it takes up a list already held by the
    // context.
    pictures.variants = Variants(3);
    auto dialog = open();
    ASSERT_EQ(ShownCodes(*dialog), (QStringList{"X0", "X1", "X2"}));
    const struct
    {
        bool confirm;
        const char *code;
    } cases[] = {{false, "X1"}, {true, "S-1"}};
    // The cancelled round comes first, so the confirmed one still finds the code X1 when its
    // dialog opens.
    for (const auto &c : cases) {
        WithModal<CSeriesFabricDlg>(
            [&] { QTest::mouseClick(dialog->VariantButton(1), Qt::RightButton); },
            [&](CSeriesFabricDlg &series) {
                EXPECT_EQ(static_cast<QLineEdit *>(FindControl(&series, CSeriesFabricDlg::CodeEdit))->text(),
                          QStringLiteral("X1"));
                EXPECT_EQ(
                    static_cast<QLineEdit *>(FindControl(&series, CSeriesFabricDlg::ColorNoEdit))->text(),
                    QStringLiteral("C1"));
                // The new texts are typed in both rounds, so the cancelled round proves that they
                // are dropped and not merely absent.
                static_cast<QLineEdit *>(FindControl(&series, CSeriesFabricDlg::CodeEdit))->setText("S-1");
                static_cast<QLineEdit *>(FindControl(&series, CSeriesFabricDlg::ColorEdit))->setText("Navy");
                static_cast<QPushButton *>(FindControl(&series, c.confirm ? CSeriesFabricDlg::OkButton
                                                                          : CSeriesFabricDlg::CancelButton))
                    ->click();
            });
        // The code is checked in the dialog's list, the context's list and the button's text,
        // which have to agree after either answer.
        EXPECT_EQ(dialog->Variants()[1].code, QLatin1String(c.code));
        EXPECT_EQ(pictures.variants[1].code, QLatin1String(c.code));
        EXPECT_EQ(dialog->VariantButton(1)->m_strInfo[0], QLatin1String(c.code));
    }
    EXPECT_EQ(dialog->Variants()[1].color, QStringLiteral("Navy"));
    // Cancelling the new-material dialog releases the variants just as saving does.
    click(*dialog, IDCANCEL);
    EXPECT_TRUE(pictures.variants.isEmpty());
}

TEST_P(NewMaterialPictureTest, TheLeftButtonCapturesAPartOfTheScreenOutOfTheDialogsSight)
{
    // The prepared screen has the size of the primary one, so the capture window's positions lie
    // inside the picture.
    pictures.screen = QImage(QGuiApplication::primaryScreen()->geometry().size(), QImage::Format_RGB32);
    pictures.screen.fill(QColor(10, 120, 200));
    // The first round gives up with Escape, the second copies a part. Both use one context, so the
    // repaint count runs on from 1 to 2.
    for (const bool copy : {false, true}) {
        auto dialog = open([](CAddNewMatDlg &d) { d.m_sSourcePicPath = QStringLiteral("source.png"); });
        const QPoint place = dialog->pos();
        bool outOfSight = false, ended = false;
        // The window comes after the wait that lets the screen repaint.
        WithModal<CScreenCaptureDlg>(
            [&] {
                releaseOnFrame(*dialog, Qt::LeftButton);
                // The click returns before the capture window exists, so events have to be
                // processed until the other function has seen it, for at most three seconds.
                EXPECT_TRUE(QTest::qWaitFor([&] { return ended; }, 3000));
            },
            [&](CScreenCaptureDlg &capture) {
                ended = true;
                // Has to be read while the capture window is open, because the dialog is back in
                // its place afterwards.
                outOfSight =
                    !QGuiApplication::primaryScreen()->geometry().intersects(dialog->frameGeometry());
                if (!copy) {
                    QTest::keyClick(&capture, Qt::Key_Escape);
                    return;
                }
                // Drags over 40 by 30 points. The copied picture measures 36 by 26, four less in
                // each direction.
                QTest::mousePress(&capture, Qt::LeftButton, {}, {20, 20});
                QTest::mouseMove(&capture, {60, 50});
                QTest::mouseRelease(&capture, Qt::LeftButton, {}, {60, 50});
                // Only the double-click event is sent, at a point inside the dragged area, to take
                // the selection over.
                QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(40, 40),
                                  capture.mapToGlobal(QPointF(40, 40)), Qt::LeftButton, Qt::LeftButton,
                                  Qt::NoModifier);
                QApplication::sendEvent(&capture, &twice);
            });
        EXPECT_TRUE(outOfSight) << copy;
        EXPECT_EQ(dialog->pos(), place) << copy;
        EXPECT_EQ(pictures.repaints, copy ? 2 : 1);
        // A capture replaces the current picture but leaves the remembered source of the fabric
        // editor alone.
        EXPECT_EQ(dialog->m_sSourcePicPath, QStringLiteral("source.png"));
        if (copy) {
            EXPECT_TRUE(dialog->m_sPicPath.endsWith(QStringLiteral("CaptureScreen.bmp")));
            EXPECT_EQ(QImage(dialog->m_sPicPath).size(), QSize(36, 26));
        } else {
            EXPECT_TRUE(dialog->m_sPicPath.isEmpty());
        }
    }
}

TEST_P(NewMaterialPictureTest, ThePlateTakesTheMaterialWithItsPictureAndThumbnail)
{
    run(QStringLiteral("INSERT INTO FashionThemePlate (MID, LID, cType) VALUES ('P1', 'THEME', 'MatPlate')"));
    pictures.plateKey = QStringLiteral("P1");
    pictures.variants = Variants(2);
    // Twice as wide as high, so the thumbnail shows that the proportions are kept: 400 x 200
    // shrinks to 128 x 64.
    const QString wide = picture(QStringLiteral("wide.png"), {400, 200}, Qt::darkGreen);
    auto dialog = open([&](CAddNewMatDlg &d) {
        // The plate button appears only with this flag at 0, and the flag has to be set before the
        // dialog is created.
        d.m_bHidePlateButton = 0;
        d.m_sPicPath = wide;
        // The colour is held as text in the dialog and is found again as the number 255 in the
        // plate row.
        d.m_sColorValue = QStringLiteral("255");
    });
    ASSERT_TRUE(FindControl(dialog.get(), CAddNewMatDlg::PlateButton)->isVisible());
    Fill(*dialog, QStringLiteral("P-1"), QStringLiteral("Poplin"));
    Type(*dialog, CAddNewMatDlg::ColorNoEdit, QStringLiteral("C9"));
    Screenshot(*dialog, "draw-new-material-plate");
    click(*dialog, CAddNewMatDlg::PlateButton);
    EXPECT_EQ(dialog->result(), CAddNewMatDlg::ResultPlate);
    const QString mid =
        scalar(QStringLiteral("SELECT MID FROM JqMaterial WHERE cMaterialNo = 'P-1'")).toString();
    // Stops here if nothing was saved, since the queries below all look for this key.
    ASSERT_FALSE(mid.isEmpty());
    EXPECT_EQ(
        plates(QStringLiteral("LID = 'THEME' AND TID = ? AND cType = 'Material' AND cColorNo = 'C9' AND "
                              "iColor = 255"),
               {mid}),
        1);
    EXPECT_EQ(storedThumbnail(QStringLiteral("TID = ?"), {mid}), QSize(128, 64));
    EXPECT_EQ(count(QStringLiteral("jqerppictur.JqPicture"), QStringLiteral("LID = ?"), {mid}), 1);
    // The variants are not saved by the plate.
    EXPECT_EQ(count(QStringLiteral("JqMaterial")), 1);
    // The two variants are dropped unsaved, but the list is still released.
    EXPECT_TRUE(pictures.variants.isEmpty());
}

// Each refusal must leave both tables as they were and the dialog open. The old picture bytes and
// the two existing materials serve as the marks to compare with.
TEST_P(NewMaterialPictureTest, ThePlateRefusesWithoutPictureRowOrSave)
{
    run(QStringLiteral("INSERT INTO FashionThemePlate (MID, LID, iPic) VALUES ('P1', 'THEME', ?)"),
        {QByteArray("old")});
    material(QStringLiteral("OTHER"), QStringLiteral("TAKEN"), QStringLiteral("Other"));
    material(QStringLiteral("OWN"), QStringLiteral("O-1"), QStringLiteral("Own"));
    const QString wide = picture(QStringLiteral("wide.png"), {400, 200}, Qt::darkGreen);
    // A missing or unreadable picture and a refused update each give one message box. A plate key
    // without a row shows the statement text instead, with the key GONE in it.
    const struct
    {
        const char *label;
        QString plateKey, picturePath, key, code;
        int statements, popups;
    } cases[] = {
        {"no picture", QStringLiteral("P1"), QString(), QString(), QStringLiteral("N-1"), 0, 1},
        {"unreadable picture", QStringLiteral("P1"), folder.filePath(QStringLiteral("none.png")), QString(),
         QStringLiteral("N-1"), 0, 1},
        {"key without row", QStringLiteral("GONE"), wide, QString(), QStringLiteral("N-1"), 1, 0},
        {"update refused", QStringLiteral("P1"), wide, QStringLiteral("OWN"), QStringLiteral("TAKEN"), 0, 1},
    };
    for (const auto &c : cases) {
        pictures.statements.clear();
        pictures.popups.clear();
        pictures.plateKey = c.plateKey;
        auto dialog = open([&](CAddNewMatDlg &d) {
            d.m_bHidePlateButton = 0;
            d.m_sPicPath = c.picturePath;
            // With a key the dialog edits that material. Changing OWN to the number TAKEN, which
            // OTHER already has, makes the save fail.
            if (!c.key.isEmpty())
                d.LoadMaterial(data, c.key);
        });
        Fill(*dialog, c.code, QStringLiteral("Own"));
        click(*dialog, CAddNewMatDlg::PlateButton);
        EXPECT_TRUE(dialog->isVisible()) << c.label;
        EXPECT_EQ(pictures.statements.size(), c.statements) << c.label;
        if (c.statements) {
            EXPECT_TRUE(pictures.statements[0].contains(QStringLiteral("'GONE'"))) << c.label;
        }
        EXPECT_EQ(pictures.popups.size(), c.popups) << c.label;
        // Also proves the order for the key without a row: no new material N-1 may be left behind
        // when the plate can't take it.
        EXPECT_EQ(count(QStringLiteral("JqMaterial")), 2) << c.label;
        EXPECT_EQ(plates(), 1) << c.label;
        EXPECT_EQ(scalar(QStringLiteral("SELECT iPic FROM FashionThemePlate WHERE MID = 'P1'")).toByteArray(),
                  QByteArray("old"))
            << c.label;
    }
    // Saved as an update, the plate row takes the picture and its thumbnail.
    auto dialog = open([&](CAddNewMatDlg &d) {
        d.m_bHidePlateButton = 0;
        d.m_sPicPath = wide;
        // Names the plate row on the dialog itself; the last case above left the context's key at
        // P1 too, so both mean the same row.
        d.m_sPlateMID = QStringLiteral("P1");
        d.LoadMaterial(data, QStringLiteral("OWN"));
    });
    Fill(*dialog, QStringLiteral("O-2"), QStringLiteral("Own"));
    click(*dialog, CAddNewMatDlg::PlateButton);
    EXPECT_EQ(dialog->result(), CAddNewMatDlg::ResultPlate);
    // Found under the old key with the new number, so the material was updated and not added
    // again.
    EXPECT_EQ(scalar(QStringLiteral("SELECT cMaterialNo FROM JqMaterial WHERE MID = 'OWN'")).toString(),
              QStringLiteral("O-2"));
    EXPECT_EQ(storedThumbnail(QStringLiteral("MID = 'P1'"), {}), QSize(128, 64));
}

} // namespace

// Supplies the back ends for the TEST_P bodies above; without an instantiation googletest would
// not run them.
QELVO_BACKEND_TESTS(NewMaterialPictureTest);
