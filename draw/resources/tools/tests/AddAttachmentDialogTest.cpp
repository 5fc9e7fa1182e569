// The add-attachment dialog: the part's name and sizes, the confirmation by button, Enter or Esc
// handing a named copy to the panel of its library kind, and nothing stored without a main frame.
#include "CAddAttachmentDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/PanelCalls.h"
#include "draw/dialogs/PartGroupReceiver.h"
#include "draw/views/family/CQoPartPreviewView.h"
#include "draw/views/tests/RecordingAccessoryPanel.h"
#include "draw/views/tests/ViewTestSupport.h"
#include "kernel/CZqPartDatas.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The element room or the materials panel as far as the dialog reaches it.
class RecordingReceiver : public QWidget, public PanelCalls, public PartGroupReceiver
{
public:
    void AddPartToCurrentGroup(const CZqPartDatas &part, const QString &name) override
    {
        // The part's own name and the new name are logged apart, which shows that the typed name
        // travels as an argument while the part is still called A1.
        Record(QStringLiteral("AddPartToCurrentGroup %1 %2").arg(part.GetPartName(), name));
    }
    void SaveCurrentGroup() override { Record(QStringLiteral("SaveCurrentGroup")); }
};

// A part whose single curve spans 12 by 3.456, so the height must be rounded to show as 3.46.
CZqPartDatas PartA1()
{
    CZqPartDatas part;
    part.SetPartName(QStringLiteral("A1"));
    auto *curve = new CZqCurve(1, 0, 1.0, 255);
    curve->m_ptArray.append(CZqPoint(0, 0, 0));
    curve->m_ptArray.append(CZqPoint(12, 3.456, 0));
    part.AddData(curve);
    return part;
}

// The host is given pointers to the panels below under their class names; the constructor body
// runs once all members exist, so the addresses are valid. Three separate receivers let a test
// tell which panel got the part.
struct AttachmentFixture
{
    AttachmentFixture()
    {
        host.panels.insert(QStringLiteral("CFujianDlg"), &accessories);
        host.panels.insert(QStringLiteral("CElementRoomDlg"), &room);
        host.panels.insert(QStringLiteral("CZokPeiJianDlg"), &fasteners);
    }
    RecordingHost host;
    RecordingAccessoryPanel accessories;
    RecordingReceiver room;
    RecordingReceiver fasteners;
    CZqPartDatas part = PartA1();
};

