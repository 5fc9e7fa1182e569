/*
 * Assembles button, panel and category values and hands them to a RibbonBar in Build. Small
 * helpers turn a command number into a button: its name comes from the registered tools or a
 * fallback table here, its icon from FrameRibbonPictures. Both are looked up while Build runs, so
 * the tools must be registered by then. The quick-access functions convert between a list of
 * command numbers and its text, and touch neither the ribbon nor the registry.
 */
#include "FrameRibbon.h"

#include "CommandSearchWords.h"
#include "FrameRibbonPictures.h"
#include "ProgramTools.h"

#include "guikit/RibbonBar.h"
#include "guikit/RibbonCustomiseDialog.h"
#include "textkit/ComponentTexts.h"

#include <QStringList>

#include <algorithm>

namespace {

// A button with the command's own picture.
RibbonButton pictured(RibbonButton button)
{
    // Only the icon is replaced, by a null one if the command has none; the image numbers set by
    // MakeRibbonButton stay in the button.
    button.picture = FrameRibbonPictures::Picture(button.command);
    return button;
}

// The frame's own names of the commands that no tool registers.
constexpr std::pair<int, const char *> OwnNames[] = {
    {33220, "板单功能"},  {32914, "填充删除"}, {32915, "面料编辑"}, {32916, "预览图"},
    {32917, "线框/填充"}, {33162, "尺寸设置"}, {33172, "面料编辑"}, {33181, "标准颜色"},
};

// The name a command's buttons show as caption or tip: its tool's, else the frame's own.
QString NameOf(int command)
{
    // The tools are searched first, so a tool's name for a command hides one in OwnNames, and the
    // first of several matches wins.
    for (const ToolEntry &tool : ProgramToolViews().Makers().Entries())
        for (const ToolEntry::Name &name : tool.names)
            if (name.command == command)
                return QString::fromUtf8(name.text);
    for (const auto &[own, text] : OwnNames)
        if (own == command)
            return QString::fromUtf8(text);
    // An unknown command yields an empty name, so its button is still made, only without that
    // text.
    return {};
}

// keyTip: the key tip after the caption's line break, or none.
RibbonButton large(int command, int small, int largeImage, const char *keyTip = nullptr)
{
    // The tip gets the bare name; only the caption carries the key tip. For large(33038, 0, 5,
    // "v") the caption is the name, a line break and v.
    const QString name = NameOf(command);
    const QString caption = keyTip ? name + QLatin1Char('\n') + QLatin1String(keyTip) : name;
    return pictured(MakeRibbonButton(command, caption, small, largeImage, true, name));
}

// The caption stays empty, so the name appears in the tip alone.
RibbonButton small(int command, int image, bool largeFlag = false)
{
    return pictured(MakeRibbonButton(command, QString(), image, -1, largeFlag, NameOf(command)));
}

// A check box of a pane or strip.
RibbonButton check(int command, const char *caption)
{
    // Not passed through pictured, so a check box gets no command icon.
    const QString text = QString::fromUtf8(caption);
    return MakeRibbonButton(command, text, -1, -1, false, text, RibbonButtonKind::CheckBox);
}

// A small button with its caption and no picture.
RibbonButton named(int command, const char *caption)
{
    // Both image numbers are -1, yet pictured still adds the command's own icon where there is
    // one, as for 32866.
    const QString text = QString::fromUtf8(caption);
    return pictured(MakeRibbonButton(command, text, -1, -1, false, text));
}

// A button of the second category: tip = caption, images 0, large.
RibbonButton former(int command)
{
    const QString name = NameOf(command);
    return pictured(MakeRibbonButton(command, name, 0, 0, true, name));
}

// The first six panels take their names from NameOf and so follow the registered tools; the last
// two give fixed captions, which do not change with a tool's name.
RibbonCategory startCategory()
{
    return {
        QStringLiteral("开始\nw"),
        FrameRibbon::StartSmall,
        FrameRibbon::StartLarge,
        {
            {QStringLiteral("绘图\nzz"),
             0,
             {large(33132, 3, 0, "v"), small(33134, 3)},
             QStringLiteral("分组 1")},
            {QStringLiteral("移动\nzz"), 4, {large(32901, 0, 1)}, QStringLiteral("分组 2")},
            {QStringLiteral("对称\nzz"), 4, {large(33136, 0, 2)}, QStringLiteral("分组 3")},
            {QStringLiteral("编辑\nzz"),
             4,
             {large(33138, 0, 3), small(33146, 9), small(33154, 32, true), small(33152, 12), small(33151, 13),
              small(32994, 34)},
             QStringLiteral("分组 4")},
            {QStringLiteral("标注\nzz"),
             4,
             {large(33038, 0, 5, "v"), small(32910, 15), small(32912, 17), small(32911, 16), small(32913, 18),
              small(33220, 55)},
             QStringLiteral("分组 5")},
            {QStringLiteral("线迹\nzz"),
             4,
             {large(33148, 0, 6, "v"), small(33149, 22), small(33144, 21)},
             QStringLiteral("分组 6")},
            {QStringLiteral("视图\nzz"),
             4,
             {check(61853, "面料表"), check(61854, "扣具表"), check(61855, "色彩表"), check(61856, "图案表"),
              check(61857, "规格表"), check(61858, "标注表"), check(61907, "款式参考图"),
              check(61911, "款式模板"), check(61912, "面料辅料"), check(62275, "样品图")},
             QString()},
            {QStringLiteral("设计库\nzz"),
             4,
             {named(32866, "颜色库"), named(32867, "面料库"), named(32868, "扣具库"), named(32869, "部件库"),
              named(32870, "线类库"), named(32959, "图类库"), named(32958, "参考库")},
             QString()},
        }};
}

// The first panel is made from the names the tools flag with onFirstToolBar, the second from fixed
// lists, so registering a tool can change the first without an edit here.
RibbonCategory formerCategory()
{
    RibbonPanel first{QStringLiteral("工具条1 新工具栏\nzz"), 4, {}, QString()};
    // The commands the tools put on the first tool bar, by number.
    std::vector<int> firstButtons;
    for (const ToolEntry &tool : ProgramToolViews().Makers().Entries())
        for (const ToolEntry::Name &name : tool.names)
            if (name.onFirstToolBar)
                firstButtons.push_back(name.command);
    // Sorting by number makes the button order independent of the order in which the tools
    // registered.
    std::sort(firstButtons.begin(), firstButtons.end());
    for (const int command : firstButtons)
        first.buttons.push_back(former(command));
    RibbonPanel second{
        QStringLiteral("工具条2 新工具栏\nzz"), 4, {former(33162), former(33172), former(33181)}, QString()};
    // Tool bar 536: its buttons with the tips of their string-table entries.
    const int toolBar[] = {32901, 32904, 32905, 32906, 32907, 32908, 32909, 32910, 32911,
                           32912, 32913, 32914, 32902, 32915, 32994, 32916, 32917};
    // A button's image number is its position in toolBar: 32901 gets 0, 32904 gets 1 and 32917,
    // the last, gets 16. Inserting or moving a command therefore shifts the images of the buttons
    // around it.
    int image = 0;
    for (const int command : toolBar)
        second.buttons.push_back(small(command, image++));
    return {
        QStringLiteral("原来的功能\nw"), FrameRibbon::FormerSmall, FrameRibbon::FormerLarge, {first, second}};
}

} // namespace

