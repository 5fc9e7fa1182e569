// The view table against the tool view tables: every view, shown over a small layer, gets
// each message it maps as a real window event; the calls it makes to its tools and base
// handlers, the points they get, the document's modified flag, the cursor point and the
// invalidations must follow the steps of the view's cell.
#include "ToolViewClass.h"
#include "ToolViewFamilySupport.h"

#include <gtest/gtest.h>

namespace {

// Sends six window messages to each view of a table and compares what the view did with the steps
// written in its row. Classes and Tokens take a row apart, and ExpectedCall turns a step into the
// name it should leave in the call trace. The last test shows each view in a fixture of its own,
// sends the messages one after another and checks calls, points, counters and finally the overlay.
// Two shorter tests check that the program's own table reads without errors and that a row with an
// unknown word is refused.
struct PartRow
{
    const char *view;
    // Pairs of role and tool class, parted by blanks. The roles, such as E and Sel, are the words
    // that the other columns use for these tools.
    const char *members;
    // Roles in the order in which the initial update attaches them, which need not be the order of
    // the members; null when there are none.
    const char *attach;
    // What the overlay draws, from first to last: roles, or the words snap, near, Unit and base.
    // Null means that nothing is drawn.
    const char *overlay;
    // Left down, left up, move, right down, right up, key down; null: not mapped.
    const char *cells[6];
};

// Copied from the tables of the tool view family and its second group.
const PartRow PartRows[] = {
    {"CQoInitView", "", nullptr, nullptr, {"B", "B", "B", "B", "Default", nullptr}},
    {"CZqArrowView",
     "E=CZqArrowTool",
     "E",
     "snap E base",
     {"P S E B", "P S E0 R", "P S E B", "P E", "P E0", "B E* I"}},
    {"CZqArtPenView", "E=CZqArtPenTool", "E", "E base", {"P S E", "P S E*", "P S E* B~", "P", "P", "B"}},
    {"CZqBasicFillView",
     "Sel=CZqSelectTool E=CZqBasicFillTool",
     "Sel E",
     "Sel E base",
     {"P S Sel E", "P S Sel E", "P S Sel B~", "P E", "P", "E* B"}},
    {"CZqBoLangXianView",
     "pick=CZqCurvePickTool wave=CZqBoLangXianTool",
     "pick wave",
     "pick wave snap base",
     {"P S pick* wave* B", "P S pick* wave*", "P S pick* B", "P pick* wave*", nullptr, "wave* B"}},
    {"CZqCaiKaiView",
     "E=CZqCaiKaiTool Sel=CZqSelectTool",
     "Sel E",
     "snap E Sel base",
     {"P S B~ Sel E B", "P S Sel E", "P S Sel E B", "P E", "P E", "Sel* E*"}},
    {"CZqCPTiquView",
     "E=CZqCPTiquTool Sel=CZqSelectTool",
     "Sel E",
     "Sel E base",
     {"P S Sel E* B", "P S Sel E*", "P S Sel E* B", "P E*", "P", "B Sel* E*"}},
    {"CZqCurveBreakView",
     "E=CZqCurveBreakTool Sel=CZqSelectTool",
     "Sel E",
     "snap E Sel base",
     {"P S Sel E0 R", "P S Sel E0 R", "P In S Sel E0 R", "P S E R", "P E* R", "Sel* E* B"}},
    {"CZqDaKongView",
     "E=CZqDaKongTool",
     "E",
     "E near base",
     {"P S E* B", "P S", "P In S B", "P E*", nullptr, "B E* Esc-clear R"}},
    {"CZqDaZaoView",
     "E=CZqDaZaoTool",
     "E",
     "snap E",
     {"P S E B", "P S E0", "P S E B", "P S E", "P S E0", "B E*"}},
    {"CZqDesaltView", "E=CZqDesaltTool", "E", "E base", {"P S E", "P S E*", "P S E* B~", "P", "P", "E* B"}},
    {"CZqDigRegionView",
     "E=CZqDigRegionTool Sel=CZqSelectTool",
     "Sel E",
     "Sel E base",
     {"P S Sel E B", "P S Sel E*", "P S Sel E* B", "P E", "P", "B Sel* E*"}},
    {"CZqEntityMirrorView",
     "E=CZqEntityMirrorTool Sel=CZqSelectTool",
     "Sel E",
     "Sel E base",
     {"P S Sel E* B", "P S Sel E*", "P S Sel E* B", "P E*", nullptr, "B Sel* E*"}},
    {"CZqEntityMoveView",
     "E=CZqEntityMoveTool Sel=CZqSelectTool",
     "Sel E",
     "Sel E base",
     {"P S Sel E B", "P S Sel E", "P S Sel E B", "P E", "P", "B Sel* E*"}},
    {"CZqEntityRotateView",
     "E=CZqEntityRotateTool Sel=CZqSelectTool",
     "Sel E",
     "Sel E base",
     {"P S Sel E B", "P S Sel E", "P S Sel E B", "P E", nullptr, "B E*"}},
    {"CZqEntitySymmetryView",
     "Sel=CZqSelectTool E=CZqEntitySymmetryTool",
     "E Sel",
     "Sel base",
     {"P S Sel E* B", "P S Sel E* R", "P S Sel E* B", "P S E* B", nullptr, "Sel* E* B"}},
    {"CZqFillAreaDelView",
     "E=CZqFillAreaDelTool",
     "E",
     "snap E base",
     {"P E B", "P S E R", "P S E B", "P E0", "P E0", "B E* I"}},
    {"CZqFreeDrawView",
     "E=CZqFreeDrawTool",
     "E",
     "E base",
     {"P S E", "P S E*", "P S E* B~", "P E", "P E", "E* B"}},
    {"CZqHuaWeiView",
     "E=CZqHuaWeiTool Sel=CZqSelectTool",
     "Sel E",
     "E Sel snap base",
     {"P S Sel E", "P S Sel E0", "P S E0 Sel", "P E", "P E0", "B Sel* E*"}},
    {"CZqHuaYangXView",
     "E=CZqHuaYangXTool",
     "E",
     "snap E",
     {"P S E B", "P S E0", "P S E B", "P S E", "P R", "B E*"}},
    {"CZqHVAlignView",
     "E=CZqHVAlignTool Sel=CZqSelectTool",
     "E Sel",
     "E Sel base",
     {"P Sel E* B", "P Sel E*", "P Sel E* B", "P E*", "P", "E* B"}},
    {"CZqJiaFengView",
     "E=CZqJiaFengTool Sel=CZqSelectTool",
     "Sel E",
     "snap E Sel",
     {"P S Sel E", "P S Sel E", "P S Sel E", "P E", "P S E0", "Sel* E*"}},
    {"CZqJiMingXianView",
     "Sel=CZqSelectTool E=CZqJiMingXianTool",
     "Sel E",
     "Sel E base",
     {"P Snap-sub Sel E B", "P Sel E", "P Sel E B", "P Sel E", nullptr, "Sel* E* B"}},
    {"CZqLianChuangView",
     "Sel=CZqSelectTool C=CZqLianChuangTool D=CZqLianChuangDrawTool",
     "Sel C D",
     "Sel D",
     {"P S Sel D I", "P S Sel D I", "P S Sel D0", "P D I", "P D0 I", "B Sel* D* I"}},
    {"CZqLinearFillView",
     "Sel=CZqSelectTool E=CZqLinearFillTool",
     "Sel E",
     "Sel E base",
     {"P S Sel E B~", "P S Sel E*", "P S [Sel] E B~", "P Toggle E", "P", "E* B"}},
    {"CZqLineCaoView",
     "E=CZqLineCaoTool",
     "E",
     "snap E base",
     {"P S E B", "P S E0 R", "P S E0 B", "P S E", "P E0", "B E* I"}},
    {"CZqCrossPtPaiLieView",
     "E=CZqCrossPtPaiLieTool Sel=CZqSelectTool",
     "Sel E",
     "E Sel snap base",
     {"P S Sel E", "P S Sel E", "P S Sel E0", "P S E", "P S E0", "B Sel* E*"}},
    {"CZqDisplayMatMessageView",
     "E=CZqDisplayMatMessageTool",
     "E",
     nullptr,
     {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
    {"CZqLineColorAdjustView",
     "E=CZqLineColorAdjustTool Sel=CZqSelectTool",
     "E Sel",
     "Sel base",
     {"P S Sel E", "P S Sel E*", "P S Sel B~", "P E", "P", "E* B I"}},
    {"CZqLinePropertyDelView",
     "Sel=CZqSelectTool E=CZqLinePropertyDelTool",
     "Sel E",
     "snap E Sel base",
     {"P S Sel E* B", "P Sel E*", "P S Sel E* B", "P E* Sel", nullptr, "Sel* B"}},
    {"CZqLinePropertyView",
     "Sel=CZqSelectTool E=CZqLinePropertyTool",
     "Sel E",
     "snap E Sel base",
     {"P S E* Sel B", "P S Sel E*", "P S E* Sel B", "P E*", nullptr, "Sel* B"}},
    {"CZqLineZhenLieView",
     "E=CZqLineZhenLieTool",
     "E",
     "base E",
     {"P S E* R", "P S E* R", "P S E* R B", "P S E* R", nullptr, "E* B"}},
    {"CZqLSHGongjuView",
     "Sel=CZqSelectTool E=CZqLSHGongjuTool",
     "Sel E",
     "snap E Sel base",
     {"P S Sel Unit E* R B", "P S Sel E* R", "P S Sel E* B", "P E* Sel R", nullptr, "B Sel* Esc-prompt R"}},
    {"CZqMandiView",
     "E=CZqMandiTool Sel=CZqSelectTool",
     "E Sel",
     "E Sel base",
     {"P S [Sel] E", "P S [Sel] E*", "P S [Sel] E* B~", "P E", "P E0", "Sel* E* B I"}},
    {"CZqMarkKouJuView",
     "Sel=CZqSelectTool E=CZqMarkKouJuTool",
     "Sel E",
     "Sel E base",
     {"P S Sel E", "P S Sel", "P S Sel B~", "P E", "P", "B"}},
    {"CZqMarkMatView",
     "E=CZqMarkMatTool",
     "E",
     "snap E",
     {"P S E B", "P S E0", "P S E B", "P S E", "P S E", "B E*"}},
    {"CZqParalView",
     "E=CZqParalTool Sel=CZqSelectTool",
     "Sel E",
     "E Sel base",
     {"P S Sel E B R", "P S Sel E R", "P S In Sel E0 B R", "P S E R", nullptr, "Sel* E* B R"}},
    {"CZqPartLoadView",
     "E=CZqPartLoadTool",
     "E",
     "base E",
     {"P S E* B", nullptr, "P S E* B", "P S E* B", nullptr, "E* B"}},
    {"CZqPartSaveView",
     "E=CZqPartSaveTool",
     "E",
     "base E",
     {"P E* B", "P E* B", "P E* B", "P S E* B", nullptr, "Esc-clear E* B"}},
    {"CZqPingJieView",
     "E=CZqPingJieTool Sel=CZqSelectTool",
     "Sel E",
     "snap E Sel base",
     {"P S Sel E B", "P S E0 Sel", "P S E Sel B", "P E", "P E0", "Sel* E*"}},
    {"CZqPtMoveView",
     "E=CZqPtMoveTool Sel=CZqSelectTool",
     "Sel E",
     "E Sel snap base",
     {"P S Sel E", "P S Sel E", "P S Sel E", "P E", "P E0", "B Sel* E* R"}},
    {"CZqRefreshJMXView",
     "Sel=CZqSelectTool E=CZqRefreshJMXTool",
     "Sel E",
     "Sel E base",
     {"P Sel E* B", "P Sel E*", "P Sel E* B", "P E* Sel", "P Sel* E*", "Sel* B"}},
    {"CZqScaleView",
     "E=CZqScaleTool Sel=CZqSelectTool",
     "Sel E",
     "snap Sel E base",
     {"P S [Sel] E B", "P S [Sel] E R", "P S [Sel] E B", "P E", "P E0", "B Sel* E* I"}},
    {"CZqSewLineTypeView",
     "E=CZqSewLineTypeTool Sel=CZqSelectTool",
     "E Sel",
     "E Sel base",
     {"P S Sel", "P S Sel", "P S Sel B", "P S E", "P", nullptr}},
    {"CZqSewMarkView",
     "E=CZqSewMarkTool",
     "E",
     "E base",
     {"P S E", "P S E", "P S E B", "P S E", "P", nullptr}},
    {"CZqSignPtDelView",
     "E=CZqSignPtDelTool",
     "E",
     "snap E base",
     {"P S E B", "P S E R", "P S E B", "P E0", "P E0", "B E* I"}},
    {"CZqSymModifyView",
     "E=CZqSymModifyTool Sel=CZqSelectTool",
     "Sel E",
     "Sel E base",
     {"P S Sel E* B", "P S Sel E* B", "P S Sel E* B", "P S E* B", nullptr, "Sel* E* B"}},
    {"CZqSystemDelView",
     "Sel=CZqSelectTool E=CZqSystemDelTool Sgn=CZqSignPtDelTool",
     "Sel E Sgn",
     "Sel E Sgn base",
     {"P Sel E Sgn B", "P Sel E Sgn R", "P Sel E0 Sgn B", "P E Sel Sgn0 B~", "P E* Sgn0 Default",
      "Sel* E* Sgn* B"}},
    {"CZqTextureFillView",
     "Sel=CZqSelectTool E=CZqTextureFillTool",
     "Sel E",
     "Sel E base",
     {"P S Sel E", "P S Sel E", "P S Sel E B~", "P Menu E", "P", "E*"}},
    {"CZqTuXingPenView",
     "E=CZqTuXingPenTool",
     "E",
     "base E",
     {"P S E* R", "P S E* R", "P S E* R B", "P S E* R", nullptr, "E* B"}},
    {"CZqZhNTixingView",
     "E=CZqZhNTixingTool",
     "E",
     "Unit E base",
     {"P S E B", "P S E", "P S E B", "P S E0", "P S E0", "E* VR* B Esc-clear R"}},
    {"CZqZipSewView",
     "E=m_ZipSewTool",
     "E",
     "E base",
     {"P S E B", "P S E B", "P S E B", "P S E B", nullptr, "B E*"}},
};

// Runs parallel to the cells of a row: entry c is the message that cell c describes, so both must
// keep the same order.
const ToolMessage CellMessages[6] = {ToolMessage::LButtonDown, ToolMessage::LButtonUp, ToolMessage::MouseMove,
                                     ToolMessage::RButtonDown, ToolMessage::RButtonUp, ToolMessage::KeyDown};

// For "Sel=CZqSelectTool E=CZqBasicFillTool" the result maps Sel to CZqSelectTool and E to
// CZqBasicFillTool. An empty text, as in the row of CQoInitView, gives an empty map.
QHash<QString, QString> Classes(const PartRow &row)
{
    QHash<QString, QString> classes;
    for (const QString &pair : QString::fromLatin1(row.members).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        classes.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    return classes;
}

// Null and empty text both give an empty list. Where the difference matters, as for a message that
// is not mapped, the caller has to look at the pointer itself.
QStringList Tokens(const char *text)
{
    return QString::fromLatin1(text ? text : "").split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// What a call of a cell's token looks like in the trace; empty for steps that call nobody.
QString ExpectedCall(const QString &token, ToolMessage message, const QHash<QString, QString> &classes)
{
    static const QStringList silent = {
        QStringLiteral("P"),          QStringLiteral("S"),        QStringLiteral("In"),
        QStringLiteral("R"),          QStringLiteral("I"),        QStringLiteral("Esc-clear"),
        QStringLiteral("Esc-prompt"), QStringLiteral("Snap-sub"), QStringLiteral("Toggle"),
        QStringLiteral("Menu"),       QStringLiteral("Default")};
    if (silent.contains(token))
        return QString();
    // Both forms leave the same name, for instance base::MouseMove. They differ in the point
    // handed over, which the routing test works out.
    if (token == QLatin1String("B") || token == QLatin1String("B~"))
        return QStringLiteral("base::") + ToolMessageName(message);
    // Logged as the bare word, without a class or a message.
    if (token == QLatin1String("Unit"))
        return token;
    // This tool is not among the members of the row, so its name cannot come from the map. It
    // occurs in a key cell, hence the fixed message.
    if (token == QLatin1String("VR*"))
        return QStringLiteral("m_ViewRectTool::KeyDown*");
    QString role = token;
    // Brackets are dropped before the lookup, so [Sel] is expected to be called just like Sel.
    role.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    // Has to be worked out before the star is cut off below. A key message gets the star in any
    // case, even if the token were written without one.
    const bool slot = role.endsWith(QLatin1Char('*')) || message == ToolMessage::KeyDown;
    if (role.endsWith(QLatin1Char('*')) || role.endsWith(QLatin1Char('0')))
        role.chop(1);
    // With E=CZqEntityMirrorTool, the token E* on a left press gives
    // CZqEntityMirrorTool::LButtonDown*. With E=CZqArrowTool, E0 on a left release gives
    // CZqArrowTool::LButtonUp, where the 0 leaves no mark.
    return classes.value(role) + QStringLiteral("::") + ToolMessageName(message) +
           (slot ? QStringLiteral("*") : QString());
}

} // namespace

TEST(ToolViewTable, EveryRowReads)
{
    const ToolMakers makers = FrameworkTools();
    const ToolViewTable table(makers);
    // The errors are joined into the failure message, so one run names all the rows that did not
    // read.
    EXPECT_TRUE(table.Errors().isEmpty()) << table.Errors().join(QLatin1Char('\n')).toStdString();
}

TEST(ToolViewTable, ARowWithAnUnknownWordDoesNotRead)
{
    struct ToolViewRoutingCase
    {
        const char *attach;
        const char *overlay;
        const char *cell;
        const char *initExtra;
    };
    const ToolMakers makers = FrameworkTools();
    // One unknown word per case: X is no role of the row, glow no overlay item, Q no step and Fill
    // no extra for the initial update. The rest of each row is sound, so the refusal can be put
    // down to that word.
    const ToolViewRoutingCase cases[] = {{"X", nullptr, "P", nullptr},
                                         {"E", "E glow", "P", nullptr},
                                         {"E", nullptr, "P S Q", nullptr},
                                         {"E", nullptr, "P", "Fit Fill"}};
    for (const ToolViewRoutingCase &c : cases) {
        ToolViewRow row;
        row.viewClass = "CTestView";
        row.members[0] = {"E", "CZqArrowTool"};
        row.attach = c.attach;
        row.overlay = c.overlay;
        row.cells[0] = c.cell;
        row.initExtra = c.initExtra;
        ToolViewClass viewClass;
        QString error;
        EXPECT_FALSE(viewClass.Read(row, makers, &error)) << c.attach << " " << c.cell;
        // The message opens with the view's class, which tells where in a long table to look.
        EXPECT_TRUE(error.startsWith(QStringLiteral("CTestView: "))) << error.toStdString();
    }
    // The counterpart to the cases above: the same view and member with known words must read. It
    // also shows that Fit is accepted, so Fill is what spoils the last case, and that Read takes
    // null when no message is wanted.
    ToolViewRow sound;
    sound.viewClass = "CTestView";
    sound.members[0] = {"E", "CZqArrowTool"};
    sound.attach = "E";
    sound.cells[0] = "P S E B";
    sound.initExtra = "Fit R";
    ToolViewClass viewClass;
    EXPECT_TRUE(viewClass.Read(sound, makers, nullptr));
}

TEST(ToolViewTable, EveryViewRoutesAsItsCellSays)
{
    for (const PartRow &row : PartRows) {
        SCOPED_TRACE(row.view);
        // A new fixture per row, so neither the layer nor the host carries anything over from the
        // view before. The six messages of one row do share a view and follow one another in the
        // order of the cells.
        FamilyFixture fx;
        const QHash<QString, QString> classes = Classes(row);
        CQoTableToolView &view = fx.Show(QString::fromLatin1(row.view));

        QStringList attached;
        for (const QString &role : Tokens(row.attach))
            attached << classes.value(role) + QStringLiteral("::Attach*");
        // Compares the whole list, so a missing, an additional or a misplaced attach call fails.
        EXPECT_EQ(fx.initTrace, attached);

        for (int c = 0; c < 6; ++c) {
            const ToolMessage message = CellMessages[c];
            SCOPED_TRACE(ToolMessageName(message).toStdString());
            // Three pixels off the line and 1 mm further along it for each message: 20 mm for the
            // left press, 22 mm for the move. The move thus comes to a new place, and a changed
            // cursor point can be noticed.
            const QPoint device = fx.NearDevice(c);
            const CZqPoint converted = fx.Converted(device);
            // Taken before the message is sent, as the snap also sets the view's own snap point,
            // which a Snap-sub step then uses.
            const CZqPoint snapped = fx.Snapped(device);
            // If both points were equal, the checks below could not tell a view that snaps from
            // one that does not.
            ASSERT_FALSE(converted == snapped) << "the fixture's click must snap";
            // Cleared for each message, so that the flag read later comes from this one alone.
            fx.document.SetModifiedFlag(false);
            const CZqPoint cursorBefore = view.GetCursorPoint();
            // Both counters keep running from message to message, so the checks below use the
            // difference to these values.
            const int invalidatesBefore = view.InvalidateCount();
            const int refreshesBefore = view.RefreshCount();
            // Comes after the conversions and snaps above, so that nothing they may log is taken
            // for a reaction to the message.
            view.CallTrace().Clear();
            fx.Send(message, device);
            // Whatever the message changed in the layer must have been stored as an undo step by
            // the time the event returns.
            EXPECT_TRUE(fx.layer.IsSnapshotCurrent()) << "an edit without its undo step";
            EXPECT_EQ(fx.host.lostEdits, QStringList());

            const QStringList tokens = Tokens(row.cells[c]);
            QStringList expected;
            QList<CZqPoint> points;
            // Turns true at the first S or Snap-sub and stays so for the rest of the cell. In "P S
            // E B" the tool gets the snapped point; in "P E B" it gets the merely converted one.
            bool snappedYet = false;
            for (const QString &token : tokens) {
                // The fixture's own snap left the snap point the view substitutes.
                if (token == QLatin1String("S") || token == QLatin1String("Snap-sub"))
                    snappedYet = true;
                const QString call = ExpectedCall(token, message, classes);
                if (call.isEmpty())
                    continue;
                // The names and the points grow together, one entry each per call, so index i
                // means the same call in both lists.
                expected << call;
                // B hands the base handler the raw device point, even after a snap. B~ hands it
                // the current layer point rounded to whole numbers, and the tools get that layer
                // point unrounded.
                if (token == QLatin1String("B"))
                    points << CZqPoint(device);
                else if (token == QLatin1String("B~"))
                    points << CZqPoint(QPoint(RoundHalfUp((snappedYet ? snapped : converted).x),
                                              RoundHalfUp((snappedYet ? snapped : converted).y)));
                else
                    points << (snappedYet ? snapped : converted);
            }
            // A message the view does not map falls through to the base handler, which logs it:
            // the null key cell of CZqSewMarkView expects base::KeyDown. The right release is the
            // exception and leaves no entry.
            if (!row.cells[c] && message != ToolMessage::RButtonUp)
                expected << QStringLiteral("base::") + ToolMessageName(message);
            EXPECT_EQ(view.CallTrace().Names(), expected) << row.cells[c];

            // A key has no point to compare, and for a null cell no points were collected.
            if (message != ToolMessage::KeyDown && row.cells[c]) {
                const QList<ToolCallTrace::Call> &calls = view.CallTrace().Calls();
                // The check of the names does not stop the test when it fails, so the lists may
                // differ in length; the smaller size keeps the index within both.
                for (int i = 0; i < std::min(calls.size(), points.size()); ++i) {
                    // The points of these two entries are not compared. They still take up a place
                    // in the list of points, so the calls after them stay aligned.
                    if (calls[i].name == QLatin1String("Unit") ||
                        calls[i].name == QLatin1String("m_ViewRectTool::KeyDown*"))
                        continue;
                    EXPECT_DOUBLE_EQ(calls[i].point.x, points[i].x) << calls[i].name.toStdString();
                    EXPECT_DOUBLE_EQ(calls[i].point.y, points[i].y) << calls[i].name.toStdString();
                }
            }
            // True when the base handler gets the message, be it by a step of the cell or because
            // the view does not map it.
            const bool base = !row.cells[c] || tokens.contains(QStringLiteral("B")) ||
                              tokens.contains(QStringLiteral("B~"));
            if (message == ToolMessage::LButtonDown) {
                // A left press marks the document as modified exactly when it reaches the base
                // handler: "P S E B" does, "P S E" does not.
                EXPECT_EQ(fx.document.IsModified(), base);
            }
            if (message == ToolMessage::MouseMove) {
                // The cursor point follows the mouse through the base handler alone, so it must
                // stay put when the cell has neither B nor B~.
                EXPECT_EQ(!(view.GetCursorPoint() == cursorBefore), base);
                // With B, or without a mapping, the cursor lands on the snapped point. For B~ the
                // test asks for no more than a change.
                if (tokens.contains(QStringLiteral("B")) || !row.cells[c]) {
                    EXPECT_DOUBLE_EQ(view.GetCursorPoint().x, snapped.x);
                    EXPECT_DOUBLE_EQ(view.GetCursorPoint().y, snapped.y);
                }
            }
            // Exact, so an invalidation that the cell does not list fails as well.
            EXPECT_EQ(view.InvalidateCount() - invalidatesBefore, tokens.count(QStringLiteral("I")));
            // A lower bound, unlike the invalidations: refreshes beyond the listed ones are
            // accepted.
            EXPECT_GE(view.RefreshCount() - refreshesBefore, tokens.count(QStringLiteral("R")));
        }

        QStringList drawn;
        // For the arrow view, "snap E base" becomes snap mark, CZqArrowTool::Draw* and base::Draw,
        // in that order.
        for (const QString &item : Tokens(row.overlay)) {
            if (item == QLatin1String("snap"))
                drawn << QStringLiteral("snap mark");
            else if (item == QLatin1String("near"))
                drawn << QStringLiteral("near mark");
            else if (item == QLatin1String("base"))
                drawn << QStringLiteral("base::Draw");
            else if (item == QLatin1String("Unit"))
                drawn << item;
            else
                drawn << classes.value(item) + QStringLiteral("::Draw*");
        }
        // Last in the row, because drawing the overlay this way clears the trace that the message
        // checks read.
        EXPECT_EQ(fx.OverlayTrace(), drawn);
    }
}
