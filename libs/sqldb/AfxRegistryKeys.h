#pragma once
// Registry keys and the program's version: exported helpers of QoSQLDll.
#include "platform/Registry.h"

#include <QString>

// A root key of the registry, as callers name it.
struct RegistryRootKey
{
    Registry::Root root;
};
using HKEY = const RegistryRootKey *;

extern const HKEY HKEY_CURRENT_USER;
extern const HKEY HKEY_LOCAL_MACHINE;
extern const HKEY HKEY_CLASSES_ROOT;

// 1 when root\subKey exists, 0 when it does not or root is null.
int AfxKeyExists(QString subKey, HKEY root);
// 1 when the key is gone afterwards (also when it never existed); 0 for a key with sub-keys.
int AfxDeleteKey(QString subKey, HKEY root);
// The program's version "major.minor.build.revision"; "" when it has none.
QString GetAppVersion();
