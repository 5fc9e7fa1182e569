#include "PaletteEntries.h"

#include "ProgramTools.h"

#include "libs/sqldb/AfxTexts.h"

#include <QString>

#include <algorithm>

namespace {

using E = PaletteEntry;

const std::vector<PaletteEntry> &entries()
{
    static const std::vector<PaletteEntry> table = {
        {0,
         0,
         0,
         61871,
         "智能笔",
         {165, 163, 166, 168, 167},
         0,
         24,
         E::None,
         0,
         0,
         nullptr,
         {32929, 33037, 33072, 33132}},
        {1,
         1,
         0,
         61874,
         "文字",
         {688, 687, 689, 691, 690},
         2,
         13,
         E::None,
         0,
         0,
         nullptr,
         {32932, 33040, 33102, 33134}},
        {11,
         1,
         1,
         61895,
         "平行线",
         {694, 693, 695, 692, 696},
         14,
         0,
         E::None,
         0,
         0,
         nullptr,
         {32953, 33075, 33135}},
        {12,
         2,
         1,
         61477,
         "效果填充",
         {704, 703, 705, 702, 706},
         33,
         13,
         E::EffectFill,
         0,
         0,
         nullptr,
         {33078, 33137}},
        {4,
         4,
         0,
         61892,
         "线修改",
         {718, 719, 720, 717, 721},
         8,
         13,
         E::LineModify,
         0,
         0,
         nullptr,
         {33084, 33140}},
        {5,
         5,
         0,
         61887,
         "图形装饰",
         {729, 728, 730, 727, 731},
         40,
         12,
         E::None,
         0,
         0,
         nullptr,
         {32946, 33142}},
        {15,
         5,
         1,
         61478,
         "花样线迹",
         {734, 733, 735, 732, 736},
         46,
         13,
         E::ClosePopupsFirst,
         0,
         0,
         nullptr,
         {33083, 33143}},
        {6,
         6,
         0,
         61897,
         "打枣标记",
         {739, 738, 740, 737, 741},
         44,
         13,
         E::None,
         0,
         0,
         nullptr,
         {32954, 33107, 33144}},
        {16,
         6,
         1,
         61896,
         "波浪线",
         {632, 631, 633, 634, 635},
         43,
         13,
         E::None,
         0,
         0,
         nullptr,
         {32955, 33108, 33145}},
        {17,
         7,
         1,
         61876,
         "局位拉伸",
         {754, 753, 755, 752, 756},
         1,
         10,
         E::OpTypeBeforeClose,
         11021,
         0,
         nullptr,
         {32934, 33086, 33147}},
        {8,
         8,
         0,
         61893,
         "辑明线",
         {759, 758, 760, 757, 761},
         20,
         5,
         E::NoDrawingTest,
         0,
         0,
         nullptr,
         {32949, 33148}},
        {18,
         8,
         1,
         61890,
         "刷新辑明线",
         {764, 763, 765, 762, 766},
         21,
         13,
         E::None,
         0,
         0,
         nullptr,
         {32950, 33109, 33149}},
        {9,
         9,
         0,
         61873,
         "规格标注",
         {769, 768, 770, 767, 771},
         27,
         13,
         E::None,
         0,
         0,
         nullptr,
         {33038, 33110, 33150}},
        {19,
         9,
         1,
         61479,
         "图形标记扣具",
         {773, 772, 774, 776, 775},
         47,
         13,
         E::ClosePopupsFirst,
         0,
         0,
         nullptr,
         {33039, 33111, 33151}},
        {20,
         10,
         0,
         61480,
         "物料标记",
         {778, 777, 779, 781, 780},
         48,
         13,
         E::ClosePopupsFirst,
         0,
         0,
         nullptr,
         {33041, 33112, 33152}},
        {27,
         10,
         1,
         61898,
         "色彩搭配",
         {783, 782, 784, 786, 785},
         45,
         13,
         E::ClosePopupsBeforeSwitch,
         0,
         0,
         nullptr,
         {32956, 33119, 33153}},
        {28,
         11,
         1,
         61481,
         "辅料搭配",
         {794, 793, 795, 792, 796},
         -1,
         -1,
         E::MessageOnly,
         0,
         61953,
         "辅料搭配,此功能未开放!",
         {33122, 33155}},
        {29,
         12,
         0,
         61884,
         "线上阵列",
         {799, 798, 800, 797, 801},
         16,
         13,
         E::None,
         0,
         0,
         nullptr,
         {32941, 33087, 33156}},
        {31,
         12,
         1,
         61883,
         "圆周阵列",
         {804, 803, 805, 802, 806},
         17,
         13,
         E::None,
         0,
         0,
         nullptr,
         {32942, 33088, 33157}},
        {30,
         13,
         0,
         61886,
         "交点排列",
         {809, 808, 810, 807, 811},
         23,
         7,
         E::None,
         0,
         0,
         nullptr,
         {32943, 33089, 33158}},
        {32,
         13,
         1,
         61482,
         "流程链接工具",
         {814, 813, 815, 812, 816},
         -1,
         -1,
         E::ProcessLink,
         0,
         0,
         nullptr,
         {33159}},
    };
    return table;
}

const std::vector<PaletteEntry> &commandActions()
{
    static const std::vector<PaletteEntry> table = {
        {-1, -1, 0, 0, "拟合调整", {}, 3, 13, E::None, 0, 0, nullptr, {32938}},
        {-1, -1, 0, 0, "间隔装饰线", {}, 8, 25, E::IntervalDecoration, 0, 0, nullptr, {32944, 32957}},
        {-1, -1, 0, 0, "补丁装饰线", {}, 22, 6, E::PatchDecoration, 0, 0, nullptr, {32945}},
        {-1, -1, 0, 0, "拼接绘画", {}, 24, 13, E::None, 0, 0, nullptr, {32940}},
        {-1, -1, 0, 0, "规格标注", {}, 29, -1, E::None, 0, 0, nullptr, {32931}},
        {-1, -1, 0, 0, "袋形设计", {}, 36, 13, E::None, 0, 0, nullptr, {32951}},
        {-1, -1, 0, 0, "链窗图", {}, 41, 13, E::None, 0, 0, nullptr, {32952}},
    };
    return table;
}

// The palette's cells, row by row and left before right, and the actions of the frame's
// commands, as the tools registered them.
struct Cells
{
    std::vector<PaletteEntry> palette;
    std::vector<PaletteEntry> actions;
};

const Cells &cells()
{
    static const Cells built = [] {
        Cells made{entries(), commandActions()};
        for (const ToolEntry &tool : ProgramToolViews().Makers().Entries())
            for (const PaletteEntry &cell : tool.cells)
                (cell.entry >= 0 ? made.palette : made.actions).push_back(cell);
        std::stable_sort(made.palette.begin(), made.palette.end(),
                         [](const PaletteEntry &a, const PaletteEntry &b) {
                             return std::pair(a.row, a.column) < std::pair(b.row, b.column);
                         });
        return made;
    }();
    return built;
}

} // namespace

