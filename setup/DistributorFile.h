#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <initializer_list>

class CodePage;

// Distribute.dat in the program folder: the distributor's texts and pictures, read by the
// login window and the setup launcher. A 2728-byte header holds scrambled texts
// (DistributorTextUnscramble): short strings (a length byte, then the digits) at offsets
// 201, 402, 453 and 2506 and a UTF-16 text ended by a NUL at 504; the sizes of pictures A
// and B are 64-bit little-endian integers at 2712 and 2720; picture A starts at 2728,
// picture B right after it. No program of the suite writes the file.
class DistributorFile
{
public:
    static constexpr const char *FileName = "Distribute.dat";
    static constexpr qint64 HeaderSize = 2728;
    static constexpr qint64 TitleOffset = 201;
    static constexpr qint64 ContactOffset = 402;
    static constexpr qint64 GroupOffset = 453;
    static constexpr qint64 GroupDescriptionOffset = 504;
    static constexpr qint64 GroupDescriptionBytes = 2002;
    static constexpr qint64 NoticeOffset = 2506;
    static constexpr qint64 PictureASizeOffset = 2712;
    static constexpr qint64 PictureBSizeOffset = 2720;

    enum class Field
    {
        Title,
        Contact,
        Group,
        GroupDescription,
        Notice
    };

    // False when the file is missing, shorter than its header or its picture sizes point
    // beyond its end (then every field is empty). Each text is read on its own: one that is
    // not scrambled hexadecimal stays empty and error() tells; the others are read.
    bool load(const QString &path, const CodePage &codePage);

    // The first error of the texts read, empty when each was read.
    QString error() const { return m_errors.isEmpty() ? QString() : m_errors.first().second; }
    // The first error among those fields; empty when each of them was read.
    QString errorOf(std::initializer_list<Field> fields) const;
    QString title() const { return m_title; }
    QString contact() const { return m_contact; }
    QString group() const { return m_group; }
    QString groupDescription() const { return m_groupDescription; }
    QString notice() const { return m_notice; }
    QByteArray pictureA() const { return m_pictureA; }
    QByteArray pictureB() const { return m_pictureB; }

private:
    QList<QPair<Field, QString>> m_errors;
    QString m_title;
    QString m_contact;
    QString m_group;
    QString m_groupDescription;
    QString m_notice;
    QByteArray m_pictureA;
    QByteArray m_pictureB;
};
