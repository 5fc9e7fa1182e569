#include "SampleState.h"

#include "BrowserQueries.h"
#include "DatabaseErrorStop.h"
#include "FilePathExtRows.h"
#include "FileRecordLookup.h"
#include "MessageFormat.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TInformationFrm.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"

#include <QApplication>

namespace {

struct ModeTexts
{
    int operation;
    const char *refusedState; // the state the mode cannot be applied to
    const char *newState;
};

const ModeTexts Modes[] = {{137, "1", "1"}, {132, "2", "2"}, {138, "0", "0"}};

} // namespace

void ConfirmSampleState(const QString &fileKey, const QImage &picture, int mode, QString &state,
                        QString &remark, bool store)
{
    TDataModule2 &data = DataModule2();
    TSysMgr &sys = SysMgr();
    if (mode < 0 || mode > 2)
        StopSilently();
    std::optional<qelvo::ado::Recordset> record = FileRecordOrWarn(
        QStringLiteral(
            "MID, cFileName, COALESCE(cConfirmState, '0') AS cConfirmState, cConfirmDesc, cAuditMan, cSort"),
        fileKey);
    if (!record)
        StopSilently();
    qelvo::ado::Recordset &row = *record;
    const QString fileName = row.field(QStringLiteral("cFileName")).toText();
    const QString sort = row.field(QStringLiteral("cSort")).toText();
    if (!row.field(QStringLiteral("cAuditMan")).toText().isEmpty())
        sys.RefuseWith(FormatMessage(sys.Text(182), {fileName}));
    if (FilePathExtRows(DataModule2().ADOConnection1(), SysMgr())
            .ReadSystemFlag(QStringLiteral("b13"), true) &&
        sort.isEmpty())
        sys.RefuseWith(FormatMessage(sys.Text(181), {fileName}));
    const ModeTexts &texts = Modes[mode];
    const QString operation = sys.Text(texts.operation);
    if (row.field(QStringLiteral("cConfirmState")).toText() == QLatin1String(texts.refusedState)) {
        if (mode == 2)
            sys.RefuseWith(FormatMessage(sys.Text(136), {fileName}));
        sys.RefuseWith(FormatMessage(sys.Text(135), {fileName, operation}) + u'\n' +
                       row.field(QStringLiteral("cConfirmDesc")).toText());
    }
    const QString defaultRemark =
        QStringList{FormatMessage(sys.Text(141),
                                  {BrowserQueries(DataModule2().ADOConnection1()).GetServerTimeText()}),
                    FormatMessage(sys.Text(142), {data.cUserCode}), FormatMessage(sys.Text(143), {operation}),
                    FormatMessage(sys.Text(150), {sort}), sys.Text(144)}
            .join(QStringLiteral("\r\n"));
    QString question = FormatMessage(sys.Text(139), {fileName, operation});
    if (mode == 1)
        question += u'\n' + FormatMessage(sys.Text(140), {fileName});

    TInformationFrm prompt(data.formLanguage(), QApplication::activeWindow());
    prompt.setPromptKind(TInformationFrm::SampleConfirmPage);
    prompt.setIconKind(2);
    prompt.setHeadline(question);
    prompt.setText(defaultRemark);
    if (!store)
        prompt.setPicture(picture);
    if (prompt.exec() != QDialog::Accepted)
        StopSilently();
    remark = prompt.description();
    state = QString::fromLatin1(texts.newState);
    if (store)
        return;
    if (data.ADOConnection1().execute(
            QStringLiteral(
                "UPDATE TBX_File SET cConfirmState = ?, cConfirmDesc = ?, cConfirmMan = ? WHERE MID = ?"),
            QVariantList{state, remark, data.cUserCode, fileKey}) < 0)
        StopOnDatabaseError(data.ADOConnection1());
}
