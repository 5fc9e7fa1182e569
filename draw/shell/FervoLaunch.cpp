#include "FervoLaunch.h"

#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"

#include "platform/DrawingCommandLine.h"
#include "platform/SystemSettings.h"

namespace FervoLaunch {

QString RecordValue(const CSketchloomDoc &document, int formNumber)
{
    QString value = QLatin1String(NoRecord);
    switch (document.m_nDocType) {
    case 1:
    case 5: {
        const QString *byForm[] = {&document.m_strStyleMID, &document.m_strThemeMID,
                                   &document.m_strDesignTaskMID, &document.m_strStyleMID};
        if (formNumber >= 0 && formNumber < 4)
            value = *byForm[formNumber];
        break;
    }
    case 6:
    case 7:
        if (formNumber == 0)
            value = document.m_strThemeMID;
        break;
    case 0:
    case 2:
    case 3:
    case 8:
        break;
    default:
        return QString();
    }
    return value.isEmpty() ? QLatin1String(NoRecord) : value;
}

QStringList Arguments(qint64 frameHandle, const QString &form, const QString &recordValue,
                      const QString &passwordBlock)
{
    QStringList arguments{QStringLiteral("/HHH"), QString::number(frameHandle), QStringLiteral("/SKIP"),
                          theApp.m_strUserCode,   QStringLiteral("/FERVO"),     theApp.m_strDBName,
                          theApp.m_strDBServer};
    if (!recordValue.isEmpty())
        arguments << form << recordValue;
    // The shared key text with a 256-bit key.
    const QString keyText = SystemSettings().sharedKeyText();
    arguments << DrawingCommandLine::encipher(theApp.m_strDBUser, keyText)
              << DrawingCommandLine::encipher(passwordBlock, keyText);
    return arguments;
}

} // namespace FervoLaunch
