/*
 * Checks the DXF reader against files that it did not write itself. A Python script makes the
 * files with ezdxf and describes their content in corpus.json; the test reads each file and
 * compares blocks, entities, inserts and passed-over records with that description.
 */
#include "DxfSeenRecords.h"
#include "DxfTestFiles.h"
#include "QoFileIODll.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

// Files that ezdxf writes, in both file versions, read as the script says it filled them.
TEST(DxfCorpus, EzdxfFilesReadAsTheyWereMade)
{
    DxfScratch scratch;
    QByteArray output;
    bool missing = false;
    if (!RunPythonScript(QStringLiteral("make_corpus.py"), {scratch.Path(QString())}, output, &missing)) {
        // Without ezdxf the test is skipped; a script that fails for another reason is a failure
        // and shows its output.
        if (missing)
            GTEST_SKIP() << kEzdxfMissing;
        FAIL() << output.toStdString();
    }
    QFile json(scratch.Path(QStringLiteral("corpus.json")));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    const QJsonObject corpus = QJsonDocument::fromJson(json.readAll()).object();
    // Unreadable JSON gives an empty object, and the loop below would then pass without checking
    // anything.
    ASSERT_EQ(corpus.size(), 2);
    for (auto file = corpus.begin(); file != corpus.end(); ++file) {
        const std::string name = file.key().toStdString();
        CQoDXFDocument document;
        ASSERT_EQ(document.ReadFile(scratch.Path(file.key())), 1) << name;
        const QJsonObject content = file.value().toObject();
        const QJsonObject blocks = content[u"blocks"].toObject();
        for (auto block = blocks.begin(); block != blocks.end(); ++block) {
            // A name that is not found gives a negative index, so the test stops before it is
            // used.
            const int index = document.m_Blocks.FindBlock(block.key());
            ASSERT_GE(index, 0) << name << " " << block.key().toStdString();
            ExpectSeen(block.value().toObject(), document.GetBlock(index),
                       name + " block " + block.key().toStdString());
        }
        const QJsonObject modelspace = content[u"modelspace"].toObject();
        ExpectSeen(modelspace, document.m_Entities, name + " entities");
        const QJsonArray inserts = modelspace[u"inserts"].toArray();
        // The sizes must agree before the loop reads both lists by the same index.
        ASSERT_EQ(document.m_Entities.GetInsertCount(), inserts.size()) << name;
        for (int i = 0; i < inserts.size(); ++i)
            EXPECT_EQ(document.m_Entities.GetInsert(i).blockName, inserts[i][u"name"].toString()) << name;
        // Every entity outside the dialect is counted as passed over, and only those.
        DxfRecordTally expected;
        const QJsonObject passedOver = content[u"passed_over"].toObject();
        for (auto kind = passedOver.begin(); kind != passedOver.end(); ++kind)
            expected.Add(kind.key().toStdString(), kind.value().toInt());
        // Makes sure that the comparison below is not one of two empty tallies.
        EXPECT_FALSE(expected.IsEmpty()) << name;
        EXPECT_EQ(document.GetPassedOver().Text(), expected.Text()) << name;
    }
}
