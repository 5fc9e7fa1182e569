#include "SessionBlock.h"

#include "kernel/Aes.h"
#include "platform/AppPaths.h"
#include "platform/MessagePort.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "platform/StoredPassword.h"

#include <QFileInfo>

#include <cstring>

namespace {

constexpr int SessionBlockKeyBits = 256;

QString signOnProgram()
{
    return AppPaths::inDriveRoot(QStringLiteral("QOSO/qoso"));
}

} // namespace

QString SessionBlock::blockName(const QString &userCode)
{
    return QStringLiteral("QELVO") + userCode.toUpper();
}

std::unique_ptr<NamedMemory> SessionBlock::write(const SessionValues &values,
                                                 const QString &emptyPasswordText)
{
    auto block = std::make_unique<NamedMemory>();
    if (!block->create(blockName(values.userCode), Size))
        return nullptr;
    const QString password = values.userPassword.trimmed();
    std::memset(block->data(), 0, Size);
    block->writeText(PasswordOffset, password.isEmpty() ? emptyPasswordText : password, PasswordUnits);
    block->writeText(UserOffset, values.userCode, TextUnits);
    block->writeText(ServerOffset, values.server, TextUnits);
    block->writeText(DatabaseUserOffset, values.databaseUser, TextUnits);
    block->writeText(DatabasePasswordOffset, values.databasePassword, TextUnits);
    block->writeText(CatalogOffset, values.catalog, CatalogUnits);
    block->data()[0] = 1;
    return block;
}

SessionBlock::Reading SessionBlock::read(const QStringList &arguments, Registry &registry,
                                         SessionValues &values, bool *signOnEnabled)
{
    const QString switchWord = arguments.value(0);
    const QString window = arguments.value(1);
    const QString skipWord = arguments.value(2);
    const QString user = arguments.value(3).trimmed();
    if (switchWord == QLatin1String(QuitSwitch)) {
        bool ok = false;
        const WindowHandle target = window.toInt(&ok);
        if (ok && target != 0)
            MessagePort::PostMessage(target, QuitMessage);
    }
    const QString key = QLatin1String(RegistryKey);
    registry.createKey(key);
    const bool enabled = registry.readDword(key, QLatin1String(SignOnValue)).value_or(2) != 0;
    if (signOnEnabled)
        *signOnEnabled = enabled;
    if ((skipWord != QLatin1String(SkipWord) && !enabled) || user.isEmpty())
        return Reading::NoSession;

    NamedMemory block;
    const bool opened = block.open(blockName(user), NamedMemory::Access::ReadOnly);
    if (opened && block.size() < Size)
        return Reading::NoSession;
    if (!opened && !block.notFound())
        return Reading::NoSession;
    if (!opened || block.constData()[0] == 0) {
        if (!QFileInfo(signOnProgram()).isExecutable())
            return Reading::NoSession;
        if (!Shell::startProgram(signOnProgram(), {QStringLiteral("/OPEN"), QStringLiteral("Totecraft")}))
            return Reading::NoSession;
        return Reading::SignOnStarted;
    }
    values.server = block.readText(ServerOffset, TextUnits);
    values.catalog = block.readText(CatalogOffset, CatalogUnits);
    values.databasePassword = block.readText(DatabasePasswordOffset, TextUnits);
    values.databaseUser = block.readText(DatabaseUserOffset, TextUnits);
    values.userCode = block.readText(UserOffset, TextUnits);
    const QString passwordField = block.readText(PasswordOffset, PasswordUnits);
    values.userPassword = passwordField.isEmpty()
                              ? QString()
                              : Aes::StrInvCipher(passwordField, StoredPassword().userKey(values.userCode),
                                                  SessionBlockKeyBits);
    const bool complete = !values.userCode.isEmpty() && !passwordField.isEmpty() &&
                          !values.server.isEmpty() && !values.catalog.isEmpty() &&
                          !values.databaseUser.isEmpty() && !values.databasePassword.isEmpty();
    return complete ? Reading::Session : Reading::NoSession;
}
