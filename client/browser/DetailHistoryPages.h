#pragma once

#include <QString>

#include <functional>

struct DetailTabPages;
class TDataModule2;

// Fills the detail tabs' slots with the attachments page and the two history pages. The
// history pages answer a restore with the browser's refresh and its return to the file's row.
void FillDetailTabPages(DetailTabPages &pages, TDataModule2 &data,
                        const std::function<void()> &refreshBrowser,
                        const std::function<void(const QString &fileKey)> &returnToFile);