namespace FrameRibbon {

const std::vector<int> &PopularCommands()
{
    static const std::vector<int> commands = {57600, 57601, 57603, 57609, 57608, 57643};
    return commands;
}

RibbonCustomiseTexts CustomiseTexts()
{
    // The values below go by position and are all texts, so swapping two of them still compiles
    // but puts the wrong words on the dialog.
    const auto text = [](const char *identifier) { return ComponentTexts::text(QLatin1String(identifier)); };
    // The three groups have no component text of their own.
    return {text("dxSBAR_TABSHEET3"),
            text("dxSBAR_CAPTION"),
            text("dxSBAR_CATEGORIES"),
            QStringLiteral("常用命令"),
            QStringLiteral("不在功能区中的命令"),
            QStringLiteral("所有命令"),
            text("sdxBtnAdd") + QStringLiteral(" >>"),
            QStringLiteral("<< ") + text("dxSBAR_DELETE"),
            text("dxSBAR_CUSTOMIZEQAT") + QStringLiteral(":"),
            text("dxSBAR_OK"),
            text("dxSBAR_CANCEL")};
}

// An empty list gives an empty text, which QuickAccessFromText turns back into an empty list.
QString QuickAccessText(const std::vector<int> &commands)
{
    QStringList words;
    for (const int command : commands)
        words << QString::number(command);
    return words.join(QLatin1Char(','));
}

std::vector<int> QuickAccessFromText(const QString &text)
{
    std::vector<int> commands;
    // The order of first appearance is kept: "57600,,abc, 57601,57600" gives 57600 and 57601.
    for (const QString &word : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool number = false;
        // toInt also clears the flag when the value does not fit an int. Zero, negative and
        // repeated numbers parse, but the test below drops them.
        const int command = word.trimmed().toInt(&number);
        if (number && command > 0 && std::find(commands.begin(), commands.end(), command) == commands.end())
            commands.push_back(command);
    }
    return commands;
}

void Build(RibbonBar &ribbon, QWidget *recentFiles)
{
    ribbon.setApplicationButton(QStringLiteral("File"), QStringLiteral("\nf"), ApplicationImage);
    ribbon.setScenicMode(true);
    ribbon.setScenicText(QStringLiteral("File"));

    ribbon.setBackstageCategory(QStringLiteral("File"), BackstageImages);
    // The backstage buttons skip pictured and so carry image numbers only; the same command 57603
    // gets its icon as well in the main menu below.
    ribbon.addBackstageButton(
        MakeRibbonButton(57603, QStringLiteral("保存"), 0, -1, false, QStringLiteral("保存")));
    ribbon.addBackstageButton(MakeRibbonButton(33081, QStringLiteral("打开本地文档"), 7, -1, false,
                                               QStringLiteral("打开本地文档")));
    // The caller makes this page; Build does nothing with the pointer but pass it on here.
    ribbon.addBackstagePage(QStringLiteral("最近打开"), recentFiles);
    ribbon.addBackstageButton(
        MakeRibbonButton(33028, QStringLiteral("系统设置"), 9, -1, false, QStringLiteral("系统设置")));
    ribbon.addBackstageButton(
        MakeRibbonButton(33043, QStringLiteral("图片导入"), 10, -1, false, QStringLiteral("图片导入")));
    ribbon.addBackstageButton(
        MakeRibbonButton(33178, QStringLiteral("导入DXF文件"), 13, -1, false, QStringLiteral("导入DXF文件")));
    ribbon.addBackstageButton(
        MakeRibbonButton(33023, QStringLiteral("权限分配"), 11, -1, false, QStringLiteral("权限分配")));
    ribbon.addBackstageButton(
        MakeRibbonButton(33210, QStringLiteral("图片导出"), 15, -1, false, QStringLiteral("图片导出")));
    ribbon.addBackstageButton(
        MakeRibbonButton(57665, QStringLiteral("退出"), 12, -1, false, QStringLiteral("退出")));

    ribbon.addCategory(startCategory());
    ribbon.addCategory(formerCategory());

    // Each entry shows its command's Chinese name; the menu's English texts stay its tips,
    // which the search box finds too.
    const struct
    {
        int command;
        const char *caption;
        const char *tip;
        int image;
    } mainButtons[] = {
        {57603, "保存(&S)", "&Save", 2},      {57604, "另存为(&A)", "Save &As", 3},
        {57607, "打印", "Print", 4},          {57608, "直接打印", "Print direct", 5},
        {32881, "撤销", "Repealer", 6},       {32882, "重做", "Redo", 7},
        {32873, "发布", "Release", 8},        {32874, "审核", "Though", 10},
        {32916, "预览图", "Second wrap", 12},
    };
    std::vector<RibbonButton> menu;
    // One number serves as both small and large image: 57603 gets the caption 保存(&S), the tip
    // &Save and image 2 for both sizes, besides its icon.
    for (const auto &entry : mainButtons)
        menu.push_back(pictured(MakeRibbonButton(entry.command, QString::fromUtf8(entry.caption), entry.image,
                                                 entry.image, false, QString::fromUtf8(entry.tip))));
    ribbon.setMainCategory(QStringLiteral("Main Menu"), MainMenuImages, std::move(menu));
    ribbon.setSearchBox(QStringLiteral("Start Search"), QStringLiteral("Q"), 200);
    ribbon.setQuickAccessMenuTexts(ComponentTexts::text(QStringLiteral("dxSBAR_CUSTOMIZEQAT")),
                                   ComponentTexts::text(QStringLiteral("dxSBAR_MORECOMMANDS")));

    // The built-in list. Build does not read the one kept under QuickAccessKey, so a caller has to
    // apply the user's list after Build.
    const std::vector<int> quickAccess = {57600, 57601, 57603, 57604, 57607,
                                          32881, 32882, 32873, 32874, 32916};
    // The bar is given bare numbers, not buttons, so each icon is handed to the ribbon by command.
    // All ten have an entry in the own table of FrameRibbonPictures and need no tool for it.
    for (const int command : quickAccess)
        ribbon.setCommandPicture(command, FrameRibbonPictures::Picture(command));
    ribbon.setQuickAccessCommands(quickAccess);
    // Nothing stands before the line break, so these two buttons have a key tip but no caption.
    ribbon.addTabRowButton(57664, QStringLiteral("\na"), 0);
    ribbon.addTabRowButton(57602, QStringLiteral("\na"), 2);
    // Runs last, once the categories, the main menu and the quick-access list have been handed
    // over.
    CommandSearchWords::AddTo(ribbon);
}

} // namespace FrameRibbon
