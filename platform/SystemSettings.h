#pragma once

#include <QString>

// Settings every program of the suite shares, from Config/System.ini in the program folder:
// the ANSI code page and the two key texts of the text cipher. The key texts are secrets:
// callers never write them into logs or messages.
class SystemSettings
{
public:
    static constexpr const char *FileName = "System.ini";

    explicit SystemSettings(const QString &path = defaultPath());

    static QString defaultPath();

    // "System"/"AnsiCodePage", default CP936.
    QString ansiCodePage() const;
    // "Cipher"/"SharedKeyText": enciphers program arguments and settings values, and is
    // the salt of the stored passwords.
    QString sharedKeyText() const;
    // "Cipher"/"PasswordKeyText": makes the per-user keys of the stored passwords.
    QString passwordKeyText() const;
    // "Session"/"EmptyPasswordText": stands in a written session block for an empty user
    // password.
    QString emptyPasswordText() const;
    // "Windows"/"OleInPlaceBorderWidth": the handle size of the rectangle trackers in
    // pixels, 4 when missing or not a positive number.
    int oleInPlaceBorderWidth() const;

private:
    QString m_path;
};
