/*
 * Adds an image's footprint to the shared counter when built and takes the same amount off when
 * destroyed, which balances because bytes is const.
 */
#include "ZqElementImage.h"

ZqElementImage::ZqElementImage(QByteArray stored, Counter held)
    : bytes(std::move(stored)), m_held(std::move(held))
{
    if (m_held)
        *m_held += Footprint();
}

ZqElementImage::~ZqElementImage()
{
    if (m_held)
        *m_held -= Footprint();
}

qint64 ZqElementImage::Footprint() const
{
    return qint64(sizeof(ZqElementImage)) + bytes.size();
}
