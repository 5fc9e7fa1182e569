// Settings files: any bytes read as a document and written back unchanged, names listed,
// and a value written into the first section reads back from the written bytes.
#include "FuzzTarget.h"
#include "IniDocument.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Built on the first call and kept for the whole run, so the many inputs do not each open the code
// page again.
const CodePage &Gbk()
{
    static const CodePage page("CP936");
    return page;
}

// Aborts so that the fuzzer records the input as a crash; unlike assert, it also works in builds
// with NDEBUG.
void Require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "settings_fuzz: %s\n", what);
        std::abort();
    }
}

} // namespace

QList<QByteArray> FuzzSeeds()
{
    QList<QByteArray> seeds;
    // One seed for each encoding, so the fuzzer starts from valid files of all five kinds.
    for (const TextEncoding::Kind kind : {TextEncoding::Ansi, TextEncoding::Utf8, TextEncoding::Utf8Bom,
                                          TextEncoding::Utf16Le, TextEncoding::Utf16Be}) {
        IniDocument document(kind, Gbk());
        // Chinese text in a value and, below, in a section name makes the encodings differ in more
        // than the mark at the start.
        document.setValue(QStringLiteral("Main"), QStringLiteral("Name"), QString::fromUtf16(u"张三"));
        document.setValue(QStringLiteral("Main"), QStringLiteral("Width"), QStringLiteral("0x1F"));
        document.setValue(QString::fromUtf16(u"语言"), QStringLiteral("Code"), QStringLiteral("\"quoted\""));
        document.setValue(QStringLiteral("Numbers"), QStringLiteral("Negative"), QStringLiteral("-12"));
        seeds.append(document.toBytes());
    }
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const IniDocument document = IniDocument::fromBytes(bytes, Gbk());
    // Holds for broken input too: lines that are no valid setting must be kept byte for byte.
    Require(document.toBytes() == bytes, "a document read and written back changed");

    const QStringList sections = document.sectionNames();
    // At most 16 sections with 16 keys each, so 256 lookups, keep an input with thousands of names
    // from slowing the run.
    for (const QString &section : sections.mid(0, 16)) {
        for (const QString &key : document.keys(section).mid(0, 16))
            Require(document.value(section, key).has_value(), "a listed key has no value");
    }

    // Without a section the write goes to a new one named Fuzz.
    const QString section = sections.isEmpty() ? QStringLiteral("Fuzz") : sections.constFirst();
    // Edits a copy, as the encoding of the untouched document is needed for the comparison below.
    IniDocument changed = document;
    // A refused write is no failure; there is then nothing to read back.
    if (changed.setValue(section, QStringLiteral("FuzzKey"), QStringLiteral("fuzz value"))) {
        const IniDocument reread = IniDocument::fromBytes(changed.toBytes(), Gbk());
        // An edit may take away the bytes that made the file's encoding what it was.
        if (reread.encoding() == document.encoding())
            Require(reread.value(section, QStringLiteral("FuzzKey")) == QStringLiteral("fuzz value"),
                    "a written value does not read back");
    }
    // constLast needs a list that is not empty. The result is only parsed again, to see that
    // removing a section leaves bytes that can be read.
    if (!sections.isEmpty()) {
        changed.removeSection(sections.constLast());
        IniDocument::fromBytes(changed.toBytes(), Gbk()).sectionNames();
    }
    return 0;
}
