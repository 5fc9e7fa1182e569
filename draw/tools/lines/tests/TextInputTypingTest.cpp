// Typing into the text input dialog: the working text shows live in the drawing; the spacing,
// the font colour against the background, OK for a new and an edited text, Cancel, the label
// modes and the preview of each art effect.
#include "LineToolsFixture.h"

#include "CSizeTemplateDlg.h"
#include "CTextInputDlg.h"
#include "CZqLabelTool.h"
#include "TextEffectPreview.h"

#include "draw/dialogs/ControlId.h"
#include "guikit/CReportCtrl.h"
#include "kernel/ZqFontMapping.h"
#include "kernel/ZqPaint.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainterPath>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Drives the text input dialog by its controls and checks what reaches the engine, the layer and
// the picture. TypingFixture builds a view with its label engine; Open sets the label mode and
// places a label, which brings up the dialog, and Type then changes the engine's m_workText and
// the host's pendingText at once. OnOK turns that working text into a stored or changed text of
// the layer, while OnCancel drops it. The host's TextSettings hold the state shared by dialog and
// engine, such as colour, click count and the open dialog. The preview tests mostly paint into a
// plain image and read its pixels.
struct TypingFixture : FamilyFixture
{
    explicit TypingFixture(const QString &viewClass = QStringLiteral("CZqRYWenZiView"))
        : FamilyFixture(false, LineAndFrameworkTools())
    {
        Show(viewClass);
        host.activeView = view.get();
        host.activeDocument = &document;
    }
    // This body runs before the base class destroys the host and the view, so a dialog left open
    // goes first; after a closed one the pointer is null and delete does nothing.
    ~TypingFixture() { delete host.TextSettings().openDialog.data(); }
    CZqLabelTool &Engine() { return *view->MemberAs<CZqLabelTool>(QStringLiteral("L")); }
    // The mode has to be set before the label is placed, since the dialog shows its fields by mode
    // as it opens. No other text dialog may be open, or there is none to return.
    CTextInputDlg &Open(int mode = CTextInputDlg::PlainText)
    {
        Engine().m_nLabelType = mode;
        return *PlaceLabel(Engine(), CZqPoint(20, 40, 0), CZqPoint(120, 40, 0));
    }
    template <class Widget> static Widget *Control(CTextInputDlg &dialog, int id)
    {
        return qobject_cast<Widget *>(FindControl(&dialog, id));
    }
    // setText emits textChanged but not textEdited, so the dialog's live update has to react to
    // changes made by code, not only to keystrokes.
    static void Type(CTextInputDlg &dialog, const QString &text)
    {
        Control<QLineEdit>(dialog, 1045)->setText(text);
    }
    bool DialogOpen() { return !host.TextSettings().openDialog.isNull(); }

    MessageBoxRecorder boxes;
};

QString ScreenshotPath(const QString &name)
{
    // Saving an image creates no folders, so the folder has to exist first.
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    return QStringLiteral(QELVO_SCREENSHOT_DIR "/") + name;
}

} // namespace

TEST(TextInputTyping, TypingUpdatesTheWorkingTextInTheDrawing)
{
    TypingFixture f;
    CTextInputDlg &dialog = f.Open();
    // Taken after Open, so that a refresh caused by opening the dialog does not count as one
    // caused by typing.
    const int refreshes = f.view->RefreshCount();
    f.Type(dialog, QStringLiteral("袖口 A"));
    EXPECT_EQ(f.Engine().m_workText.GetText(), QStringLiteral("袖口 A"));
    EXPECT_EQ(f.Engine().m_workText.m_strRemark, QStringLiteral("袖口 A"));
    EXPECT_EQ(f.host.TextSettings().pendingText, QStringLiteral("袖口 A"));
    EXPECT_GT(f.view->RefreshCount(), refreshes);
    // The working text is drawn with the engine.
    EXPECT_TRUE(f.OverlayTrace().contains(QStringLiteral("CZqLabelTool::Draw*")));
    EXPECT_GT(f.Engine().m_workText.GetTextAry().GetSize(), 0);
}