TEST(AddAttachmentDialog, OpensWithThePartsNameAndSizes)
{
    AttachmentFixture fx;
    CAddAttachmentDlg dialog(fx.host, nullptr, &fx.part);
    dialog.Create();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("增加附件"));
    EXPECT_EQ(dialog.nameEdit()->text(), QStringLiteral("A1"));
    EXPECT_EQ(dialog.widthEdit()->text(), QStringLiteral("12.00"));
    EXPECT_EQ(dialog.heightEdit()->text(), QStringLiteral("3.46"));
    EXPECT_TRUE(dialog.widthEdit()->isReadOnly());
    ASSERT_NE(dialog.preview(), nullptr);
    EXPECT_NE(dialog.preview()->GetPartDatas(), &fx.part) << "the dialog shows its own copy";
    EXPECT_EQ(dialog.preview()->m_bDisplayOnly, 1);
    // The click tests the effect of m_bDisplayOnly, not just its value.
    QTest::mouseClick(dialog.preview(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(dialog.preview()->IsActivePreview()) << "a click picks nothing";

    // Without a part the dialog still opens, with an empty name and both sizes at 0.00.
    CAddAttachmentDlg empty(fx.host, nullptr, nullptr);
    empty.Create();
    EXPECT_EQ(empty.nameEdit()->text(), QString());
    EXPECT_EQ(empty.widthEdit()->text(), QStringLiteral("0.00"));
    EXPECT_EQ(empty.heightEdit()->text(), QStringLiteral("0.00"));
    // Shown only now, for the picture; the checks above run before the window is visible.
    dialog.show();
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    dialog.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-add-attachment.png"));
}

// Each row picks a library kind and a way to confirm, and lists the calls expected on all three
// panels. The lists left empty matter as much as the filled one: they prove that the part reached
// one panel only. The order within a list is checked too, the part being added before the group is
// saved.
TEST(AddAttachmentDialog, ButtonEnterAndEscHandTheNamedPartToThePanelOfItsKind)
{
    const struct
    {
        const char *name;
        int kind;
        // Takes the dialog by reference, so that one loop body serves button, Enter and Esc.
        std::function<void(CAddAttachmentDlg &)> confirm;
        const char *typed;
        QStringList accessoryCalls;
        QStringList roomCalls;
        QStringList fastenerCalls;
    } cases[] = {
        {"button, accessories",
         CAddAttachmentDlg::AccessoryKind,
         [](CAddAttachmentDlg &d) { qobject_cast<QPushButton *>(FindControl(&d, 1102))->click(); },
         "Collar",
         {"AddPartToCurrentGroup A1 Collar", "SaveCurrentGroup"},
         {},
         {}},
        {"Esc in the name, element room",
         CAddAttachmentDlg::ElementRoomKind,
         [](CAddAttachmentDlg &d) { QTest::keyClick(d.nameEdit(), Qt::Key_Escape); },
         "Rose",
         {},
         {"AddPartToCurrentGroup A1 Rose", "SaveCurrentGroup"},
         {}},
        {"Enter, an empty name handed over",
         CAddAttachmentDlg::ElementRoomKind,
         [](CAddAttachmentDlg &d) { QTest::keyClick(d.nameEdit(), Qt::Key_Return); },
         "",
         {},
         {"AddPartToCurrentGroup A1 ", "SaveCurrentGroup"},
         {}},
        {"button, the materials panel's fastener group",
         CAddAttachmentDlg::FastenerKind,
         [](CAddAttachmentDlg &d) { qobject_cast<QPushButton *>(FindControl(&d, 1102))->click(); },
         "Rivet",
         {},
         {},
         {"AddPartToCurrentGroup A1 Rivet", "SaveCurrentGroup"}},
    };
    // A fresh fixture per row keeps the recorded calls of one row out of the next.
    for (const auto &c : cases) {
        AttachmentFixture fx;
        CAddAttachmentDlg dialog(fx.host, nullptr, &fx.part);
        // The kind must be set before the confirmation, which uses it to choose the panel and, as
        // the last check shows, leaves it at AccessoryKind.
        dialog.m_nLibKind = c.kind;
        dialog.show();
        dialog.nameEdit()->setText(QString::fromUtf8(c.typed));
        c.confirm(dialog);
        EXPECT_EQ(dialog.result(), CAddAttachmentDlg::ResultConfirmed) << c.name;
        EXPECT_FALSE(dialog.isVisible()) << c.name;
        EXPECT_EQ(fx.accessories.Calls(), c.accessoryCalls) << c.name;
        EXPECT_EQ(fx.room.Calls(), c.roomCalls) << c.name;
        EXPECT_EQ(fx.fasteners.Calls(), c.fastenerCalls) << c.name;
        EXPECT_EQ(dialog.m_nLibKind, CAddAttachmentDlg::AccessoryKind) << c.name;
    }
}

// The first dialog is confirmed with no main window: the result is a cancel and the room gets no
// call. The second has the main window back, so its empty call list comes from closing without
// confirming and not from the missing window.
TEST(AddAttachmentDialog, WithoutAMainFrameNothingIsStoredAndTheCloseBoxCancels)
{
    AttachmentFixture fx;
    fx.host.mainWindow = false;
    CAddAttachmentDlg dialog(fx.host, nullptr, &fx.part);
    dialog.m_nLibKind = CAddAttachmentDlg::ElementRoomKind;
    dialog.show();
    dialog.OnConfirm();
    EXPECT_EQ(dialog.result(), CAddAttachmentDlg::ResultCancel);
    EXPECT_TRUE(fx.room.Calls().isEmpty());

    fx.host.mainWindow = true;
    CAddAttachmentDlg closed(fx.host, nullptr, &fx.part);
    closed.show();
    closed.close();
    EXPECT_EQ(closed.result(), CAddAttachmentDlg::ResultCancel);
    EXPECT_TRUE(fx.accessories.Calls().isEmpty());
}

} // namespace
