/*
 * Holds the classic menus as tables of ribbon buttons and converts them both ways between those
 * tables and live Qt menus. Items builds all tables once, marking unavailable entries that could
 * be mistaken for working ones. Fill turns a table into menus, ItemsOf reads a live menu back with
 * its present texts, and Category wraps the result in ribbon panels. Category therefore has to run
 * after the menus are filled and translated, since it takes a copy and does not follow later
 * changes.
 */
#include "ClassicMenus.h"

#include "FrameRibbon.h"
#include "FrameSeams.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace {

// The caption keeps its ampersand, which marks the access key in a Qt menu, while the tip is
// derived from the plain form. The text must be UTF-8, as the tables below are.
RibbonButton Entry(int command, const char *text)
{
    const QString caption = QString::fromUtf8(text);
    return MakeRibbonButton(command, caption, -1, -1, false, PlainCommandText(caption));
}

RibbonButton Separator()
{
    // A default-built button has to keep command 0, or SortEntries would take its empty caption
    // for that of a working entry.
    return {};
}

RibbonButton Popup(const char *text, std::vector<RibbonButton> items)
{
    // Command 0 marks the popup as something that runs nothing itself; SortEntries goes through
    // its items but does not count its caption as a working one.
    RibbonButton popup = Entry(0, text);
    popup.kind = RibbonButtonKind::Menu;
    popup.items = std::move(items);
    return popup;
}

// Called twice: for the save menu on its own and for the popup "保存到任务" inside the file menu. Each
// call yields separate copies, so a mark set on one does not reach the other, and Menus has to
// sort both.
std::vector<RibbonButton> SaveMenuItems()
{
    return {Entry(33019, "保存当前文档"), Entry(33020, "保存任务相关文件"), Entry(33021, "另存为款式任务")};
}

std::vector<RibbonButton> FrameMenuItems()
{
    // The order of the popups is part of the contract with the language file, so a new one belongs
    // at the end. One caption may stand under several commands: "拟合调整" is 32938 among the tools
    // and 33006 among the decorations. The number, not the text, identifies an entry.
    return {
        Popup("文件(&F)",
              {Entry(57600, "新建(&N)"), Entry(57601, "打开(&O)..."), Entry(33081, "打开本地文档"),
               Entry(32996, "文档管理"), Separator(), Entry(57603, "保存(&S)"),
               Entry(33005, "另存为款式模板"), Popup("保存到任务", SaveMenuItems()), Separator(),
               Entry(33178, "导入DXF文件"), Entry(33043, "图片导入"), Entry(33210, "图片导出"), Separator(),
               Entry(57607, "打印(&P)..."), Entry(57608, "直接打印"), Entry(57609, "打印预览(&V)"),
               Entry(27888, "打印报表"), Separator(), Entry(57665, "退出(&X)")}),
        Popup("编辑(&E)",
              {Entry(32881, "撤销(&U)"), Entry(32882, "重做(&R)"), Separator(), Entry(33013, "删除辅助线")}),
        Popup("视图(&V)",
              {Entry(32878, "放大"), Entry(32872, "缩小"), Separator(), Entry(32916, "预览图"),
               Entry(32917, "线框/填充"), Entry(32902, "物料显示"), Entry(32993, "压不压框"), Separator(),
               Entry(33015, "限定页面区域"), Entry(33017, "限定/不限定区域"), Entry(33018, "设置限定区域")}),
        Popup("工具(&T)",
              {Entry(32929, "智能笔"),
               Entry(32930, "徒手笔"),
               Entry(32932, "文字工具"),
               Entry(32931, "规格标注"),
               Entry(32934, "局位拉伸"),
               Entry(32933, "整体拉伸"),
               Entry(32935, "剪开工具"),
               Entry(32936, "提取放大"),
               Entry(32937, "对接工具"),
               Entry(32938, "拟合调整"),
               Entry(32939, "对称操作"),
               Entry(32940, "拼接绘画"),
               Entry(32941, "线上阵列"),
               Entry(32942, "圆周阵列"),
               Entry(32943, "交点排列"),
               Entry(32944, "间隔装饰线"),
               Entry(32945, "补丁装饰线"),
               Entry(32946, "图形装饰"),
               Entry(32957, "线修改"),
               Entry(32948, "线打断"),
               Entry(32949, "辑明线"),
               Entry(33227, "车缝线型工具"),
               Entry(32950, "刷新辑明线"),
               Entry(32951, "袋形设计"),
               Entry(32952, "链窗图"),
               Entry(32953, "平行线"),
               Entry(32954, "打枣工具"),
               Entry(32955, "波浪线"),
               Entry(32956, "配色方案"),
               Separator(),
               Popup("两点模式", {Entry(33045, "圆弧"), Entry(33046, "直径圆"), Entry(33047, "双圆规"),
                                  Entry(33049, "垂线"), Entry(33050, "角平分线"), Entry(33051, "平分点")}),
               Entry(33228, "角省")}),
        Popup("装饰(&D)", {Entry(33006, "拟合调整"), Entry(33007, "拼接绘画"), Entry(33008, "间隔装饰线"),
                           Entry(33009, "补丁装饰线"), Entry(33010, "袋形设计"), Entry(33011, "链窗图"),
                           Separator(), Entry(33032, "艺术笔"), Entry(33036, "减淡工具"),
                           Entry(33042, "满地"), Entry(33048, "线色同步"), Entry(33027, "图形笔")}),
        Popup("标注(&B)", {Entry(33037, "智能笔"), Entry(33038, "规格标注"), Entry(33039, "扣具标记"),
                           Entry(33040, "文字"), Entry(33041, "物料标记")}),
        Popup("设计库管理(&L)",
              {Entry(32866, "颜色库"), Entry(32867, "面料库"), Entry(32868, "扣具库"), Entry(32869, "部件库"),
               Entry(32870, "线类库"), Entry(32959, "图类库"), Entry(32958, "参考库")}),
        Popup("图像(&I)", {Entry(33026, "色相/明度/饱和度"), Entry(33029, "图像黑白调整"),
                           Entry(33030, "柔光效果"), Entry(33031, "面料换色"), Entry(33044, "面料编辑"),
                           Separator(), Entry(33201, "图片剪辑"), Entry(33219, "效果搭配")}),
        Popup("颜色(&C)",
              {Entry(32986, "PANTONE色卡"), Entry(33014, "配色新增"), Entry(32918, "单元(配色方案)")}),
        Popup("设置(&S)", {Entry(33028, "系统设置"), Entry(32928, "尺寸设置"), Entry(33023, "权限分配"),
                           Separator(), Entry(33033, "测试新功能")}),
        Popup("外观(&L)", {Popup("Office 200&7", {Entry(33500, "&Blue"), Entry(33501, "Bla&ck"),
                                                  Entry(33502, "&Silver"), Entry(33503, "&Aqua")}),
                           Entry(33505, "Scenic (&Windows 7-like)"),
                           Popup("Office 20&10",
                                 {Entry(33506, "&Blue"), Entry(33507, "&Silver"), Entry(33508, "Bla&ck")})}),
        // Last, so that the language file's entries of the menus before it keep their places.
        Popup("窗口(&W)", {Entry(32823, "窗口列表"), Entry(32770, "定制")}),
    };
}