// The cases share one dialog and build on each other: a refused entry falls back to the spacing
// accepted before it. After 5.5 a typed 0 leaves the spacing at 5.5, but the field then shows only
// its whole part, 5. Values as small as 0.000001 or -0.000009 count as zero too, while -2 is
// accepted.
TEST(TextInputTyping, ASpacingOfZeroIsRefused)
{
    struct Case
    {
        const char *typed;
        const char *shown;
        double spacing;
        bool refused;
    };
    const QList<Case> cases = {
        {"5.5", "5.5", 5.5, false}, {"0", "5", 5.5, true},           {"0.000001", "5", 5.5, true},
        {"-2", "-2", -2.0, false},  {"-0.000009", "-2", -2.0, true},
    };
    TypingFixture f;
    CTextInputDlg &dialog = f.Open();
    auto *spacing = f.Control<QLineEdit>(dialog, 1046);
    for (const Case &c : cases) {
        f.boxes.clear();
        spacing->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(spacing->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_DOUBLE_EQ(f.Engine().m_dPendingSpacing, c.spacing) << c.typed;
        EXPECT_DOUBLE_EQ(f.Engine().m_workText.GetCharSpacing(), c.spacing) << c.typed;
        // Exactly one box: putting the old value back changes the field again, and that change
        // must not raise a second message.
        ASSERT_EQ(f.boxes.boxes().size(), c.refused ? 1 : 0) << c.typed;
        if (c.refused) {
            EXPECT_EQ(f.boxes.boxes().first().text, QStringLiteral("文字间距不能为0,请重新输入!"));
        }
    }
}

// Only a colour equal to the background is changed, by inverting each channel: 0x102030 on itself
// becomes 0xEFDFCF, as FF - 10 = EF, FF - 20 = DF and FF - 30 = CF. White on black stays as
// chosen.
TEST(TextInputTyping, AFontColourEqualToTheBackgroundIsComplemented)
{
    struct Case
    {
        COLORREF background;
        COLORREF chosen;
        COLORREF stored;
    };
    const QList<Case> cases = {
        {0xFFFFFF, 0xFFFFFF, 0x000000}, {0x000000, 0xFFFFFF, 0xFFFFFF}, {0x102030, 0x102030, 0xEFDFCF}};
    for (const Case &c : cases) {
        TypingFixture f;
        f.host.background = c.background;
        CTextInputDlg &dialog = f.Open();
        ZqLogFont bold;
        bold.height = -30;
        bold.weight = 700;
        bold.faceName = QStringLiteral("宋体");
        // Replaces the font chooser and answers with a font and a colour together. OnFont has to
        // pass them on to the host's settings and to the working text, and the colour to the
        // engine's m_crPending as well.
        dialog.m_chooseFont = [&](const ZqLogFont &, COLORREF, QWidget *) {
            return std::make_optional(std::make_pair(bold, c.chosen));
        };
        dialog.OnFont();
        EXPECT_EQ(f.host.TextSettings().colour, c.stored);
        EXPECT_EQ(f.Engine().m_crPending, c.stored);
        EXPECT_EQ(f.Engine().m_workText.GetColor(), c.stored);
        EXPECT_EQ(f.host.TextSettings().font.weight, 700);
        EXPECT_EQ(f.Engine().m_workText.GetLogFont().height, -30);
    }
}

// In the two label views OK adds a text and one label record, tied together by the text's id and
// carrying its words as name. Since textId is the link, a record must not outlive its text.
TEST(TextInputTyping, OkStoresANewTextWithALabelRecordForLabelsOnly)
{
    for (const char *labelView : {"CZqObjectLabelView", "CZqSingleLabelView"}) {
        TypingFixture f{QString::fromLatin1(labelView)};
        CTextInputDlg &dialog = f.Open();
        f.Type(dialog, QStringLiteral("前片"));
        dialog.OnOK();
        ASSERT_EQ(f.layer.GetTextApt().GetSize(), 1) << labelView;
        ASSERT_EQ(f.layer.GetLabelTable().size(), 1) << labelView;
        EXPECT_EQ(f.layer.GetLabelTable().first().textId, f.layer.GetTextApt()[0].GetID()) << labelView;
        EXPECT_EQ(f.layer.GetLabelTable().first().name, QStringLiteral("前片")) << labelView;
    }
    // A free text is one text and no label record.
    TypingFixture f;
    CTextInputDlg &dialog = f.Open();
    f.Type(dialog, QStringLiteral("前片"));
    dialog.OnOK();
    ASSERT_EQ(f.layer.GetTextApt().GetSize(), 1);
    const CZqText &stored = f.layer.GetTextApt()[0];
    EXPECT_EQ(stored.GetText(), QStringLiteral("前片"));
    EXPECT_TRUE(f.layer.GetLabelTable().isEmpty());
    EXPECT_FALSE(f.DialogOpen());
    EXPECT_TRUE(f.host.TextSettings().pendingText.isEmpty());
    // The flag tells the two endings apart: OK leaves it at 1, Cancel at 0.
    EXPECT_EQ(f.host.TextSettings().textDialogFlag, 1);
    // The free-text view refills no information panel.
    EXPECT_TRUE(f.host.panelRefreshes.isEmpty());
}

// A new text is drawn in the current text colour at once, on a black and on a white canvas,
// the default colour 0 too (the contrast of the canvas).
TEST(TextInputTyping, AStoredTextIsDrawnWhereItStands)
{
    // All four pairs must give visible text. The critical one is colour 0 on canvas 0: the stored
    // colour stays 0, so the contrast has to be made while drawing and not by changing the text.
    for (const COLORREF canvas : {COLORREF(0), COLORREF(0xFFFFFF)}) {
        for (const COLORREF textColour : {COLORREF(0), COLORREF(0x0000FF)}) {
            TypingFixture f;
            f.host.background = canvas;
            f.host.TextSettings().colour = textColour;
            CTextInputDlg &dialog = f.Open();
            f.Type(dialog, QStringLiteral("HH"));
            dialog.OnOK();
            ASSERT_EQ(f.layer.GetTextApt().GetSize(), 1);
            CZqText &stored = f.layer.GetTextApt()[0];
            EXPECT_EQ(stored.GetColor(), textColour);
            const ZQRECT box = stored.GetExternalRect();
            // The corners are mapped to device pixels one by one and may come out swapped, so
            // normalized() gives the rectangle a positive width and height before the copy.
            const QRect pixels =
                QRect(f.Device(box.pt1.x, box.pt1.y), f.Device(box.pt2.x, box.pt2.y)).normalized();
            const QImage shown = f.view->ComposedBuffer().copy(pixels);
            int drawn = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    if (ZqPaint::ColourDistance(ZqPaint::FromQColor(shown.pixelColor(x, y)), canvas) >=
                        ZqPaint::kMinColourDistance)
                        ++drawn;
            // Counts pixels at least kMinColourDistance away from the canvas and asks for more
            // than a twentieth of the box: a box of 100 x 40 pixels needs over 200. That passes
            // thin strokes but not a few stray pixels.
            EXPECT_GT(drawn, shown.width() * shown.height() / 20)
                << std::hex << textColour << " on " << canvas << ", box " << pixels.width() << "x"
                << pixels.height();
        }
    }
}

// While its dialog is open an edited text is drawn highlighted over itself, on any canvas; the
// dialog's OK keeps the text's own colour.
TEST(TextInputTyping, AnEditedTextIsHighlightedWhileItsDialogIsOpen)
{
    // The same count is taken three times: 0 before the edit, more than a twentieth of the box
    // while the dialog is open, and 0 again after OK. The first 0 shows that neither canvas nor
    // text comes near the highlight colour by itself.
    for (const COLORREF canvas : {COLORREF(0), COLORREF(0xFFFFFF), COLORREF(0x808080)}) {
        SCOPED_TRACE(canvas);
        TypingFixture f;
        f.host.background = canvas;
        f.host.TextSettings().colour = 0;
        CTextInputDlg &first = f.Open();
        f.Type(first, QStringLiteral("HH"));
        first.OnOK();
        ASSERT_EQ(f.layer.GetTextApt().GetSize(), 1);
        CZqText &stored = f.layer.GetTextApt()[0];
        const ZQRECT box = stored.GetExternalRect();
        const QRect pixels =
            QRect(f.Device(box.pt1.x, box.pt1.y), f.Device(box.pt2.x, box.pt2.y)).normalized();
        // Redraws before each count, so that the buffer shows the present state. The comparison is
        // a bool, which adds 0 or 1 for each pixel.
        auto highlighted = [&] {
            f.view->OnDraw();
            const QImage shown = f.view->ComposedBuffer().copy(pixels);
            int red = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    red +=
                        ZqPaint::ColourDistance(ZqPaint::FromQColor(shown.pixelColor(x, y)),
                                                CZqTextTool::kEditedTextColour) < ZqPaint::kMinColourDistance;
            return red;
        };
        EXPECT_EQ(highlighted(), 0);

        ASSERT_EQ(f.Engine().EditText(&stored), 1);
        auto *edit = qobject_cast<CTextInputDlg *>(f.host.TextSettings().openDialog.data());
        ASSERT_NE(edit, nullptr);
        EXPECT_GT(highlighted(), pixels.width() * pixels.height() / 20);
        edit->OnOK();
        EXPECT_EQ(f.layer.GetTextApt()[0].GetColor(), COLORREF(0));
        EXPECT_EQ(highlighted(), 0);
    }
}

// Uses a label view so that the text has a label record, which must follow both changes: it takes
// the new words as its name, and it disappears when the text is removed. The dialog is fetched
// from the host each time, as EditText returns only 1 for opened or 0 for refused.
TEST(TextInputTyping, OkOnAnEditedTextChangesItOrRemovesItWhenEmptied)
{
    TypingFixture f{QStringLiteral("CZqObjectLabelView")};
    CTextInputDlg &first = f.Open();
    f.Type(first, QStringLiteral("old"));
    first.OnOK();
    ASSERT_EQ(f.layer.GetTextApt().GetSize(), 1);

    ASSERT_EQ(f.Engine().EditText(&f.layer.GetTextApt()[0]), 1);
    auto *edit = qobject_cast<CTextInputDlg *>(f.host.TextSettings().openDialog.data());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->windowTitle(), QStringLiteral("修改文字"));
    EXPECT_EQ(f.Control<QLineEdit>(*edit, 1045)->text(), QStringLiteral("old"));
    // A second edit while the window is open opens nothing.
    EXPECT_EQ(f.Engine().EditText(&f.layer.GetTextApt()[0]), 0);
    f.Type(*edit, QStringLiteral("new"));
    edit->OnOK();
    ASSERT_EQ(f.layer.GetTextApt().GetSize(), 1);
    EXPECT_EQ(f.layer.GetTextApt()[0].GetText(), QStringLiteral("new"));
    EXPECT_EQ(f.layer.GetLabelTable().first().name, QStringLiteral("new"));

    f.Engine().EditText(&f.layer.GetTextApt()[0]);
    auto *empty = qobject_cast<CTextInputDlg *>(f.host.TextSettings().openDialog.data());
    ASSERT_NE(empty, nullptr);
    f.Type(*empty, QString());
    empty->OnOK();
    EXPECT_EQ(f.layer.GetTextApt().GetSize(), 0);
    // The emptied text's label record goes with it.
    EXPECT_TRUE(f.layer.GetLabelTable().isEmpty());
}

