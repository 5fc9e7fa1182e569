// The program's tool registry against its view table: each member of a row is made by exactly
// one of a registered maker and the seam list, every registered tool is used, and each tool
// answers the operation mode its library declares for it.
#include "CToolTreeDlg.h"
#include "PaletteEntries.h"
#include "ProgramTools.h"
#include "ToolMembers.h"
#include "ToolSeams.h"
#include "ViewTools.h"
#include "draw/tools/edit/CZqSystemDelTool.h"

#include "draw/views/base/CQoBaseView.h"

#include <QSet>

#include <optional>

#include <gtest/gtest.h>

namespace {

// A tool the user presses, made by its maker.
struct PressedTestTool : CZqToolObject
{
    static ToolEntry PressEntry()
    {
        ToolEntry entry;
        entry.row.number = 40;
        entry.row.viewClass = "CPressedView";
        return entry;
    }
};

QSet<QString> RowMemberClasses(const ToolViewTable &table)
{
    QSet<QString> classes;
    for (const ToolViewClass &viewClass : table.Classes())
        for (const ToolViewMemberSpec &member : viewClass.row->members)
            if (member.role)
                classes.insert(QString::fromLatin1(member.toolClass));
    return classes;
}

} // namespace

TEST(ToolRegistry, EveryRowMemberIsRegisteredOrASeamNeverBoth)
{
    const ToolViewTable &table = ProgramToolViews();
    EXPECT_TRUE(table.Errors().isEmpty()) << table.Errors().join(QLatin1Char('\n')).toStdString();
    for (const QString &toolClass : RowMemberClasses(table)) {
        if (toolClass == QLatin1String("m_ZipSewTool"))
            continue;
        const bool registered = table.Makers().Has(toolClass);
        const bool seam = FindToolSeam(toolClass) != nullptr;
        EXPECT_NE(registered, seam) << toolClass.toStdString();
    }
}

TEST(ToolRegistry, ARowNamingAnUnmadeOrTwiceMadeToolDoesNotRead)
{
    ToolMakers makers;
    ViewTools::RegisterTools(makers);
    const struct
    {
        const char *toolClass;
        bool plantMaker;
        const char *error;
    } cases[] = {
        {"CZqNoSuchTool", false, "neither registered nor in the seam list"},
        {"CZqLianChuangTool", true, "registered and in the seam list"},
        {"CZqLianChuangTool", false, nullptr},
        {"CZqSelectTool", false, nullptr},
    };
    for (const auto &c : cases) {
        ToolMakers tools = makers;
        if (c.plantMaker)
            tools.Add<CZqToolObject>(QString::fromLatin1(c.toolClass));
        ToolViewRow row;
        row.viewClass = "CTestView";
        row.members[0] = {"E", c.toolClass};
        row.attach = "E";
        row.cells[0] = "P S E B";
        ToolViewClass viewClass;
        QString error;
        EXPECT_EQ(viewClass.Read(row, tools, &error), c.error == nullptr) << c.toolClass;
        if (c.error) {
            EXPECT_TRUE(error.contains(QLatin1String(c.error))) << error.toStdString();
        }
    }
}

TEST(ToolRegistry, AToolThatIsPressedBringsItsEntryWithItsMaker)
{
    ToolMakers makers;
    EXPECT_TRUE(makers.Add<PressedTestTool>(QStringLiteral("CFirst")));
    EXPECT_TRUE(makers.AddTraced<CZqSystemDelTool>(QStringLiteral("CTraced")));
    EXPECT_TRUE(makers.Add<CZqToolObject>(QStringLiteral("CPlain")));
    std::vector<int> numbers;
    for (const ToolEntry &entry : makers.Entries())
        numbers.push_back(entry.row.number);
    EXPECT_EQ(numbers, (std::vector<int>{19, 40}));
    EXPECT_FALSE(makers.Add<PressedTestTool>(QStringLiteral("CSecond"))) << "its number is taken";
    EXPECT_TRUE(makers.Has(QStringLiteral("CSecond")));
    EXPECT_EQ(makers.Entries().size(), 2);
}

