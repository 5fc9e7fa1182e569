// The material record: fifty slots, texts except the int slots 24, 25 and 47.
#pragma once

#include <QString>
#include <array>

class CArchive;

struct StruMatInfo
{
    static constexpr int kSlotCount = 50;
    // Slot numbers of named contents.
    static constexpr int kMark = 0;
    static constexpr int kMID = 1;
    static constexpr int kBigType = 2;
    static constexpr int kMaterialName = 4;
    static constexpr int kColorSystem = 37;
    static constexpr int kColType = 47;
    static constexpr int kColorBlock = 48;
    static constexpr int kNewPantoneNo = 49;

    StruMatInfo();

    // The text of a text slot; an int slot or a slot out of range reads empty.
    QString GetText(int slot) const;
    void SetText(int slot, const QString &text);
    // The value of slot 24, 25 or 47; other slots read 0.
    int GetInt(int slot) const;
    void SetInt(int slot, int value);
    static bool IsIntSlot(int slot) { return slot == 24 || slot == 25 || slot == kColType; }

    // Same material: slots 0 and 1 equal (case-sensitive).
    bool IsSameMaterial(const StruMatInfo &other) const;
    // Restores the defaults: slot 0 "-1"; 21, 28, 29, 30, 32, 36 "0"; 34, 35 "1"; ints 0.
    void ResetMatTextRecord();
    bool operator==(const StruMatInfo &other) const = default;

    void Serialize(CArchive &ar);

private:
    std::array<QString, kSlotCount> m_texts;
    std::array<int, 3> m_ints{};
};
