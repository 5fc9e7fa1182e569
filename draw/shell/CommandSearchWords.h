// The words the ribbon's search box finds a command by besides its caption and tip: what the
// command's window, pages and work are called where its caption does not say it ("缝迹" finds
// "车缝线型工具", "裁剪" finds "图片剪辑"). Each row names the command by its caption too. A
// tool's commands have their rows beside the tool.
#pragma once

#include "CommandSearchWordsRow.h"

#include <QStringList>

#include <vector>

class RibbonBar;

namespace CommandSearchWords {

const std::vector<CommandSearchWordsRow> &Rows();
QStringList WordsOf(const CommandSearchWordsRow &row);
// Gives the ribbon's search every row's words.
void AddTo(RibbonBar &ribbon);

} // namespace CommandSearchWords
