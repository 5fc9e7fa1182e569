/*
 * Builds the create and open callbacks for the three lazily made detail pages. Creating a page
 * binds it to the data module and the browser's callbacks; opening one closes its old rows and
 * loads those of the new owner. The data module is captured by reference, so it must outlive the
 * slots.
 */
#include "DetailHistoryPages.h"

#include "DetailTabPages.h"
#include "SilentStop.h"
#include "TAccessoryFrm.h"
#include "TFileBackupFrm.h"
#include "TFileHistoryVersionFrm.h"

#include <QHash>
#include <QPixmap>

#include <memory>
#include <optional>

namespace {

using SharedIcons = std::shared_ptr<std::optional<QHash<QString, QPixmap>>>;

template <typename Page>
DetailTabPages::Slot historySlot(TDataModule2 &data, const SharedIcons &icons,
                                 const std::function<void()> &refreshBrowser,
                                 const std::function<void(const QString &)> &returnToFile)
{
    DetailTabPages::Slot slot;
    slot.create = [&data, icons, refreshBrowser, returnToFile](QWidget *tab) -> QWidget * {
        auto *page = new Page(data, tab);
        // The outer optional tells "not read yet" from "read, but no icons", so whichever history
        // page is made first reads the icons and the other reuses them, even when the hash is
        // empty.
        if (!*icons)
            *icons = FileHistoryPage::extensionIcons(data);
        page->setExtensionIcons(**icons);
        page->refreshBrowser = refreshBrowser;
        page->returnToFile = returnToFile;
        return page;
    };
    slot.open = [](QWidget *page, const QString &, const QString &fileKey) {
        // The cast holds only for a widget made by this slot's own create, so the two callbacks
        // must be replaced together.
        auto *history = static_cast<Page *>(page);
        // Closing first keeps the previous file's rows from staying on show if the load does not
        // finish.
        history->closeRows();
        RunUserOperation([&] { history->load(fileKey); });
    };
    return slot;
}

} // namespace

void FillDetailTabPages(DetailTabPages &pages, TDataModule2 &data,
                        const std::function<void()> &refreshBrowser,
                        const std::function<void(const QString &fileKey)> &returnToFile)
{
    pages.attachments.create = [&data](QWidget *tab) -> QWidget * { return new TAccessoryFrm(data, tab); };
    pages.attachments.open = [](QWidget *page, const QString &ownerKind, const QString &ownerKey) {
        auto *attachments = static_cast<TAccessoryFrm *>(page);
        attachments->closeRows();
        RunUserOperation([&] { attachments->load(ownerKind, ownerKey); });
    };
    // The version and backup pages share one set of file-type icons.
    const auto icons = std::make_shared<std::optional<QHash<QString, QPixmap>>>();
    pages.versions = historySlot<TFileHistoryVersionFrm>(data, icons, refreshBrowser, returnToFile);
    pages.backups = historySlot<TFileBackupFrm>(data, icons, refreshBrowser, returnToFile);
}