// The command menu's popups, captioned by what their commands do (the menu resource's own
// texts are numbers); the two last ones hold the ribbon's tool block and its forwarders.
std::vector<RibbonButton> CommandMenuItems()
{
    // Many captions of the frame menu return here under numbers of their own: "智能笔" is 32929
    // there, 33072 in the first popup and 33132 in "工具条". A few entries share the number too, such
    // as 33178 and 33210, which stand in both menus. A caption changed in one place therefore
    // leaves its namesakes as they were, and Menus compares captions exactly, so "剪开工具" and "剪开"
    // do not count as alike.
    return {
        Popup("绘图",
              {Entry(33072, "智能笔"), Entry(33073, "徒手笔"), Entry(33075, "平行线"),
               Entry(33076, "对称操作"), Entry(33077, "艺术笔"), Entry(33078, "效果填充"),
               Entry(33079, "对接"), Entry(33080, "剪开"), Entry(33084, "线修改"), Entry(33082, "线打断"),
               Entry(33083, "花样线迹"), Entry(33085, "整体拉伸"), Entry(33086, "局部拉伸"),
               Entry(33087, "线上阵列"), Entry(33088, "圆周阵列"), Entry(33089, "交点排列")}),
        Popup("图案", {Entry(33090, "蕾丝功能"), Entry(33091, "面料编辑"), Entry(33092, "多线同步修改"),
                       Entry(33093, "选色归纳"), Entry(33094, "颜色重整"), Entry(33095, "满地复制"),
                       Entry(33096, "图形装饰"), Entry(33097, "阴影功能"), Entry(33098, "撇丝功能"),
                       Entry(33099, "毛毛虫功能"), Entry(33100, "耙笔功能"), Entry(33101, "四方连续")}),
        Popup("线迹标注", {Entry(33102, "纹理组织"), Entry(33103, "点串功能"), Entry(33104, "条纹绘制"),
                           Entry(33105, "叠色功能"), Entry(33106, "变形功能"), Entry(33107, "打枣"),
                           Entry(33108, "波浪线"), Entry(33109, "刷新辑明线"), Entry(33110, "规格标注"),
                           Entry(33111, "图形标记扣具"), Entry(33112, "物料标记"), Entry(33113, "提取放大")}),
        Popup("配色",
              {Entry(33114, "缝合缝型标记"), Entry(33115, "选定生成流行色"), Entry(33116, "色彩分析工具"),
               Entry(33117, "截取为元素版"), Entry(33118, "色范围选取替换面料"), Entry(33119, "配色功能"),
               Entry(33120, "配型功能"), Entry(33121, "色型搭配"), Entry(33122, "辅料搭配")}),
        Popup("工艺", {Entry(33123, "辅料查询"), Entry(33124, "订珠效果"), Entry(33125, "绣花效果"),
                       Entry(33126, "分段多色吊染"), Entry(33127, "牛仔工艺处理效果"),
                       Entry(33128, "填充修正"), Entry(33129, "面扭曲功能"), Entry(33130, "曲面仿真网格")}),
        Popup("工具条", {Entry(33132, "智能笔"),   Entry(33133, "徒手笔"),     Entry(33134, "任意文字"),
                         Entry(33135, "平行线"),   Entry(33136, "对称操作"),   Entry(33137, "效果填充"),
                         Entry(33138, "对接"),     Entry(33139, "剪开"),       Entry(33140, "线修改"),
                         Entry(33141, "线打断"),   Entry(33142, "几何图形"),   Entry(33143, "花样线迹"),
                         Entry(33144, "打枣标记"), Entry(33145, "波浪线"),     Entry(33146, "整体拉伸"),
                         Entry(33147, "局部拉伸"), Entry(33148, "辑明线"),     Entry(33149, "刷新辑明线"),
                         Entry(33150, "规格标注"), Entry(33151, "扣具标记"),   Entry(33152, "物料标记"),
                         Entry(33153, "色彩搭配"), Entry(33154, "提取放大"),   Entry(33155, "辅料搭配"),
                         Entry(33156, "线上阵列"), Entry(33157, "圆周阵列"),   Entry(33158, "交点排列"),
                         Entry(33159, "FERVO"),    Entry(33160, "备用工具一"), Entry(33161, "备用工具二")}),
        Popup(
            "其他",
            {Entry(33162, "尺寸设置"),       Entry(33163, "PANTONE色卡"),   Entry(33164, "配色新增"),
             Entry(33165, "满地"),           Entry(33166, "线色同步"),      Entry(33167, "色相/明度/饱和度"),
             Entry(33168, "图像黑白调整"),   Entry(33169, "面料换色"),      Entry(33170, "柔光效果"),
             Entry(33171, "减淡工具"),       Entry(33172, "面料编辑"),      Entry(33173, "图形笔"),
             Entry(33174, "拼接绘画"),       Entry(33175, "拟合调整"),      Entry(33176, "补丁装饰线"),
             Entry(33177, "链窗图"),         Entry(33178, "导入DXF文件"),   Entry(33179, "保存任务相关文件"),
             Entry(33180, "另存为款式任务"), Entry(33181, "标准颜色"),      Entry(33202, "FERVO款式资料"),
             Entry(33210, "图片导出"),       Entry(33216, "FERVO流行主题"), Entry(33217, "FERVO设计任务"),
             Entry(33218, "FERVO工作进度"),  Entry(33225, "打开快捷按钮")}),
    };
}

