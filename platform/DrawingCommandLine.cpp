#include "DrawingCommandLine.h"

#include "AnsiAesText.h"
#include "DrawingSecretHandOver.h"
#include "cipher/AES.h"

QString DrawingCommandLine::encipher(const QString &value, const QString &keyText)
{
    return EncipherAnsiText(value, keyText, AesKeySize256);
}

std::optional<QString> DrawingCommandLine::decipher(const QString &aesText, const QString &keyText)
{
    return DecipherAnsiText(aesText, keyText, AesKeySize256);
}

QStringList DrawingCommandLine::arguments(const DrawingLaunch &launch, const QString &databasePasswordText,
                                          const QString &userPasswordText, const QString &keyText)
{
    QStringList arguments{launch.fileMid};
    for (const QString *value :
         {&launch.databaseName, &launch.databaseServer, &launch.databaseUser, &databasePasswordText,
          &launch.user, &userPasswordText, &launch.tableName, &launch.pictureColumn})
        arguments << encipher(*value, keyText);
    if (launch.shortForm)
        return arguments;
    arguments << encipher(launch.drawingKind, keyText) << launch.sheetMid;
    if (launch.productWord)
        arguments << QLatin1String(ProductWord);
    return arguments;
}

std::optional<DrawingLaunch> DrawingCommandLine::read(const QStringList &arguments, const QString &keyText)
{
    if (arguments.size() != FullCount && arguments.size() != WithoutProductWordCount &&
        arguments.size() != ShortCount)
        return std::nullopt;
    DrawingLaunch launch;
    launch.shortForm = arguments.size() == ShortCount;
    launch.productWord = arguments.size() != WithoutProductWordCount;
    launch.fileMid = arguments.at(0);
    QString *targets[] = {&launch.databaseName,     &launch.databaseServer, &launch.databaseUser,
                          &launch.databasePassword, &launch.user,           &launch.userPassword,
                          &launch.tableName,        &launch.pictureColumn,  &launch.drawingKind};
    const int enciphered = launch.shortForm ? 8 : 9;
    for (int i = 0; i < enciphered; ++i) {
        const std::optional<QString> value = decipher(arguments.at(i + 1), keyText);
        if (!value)
            return std::nullopt;
        *targets[i] = *value;
    }
    if (!launch.shortForm) {
        if (launch.productWord && arguments.at(11) != QLatin1String(ProductWord))
            return std::nullopt;
        launch.sheetMid = arguments.at(10);
    }
    return launch;
}

QStringList DrawingCommandLine::handOver(const DrawingLaunch &launch, DrawingSecretHandOver &handOver,
                                         const QString &keyText)
{
    const QString blockName = handOver.deposit({launch.databasePassword, launch.userPassword});
    if (blockName.isEmpty())
        return QStringList();
    return arguments(launch, blockName, blockName, keyText);
}

std::optional<DrawingLaunch> DrawingCommandLine::redeem(const QStringList &arguments, const QString &keyText)
{
    std::optional<DrawingLaunch> launch = read(arguments, keyText);
    if (!launch || launch->databasePassword != launch->userPassword)
        return std::nullopt;
    DrawingSecretHandOver::Secrets secrets;
    if (!DrawingSecretHandOver::redeem(launch->databasePassword, secrets))
        return std::nullopt;
    launch->databasePassword = secrets.databasePassword;
    launch->userPassword = secrets.userPassword;
    return launch;
}
