#include "CommandSearchWords.h"

#include "ProgramTools.h"

#include "guikit/RibbonBar.h"

namespace CommandSearchWords {

const std::vector<CommandSearchWordsRow> &Rows()
{
    static const std::vector<CommandSearchWordsRow> rows = [] {
        std::vector<CommandSearchWordsRow> made = {
            // The picture clip window: a rectangle cut out of the drawing's picture, moved, stamped
            // back, areas whited out.
            {33201, "图片剪辑", "裁剪 剪切 剪辑 擦除"},
            // The image export dialog's file types.
            {33210, "图片导出", "导出 保存图片 EMF JPG BMP PNG"},
            {33178, "导入DXF文件", "DXF CAD 导入"},
            // The picture adjustments.
            {33026, "色相/明度/饱和度", "色相 明度 饱和度 颜色调整"},
            {33029, "图像黑白调整", "黑白 灰度 去色"},
            {33031, "面料换色", "换色 颜色替换"},
            {33030, "柔光效果", "柔光"},
            // The file panel: the style's pictures and labels.
            {33033, "测试新功能", "文件面板 款式图片 标签"},
            {32996, "文档管理", "文档 打开文档"},
            // The standard colour dialog "标准颜色" and the colour cards.
            {33181, "标准颜色", "颜色 色卡"},
            {32986, "PANTONE色卡", "色卡 颜色"},
        };
        for (const ToolEntry &tool : ProgramToolViews().Makers().Entries())
            made.insert(made.end(), tool.searchWords.begin(), tool.searchWords.end());
        return made;
    }();
    return rows;
}

QStringList WordsOf(const CommandSearchWordsRow &row)
{
    return QString::fromUtf8(row.words).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

void AddTo(RibbonBar &ribbon)
{
    for (const CommandSearchWordsRow &row : Rows())
        ribbon.addSearchWords(row.command, WordsOf(row));
}

} // namespace CommandSearchWords
