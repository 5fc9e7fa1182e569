#pragma once

#include <QString>
#include <array>

namespace qelvo::ado {
class Connection;
}

// The values of the settings centre's global-settings page and their settings rows in
// FilePathExt: task interval (iType 9), attachment limit (6), sizes per sheet (8),
// picture compression (5), the global switches (7) and the sub-table boxes (10).
struct GlobalSettingsValues
{
    QString taskInterval = QStringLiteral("1");
    QString attachmentLimit = QStringLiteral("30");
    QString sizesPerSheet = QStringLiteral("10");
    bool compress = false;
    QString pictureLimit = QStringLiteral("2");
    QString width;
    QString height;
    QString percentage;
    int mode = 0; // 0 automatic size, 1 fixed width x height, 2 percentage
    std::array<bool, 9> subTables{true, true, true, true, true, true, true, true, true};
    // The global switches b1 ... b15 of the iType 7 row (index 0 is b1); b5 has no box and
    // is never written.
    std::array<bool, 15> switches{};
};

class GlobalSettingsPage
{
public:
    explicit GlobalSettingsPage(qelvo::ado::Connection &connection) : connection_(connection) {}

    // Opening the page: sets b1, b4, b6 and b7 on the switch row (inserting it when
    // missing) and reads the values of the other rows. False on a database failure.
    bool Open(GlobalSettingsValues &values);
    // The window text that refuses the values (16, 19, 20 or 32), or 0 when they may be
    // stored. The field to focus is given by the text.
    static int Refusal(const GlobalSettingsValues &values);
    // Leaving the page: stores the values; nothing is stored when Refusal is not 0.
    bool Store(const GlobalSettingsValues &values);

private:
    QString sizeText(int iType, const QString &fallback);
    bool storeSize(int iType, const QString &value);
    bool storeRows(const GlobalSettingsValues &values);
    bool readSwitches(GlobalSettingsValues &values);
    bool storeSwitches(const GlobalSettingsValues &values);

    qelvo::ado::Connection &connection_;
};