// Cancel takes back the placing: the click count falls by one, from 2 to 1, the pending text is
// cleared and the layer stays empty. It also frees the host for another dialog, which the second
// Open relies on.
TEST(TextInputTyping, CancelStoresNothing)
{
    TypingFixture f;
    f.host.TextSettings().engineClickCount = 2;
    CTextInputDlg &dialog = f.Open();
    f.Type(dialog, QStringLiteral("abc"));
    dialog.OnCancel();
    EXPECT_EQ(f.layer.GetTextApt().GetSize(), 0);
    EXPECT_TRUE(f.host.TextSettings().pendingText.isEmpty());
    EXPECT_EQ(f.host.TextSettings().engineClickCount, 1);
    EXPECT_EQ(f.host.TextSettings().textDialogFlag, 0);
    EXPECT_FALSE(f.DialogOpen());
    // A second label while a dialog is open: refused, only the preview flag is set.
    CTextInputDlg &next = f.Open();
    f.Type(next, QStringLiteral("x"));
    // Cleared by hand so that the 1 seen below can only come from the refused placement; the
    // pending text of the open dialog must survive it.
    f.host.TextSettings().textDialogFlag = 0;
    EXPECT_EQ(PlaceLabel(f.Engine(), CZqPoint(1, 1, 0), CZqPoint(50, 1, 0)), nullptr);
    EXPECT_EQ(f.host.TextSettings().textDialogFlag, 1);
    EXPECT_EQ(f.host.TextSettings().pendingText, QStringLiteral("x"));
}

