#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// history.dat in the program folder: the login names remembered after each successful
// login, one line each. A line is the marker "qelvo-user:" followed by the name's UTF-8
// bytes in base64; lines without the marker, or that do not decode, are skipped.
class LoginHistory
{
public:
    static constexpr const char *FileName = "history.dat";
    static constexpr const char *Marker = "qelvo-user:";

    explicit LoginHistory(const QString &path);

    // The remembered names in file order, each once (compared without regard to case).
    QStringList names() const;
    // Appends the name unless a line already holds exactly it; the file is created when
    // missing and rewritten through a temporary file. False when it cannot be written.
    bool remember(const QString &name) const;

    static QString encodeLine(const QString &name);
    // Empty when the line holds no name.
    static QString decodeLine(const QString &line);

private:
    QList<QByteArray> lines() const;

    QString m_path;
};
