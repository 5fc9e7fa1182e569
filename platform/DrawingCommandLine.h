#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class DrawingSecretHandOver;

// What the client hands to the drawing program for one file row.
struct DrawingLaunch
{
    QString fileMid;
    QString databaseName;
    QString databaseServer;
    QString databaseUser;
    QString databasePassword;
    QString user;
    QString userPassword;
    QString tableName = QStringLiteral("TBX_File");
    QString pictureColumn = QStringLiteral("iImage");
    QString drawingKind;
    QString sheetMid;
    // Bag-design files: the first nine arguments only.
    bool shortForm = false;
    // The product word closes the full form of drawing files only; other programs get
    // eleven arguments.
    bool productWord = true;
};

// The drawing program's command line, built by the client and read by the drawing program.
// Twelve blank-separated arguments (eleven without the product word, nine in the short
// form): the file row key plain; the
// catalog, server, database login, database password, user, user password, table name and
// picture column as AES texts (ANSI code page, 256-bit key from the shared key text); then
// the drawing kind enciphered, the sheet key plain and the product word "brisk".
//
// The two passwords never appear on the command line: their arguments carry the AES text
// of a hand-over block name (DrawingSecretHandOver) from which the reader takes them.
class DrawingCommandLine
{
public:
    static constexpr int FullCount = 12;
    static constexpr int WithoutProductWordCount = 11;
    static constexpr int ShortCount = 9;
    static constexpr const char *ProductWord = "brisk";

    // The arguments with the given texts in the password positions (the caller passes the
    // hand-over block name there).
    static QStringList arguments(const DrawingLaunch &launch, const QString &databasePasswordText,
                                 const QString &userPasswordText, const QString &keyText);
    // The arguments read back; the password fields hold what their positions carried.
    // Nothing for a wrong count, a text that is no AES text, or a wrong product word.
    static std::optional<DrawingLaunch> read(const QStringList &arguments, const QString &keyText);

    // The arguments for one start of the drawing program, the passwords deposited in a new
    // hand-over block of handOver; empty when the block could not be made.
    static QStringList handOver(const DrawingLaunch &launch, DrawingSecretHandOver &handOver,
                                const QString &keyText);
    // The drawing program's reading: the arguments read back and the passwords redeemed
    // from their block. Nothing when the arguments are malformed or the block is gone.
    static std::optional<DrawingLaunch> redeem(const QStringList &arguments, const QString &keyText);

    // AES text of a value as the command line carries it, and its inverse (nothing when
    // the text is no AES text).
    static QString encipher(const QString &value, const QString &keyText);
    static std::optional<QString> decipher(const QString &aesText, const QString &keyText);
};
