#include "FirstRunRegistration.h"
#include "FilePathExtCount.h"
#include "ShellSchema.h"
#include "TSysMgr.h"
#include "platform/ClientSettingsFile.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;
using qelvo::dbtest::BackendTest;

namespace {
class FirstRunRegistrationTest : public BackendTest
{
protected:
    void setUpDatabase() override { createSchema(ShellSchemaText()); }
    int count(const QString &where) { return FilePathExtCount(connection(), where); }
    QTemporaryDir program;
};

TEST_P(FirstRunRegistrationTest, LaterEntryOfOneExtensionWins)
{
    TSysMgr sysMgr(program.path());
    FirstRunRegistration registration(connection(), sysMgr, u"ann"_s);
    const QString icon = program.filePath(u"tmp.jpg"_s);
    QFile file(icon);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("JPEGDATA");
    file.close();

    ASSERT_TRUE(registration.Register({u".dsm"_s, u"Pattern"_s, u"/opt/cad/bin/pattern"_s, icon}));
    ASSERT_TRUE(registration.Register({u".dsm"_s, u"Layout"_s, u"/opt/lay/marker"_s, {}}));
    ASSERT_TRUE(registration.Register({u".prj"_s, u"Pattern"_s, {}, {}}));

    EXPECT_EQ(count(u"iType = 0 AND cName = '.dsm'"_s), 1);
    EXPECT_EQ(count(u"iType = 0 AND cName = '.dsm' AND cFileType = 'Layout' AND bCheck = 1"_s), 1);
    EXPECT_EQ(connection().scalar(u"SELECT iIcon FROM FilePathExt WHERE cName = '.dsm'"_s).toByteArray(),
              QByteArray("JPEGDATA"));
    EXPECT_EQ(ReadExePath(program.path(), u".dsm"_s), u"/opt/lay/marker"_s);
    EXPECT_TRUE(ReadExePath(program.path(), u".prj"_s).isEmpty());
    EXPECT_EQ(sysMgr.ExclusionList, (QStringList{u"/opt/cad/bin/"_s, u"/opt/lay/"_s}));
    EXPECT_EQ(count(u"iType = 4 AND cLogUser = 'ann'"_s), 2);
}

TEST_P(FirstRunRegistrationTest, SavingTwiceAddsNoSecondEnablingRow)
{
    connection().execute(
        u"INSERT INTO FilePathExt (MID, cName, cFileType) VALUES ('{OLD}', '.pla', 'Layout')"_s);
    TSysMgr sysMgr(program.path());
    for (int run = 0; run < 2; ++run) {
        FirstRunRegistration registration(connection(), sysMgr, u"ann"_s);
        ASSERT_TRUE(registration.Register({u".pla"_s, u"Layout"_s, {}, {}}));
    }
    EXPECT_EQ(count(u"cName = '.pla'"_s), 1);
    EXPECT_EQ(count(u"iType = 4 AND LID = '{OLD}' AND cLogUser = 'ann'"_s), 1);
}

QELVO_BACKEND_TESTS(FirstRunRegistrationTest);

} // namespace
