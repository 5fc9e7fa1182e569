/*
 * Maps the root key handles onto the Registry class and turns its answers into 1 or 0.
 */
#include "AfxRegistryKeys.h"

#include "platform/SystemInfo.h"

namespace {

const RegistryRootKey currentUser{Registry::Root::CurrentUser};
const RegistryRootKey localMachine{Registry::Root::LocalMachine};
const RegistryRootKey classesRoot{Registry::Root::ClassesRoot};

} // namespace

const HKEY HKEY_CURRENT_USER = &currentUser;
const HKEY HKEY_LOCAL_MACHINE = &localMachine;
const HKEY HKEY_CLASSES_ROOT = &classesRoot;

int AfxKeyExists(QString subKey, HKEY root)
{
    if (!root)
        return 0;
    return Registry(root->root).keyExists(subKey) ? 1 : 0;
}

int AfxDeleteKey(QString subKey, HKEY root)
{
    // A null root counts as an absent key here, so the answer is 1 and root is not dereferenced
    // below.
    if (!AfxKeyExists(subKey, root))
        return 1;
    return Registry(root->root).deleteKey(subKey) ? 1 : 0;
}

QString GetAppVersion()
{
    return SystemInfo::buildVersion();
}
