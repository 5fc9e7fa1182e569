#include "ZqAnsi.h"

#include <cerrno>
#include <iconv.h>

namespace {

const char *const kAnsiCodePage = "CP936";

// Converts with iconv; an unconvertible byte or character becomes '?' so no text is lost whole.
// inUnit and outUnit are the byte sizes of one unit of the two encodings (1 or 2).
QByteArray Convert(const QByteArray &in, const char *to, const char *from, size_t inUnit, size_t outUnit)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return QByteArray();
    QByteArray out;
    out.resize(in.size() * 4 + 8);
    char *src = const_cast<char *>(in.constData());
    size_t srcLeft = static_cast<size_t>(in.size());
    char *dst = out.data();
    size_t dstLeft = static_cast<size_t>(out.size());
    while (srcLeft > 0) {
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1))
            break;
        if (errno != EILSEQ && errno != EINVAL)
            break;
        // Skip one input unit and put a replacement in its place.
        const size_t skip = inUnit < srcLeft ? inUnit : srcLeft;
        src += skip;
        srcLeft -= skip;
        if (dstLeft >= outUnit) {
            *dst++ = '?';
            if (outUnit == 2)
                *dst++ = 0;
            dstLeft -= outUnit;
        }
    }
    iconv_close(cd);
    out.truncate(static_cast<int>(out.size() - static_cast<qsizetype>(dstLeft)));
    return out;
}

} // namespace

namespace ZqAnsi {

QByteArray FromUnicode(const QString &text)
{
    const QByteArray utf16(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return Convert(utf16, kAnsiCodePage, "UTF-16LE", 2, 1);
}

QString ToUnicode(const QByteArray &bytes)
{
    const QByteArray utf16 = Convert(bytes, "UTF-16LE", kAnsiCodePage, 1, 2);
    return QString(reinterpret_cast<const QChar *>(utf16.constData()), utf16.size() / 2);
}

} // namespace ZqAnsi