// Sorts the entries of the items, at every depth, into the captions of the working ones and
// the entries whose tool is not part of the program.
void SortEntries(std::vector<RibbonButton> &items, QSet<QString> &working, std::vector<RibbonButton *> &seams)
{
    // The collected pointers lead into the vectors themselves, so no list may grow, shrink or be
    // moved until the caller has finished with them. Changing captions and tips in place is fine.
    for (RibbonButton &item : items) {
        // Goes down before the item itself is sorted, so entries in nested popups such as "两点模式"
        // are reached as well; for a plain entry the inner list is empty and the call returns at
        // once.
        SortEntries(item.items, working, seams);
        if (FrameSeams::IsSeam(item.command))
            seams.push_back(&item);
        else if (item.command != 0)
            working.insert(item.caption);
    }
}

struct Menus
{
    // These initialisers run before the constructor body, so all three lists are complete when it
    // starts to take pointers into them.
    std::vector<RibbonButton> frame = FrameMenuItems();
    std::vector<RibbonButton> save = SaveMenuItems();
    std::vector<RibbonButton> commands = CommandMenuItems();

    // An entry whose tool is not part of the program and whose caption a working entry of the
    // menus carries too says so in its caption, so the two never look alike.
    Menus()
    {
        QSet<QString> working;
        std::vector<RibbonButton *> seams;
        // All lists are sorted before any caption is changed, because the working namesake of an
        // entry in the frame menu may turn up only in the command menu.
        for (std::vector<RibbonButton> *items : {&frame, &save, &commands})
            SortEntries(*items, working, seams);
        for (RibbonButton *seam : seams) {
            // An entry with a caption of its own keeps it, and so do several unavailable entries
            // that share a caption no working entry has. If 32929 worked and 33037 did not, the
            // latter would read "智能笔(未开放)".
            if (!working.contains(seam->caption))
                continue;
            seam->caption += QStringLiteral("(未开放)");
            // The tip was made from the old caption, so it has to be derived again to show the
            // mark.
            seam->tip = PlainCommandText(seam->caption);
        }
    }
};

} // namespace

