// qod-curves: the curve count of a drawing file, the vertices of its last curve and those of
// each curve, and its texts with their start points, read by the kernel, as one JSON line
// {"curves": N, "last": [[x, y], ...], "each": [[[x, y], ...], ...],
//  "texts": [{"text": "...", "at": [x, y]}, ...]} (layer units).
// Exit 0 read, 1 refused (the kernel's reason on stderr), 2 usage.
#include "CZqLayer.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        err << "usage: qod-curves DRAWING.qod\n";
        return 2;
    }
    QFile file(arguments.at(1));
    if (!file.open(QIODevice::ReadOnly)) {
        err << "qod-curves: " << arguments.at(1) << ": " << file.errorString() << "\n";
        return 1;
    }
    CZqLayer layer;
    if (!layer.FromQodBytes(file.readAll())) {
        err << "qod-curves: " << arguments.at(1) << ": " << layer.GetLastError() << "\n";
        return 1;
    }
    const int count = layer.GetCurveApt().GetSize();
    QJsonArray each;
    for (int c = 0; c < count; ++c) {
        const CZqCurve &curve = layer.GetCurveApt()[c];
        QJsonArray vertices;
        for (int i = 0; i < curve.GetPtSize(); ++i) {
            const CZqPoint point = curve.GetPoint(i);
            vertices.append(QJsonArray{point.x, point.y});
        }
        each.append(vertices);
    }
    QJsonArray texts;
    for (int t = 0; t < layer.GetTextApt().GetSize(); ++t) {
        const CZqText &text = layer.GetTextApt()[t];
        texts.append(
            QJsonObject{{QStringLiteral("text"), text.GetText()},
                        {QStringLiteral("at"), QJsonArray{text.GetStartPt().x, text.GetStartPt().y}}});
    }
    const QJsonArray last = count > 0 ? each.last().toArray() : QJsonArray();
    QTextStream(stdout) << QJsonDocument(QJsonObject{{QStringLiteral("curves"), count},
                                                     {QStringLiteral("last"), last},
                                                     {QStringLiteral("each"), each},
                                                     {QStringLiteral("texts"), texts}})
                               .toJson(QJsonDocument::Compact)
                        << "\n";
    return 0;
}
