#pragma once

#include <QString>

#include <memory>
#include <vector>

class NamedMemory;

// Hands the database and user passwords to a drawing program without putting them on its
// command line: an owner-only named memory block under a random one-time name, which the
// command line carries instead of the passwords. The drawing program redeems the block
// once; redeeming wipes it. The sender keeps its blocks alive until they are redeemed or
// the sender ends.
//
// Layout (1024 bytes): state word (little-endian 32 bits: 1 filled, 2 redeemed), then two
// slots of 255 UTF-16 units, the database password and the user password.
class DrawingSecretHandOver
{
public:
    static constexpr const char *NamePrefix = "QELVODrawingSecrets-";
    static constexpr qsizetype Size = 1024;
    static constexpr qsizetype SlotUnits = 255;
    static constexpr qsizetype FirstSlotOffset = 4;
    static constexpr qsizetype SecondSlotOffset = FirstSlotOffset + SlotUnits * 2;
    static constexpr quint32 Filled = 1;
    static constexpr quint32 Redeemed = 2;

    struct Secrets
    {
        QString databasePassword;
        QString userPassword;
    };

    DrawingSecretHandOver();
    ~DrawingSecretHandOver();
    DrawingSecretHandOver(const DrawingSecretHandOver &) = delete;
    DrawingSecretHandOver &operator=(const DrawingSecretHandOver &) = delete;

    // A new block holding the secrets; returns its name, or the empty text when the block
    // could not be made or a secret does not fit its slot.
    QString deposit(const Secrets &secrets);
    // Frees the blocks that their readers redeemed.
    void releaseRedeemed();
    qsizetype pendingCount() const { return static_cast<qsizetype>(m_blocks.size()); }

    // The reader's side: opens the block, takes the secrets and wipes it. False for a name
    // that is not one of ours, a missing block or one already redeemed.
    static bool redeem(const QString &name, Secrets &secrets);
    static bool isHandOverName(const QString &name);

private:
    std::vector<std::unique_ptr<NamedMemory>> m_blocks;
};
