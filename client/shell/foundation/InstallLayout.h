#pragma once

#include <QString>

// Where the client expects itself and the update client. An installed client is the file
// "Stylewise" in a folder "KT" inside a folder "QELVO", with "QElvoUp" in the folder that
// holds "QELVO" (names compared upper-cased). A client run from the build's program
// folder has every program beside it and skips the check.
class InstallLayout
{
public:
    enum class Kind
    {
        Installed,
        BuildFolder,
    };

    enum class Check
    {
        Passed,
        ProgramRenamed,      // catalogue text 185
        NotInKtFolder,       // catalogue text 186
        KtNotInQelvoFolder,  // catalogue text 189
        UpdateClientMissing, // catalogue text 188
    };

    static constexpr const char *ProgramFileName = "STYLEWISE";
    static constexpr const char *ProgramFolderName = "KT";
    static constexpr const char *InstallFolderName = "QELVO";
    static constexpr const char *UpdateClientFileName = "QElvoUp";

    InstallLayout(Kind kind, const QString &programPath);

    Kind kind() const { return m_kind; }
    Check check() const;
    // The catalogue number of a failed check's message; 0 for Passed.
    static int messageNumber(Check check);
    // Full path of the update client for this layout.
    QString updateClientPath() const;

private:
    Kind m_kind;
    QString m_programPath;
};
