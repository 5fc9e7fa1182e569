#pragma once

#include <QString>
#include <QUuid>

// A name no other test (nor another run of this one) uses at the same time.
inline QString uniqueName(const QString &stem)
{
    return stem + QLatin1Char('-') + QUuid::createUuid().toString(QUuid::WithoutBraces);
}