// Shows which controls belong to a mode. Effects (1150) are for plain text, categories (1148) for
// the two label modes, and the part, size and template controls (1231, 1232, 1120) for
// specification labels, which also have no keyword button (3).
TEST(TextInputTyping, ModesShowTheirFields)
{
    struct Case
    {
        int mode;
        QList<int> shown;
        QList<int> hidden;
        const char *textLabel;
    };
    const QList<Case> cases = {
        {CTextInputDlg::PlainText, {1150, 3}, {1231, 1232, 1120, 1519, 1148}, "文字输入："},
        {CTextInputDlg::SpecificationLabel, {1231, 1232, 1120, 1519}, {1150, 3, 1148}, "度量方式："},
        {CTextInputDlg::ObjectLabel, {1148, 3}, {1150, 1231, 1120}, "文字输入："},
        {CTextInputDlg::SingleLabel, {1148, 3}, {1150, 1231, 1120}, "文字输入："},
    };
    for (const Case &c : cases) {
        TypingFixture f;
        CTextInputDlg &dialog = f.Open(c.mode);
        // isVisible is true only when the parents are visible too, so this also requires the
        // dialog itself to be shown.
        for (int id : c.shown)
            EXPECT_TRUE(FindControl(&dialog, id)->isVisible()) << c.mode << " " << id;
        for (int id : c.hidden)
            EXPECT_FALSE(FindControl(&dialog, id)->isVisible()) << c.mode << " " << id;
        EXPECT_EQ(f.Control<QLabel>(dialog, 1230)->text(), QString::fromUtf8(c.textLabel));
    }
}

