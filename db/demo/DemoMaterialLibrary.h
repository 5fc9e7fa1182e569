#pragma once

#include "DemoColourLibrary.h"

#include <QByteArray>
#include <QList>
#include <QString>

class CQoPartFile;

namespace qelvo::db {

class DemoRowWriter;

// The demo material library: fabrics ("面料") and trims ("辅料") in three-level categories, each
// material with its picture, price, supplier row and colour variants (code + "00", "01", …,
// one colour of the card each); fastener and accessory groups of the part library with their
// parts and the trims bound to them; the themes' material members.
class DemoMaterialLibrary
{
public:
    DemoMaterialLibrary(DemoRowWriter &writer, const QList<DemoLibraryColour> &colours)
        : m_writer(writer), m_colours(colours)
    {
    }

    bool fillMaterials();
    bool fillPartGroups();
    bool fillThemeMaterials(const QStringList &themeKeys);

    // A part container's bytes with one closed outline part per name, as the part library
    // stores its groups.
    static QByteArray partContainer(const QStringList &partNames);
    // The bytes of a container as its file holds them.
    static QByteArray containerBytes(CQoPartFile &container);

private:
    struct Material
    {
        QString key, number, name, kind;
    };

    QString addCategory(const QString &name, const QString &kind, const QString &parent,
                        const QString &number);
    bool addMaterial(const QStringList &path, const QString &kind, int weave, const QString &number,
                     const QString &name, const QString &unit, double price, int colourPlace);
    bool addGroup(const QString &type, const QString &name, const QStringList &parts,
                  const QString &trimKind);

    DemoRowWriter &m_writer;
    const QList<DemoLibraryColour> &m_colours;
    QList<Material> m_materials;
};

} // namespace qelvo::db
