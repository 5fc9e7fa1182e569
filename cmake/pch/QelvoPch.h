// Precompiled for every target: the standard and Qt headers most units include. Each Qt group
// is taken only by targets that link that Qt module.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#ifdef QT_CORE_LIB
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#endif

#ifdef QT_GUI_LIB
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QRectF>
#endif

#ifdef QT_WIDGETS_LIB
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QWidget>
#endif

#ifdef QT_SQL_LIB
#include <QSqlDatabase>
#include <QSqlQuery>
#endif
