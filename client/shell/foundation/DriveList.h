#pragma once

#include <QString>
#include <QStringList>

// The local disk file systems (SystemInfo::fixedDrives), the counterpart of the fixed and
// removable drives, as the client writes them.

// Each mount point with a trailing "/", in name order, joined by ";" ("/;/home/").
QString JoinDriveRoots(const QStringList &mountPoints);
// Each mount point preceded by ",", in name order (",/,/home").
QString ListDrivesWithCommas(const QStringList &mountPoints);

QString FixedDriveRoots();
QString GetFixedDrives();
