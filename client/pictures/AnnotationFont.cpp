#include "AnnotationFont.h"

#include <IniFile.h>

namespace {
const QString Section = QStringLiteral("HelerPicDef");
}

quint32 ColorRefOf(const QColor &colour)
{
    return quint32(colour.red()) | quint32(colour.green()) << 8 | quint32(colour.blue()) << 16;
}

QColor ColorOfColorRef(quint32 value)
{
    return QColor(int(value & 0xFF), int(value >> 8 & 0xFF), int(value >> 16 & 0xFF));
}

AnnotationFont AnnotationFont::Read(const QString &settingsPath)
{
    const IniFile file(settingsPath);
    AnnotationFont result;
    result.colour = ColorOfColorRef(quint32(file.readInt(Section, QStringLiteral("FontColor"), 255)));
    const int size = file.readInt(Section, QStringLiteral("FontSize"), 14);
    result.font.setFamily(file.readString(Section, QStringLiteral("FontName"), QStringLiteral("Arial")));
    result.font.setPointSize(size > 0 ? size : 14);
    return result;
}

bool AnnotationFont::Write(const QString &settingsPath) const
{
    IniFile file(settingsPath);
    return file.writeString(Section, QStringLiteral("FontColor"), QString::number(ColorRefOf(colour))) &&
           file.writeString(Section, QStringLiteral("FontSize"), QString::number(font.pointSize())) &&
           file.writeString(Section, QStringLiteral("FontName"), font.family());
}
