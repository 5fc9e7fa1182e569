#include "ComponentTexts.h"

#include "ComponentTextTable.h"
#include "ComponentTranslator.h"
#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QDir>

namespace {

constexpr const char *FileName = "cxResourceString.ini";
constexpr const char *Section = "ResourceString";

} // namespace

void LoadComponentTexts(const QString &languageFolder)
{
    IniFile ini(QDir(languageFolder).filePath(QLatin1String(FileName)), CodePage::system(),
                TextEncoding::Utf16Le);
    static ComponentTranslator *translator = nullptr;
    if (!translator && QCoreApplication::instance()) {
        translator = new ComponentTranslator;
        translator->setParent(QCoreApplication::instance());
    }
    for (const ComponentText &text : componentTexts()) {
        const QString key = QLatin1String(text.key);
        const QString value = ini.readString(QLatin1String(Section), key, QString::fromUtf8(text.builtIn));
        ini.writeString(QLatin1String(Section), key, value);
        if (translator)
            translator->setText(QLatin1String(text.context), QLatin1String(text.source), value);
    }
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        QCoreApplication::installTranslator(translator);
    }
}
