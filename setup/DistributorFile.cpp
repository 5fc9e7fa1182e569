#include "DistributorFile.h"

#include "DistributorTextUnscramble.h"
#include "platform/CodePage.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>

namespace {

// A short string never reads past its slot, which runs to the next field.
QString shortText(const QByteArray &header, qint64 offset, qint64 slot, const CodePage &codePage)
{
    const int length = int(qMin<qint64>(quint8(header.at(offset)), slot - 1));
    return codePage.toUnicode(header.mid(offset + 1, length));
}

QString wideText(const QByteArray &header, qint64 offset, qint64 bytes)
{
    const auto *units = reinterpret_cast<const char16_t *>(header.constData() + offset);
    qsizetype length = 0;
    while (length < bytes / 2 && qFromLittleEndian(units[length]) != 0)
        ++length;
    QString text(length, Qt::Uninitialized);
    for (qsizetype i = 0; i < length; ++i)
        text[i] = QChar(qFromLittleEndian(units[i]));
    return text;
}

} // namespace

bool DistributorFile::load(const QString &path, const CodePage &codePage)
{
    *this = DistributorFile();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(HeaderSize);
    if (header.size() != HeaderSize)
        return false;
    const qint64 sizeA = qFromLittleEndian<qint64>(header.constData() + PictureASizeOffset);
    const qint64 sizeB = qFromLittleEndian<qint64>(header.constData() + PictureBSizeOffset);
    const qint64 rest = file.size() - HeaderSize;
    if (sizeA < 0 || sizeB < 0 || sizeA > rest || sizeB > rest - sizeA)
        return false;
    auto unscrambled = [this](Field which, const QString &scrambled, QString &field) {
        QString error;
        const std::optional<QString> plain = DistributorTextUnscramble(scrambled, 0, &error);
        field = plain.value_or(QString());
        if (!plain)
            m_errors.append({which, error});
    };
    unscrambled(Field::Contact, shortText(header, ContactOffset, GroupOffset - ContactOffset, codePage),
                m_contact);
    unscrambled(Field::Group, shortText(header, GroupOffset, GroupDescriptionOffset - GroupOffset, codePage),
                m_group);
    unscrambled(Field::GroupDescription, wideText(header, GroupDescriptionOffset, GroupDescriptionBytes),
                m_groupDescription);
    m_pictureA = file.read(sizeA);
    m_pictureB = file.read(sizeB);
    unscrambled(Field::Title, shortText(header, TitleOffset, ContactOffset - TitleOffset, codePage), m_title);
    unscrambled(Field::Notice, shortText(header, NoticeOffset, PictureASizeOffset - NoticeOffset, codePage),
                m_notice);
    return true;
}

QString DistributorFile::errorOf(std::initializer_list<Field> fields) const
{
    for (const auto &[field, error] : m_errors)
        if (std::find(fields.begin(), fields.end(), field) != fields.end())
            return error;
    return QString();
}