// Closing has to take off exactly what opening added, or the dialog would change its height with
// each pair of clicks. The button's caption names the next action, not the present state.
TEST(TextInputTyping, TheKeywordAreaOpensAndClosesBy190Pixels)
{
    TypingFixture f;
    CTextInputDlg &dialog = f.Open();
    auto *button = f.Control<QPushButton>(dialog, 3);
    const int closed = dialog.height();
    EXPECT_EQ(button->text(), QStringLiteral("打开关键字"));
    button->click();
    EXPECT_EQ(dialog.height(), closed + 190);
    EXPECT_EQ(button->text(), QStringLiteral("关闭关键字"));
    button->click();
    EXPECT_EQ(dialog.height(), closed);
}

// COTTON matches cotton, so the first spelling stays, and the empty name is dropped: five inserts
// leave three names. The expected order is descending without regard to case: Silk, linen, cotton.
TEST(TextInputTyping, CategoriesOfTheRunIgnoreLetterCase)
{
    TypingFixture f;
    CategoryNames &names = f.host.TextSettings().categories;
    for (const char *name : {"cotton", "Silk", "COTTON", "", "linen"})
        names.Insert(QString::fromLatin1(name));
    EXPECT_EQ(names.Names(), QStringList({"Silk", "linen", "cotton"}));
    CTextInputDlg &dialog = f.Open(CTextInputDlg::ObjectLabel);
    auto *box = f.Control<QComboBox>(dialog, 1148);
    EXPECT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(0), QStringLiteral("Silk"));
}

// The text goes straight into the layer with effect 4, so the dialog can learn the effect only
// from the text. The list takes it over, while m_nEffect, which the preview goes by, is still 0.
TEST(TextInputTyping, TheEffectIndexOfAnEditedTextSelectsItsEntryWhileThePreviewStartsWithNone)
{
    TypingFixture f;
    CZqText text;
    text.SetText(QStringLiteral("ab"));
    text.SetStartPt(CZqPoint(10, 10, 0));
    text.SetArtEffect(4, 0xFF, 0xFF0000);
    f.layer.AddText(text);
    f.Engine().EditText(&f.layer.GetTextApt()[0]);
    auto *dialog = qobject_cast<CTextInputDlg *>(f.host.TextSettings().openDialog.data());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(f.Control<QComboBox>(*dialog, 1150)->currentIndex(), 4);
    EXPECT_EQ(dialog->m_nEffect, 0);
}

