#pragma once

#include <QString>

class QCoreApplication;

// Qt's own texts (file dialogs, the buttons of message boxes, context menus of edits) in
// the language of the programs' texts, from the translations that Debian's
// qt6-translations-l10n installs beside Qt.
namespace QtTranslations {
// The language of the programs' built-in texts.
inline constexpr const char *ProgramLanguage = "zh_CN";
// Installs Qt's catalogues of that language into the application; false when none of them
// is installed (Qt then keeps its English texts).
bool install(QCoreApplication &application, const QString &language = QString::fromLatin1(ProgramLanguage));
} // namespace QtTranslations
