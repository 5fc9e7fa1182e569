#pragma once

#include "DemoDrawing.h"

#include <QHash>
#include <QString>
#include <QVariantList>

namespace qelvo::ado {
class Connection;
}

namespace qelvo::db {

// What the demo account set's rows show and open, made by the project's kernel and DXF
// writer: every stored file without bytes gets the bytes of its kind with a picture and a
// thumbnail; every template sheet a product picture, two colours and a size chart over its
// sizes; the seed's sheets and the first sheet of each demo series a style (JqBasicStyle)
// with its style picture, a product-style drawing and a spec drawing. Drawing rows get only
// their row here; DemoDrawingBlobs gives them their drawings. All values are bound.
class DemoAccountContent
{
public:
    explicit DemoAccountContent(ado::Connection &main) : m_main(main) {}

    // False with the reason in errorText().
    bool fill();
    QString errorText() const { return m_errorText; }

    // Measurements of a size chart line in the base size, by the sheet's class.
    struct Measure
    {
        const char *position;
        double baseSize;
        double step; // difference between neighbouring sizes
    };
    static QList<Measure> measuresOf(const QString &styleClass);

private:
    struct Sheet
    {
        QString key, number, styleNo, styleClass, series, name, maker, branch;
    };

    bool fillFiles();
    bool fillSheet(const Sheet &sheet, int index);
    bool addStyle(const Sheet &sheet, int index);
    bool addDrawingRow(const QString &owner, const QString &kind, const QString &name, const Sheet &sheet);
    bool run(const QString &sql, const QVariantList &values);
    const DemoDrawingFiles *sheetPicture(int index);
    QString picturesTable() const;

    ado::Connection &m_main;
    QString m_errorText;
    QString m_now;
    QHash<int, DemoDrawingFiles> m_pictures;
};

} // namespace qelvo::db