TEST(TextEffectPreviewPicture, EachEffectOfTheDialog)
{
    TypingFixture f;
    CTextInputDlg &dialog = f.Open();
    QImage texture(8, 8, QImage::Format_RGB32);
    texture.fill(QColor(40, 160, 40));
    // A diagonal of another colour makes the texture's repetition visible in the saved picture.
    for (int y = 0; y < 8; ++y)
        texture.setPixelColor(y, y, QColor(250, 220, 0));
    const QString texturePath = ScreenshotPath(QStringLiteral("text-texture.png"));
    ASSERT_TRUE(texture.save(texturePath));
    dialog.m_chooseTexture = [&](const QString &, QWidget *) { return texturePath; };
    f.Type(dialog, QStringLiteral("Text 文字"));
    dialog.m_crColor = 0x0000FF;
    // One answer for each of the two choosers, in the order of the calls: the first goes to the
    // front colour, the second to the back. takeFirst needs a non-empty list, so a further colour
    // choice would need another entry here.
    QList<COLORREF> picked = {0x00FFFF, 0x800000};
    dialog.m_chooseColour = [&](COLORREF, QWidget *) { return std::make_optional(picked.takeFirst()); };
    dialog.OnFrontColour();
    dialog.OnBackColour();
    EXPECT_EQ(dialog.m_crFront, 0x00FFFFu);
    EXPECT_EQ(dialog.m_crBack, 0x800000u);
    auto *effects = f.Control<QComboBox>(dialog, 1150);
    for (int effect = 0; effect < 6; ++effect) {
        effects->setCurrentIndex(effect);
        // As the index set by code does not emit activated, the signal is sent by hand; only then
        // does the effect reach the working text.
        emit effects->activated(effect);
        EXPECT_EQ(f.Engine().m_workText.GetArtEffect(), effect);
        const QImage picture = dialog.grab().toImage();
        EXPECT_TRUE(picture.save(ScreenshotPath(QStringLiteral("draw-text-effect-%1.png").arg(effect))));
    }
    EXPECT_EQ(f.Engine().m_workText.m_strTexturePath, texturePath);
}

// Compares the painted H with a glyph path built here from the same letter. Font, pixel size 40
// and origin (20, 145) have to match what PaintTextEffect uses, so a change of the preview's
// layout needs the same change here.
TEST(TextEffectPreview, AHollowGlyphsInsideIsBackground)
{
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&image);
        PaintTextEffect(painter,
                        TextEffectLook{EffectHollow, QStringLiteral("H"), 0x0000FF, 0, 0, QString()});
    }
    QFont font(SuiteSansFamily());
    font.setPixelSize(40);
    QPainterPath glyph;
    glyph.addText(QPointF(20, 145), font, QStringLiteral("H"));
    int inside = 0;
    int outline = 0;
    for (int y = 100; y < 160; ++y)
        for (int x = 15; x < 60; ++x) {
            // A pixel counts as inside only if its centre and the four points 2 pixels left,
            // right, above and below it lie in the glyph. For pixel (30, 120) these are (28.5,
            // 120.5), (32.5, 120.5), (30.5, 118.5) and (30.5, 122.5). This keeps the outline
            // itself out of the check.
            const QPointF centre(x + 0.5, y + 0.5);
            bool deep = true;
            for (const QPointF step : {QPointF(-2, 0), QPointF(2, 0), QPointF(0, -2), QPointF(0, 2)})
                deep = deep && glyph.contains(centre + step);
            if (deep && glyph.contains(centre)) {
                ++inside;
                // Background but for the anti-aliased fringe of the outline; a fill is pure red.
                EXPECT_GT(image.pixelColor(x, y).green(), 200) << x << "," << y;
            }
            if (image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 128)
                ++outline;
        }
    // Without these two counts the test would also pass if no pixel had qualified or nothing had
    // been painted.
    EXPECT_GT(inside, 0);
    EXPECT_GT(outline, 30);
}

// A COLORREF holds red in its low byte, so the front colour 0x0000FF is red and the back colour
// 0xFF0000 is blue: red is expected on the left and blue on the right.
TEST(TextEffectPreview, TheGradientRunsFromTheFrontToTheBackColour)
{
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        PaintTextEffect(painter, TextEffectLook{EffectGradient, QStringLiteral("HHHHHH"), 0, 0x0000FF,
                                                0xFF0000, QString()});
    }
    // The first and the last column with a painted pixel on the bars' middle row.
    const int row = 130;
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, row) != QColor(Qt::black)) {
            if (first < 0)
                first = x;
            last = x;
        }
    ASSERT_GE(first, 0);
    // Measured 2 pixels in from the outermost painted ones, because edge pixels may be blended
    // with the black ground.
    const QColor left = image.pixelColor(first + 2, row);
    const QColor right = image.pixelColor(last - 2, row);
    EXPECT_GT(left.red(), 200);
    EXPECT_LT(left.blue(), 60);
    EXPECT_GT(right.blue(), 200);
    EXPECT_LT(right.red(), 60);
}

