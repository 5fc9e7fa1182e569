/*
 * Checks that installing Qt's own catalogues turns its standard button and dialog texts into
 * Chinese, and that an unknown language is reported as a failure.
 */
#include "QtTranslations.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

TEST(QtTranslations, QtsOwnButtonsAndFileDialogsReadInTheProgramsLanguage)
{
    ASSERT_TRUE(QtTranslations::install(*QCoreApplication::instance()))
        << "qt6-translations-l10n installs Qt's catalogues (scripts/install-deps)";
    const struct
    {
        const char *context;
        const char *english;
        const char *chinese;
    } texts[] = {
        {"QPlatformTheme", "&Yes", "是"}, {"QPlatformTheme", "&No", "否"},
        {"QPlatformTheme", "OK", "确定"}, {"QPlatformTheme", "Cancel", "取消"},
        {"QFileDialog", "&Open", "打开"},
    };
    // Looks for the Chinese word inside the translation, since Qt's catalogues may add a shortcut
    // such as (&Y) to it.
    for (const auto &text : texts)
        EXPECT_TRUE(
            QCoreApplication::translate(text.context, text.english).contains(QString::fromUtf8(text.chinese)))
            << text.english << " reads "
            << QCoreApplication::translate(text.context, text.english).toStdString();
}

TEST(QtTranslations, ALanguageWithoutCataloguesKeepsQtsEnglish)
{
    // xx_XX stands for no real language, so no catalogue can match.
    EXPECT_FALSE(QtTranslations::install(*QCoreApplication::instance(), QStringLiteral("xx_XX")));
}

} // namespace
