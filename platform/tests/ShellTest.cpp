/*
 * Runs Shell against real child processes: recorder writes small shell scripts that act as the
 * programs, and waitForLines reads back what they were started with. The tests cover arguments and
 * show mode, the errors for things that cannot be started, documents opened through xdg-open, and
 * the mode a process reads from its own environment. PATH, the working folder and the show-mode
 * variable belong to the whole process, so the tests that change them restore or unset them at the
 * end.
 */
#include "Shell.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Writes an executable shell script that records its arguments, one a line.
QString recorder(const QTemporaryDir &folder, const QString &name, const QString &output)
{
    const QString path = folder.filePath(name);
    QFile script(path);
    script.open(QIODevice::WriteOnly);
    // All output goes to a .tmp file that is renamed last, so the output path appears only when it
    // is complete. `command -p` finds mv on the system's default path, even while a test has
    // pointed PATH at a folder without it.
    script.write(QStringLiteral("#!/bin/sh\n"
                                "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1.tmp'\n"
                                "printf 'show=%s\\n' \"$QELVO_SHOW_WINDOW\" >> '%1.tmp'\n"
                                "command -p mv '%1.tmp' '%1'\n")
                     .arg(output)
                     .toUtf8());
    // Closing flushes the buffered text, so the script is whole before it is started.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Runs the event loop for up to five seconds until the file appears. A file that never comes gives
// an empty list, so the caller's comparison fails instead of blocking. Empty lines are dropped, so
// an empty argument would not show.
QStringList waitForLines(const QString &path)
{
    const QDeadlineTimer deadline(5000);
    while (!QFile::exists(path) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

TEST(Shell, StartsProgramsWithTheirArgumentsAsGivenAndTheShowMode)
{
    QTemporaryDir folder;
    const struct
    {
        Shell::ShowMode mode;
        QString show;
    } cases[] = {{Shell::ShowMode::Normal, ""},
                 {Shell::ShowMode::Hidden, "hidden"},
                 {Shell::ShowMode::Maximized, "maximized"}};
    int run = 0;
    for (const auto &c : cases) {
        // Each case needs its own output file, or waitForLines would return at once with the
        // previous case's lines. The increment pairs out0 with program1.
        const QString output = folder.filePath(QStringLiteral("out%1").arg(run++));
        const QString program = recorder(folder, QStringLiteral("program%1").arg(run), output);
        // Arguments that a shell would split, expand or cut at the semicolon; they must arrive
        // unchanged, each as one line.
        const QStringList arguments = {QStringLiteral("/Autoupdate"), QStringLiteral("two words"),
                                       QStringLiteral("$(touch injected)"), QStringLiteral("\"quoted\";rm")};
        QString error;
        ASSERT_TRUE(Shell::startProgram(program, arguments, c.mode, &error)) << error.toStdString();
        EXPECT_EQ(waitForLines(output), arguments + QStringList{QStringLiteral("show=") + c.show});
    }
    // A command substitution run in the current folder would have left this file there.
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("injected"))));
}

TEST(Shell, MissingProgramsGiveAClearError)
{
    QTemporaryDir folder;
    QFile plain(folder.filePath(QStringLiteral("notes.txt")));
    plain.open(QIODevice::WriteOnly);
    plain.close();
    // The first two do not exist, one given as a path and one as a bare name. The last two exist:
    // a folder, whose execute bit does not make it a program, and a file created without that bit.
    const struct
    {
        QString program;
        QString error;
    } cases[] = {
        {folder.filePath(QStringLiteral("Sketchloom_S")), QStringLiteral("does not exist")},
        {QStringLiteral("no-such-program-qelvo"), QStringLiteral("does not exist")},
        {folder.path(), QStringLiteral("is not a program")},
        {plain.fileName(), QStringLiteral("is not a program")},
    };
    for (const auto &c : cases) {
        QString error;
        EXPECT_FALSE(Shell::startProgram(c.program, {}, Shell::ShowMode::Hidden, &error));
        EXPECT_TRUE(error.contains(c.error) && error.contains(c.program)) << error.toStdString();
    }
}

TEST(Shell, DocumentsOpenWithTheDesktopOpener)
{
    QTemporaryDir folder;
    const QString output = folder.filePath(QStringLiteral("opened"));
    QDir().mkpath(folder.filePath(QStringLiteral("bin")));
    recorder(folder, QStringLiteral("bin/xdg-open"), output);
    // The leading dash would make the bare name look like an option to xdg-open, so the recorded
    // argument has to be the full path, although the test passes the relative one.
    QFile document(folder.filePath(QStringLiteral("-sheet.xlsx")));
    document.open(QIODevice::WriteOnly);
    document.close();
    const QByteArray savedPath = qgetenv("PATH");
    const QString savedCurrent = QDir::currentPath();
    qputenv("PATH", QFile::encodeName(folder.filePath(QStringLiteral("bin"))));
    QDir::setCurrent(folder.path());

    QString error;
    EXPECT_TRUE(Shell::openDocument(QStringLiteral("-sheet.xlsx"), &error)) << error.toStdString();
    EXPECT_EQ(waitForLines(output), (QStringList{document.fileName(), QStringLiteral("show=")}));
    EXPECT_FALSE(Shell::openDocument(QStringLiteral("missing.xlsx"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("does not exist")));
    // The recorder lies one level down in bin, so with this PATH no opener is found, though the
    // document exists.
    qputenv("PATH", QFile::encodeName(folder.path()));
    EXPECT_FALSE(Shell::openDocument(document.fileName(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("xdg-open")));

    // The checks above are EXPECT, not ASSERT, so a failed one still reaches these two lines.
    QDir::setCurrent(savedCurrent);
    qputenv("PATH", savedPath);
}

TEST(Shell, RequestedShowModeComesFromTheStarter)
{
    // Letter case does not matter, and an empty or unknown value falls back to Normal.
    const struct
    {
        QByteArray value;
        Shell::ShowMode mode;
    } cases[] = {{"hidden", Shell::ShowMode::Hidden},
                 {"MAXIMIZED", Shell::ShowMode::Maximized},
                 {"", Shell::ShowMode::Normal},
                 {"sideways", Shell::ShowMode::Normal}};
    for (const auto &c : cases) {
        qputenv(Shell::ShowModeVariable, c.value);
        EXPECT_EQ(Shell::requestedShowMode(), c.mode) << c.value.data();
    }
    qunsetenv(Shell::ShowModeVariable);
}
