// The session block: a named memory block of 7244 bytes, "QELVO" + the upper-case user
// code, that carries one user's connection and sign-on values between the suite's
// programs on this computer. Texts are zero-terminated UTF-16 slots:
//   0 flag (1 session, 0 empty), 2 user password (510 units), 1022 user code, 1532
//   server, 2042 database login, 2552 database password (255 units each), 3062 catalog
//   (2091 units).
// The written block carries the plain password (the empty-password text for an empty
// one), as the programs started from here read it; a block written by the sign-on
// program carries the password's AES text under the user's key.
#pragma once

#include "platform/NamedMemory.h"

#include <QString>
#include <QStringList>

#include <memory>

class Registry;

struct SessionValues
{
    QString userCode;
    QString userPassword;
    QString server;
    QString databaseUser;
    QString databasePassword;
    QString catalog;
};

class SessionBlock
{
public:
    static constexpr qsizetype Size = 7244;
    static constexpr qsizetype PasswordOffset = 2;
    static constexpr qsizetype PasswordUnits = 510;
    static constexpr qsizetype UserOffset = 1022;
    static constexpr qsizetype ServerOffset = 1532;
    static constexpr qsizetype DatabaseUserOffset = 2042;
    static constexpr qsizetype DatabasePasswordOffset = 2552;
    static constexpr qsizetype TextUnits = 255;
    static constexpr qsizetype CatalogOffset = 3062;
    static constexpr qsizetype CatalogUnits = 2091;
    static constexpr const char *RegistryKey = "Software\\Qelvo";
    static constexpr const char *SignOnValue = "isQoso";
    static constexpr const char *SkipWord = "/SKIP";
    static constexpr const char *QuitSwitch = "/QUIT";
    static constexpr quint32 QuitMessage = 0x0012;

    static QString blockName(const QString &userCode);

    // Writes the block of values.userCode; the block stays while the returned object lives.
    // Null when the block cannot be made.
    static std::unique_ptr<NamedMemory> write(const SessionValues &values, const QString &emptyPasswordText);

    enum class Reading
    {
        NoSession,
        Session,
        // The block was empty and the sign-on program was started instead.
        SignOnStarted,
    };

    // The start of a sign-on program: the words switch, window, "/SKIP" and user code.
    // "/QUIT" posts the quit message to the window. The block is read when the skip word is
    // given or the registry's sign-on value is on (missing counts as on). A missing block
    // counts as empty: the sign-on program <drive root>/QOSO/qoso is started when it exists.
    // Session when all six values were read (values holds what was read in any case).
    static Reading read(const QStringList &arguments, Registry &registry, SessionValues &values,
                        bool *signOnEnabled = nullptr);
};
