// The text engine's links to the drawing, driven through the text input dialog: a new text is
// registered with the cut piece under its start point (the symmetric half's list for a text in
// the symmetric-copy state), deleting an emptied text drops every registration, and the text
// under a point is found by its box.
#include "LineToolsFixture.h"

#include "CTextInputDlg.h"
#include "CZqLabelTool.h"
#include "draw/views/tests/CutPartFixture.h"

#include "draw/dialogs/ControlId.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

struct PieceTextFixture : FamilyFixture
{
    PieceTextFixture() : FamilyFixture(false, LineAndFrameworkTools())
    {
        piece = AddPlainPiece(layer);
        Show(QStringLiteral("CZqRYWenZiView"));
        host.activeView = view.get();
        host.activeDocument = &document;
    }
    ~PieceTextFixture() { delete host.TextInputWindow().data(); }
    CZqLabelTool &Engine() { return *view->MemberAs<CZqLabelTool>(QStringLiteral("L")); }
    CTextInputDlg *Current() { return qobject_cast<CTextInputDlg *>(host.TextInputWindow().data()); }
    // Places a text at the point through the dialog; the stored text.
    CZqText &Place(const QString &value, const CZqPoint &at, int symmetric = 0)
    {
        CTextInputDlg *dialog = PlaceLabel(Engine(), at, CZqPoint(at.x + 100, at.y, 0.0));
        Engine().m_workText.SetSymCPState(symmetric);
        qobject_cast<QLineEdit *>(FindControl(dialog, 1045))->setText(value);
        dialog->OnOK();
        return layer.GetTextApt()[layer.GetTextApt().GetSize() - 1];
    }
    CQoGroup &Group() { return *layer.GetCpGrpByMarkVal(piece.mark); }
    static bool Lists(CSameCpInfo &info, int id)
    {
        for (int i = 0; i < info.GetInText().GetSize(); ++i)
            if (info.GetInText().at(i).id == id && info.GetInText().at(i).kind == ZQ_KIND_TEXT)
                return true;
        return false;
    }

    PlainPiece piece;
    MessageBoxRecorder boxes;
};

} // namespace

TEST(TextCutPartLink, NewTextsJoinThePieceUnderTheirStartAndLeaveItWhenDeleted)
{
    struct Case
    {
        const char *name;
        CZqPoint at;
        int symmetric;
        bool own, mirrored;
    };
    const Case cases[] = {
        {"inside, own half", CZqPoint(20, 40, 0), 0, true, false},
        {"inside, symmetric copy", CZqPoint(30, 60, 0), 1, false, true},
        {"outside every piece", CZqPoint(400, 400, 0), 0, false, false},
    };
    for (const Case &c : cases) {
        PieceTextFixture f;
        const int marked = f.Place(QStringLiteral("袖"), c.at, c.symmetric).GetSameCpMark();
        const int id = f.layer.GetTextApt()[f.layer.GetTextApt().GetSize() - 1].GetID();
        EXPECT_EQ(marked, c.own || c.mirrored ? f.piece.mark : -1) << c.name;
        EXPECT_EQ(f.Lists(f.Group().GetSameCpInfo(), id), c.own) << c.name;
        EXPECT_EQ(f.Lists(f.Group().GetSymCpInfo(), id), c.mirrored) << c.name;

        const int texts = f.layer.GetTextApt().GetSize();
        ASSERT_EQ(f.Engine().EditText(&f.layer.GetTextApt()[texts - 1]), 1) << c.name;
        qobject_cast<QLineEdit *>(FindControl(f.Current(), 1045))->setText(QString());
        f.Current()->OnOK();
        EXPECT_EQ(f.layer.GetTextApt().GetSize(), texts - 1) << c.name;
        EXPECT_FALSE(f.Lists(f.Group().GetSameCpInfo(), id)) << c.name;
        EXPECT_FALSE(f.Lists(f.Group().GetSymCpInfo(), id)) << c.name;
        EXPECT_EQ(f.layer.GetIndex(id, ZQ_KIND_TEXT), -1) << c.name;
    }
}

TEST(TextCutPartLink, FindTextAtHitsTheBoxOfAPlacedTextOnly)
{
    PieceTextFixture f;
    EXPECT_EQ(f.Engine().FindTextAt(CZqPoint(220, 240, 0)), nullptr);
    CZqText &text = f.Place(QStringLiteral("领口"), CZqPoint(200, 200, 0));
    const ZQRECT box = text.GetExternalRect();
    const CZqPoint centre((box.pt1.x + box.pt2.x) / 2, (box.pt1.y + box.pt2.y) / 2, 0);
    EXPECT_EQ(f.Engine().FindTextAt(centre), &text);
    EXPECT_EQ(f.Engine().FindTextAt(CZqPoint(box.pt2.x + 50, box.pt2.y + 50, 0)), nullptr);
    // A piece-property text is never found.
    text.SetIsCpProtyText(1);
    EXPECT_EQ(f.Engine().FindTextAt(centre), nullptr);
}