namespace PaletteEntries {

const std::vector<PaletteEntry> &CommandActions()
{
    return cells().actions;
}

const std::vector<PaletteEntry> &All()
{
    return cells().palette;
}

const PaletteEntry *Find(int entry)
{
    for (const PaletteEntry &candidate : All())
        if (candidate.entry == entry)
            return &candidate;
    return nullptr;
}

const PaletteEntry &InStrip(const PaletteEntry &entry)
{
    static const PaletteEntry accessories = [] {
        PaletteEntry own = *Find(28);
        own.tool = 57;
        own.steps = E::NoClosePopups;
        own.messageId = 0;
        own.message = nullptr;
        return own;
    }();
    static const PaletteEntry processLink = [] {
        PaletteEntry own = *Find(32);
        own.steps = E::MessageOnly;
        own.messageId = 61952;
        own.message = "流程链接工具,此功能未开放!";
        return own;
    }();
    if (entry.entry == accessories.entry)
        return accessories;
    if (entry.entry == processLink.entry)
        return processLink;
    return entry;
}

QString Label(const PaletteEntry &entry)
{
    const QString text = AfxStrToUniCodeStr(entry.textId);
    return text.isEmpty() ? QString::fromUtf8(entry.label) : text;
}

} // namespace PaletteEntries
