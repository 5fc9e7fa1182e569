// The table's "shown by" column against the code: every class a row names reads the row
// (through ComponentTexts::text in its source file, or as Qt's own widget through the
// translator context of the row), and every class that reads a row is named by it.
#include "ComponentTextTable.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Readers = QHash<QString, QSet<QString>>;

bool skippedFolder(const QString &name)
{
    return name.startsWith(u'.') || name.startsWith(QLatin1String("build")) ||
           name == QLatin1String("tests") || name == QLatin1String("bench") ||
           name == QLatin1String("textkit");
}

// The identifiers quoted in each program source file that reads component texts, by the
// file's class (its base name).
void collectReaders(const QDir &folder, const QSet<QString> &identifiers, Readers &readers)
{
    static const QRegularExpression quoted(QStringLiteral("\"(\\w+)\""));
    for (const QFileInfo &entry : folder.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot)) {
        if (entry.isDir()) {
            if (!skippedFolder(entry.fileName()))
                collectReaders(QDir(entry.filePath()), identifiers, readers);
            continue;
        }
        if (entry.suffix() != QLatin1String("cpp"))
            continue;
        QFile file(entry.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(file.readAll());
        if (!source.contains(QLatin1String("ComponentTexts::text(")))
            continue;
        for (const QRegularExpressionMatch &match : quoted.globalMatch(source)) {
            if (identifiers.contains(match.captured(1)))
                readers[match.captured(1)].insert(entry.completeBaseName());
        }
    }
}

QStringList shownByMismatches(const QList<ComponentText> &rows, const QString &root)
{
    QSet<QString> identifiers;
    for (const ComponentText &row : rows)
        identifiers.insert(row.identifier);
    Readers readers;
    collectReaders(QDir(root), identifiers, readers);

    QStringList mismatches;
    for (const ComponentText &row : rows) {
        const QSet<QString> &read = readers[row.identifier];
        if (!row.applied && (!row.shownBy.isEmpty() || !read.isEmpty()))
            mismatches << row.identifier + QStringLiteral(": not applied, yet shown");
        QStringList contexts;
        for (const QtSourceText &qt : row.qtTexts)
            contexts << qt.context;
        for (const QString &context : contexts) {
            if (!row.shownBy.contains(context))
                mismatches << row.identifier + QStringLiteral(": Qt's ") + context +
                                  QStringLiteral(" shows it");
        }
        for (const QString &shown : row.shownBy) {
            if (!contexts.contains(shown) && !read.contains(shown))
                mismatches << row.identifier + QStringLiteral(": ") + shown +
                                  QStringLiteral(" does not read it");
        }
        for (const QString &reader : read) {
            if (!row.shownBy.contains(reader))
                mismatches << row.identifier + QStringLiteral(": read by ") + reader;
        }
    }
    mismatches.sort();
    return mismatches;
}

void writeFile(const QString &path, const char *text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

ComponentText shownRow(const char *identifier, QStringList shownBy, const char *context = "",
                       bool applied = true)
{
    ComponentText row;
    row.identifier = QLatin1String(identifier);
    if (*context)
        row.qtTexts.append({QLatin1String(context), QStringLiteral("Source")});
    row.applied = applied;
    row.shownBy = std::move(shownBy);
    return row;
}

} // namespace

TEST(ComponentTextReaders, EveryMismatchOfTheColumnAndTheCodeIsNamed)
{
    QTemporaryDir root;
    writeFile(root.filePath(QStringLiteral("kit/Reader.cpp")),
              "auto a = ComponentTexts::text(QStringLiteral(\"idA\"));\n"
              "const auto text = [](const char *id) { return ComponentTexts::text(QLatin1String(id)); };\n"
              "auto b = text(\"idE\");\n");
    writeFile(root.filePath(QStringLiteral("kit/Quoter.cpp")), "auto b = QStringLiteral(\"idB\");\n");
    writeFile(root.filePath(QStringLiteral("kit/tests/ReaderTest.cpp")),
              "auto b = ComponentTexts::text(QStringLiteral(\"idB\"));\n");
    writeFile(root.filePath(QStringLiteral("build/Generated.cpp")),
              "auto b = ComponentTexts::text(QStringLiteral(\"idB\"));\n");
    writeFile(root.filePath(QStringLiteral("kit/Reader.h")), "// ComponentTexts::text(\"idB\")\n");

    const struct
    {
        const char *what;
        ComponentText row;
        QStringList mismatches;
    } cases[] = {
        {"read and named", shownRow("idA", {QStringLiteral("Reader")}), {}},
        {"read through a helper lambda", shownRow("idE", {QStringLiteral("Reader")}), {}},
        {"read but marked as shown nowhere", shownRow("idA", {}), {QStringLiteral("idA: read by Reader")}},
        {"named but not read",
         shownRow("idB", {QStringLiteral("Reader")}),
         {QStringLiteral("idB: Reader does not read it")}},
        {"quoted by a file that reads no texts",
         shownRow("idB", {QStringLiteral("Quoter")}),
         {QStringLiteral("idB: Quoter does not read it")}},
        {"read only by a test",
         shownRow("idB", {QStringLiteral("ReaderTest")}),
         {QStringLiteral("idB: ReaderTest does not read it")}},
        {"shown nowhere and read nowhere", shownRow("idB", {}), {}},
        {"Qt's widget through the translator",
         shownRow("idC", {QStringLiteral("QLineEdit")}, "QLineEdit"),
         {}},
        {"translated but marked as shown nowhere",
         shownRow("idC", {}, "QLineEdit"),
         {QStringLiteral("idC: Qt's QLineEdit shows it")}},
        {"a Qt class without the context",
         shownRow("idD", {QStringLiteral("QLineEdit")}),
         {QStringLiteral("idD: QLineEdit does not read it")}},
        {"not applied, yet read",
         shownRow("idA", {QStringLiteral("Reader")}, "", false),
         {QStringLiteral("idA: not applied, yet shown")}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shownByMismatches({c.row}, root.path()).join(u'\n').toStdString(),
                  c.mismatches.join(u'\n').toStdString())
            << c.what;
}

TEST(ComponentTextReaders, TheShippedColumnMatchesTheCode)
{
    EXPECT_EQ(
        shownByMismatches(componentTexts(), QStringLiteral(QELVO_SOURCE_ROOT)).join(u'\n').toStdString(), "");
    int shown = 0;
    for (const ComponentText &row : componentTexts())
        shown += row.shownBy.isEmpty() ? 0 : 1;
    EXPECT_GT(shown, 0) << "the column is read";
}
