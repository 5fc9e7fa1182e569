// The words the ribbon's search box finds a command by besides its caption and tip, with the
// caption that names the command.
#pragma once

struct CommandSearchWordsRow
{
    int command = 0;
    const char *caption = nullptr;
    // Blank-separated words.
    const char *words = nullptr;
};
