#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

#include <functional>
#include <utility>

class QTimer;

// Where the road test finds what it clicks: when the environment names a file in
// QELVO_SCREEN_PLACES, the screen rectangles of the registered places are written there as
// one JSON object ({"name": [x, y, width, height], ...}) five times a second. Without that
// variable nothing is kept and nothing is written.
class ScreenPlaces final : public QObject
{
public:
    using Places = QList<std::pair<QString, QRect>>;

    static ScreenPlaces &instance();
    bool enabled() const { return !m_path.isEmpty(); }
    // A source of places, asked at every write while owner lives; places with an empty
    // rectangle are left out.
    void add(QObject *owner, std::function<Places()> source);
    // The places now, as written.
    QByteArray json() const;

private:
    explicit ScreenPlaces(QString path);
    void write();

    QString m_path;
    QTimer *m_timer = nullptr;
    QList<std::pair<QObject *, std::function<Places()>>> m_sources;
};
