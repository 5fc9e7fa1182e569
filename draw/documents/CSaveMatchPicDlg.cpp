/*
 * Stores the active document as a new matching picture under a name joined from a prefix and a
 * typed part. OnOK tests the name, makes the pictures, and then inserts the row and its component
 * links in one transaction. The document is bound to the new key after that transaction has
 * succeeded. Name test, insert and links share theApp.m_dataSet, whose m_bError decides whether
 * the next step may run.
 */
#include "CSaveMatchPicDlg.h"

#include "CSaveDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/DrawStrings.h"
#include "draw/shell/ElementPictures.h"
#include "draw/shell/GlobalHelpers.h"
#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/AfxPictures.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "libs/sqldb/OperationTimeText.h"
#include "platform/ado/ScopedTransaction.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The picture PNG-encoded under its ".jpg" name, and the 128-pixel thumbnail.
const DrawingPictureNames MatchPictures = {QStringLiteral("daoTemplete.emf"),
                                           QStringLiteral("daoTemplete.jpg"), ElementPng,
                                           QStringLiteral("sldaoTemplete.jpg"), 128};

} // namespace

CSaveMatchPicDlg::CSaveMatchPicDlg()
    : CBCGPBaseLanguageDlg(TemplateId, nullptr), m_editPrefix(new QLineEdit(this)),
      m_editName(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("保存搭配效果图:"));
    SetControlId(m_editPrefix, 1555);
    SetControlId(m_editName, 1554);
    auto *label = new QLabel(QStringLiteral("搭配图名称 :"), this);
    SetControlId(label, 1030);
    auto *ok = new QPushButton(QStringLiteral("确定"), this);
    SetControlId(ok, ResultSaved);
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("取消"), this);
    SetControlId(cancel, ResultCancel);
    connect(ok, &QPushButton::clicked, this, &CSaveMatchPicDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &CSaveMatchPicDlg::reject);
    auto *name = new QHBoxLayout;
    name->addWidget(label);
    name->addWidget(m_editPrefix, 1);
    name->addWidget(m_editName, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *column = new QVBoxLayout(this);
    column->addLayout(name);
    column->addLayout(buttons);
    setMinimumWidth(400);
}

bool CSaveMatchPicDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    // Replaces whatever the caller put into m_strPrefix; the name, in contrast, can be preset.
    m_strPrefix = AfxStrToUniCodeStr(IDS_MATCH_PICTURE_PREFIX);
    m_editPrefix->setText(m_strPrefix);
    m_editName->setText(m_strName);
    m_editName->setFocus();
    return true;
}

void CSaveMatchPicDlg::reject()
{
    // The cancel button and Escape both arrive here, so the opener gets 1103 instead of the plain
    // QDialog result.
    EndDialog(ResultCancel);
}

bool CSaveMatchPicDlg::OnOK()
{
    m_strPrefix = m_editPrefix->text();
    m_strName = m_editName->text();
    CSketchloomDoc *document = AfxGetActiveDoc();
    CSQLDataSetBase &data = theApp.m_dataSet;
    if (!document || !data.m_pConnection)
        return false;
    // The same joined string is tested, stored and given to the document; no extension is added.
    const QString fileName = m_strPrefix + m_strName;
    const bool taken = CSaveDlg::FileNameExists(fileName);
    if (data.m_bError)
        return false;
    if (taken) {
        AfxSourcerMessageBox(IDS_FILE_NAME_TAKEN, MB_OK, 0);
        return false;
    }
    // A fresh key makes this a new row even when the document already has one.
    const QString key = AfxGuidToString();
    const DrawingPictures pictures =
        ElementPictures::Make(document->Layer(), theApp.m_settings.BKGClr, MatchPictures);
    // Has to come before the insert, which is handed the working file at m_strDrawingPath; a write
    // still under way could leave that file incomplete.
    document->Layer().WaitSnapshotWrites();
    const bool stored = ScopedTransaction::Run(*data.m_pConnection, ScopedTransaction::Write, [&] {
        data.InsertMatchToTbxFile(key, m_strOwnerKey, fileName, QStringLiteral("Draw"),
                                  QStringLiteral("Match"), m_strDrawingPath, pictures.picture,
                                  pictures.thumbnail, theApp.m_strUserCode, localTimeText());
        // A failed link fails the whole store, so no picture row is committed with links lost to a
        // database error.
        return !data.m_bError && LinkComponents(*document, key);
    });
    if (!stored)
        return false;
    // Layer and document change after the commit, so a failed store has no binding to put back.
    // Both must get the same key.
    document->Layer().SetFileKey(key);
    document->m_strMID = key;
    document->m_strFileName = fileName;
    EndDialog(ResultSaved);
    return true;
}

bool CSaveMatchPicDlg::LinkComponents(CSketchloomDoc &document, const QString &key)
{
    if (document.m_nDocType != 10)
        return true;
    const QStringList components = document.m_mapMatch.values();
    const QStringList children = document.m_matchKeys;
    // Components and children are paired by index, so lists of different length cannot be matched;
    // the picture is then stored without links.
    if (components.size() != children.size())
        return true;
    CSQLDataSetBase &data = theApp.m_dataSet;
    for (qsizetype i = 0; i < components.size(); ++i) {
        if (!data.ExecSql(QStringLiteral("SELECT MID, LID FROM TBX_File WHERE MID = ?"),
                          SqlParameters(QVariantList{components[i]})))
            return !data.m_bError;
        // Read out before the insert below, which reuses the same data set.
        const QString owner = data.GetFieldValue(QStringLiteral("LID"));
        data.ExecSql(
            QStringLiteral("INSERT INTO QoStyleByStyle (cMatchFileMID, cMainID, cChildID) VALUES (?, ?, ?)"),
            SqlParameters(QVariantList{key, owner, children[i]}));
        if (data.m_bError)
            return false;
    }
    return true;
}