namespace ClassicMenus {

// The tables are built on the first call and live until the program ends, so callers may keep the
// reference. Which entries are marked is settled at that moment. The texts are the untranslated
// ones; ItemsOf gives those a menu shows now.
const std::vector<RibbonButton> &Items(int number)
{
    static const Menus menus;
    static const std::vector<RibbonButton> none;
    switch (number) {
    case FrameMenu:
        return menus.frame;
    case SaveMenu:
        return menus.save;
    case CommandMenu:
        return menus.commands;
    default:
        // An unknown number yields a shared empty list, so callers can loop over the result
        // without a check.
        return none;
    }
}

void Fill(QMenuBar &bar, const std::vector<RibbonButton> &items, const RibbonBar::ActionLookup &actions)
{
    // Each top-level item becomes a menu owned by the bar, whatever its kind, so the list should
    // hold popups only; FrameMenuItems keeps to that. Nothing is cleared first, and a second call
    // would add the popups again.
    for (const RibbonButton &popup : items)
        FillCommandMenu(*bar.addMenu(popup.caption), popup.items, actions);
}

void Fill(QMenu &menu, const std::vector<RibbonButton> &items, const RibbonBar::ActionLookup &actions)
{
    // Here the items go straight into the given menu, with no menu made for each as in the
    // overload for the bar.
    FillCommandMenu(menu, items, actions);
}

// Takes a snapshot of a live menu, reading the texts from its actions so that a translation made
// after Fill is carried over. Submenus are followed to any depth.
std::vector<RibbonButton> ItemsOf(const QMenu &menu)
{
    std::vector<RibbonButton> items;
    for (const QAction *action : menu.actions()) {
        // Asked first, because a separator has neither a submenu nor a command and would otherwise
        // end up as an entry with command 0.
        if (action->isSeparator()) {
            items.push_back(Separator());
        } else if (const QMenu *sub = action->menu()) {
            RibbonButton popup = MakeRibbonButton(0, action->text(), -1, -1, false,
                                                  PlainCommandText(action->text()), RibbonButtonKind::Menu);
            popup.items = ItemsOf(*sub);
            items.push_back(std::move(popup));
        } else {
            // The number comes from the action's "commandId" property. An action without it reads
            // as 0, the value that popups and separators carry, so each entry needs the property
            // to be usable from the ribbon.
            items.push_back(MakeRibbonButton(action->property("commandId").toInt(), action->text(), -1, -1,
                                             false, PlainCommandText(action->text())));
        }
    }
    return items;
}

RibbonCategory Category(const QMenuBar &bar, const QMenu &commandMenu)
{
    RibbonCategory category{QStringLiteral("菜单\nm"), FrameRibbon::StartSmall, FrameRibbon::StartLarge, {}};
    // Used for both sources in turn: first the popups of the menu bar, then those of the command
    // menu. Filled from Items(FrameMenu) and Items(CommandMenu) that makes 12 and 7 panels, in the
    // menus' own order.
    const auto addPanels = [&category](const QList<QAction *> &popups) {
        for (const QAction *popup : popups) {
            const QMenu *menu = popup->menu();
            // A separator or plain command at the top level has no menu to show and gets no panel.
            if (!menu)
                continue;
            const QString caption = PlainCommandText(popup->text());
            RibbonButton button = MakeRibbonButton(0, caption, -1, -1, true, caption, RibbonButtonKind::Menu);
            // The button receives copies of the entries, so a menu changed later needs a newly
            // built category.
            button.items = ItemsOf(*menu);
            category.panels.push_back({caption, 4, {std::move(button)}, QString()});
        }
    };
    addPanels(bar.actions());
    addPanels(commandMenu.actions());
    return category;
}

} // namespace ClassicMenus