// Each channel moves by a tenth of the difference, truncated first and then multiplied by the
// step. From 0 to 255 the tenth is 25, so step 9 gives 225 = 0xE1 and not 229. From 5 to 14 the
// tenth is 0, so step 9 still gives 5; multiplying before dividing would give 13.
TEST(TextEffectPreview, TheSolidCopiesStepByATenthTruncated)
{
    struct Case
    {
        COLORREF back;
        COLORREF front;
        int step;
        COLORREF expected;
    };
    const QList<Case> cases = {
        {0x000000, 0xFFFFFF, 0, 0x000000}, {0x000000, 0xFFFFFF, 1, 0x191919},
        {0x000000, 0xFFFFFF, 9, 0xE1E1E1}, {0xFFFFFF, 0x000000, 1, 0xE6E6E6},
        {0x00000A, 0x000000, 3, 0x000007}, {0x000005, 0x00000E, 9, 0x000005},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SolidCopyColour(c.back, c.front, c.step), c.expected)
            << std::hex << c.back << " " << c.step;
}

// The host's pointer is cleared before the view goes, so that it does not point to a destroyed
// view. The dialog must then notice that its engine is gone: typing still reaches the host's
// pending text, while OK only closes and stores nothing.
TEST(TextInputTyping, TheDialogOutlivesItsViewWithoutTouchingTheGoneEngine)
{
    TypingFixture f;
    CTextInputDlg &dialog = f.Open();
    f.host.activeView = nullptr;
    f.view.reset();
    f.Type(dialog, QStringLiteral("late"));
    EXPECT_EQ(f.host.TextSettings().pendingText, QStringLiteral("late"));
    dialog.OnOK();
    EXPECT_EQ(f.layer.GetTextApt().GetSize(), 0);
    EXPECT_TRUE(f.host.TextSettings().openDialog.isNull());
}

// The row's second column, 袖长, goes to the part field, the fifth, 平量, to the text, and the sixth,
// 58.5, to the size. Part and size must reach the working text too, not just the fields.
TEST(TextInputTyping, ASizeTemplatesRowFillsTheLabelFields)
{
    TypingFixture f;
    CTextInputDlg &dialog = f.Open(CTextInputDlg::SpecificationLabel);
    f.Control<QPushButton>(dialog, 1120)->click();
    CSizeTemplateDlg *templates = f.host.TextSettings().sizeTemplateDlg.data();
    ASSERT_NE(templates, nullptr);
    EXPECT_TRUE(templates->isVisible());
    CReportCtrl *list = templates->list();
    list->InsertItem({"1", "袖长", "Sleeve", "0.5", "平量", "58.5", "cm", "K1"});
    // No row chosen: nothing is handed over.
    templates->OnListDoubleClick();
    templates->OnOK();
    EXPECT_TRUE(f.Control<QLineEdit>(dialog, 1045)->text().isEmpty());
    EXPECT_TRUE(templates->isVisible());
    // The double click and the OK without a row raise one message between them, and the list stays
    // open for another try.
    ASSERT_EQ(f.boxes.boxes().size(), 1);
    EXPECT_EQ(f.boxes.boxes().first().text, QStringLiteral("没有任何选中尺寸!"));
    list->topLevelItem(0)->setSelected(true);
    templates->OnOK();
    EXPECT_FALSE(templates->isVisible());
    EXPECT_EQ(f.Control<QLineEdit>(dialog, 1045)->text(), QStringLiteral("平量"));
    EXPECT_EQ(f.Control<QLineEdit>(dialog, 1231)->text(), QStringLiteral("袖长"));
    EXPECT_EQ(f.Control<QLineEdit>(dialog, 1232)->text(), QStringLiteral("58.5"));
    EXPECT_EQ(f.Engine().m_workText.m_strLabelPart, QStringLiteral("袖长"));
    EXPECT_EQ(f.Engine().m_workText.m_strLabelSize, QStringLiteral("58.5"));
    // The same instance comes back with the list as it was.
    f.Control<QPushButton>(dialog, 1120)->click();
    EXPECT_EQ(f.host.TextSettings().sizeTemplateDlg.data(), templates);
    EXPECT_EQ(templates->list()->GetItemCount(), 1);
    // OK only hides the template list, so that it can come back with its rows; the test therefore
    // deletes it itself.
    delete templates;
}
