#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

#include <functional>
#include <utility>

class QTimer;

// Where the road test and the demo tour find what they click and check: when the environment
// names a file in QELVO_SCREEN_PLACES, the screen rectangles of the registered places are
// written five times a second as one JSON object ({"name": [x, y, width, height], ...}) into
// that file with the program's name put before its extension (screen-places.json becomes
// screen-places.Stylewise.json), so programs started by another one keep files of their own.
// Without that variable nothing is kept and nothing is written.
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
    // The file a program of that name writes for the named file.
    static QString fileOf(const QString &named, const QString &program);

private:
    explicit ScreenPlaces(QString path);
    void write();

    QString m_path;
    QTimer *m_timer = nullptr;
    QList<std::pair<QObject *, std::function<Places()>>> m_sources;
};