TEST(ToolRegistry, AViewAToolBringsIsReadAfterTheTablesRowsAndNoViewTwice)
{
    ToolViewRow own;
    own.viewClass = "CTestOwnView";
    own.members[0] = {"E", "CZqSelectTool"};
    own.attach = "E";
    own.cells[0] = "P S E B";
    ToolViewRow again = own;
    again.viewClass = "CZqFreeDrawView";
    const struct
    {
        const ToolViewRow *row;
        const char *error;
    } cases[] = {
        {&own, nullptr},
        {&again, "CZqFreeDrawView: a second row of the view"},
    };
    for (const auto &c : cases) {
        ToolMakers makers;
        RegisterProgramTools(makers);
        ToolEntry entry;
        entry.row = {900, c.row->viewClass};
        entry.view = c.row;
        ASSERT_TRUE(makers.AddEntry(entry));
        const ToolViewTable table(makers);
        EXPECT_TRUE(table.Find(QLatin1String(c.row->viewClass))) << c.row->viewClass;
        EXPECT_EQ(table.Errors().join(QLatin1Char('\n')), c.error ? QLatin1String(c.error) : QString());
    }
}

TEST(ToolRegistry, TheRegisteredCellsFillThePaletteEachInAPlaceAndANumberOfItsOwn)
{
    QSet<std::pair<int, int>> places;
    QSet<int> numbers;
    for (const PaletteEntry &cell : PaletteEntries::All()) {
        EXPECT_TRUE(cell.row >= 0 && cell.row < CToolTreeDlg::RowCount && cell.column >= 0 &&
                    cell.column < CToolTreeDlg::ColumnCount)
            << cell.label << " stands outside the palette";
        EXPECT_FALSE(places.contains({cell.row, cell.column})) << cell.label << " takes a place twice";
        EXPECT_FALSE(numbers.contains(cell.entry)) << cell.label << " takes a number twice";
        places.insert({cell.row, cell.column});
        numbers.insert(cell.entry);
    }
    EXPECT_EQ(places.size(), CToolTreeDlg::RowCount * CToolTreeDlg::ColumnCount);
}

TEST(ToolRegistry, EveryRegisteredToolIsUsedByARowOrTheBaseView)
{
    const ToolViewTable &table = ProgramToolViews();
    const QSet<QString> rows = RowMemberClasses(table);
    for (const QString &name : table.Makers().Names())
        EXPECT_TRUE(rows.contains(name) || name == QLatin1String(CQoBaseView::kZipSewToolClass))
            << name.toStdString();
}

TEST(ToolRegistry, EachToolAnswersTheOperationModeItsLibraryDeclares)
{
    const ToolMakers &makers = ProgramToolViews().Makers();
    for (const QString &name : makers.Names() + ToolSeamNames()) {
        const ToolFacts *facts = makers.Facts(name);
        const ToolSeam *seam = FindToolSeam(name);
        const std::optional<int> declared = facts ? facts->opMode : std::optional<int>(seam->opMode);
        ASSERT_TRUE(declared.has_value()) << name.toStdString() << " declares no mode";
        ToolCallTrace trace;
        const std::unique_ptr<CZqToolObject> tool = MakeToolMember(name, makers, &trace);
        ASSERT_TRUE(tool) << name.toStdString();
        EXPECT_EQ(tool->GetOpMode(), *declared) << name.toStdString();
    }
}

TEST(ToolRegistry, APressedToolIsRegisteredOnceByNumberAndItsCellsTakeItsNumber)
{
    ToolMakers makers;
    const auto entry = [](int number, const char *viewClass, std::vector<PaletteEntry> cells = {}) {
        ToolEntry made;
        made.row.number = number;
        made.row.viewClass = viewClass;
        made.cells = std::move(cells);
        return made;
    };
    PaletteEntry own;
    own.entry = 3;
    PaletteEntry other;
    other.entry = 4;
    other.tool = 57;
    const struct
    {
        ToolEntry entry;
        bool added;
    } cases[] = {
        {entry(12, "CTwelveView", {own, other}), true},
        {entry(3, "CThreeView"), true},
        {entry(12, "CAgainView"), false},
        {entry(-1, nullptr, {own}), true},
        {entry(-1, nullptr), true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(makers.AddEntry(c.entry), c.added) << c.entry.row.number;
    std::vector<int> numbers;
    for (const ToolEntry &added : makers.Entries())
        numbers.push_back(added.row.number);
    EXPECT_EQ(numbers, (std::vector<int>{-1, -1, 3, 12}));
    const ToolEntry &twelve = makers.Entries().back();
    EXPECT_STREQ(twelve.row.viewClass, "CTwelveView");
    EXPECT_EQ(twelve.cells[0].tool, 12);
    EXPECT_EQ(twelve.cells[1].tool, 57);
    ASSERT_EQ(makers.Entries().front().cells.size(), 1u);
    EXPECT_EQ(makers.Entries().front().cells[0].tool, -1);
}
