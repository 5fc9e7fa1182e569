#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// The pages that the detail tabs of attachments, versions and change backups embed. Each
// page is made once, as a child of its tab, and kept as long as the data browser; each show
// of the tab for a new row opens the page's rows for the owner (an empty key: the page's
// list is only closed). The pages fill these slots when they are built; until then each tab
// holds an empty page.
struct DetailTabPages
{
    struct Slot
    {
        std::function<QWidget *(QWidget *tab)> create = [](QWidget *tab) { return new QWidget(tab); };
        // ownerKind "cfPlate" or "cfTemplate" for attachments, empty for the file history.
        std::function<void(QWidget *page, const QString &ownerKind, const QString &ownerKey)> open =
            [](QWidget *, const QString &, const QString &) {};
    };
    Slot attachments; // TAccessoryFrm
    Slot versions;    // TFileHistoryVersionFrm
    Slot backups;     // TFileBackupFrm
};
