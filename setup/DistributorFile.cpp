#include "DistributorFile.h"

#include "platform/CodePage.h"

#include <QFile>
#include <QtEndian>

namespace {

QString shortText(const QByteArray &header, qint64 offset, const CodePage &codePage)
{
    const int length = quint8(header.at(offset));
    return codePage.toUnicode(header.mid(offset + 1, length));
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
    m_title = shortText(header, TitleOffset, codePage);
    m_contact = shortText(header, ContactOffset, codePage);
    m_notice = shortText(header, NoticeOffset, codePage);
    m_pictureA = file.read(sizeA);
    m_pictureB = file.read(sizeB);
    return true;
}
