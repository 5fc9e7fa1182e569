#pragma once

#include <QFileDevice>

// Settings and history files hold the shared database's login, keys and the names of past
// logins: they are written readable and writable by their owner only, from the start (the
// temporary file of a save gets the permissions before it is renamed into place).
inline bool MakeOwnerOnly(QFileDevice &file)
{
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
