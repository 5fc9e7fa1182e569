#include "CodePage.h"

#include "SystemSettings.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace {

constexpr const char *Utf16Name = "UTF-16LE";

class IconvHandle
{
public:
    IconvHandle(const char *to, const char *from) : m_handle(iconv_open(to, from)) {}
    ~IconvHandle()
    {
        if (isOpen())
            iconv_close(m_handle);
    }
    IconvHandle(const IconvHandle &) = delete;
    IconvHandle &operator=(const IconvHandle &) = delete;

    bool isOpen() const { return m_handle != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return m_handle; }

private:
    iconv_t m_handle;
};

// Runs iconv over input; onInvalid appends a replacement for the bad input at in and
// returns how many input bytes to skip.
template <typename OnInvalid>
QByteArray convert(const IconvHandle &cd, const QByteArray &input, OnInvalid onInvalid)
{
    QByteArray output;
    QByteArray chunk(4 * input.size() + 16, Qt::Uninitialized);
    char *in = const_cast<char *>(input.constData());
    size_t inLeft = size_t(input.size());
    while (inLeft > 0) {
        char *out = chunk.data();
        size_t outLeft = size_t(chunk.size());
        const size_t done = iconv(cd.get(), &in, &inLeft, &out, &outLeft);
        const int error = errno;
        output.append(chunk.constData(), chunk.size() - qsizetype(outLeft));
        if (done != size_t(-1) || error == E2BIG)
            continue;
        const size_t skip = std::clamp(onInvalid(output, in, inLeft), size_t(1), inLeft);
        in += skip;
        inLeft -= skip;
    }
    char *out = chunk.data();
    size_t outLeft = size_t(chunk.size());
    iconv(cd.get(), nullptr, nullptr, &out, &outLeft);
    output.append(chunk.constData(), chunk.size() - qsizetype(outLeft));
    return output;
}

bool isHighSurrogate(const char *utf16)
{
    const auto high = uchar(utf16[1]);
    return high >= 0xD8 && high <= 0xDB;
}

bool isLowSurrogate(const char *utf16)
{
    const auto high = uchar(utf16[1]);
    return high >= 0xDC && high <= 0xDF;
}

// Characters the code page lacks become '?' (a surrogate pair one '?').
QByteArray encode(const IconvHandle &cd, const QString &text, bool *complete)
{
    const QByteArray utf16(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return convert(cd, utf16, [complete](QByteArray &out, const char *in, size_t left) {
        if (complete)
            *complete = false;
        out.append('?');
        if (left >= 4 && isHighSurrogate(in) && isLowSurrogate(in + 2))
            return size_t(4);
        return size_t(2);
    });
}

} // namespace

CodePage::CodePage(const QByteArray &name) : m_name(isKnown(name) ? name : QByteArray(DefaultName)) {}

const CodePage &CodePage::system()
{
    static const CodePage page(SystemSettings().ansiCodePage().toLatin1());
    return page;
}

bool CodePage::isKnown(const QByteArray &name)
{
    return !name.isEmpty() && IconvHandle(Utf16Name, name.constData()).isOpen();
}

QString CodePage::toUnicode(const QByteArray &bytes) const
{
    if (bytes.isEmpty())
        return {};
    return toUnicode(QList<QByteArray>{bytes}).constFirst();
}

QStringList CodePage::toUnicode(const QList<QByteArray> &pieces) const
{
    const IconvHandle cd(Utf16Name, m_name.constData());
    QStringList texts;
    texts.reserve(pieces.size());
    for (const QByteArray &bytes : pieces) {
        const QByteArray utf16 = convert(cd, bytes, [](QByteArray &out, const char *, size_t) {
            out.append("\xFD\xFF", 2);
            return size_t(1);
        });
        texts.append(QString(reinterpret_cast<const QChar *>(utf16.constData()), utf16.size() / 2));
    }
    return texts;
}

QByteArray CodePage::fromUnicode(const QString &text, bool *complete) const
{
    if (complete)
        *complete = true;
    if (text.isEmpty())
        return {};
    const IconvHandle cd(m_name.constData(), Utf16Name);
    return encode(cd, text, complete);
}

QByteArray CodePage::fromUnicodeWithin(const QString &text, qsizetype maxBytes) const
{
    const IconvHandle cd(m_name.constData(), Utf16Name);
    QByteArray bytes = encode(cd, text, nullptr);
    if (bytes.size() <= maxBytes)
        return bytes;
    bytes.clear();
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length =
            text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate() ? 2 : 1;
        const QByteArray character = encode(cd, text.mid(at, length), nullptr);
        if (bytes.size() + character.size() > maxBytes)
            break;
        bytes += character;
        at += length;
    }
    return bytes;
}
