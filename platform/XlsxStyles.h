#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The cell formats of an .xlsx styles part, extended by formats that take another font colour
// or a solid palette fill. Works on the part's text so that everything else stays as stored.
class XlsxStyles
{
public:
    bool load(const QString &xml, QString *error);
    // A cell format like `style` with the font colour (ARGB hex) and/or the fill colour index.
    int derive(int style, const QString &fontArgb, int fillIndex);
    bool changed() const { return m_changed; }
    QString text() const;

private:
    struct Section
    {
        QString name;
        QStringList items;
    };
    bool loadSection(const QString &xml, Section &section, const QString &itemName, QString *error);
    static QString replaceSection(const QString &xml, const Section &section);

    QString m_xml;
    Section m_fonts;
    Section m_fills;
    Section m_formats;
    QHash<QString, int> m_derived;
    bool m_changed = false;
};
