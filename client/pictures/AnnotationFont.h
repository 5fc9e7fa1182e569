#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QtGlobal>

// The font of new annotation objects, kept in the client's settings file, section
// HelerPicDef: FontColor (a 0x00BBGGRR value, default 255: red), FontSize (default 14) and
// FontName (default "Arial").
struct AnnotationFont
{
    QFont font;
    QColor colour;

    static AnnotationFont Read(const QString &settingsPath);
    // Colour, size and name; bold, italic and underline are not kept.
    bool Write(const QString &settingsPath) const;
};

// A colour as the 0x00BBGGRR value of the settings, and back.
quint32 ColorRefOf(const QColor &colour);
QColor ColorOfColorRef(quint32 value);
