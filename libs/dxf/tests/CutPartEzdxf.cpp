/*
 * Compares what ezdxf and the library's own reader find in the same DXF files. One Python run
 * dumps all paths as JSON keyed by path; each file is then read here and matched block by block.
 * The result tells whether the comparison took place, not whether it passed, since mismatches are
 * reported as test failures.
 */
#include "CutPartEzdxf.h"

#include "CQoDXFDocument.h"
#include "DxfSeenRecords.h"
#include "DxfTestFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

bool ExpectEzdxfSeesPieces(const QStringList &paths)
{
    QByteArray output;
    bool missing = false;
    if (!RunPythonScript(QStringLiteral("dump_dxf.py"), paths, output, &missing)) {
        // Only a missing ezdxf is a quiet reason to return false; another script error also fails
        // the test.
        EXPECT_TRUE(missing) << output.toStdString();
        return false;
    }
    const QJsonObject dumps = QJsonDocument::fromJson(output).object();
    for (const QString &path : paths) {
        SCOPED_TRACE(path.toStdString());
        CQoDXFDocument read;
        EXPECT_EQ(read.ReadFile(path), 1);
        const QJsonObject dump = dumps[path].toObject();
        EXPECT_TRUE(dump[u"errors"].toArray().isEmpty()) << QJsonDocument(dump).toJson().toStdString();
        const QJsonObject blocks = dump[u"blocks"].toObject();
        const QJsonArray inserts = dump[u"modelspace"][u"inserts"].toArray();
        // Each block must have exactly one insert in model space, in block order: M0, M1 and so
        // on.
        EXPECT_EQ(blocks.size(), read.m_Blocks.GetBlockCount());
        EXPECT_EQ(inserts.size(), read.m_Blocks.GetBlockCount());
        for (int b = 0; b < read.m_Blocks.GetBlockCount(); ++b) {
            const QString name = QStringLiteral("M%1").arg(b);
            const CQoDXFBlock block = read.GetBlock(b);
            EXPECT_EQ(block.GetName(), name);
            EXPECT_EQ(inserts[b][u"name"].toString(), name);
            // A missing block is reported once, and the others are still compared.
            if (!blocks.contains(name)) {
                ADD_FAILURE() << "ezdxf sees no block " << name.toStdString();
                continue;
            }
            ExpectSeen(blocks[name].toObject(), block, name.toStdString());
        }
    }
    return true;
}
