/*
 * Collects a template number, style, class and series, and after OK stores them as a new template
 * row and has its drawings made. The lists are filled in the order styles, classes, series,
 * because the series query needs the class key. Choosing a style brings in its own class, series
 * and picture, and choosing a class refills the series. The style and class boxes each have a
 * string list with the key of every loaded entry at the same index. The list queries share the
 * application's data set and close it before the next one runs.
 */
#include "CCreateTemplateDlg.h"

#include "CDocPictureBox.h"
#include "CTaskSheet.h"
#include "TemplateDrawings.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/DialogLanguage.h"
#include "draw/dialogs/DialogUnits.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/DrawStrings.h"
#include "draw/shell/GlobalHelpers.h"
#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ScopedTransaction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Lets a braced list be passed as parameters, in the order of the question marks.
SqlParameters Values(const QVariantList &values)
{
    return SqlParameters(values);
}

} // namespace

CCreateTemplateDlg::CCreateTemplateDlg(CSketchloomApp &app, QWidget *parent)
    : CTaskSheetPage(TemplateId, QStringLiteral("创建样板"), parent), m_app(app),
      m_editNumber(Numbered(new QLineEdit(this), 1385)), m_listStyles(Numbered(new QComboBox(this), 1384)),
      m_listClasses(Numbered(new QComboBox(this), 1179)), m_listSeries(Numbered(new QComboBox(this), 1178)),
      m_chkSpec(Numbered(new QCheckBox(QStringLiteral("规格图"), this), 1383)),
      m_chkSewing(Numbered(new QCheckBox(QStringLiteral("缝制样式图"), this), 1120)),
      m_picture(Numbered(new CDocPictureBox(this), 1152))
{
    auto *fields = new QGroupBox(this);
    auto *grid = new QGridLayout(fields);
    // Labels and controls are paired by index, so both arrays must keep the same order.
    const std::pair<int, const char *> labels[] = {
        {1030, "样板号:"}, {1031, "款号:"}, {1155, "分类:"}, {1399, "系列:"}};
    QWidget *controls[] = {m_editNumber, m_listStyles, m_listClasses, m_listSeries};
    for (int row = 0; row < 4; ++row) {
        grid->addWidget(
            Numbered(new QLabel(QString::fromUtf8(labels[row].second), fields), labels[row].first), row, 0);
        grid->addWidget(controls[row], row, 1);
    }
    auto *boxes = new QHBoxLayout;
    boxes->addWidget(Numbered(new QLabel(QStringLiteral("同时新建:"), fields), 1400));
    boxes->addWidget(m_chkSpec);
    boxes->addWidget(m_chkSewing);
    boxes->addStretch(1);
    grid->addLayout(boxes, 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    m_picture->setMinimumSize(DialogUnitsX(130), DialogUnitsY(110));
    auto *row = new QHBoxLayout(this);
    row->addWidget(fields, 1);
    row->addWidget(m_picture);
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // filling the lists does not run these handlers.
    connect(m_listStyles, &QComboBox::activated, this, &CCreateTemplateDlg::OnStyleNumberChanged);
    connect(m_listClasses, &QComboBox::activated, this, &CCreateTemplateDlg::OnClassChanged);
    // The handlers flip the flags instead of reading the boxes, so box and flag must start out
    // equal. OnInitDialog sees to that, and its setChecked calls emit no clicked signal.
    connect(m_chkSpec, &QCheckBox::clicked, this, [this] { m_bSpec = !m_bSpec; });
    connect(m_chkSewing, &QCheckBox::clicked, this, [this] { m_bSewing = !m_bSewing; });
    setMinimumSize(DialogUnitsX(423), DialogUnitsY(131));
}

// CCreateTempSheet::Run reads this kind after OK to choose the page whose step it runs. Without a
// sheet there is nothing to tell.
void CCreateTemplateDlg::OnSetActive()
{
    if (CTaskSheet *sheet = Sheet())
        sheet->m_nPageKind = PageKind;
}

void CCreateTemplateDlg::OnInitDialog()
{
    LoadDialogLanguageTexts(*this, m_strSection);
    m_chkSpec->setChecked(true);
    m_chkSewing->setChecked(true);
    m_bSpec = 1;
    m_bSewing = 1;
    FillStyleNumbers();
    FillClasses();
    FillSeries();
}

void CCreateTemplateDlg::FillStyleNumbers()
{
    CSQLDataSetBase &data = m_app.m_dataSet;
    // A failed query and an empty result end alike: no entries, no style key and the empty
    // picture.
    if (!data.ExecSql(QStringLiteral("SELECT DISTINCT cCompStyleNo, MID FROM JqBasicStyle WHERE "
                                     "COALESCE(cCompStyleNo, '') <> '' ORDER BY MID")) ||
        data.IsEof()) {
        if (data.IsOpen())
            data.Close();
        LoadStylePicture(QString(), QStringLiteral("Draw"), QStringLiteral("ProductStyle"));
        return;
    }
    for (; !data.IsEof(); data.MoveNext()) {
        // DISTINCT applies to number and MID together, so a number stored under two MIDs appears
        // twice, each entry with its own key.
        m_listStyles->addItem(data.GetFieldValue(QStringLiteral("cCompStyleNo")));
        m_arrStyleKeys << data.GetFieldValue(QStringLiteral("MID"));
    }
    data.Close();
    // A style drawing opens the page on its own style: the entry of exactly that number.
    int chosen = 0;
    const CSketchloomDoc *document = AfxGetActiveDoc();
    // A number that is not in the list gives -1, which qMax turns into the first entry.
    if (document && document->m_nDocType == 1 && !document->m_strStyleNo.isEmpty())
        chosen = qMax(0, m_listStyles->findText(document->m_strStyleNo, Qt::MatchExactly));
    m_listStyles->setCurrentIndex(chosen);
    m_strStyleKey = m_arrStyleKeys.value(chosen);
    LoadStylePicture(m_strStyleKey, QStringLiteral("Draw"), QStringLiteral("ProductStyle"));
}

void CCreateTemplateDlg::FillClasses()
{
    m_listClasses->clear();
    m_arrClassKeys.clear();
    CSQLDataSetBase &data = m_app.m_dataSet;
    // Classes are the rows directly below the top row named "款式". COALESCE lets a null PreMID
    // count as empty, which marks a top row.
    if (data.ExecSql(QStringLiteral("SELECT MID, cTypeName FROM JqNormalType WHERE COALESCE(PreMID, '') = "
                                    "(SELECT MID FROM JqNormalType WHERE COALESCE(PreMID, '') = '' AND "
                                    "cTypeName = ?) ORDER BY cTypeName, MID"),
                     Values({QStringLiteral("款式")}))) {
        for (; !data.IsEof(); data.MoveNext()) {
            m_listClasses->addItem(data.GetFieldValue(QStringLiteral("cTypeName")));
            m_arrClassKeys << data.GetFieldValue(QStringLiteral("MID"));
        }
    }
    if (data.IsOpen())
        data.Close();
    // The first class is also the one FillSeries works with at opening. With no classes the key is
    // still empty then, and the series list stays empty.
    if (!m_arrClassKeys.isEmpty()) {
        m_listClasses->setCurrentIndex(0);
        m_strClassKey = m_arrClassKeys.first();
    }
}

void CCreateTemplateDlg::FillSeries()
{
    m_listSeries->clear();
    // An empty key would match the top rows, whose PreMID counts as empty, and list them as
    // series.
    if (m_strClassKey.isEmpty())
        return;
    CSQLDataSetBase &data = m_app.m_dataSet;
    if (data.ExecSql(QStringLiteral("SELECT cTypeName FROM JqNormalType WHERE COALESCE(PreMID, '') = ? "
                                    "ORDER BY cTypeName, MID"),
                     Values({m_strClassKey}))) {
        for (; !data.IsEof(); data.MoveNext())
            m_listSeries->addItem(data.GetFieldValue(QStringLiteral("cTypeName")));
    }
    if (data.IsOpen())
        data.Close();
    if (m_listSeries->count())
        m_listSeries->setCurrentIndex(0);
}

// Takes over the class and series stored with the chosen style. A failed query or a missing row
// leaves both texts empty, which is handled like a value not found in the lists.
void CCreateTemplateDlg::ApplyStyleClassAndSeries()
{
    const int position = m_listStyles->currentIndex();
    if (position < 0 || position >= m_arrStyleKeys.size())
        return;
    CSQLDataSetBase &data = m_app.m_dataSet;
    QString styleClass;
    QString series;
    if (data.ExecSql(QStringLiteral("SELECT cStyleA, cStyleB FROM JqBasicStyle WHERE MID = ?"),
                     Values({m_arrStyleKeys.at(position)})) &&
        !data.IsEof()) {
        styleClass = data.GetFieldValue(QStringLiteral("cStyleA"));
        series = data.GetFieldValue(QStringLiteral("cStyleB"));
    }
    if (data.IsOpen())
        data.Close();
    const int classPosition =
        styleClass.isEmpty() ? -1 : m_listClasses->findText(styleClass, Qt::MatchExactly);
    // A class that is not in the list leaves the former key, so the series offered stay those of
    // that key.
    if (classPosition >= 0 && classPosition < m_arrClassKeys.size())
        m_strClassKey = m_arrClassKeys.at(classPosition);
    // Must run before the series is looked up, because the search goes through the refilled list.
    FillSeries();
    // The style's own texts stand in the lists even where they are no entry of them.
    m_listClasses->setEditable(classPosition < 0);
    // setEditText needs the line edit that an editable box has, so the editable state is set
    // first. A style with a listed class but an unlisted series gets a fixed class box and an
    // editable series box holding its text, and InsertTemplateRow stores that text through
    // currentText.
    if (classPosition >= 0)
        m_listClasses->setCurrentIndex(classPosition);
    else
        m_listClasses->setEditText(styleClass);
    const int seriesPosition = series.isEmpty() ? -1 : m_listSeries->findText(series, Qt::MatchExactly);
    m_listSeries->setEditable(seriesPosition < 0);
    if (seriesPosition >= 0)
        m_listSeries->setCurrentIndex(seriesPosition);
    else
        m_listSeries->setEditText(series);
}

void CCreateTemplateDlg::OnStyleNumberChanged()
{
    ApplyStyleClassAndSeries();
    // value() gives an empty key for an index out of range, and the empty picture follows from
    // that.
    m_strStyleKey = m_arrStyleKeys.value(m_listStyles->currentIndex());
    LoadStylePicture(m_strStyleKey, QStringLiteral("Draw"), QStringLiteral("ProductStyle"));
}

void CCreateTemplateDlg::OnClassChanged()
{
    // Ends the editable state that a style with an unlisted class or series may have left behind.
    m_listClasses->setEditable(false);
    const int position = m_listClasses->currentIndex();
    // An entry typed into the editable box and confirmed with Return has no key, and the range
    // check then keeps the former one.
    if (position >= 0 && position < m_arrClassKeys.size())
        m_strClassKey = m_arrClassKeys.at(position);
    m_listSeries->setEditable(false);
    FillSeries();
}

// An empty owner skips the query. That, a file not found and an empty image all end with the same
// placeholder bitmap.
void CCreateTemplateDlg::LoadStylePicture(const QString &owner, const QString &kind, const QString &fileKind)
{
    std::unique_ptr<MemoryStream> stream;
    if (!owner.isEmpty())
        m_app.m_dataSet.ReadDBIStreamFile(
            stream,
            QStringLiteral("SELECT iImage FROM TBX_File WHERE LID = ? AND cType = ? AND cFileType = ? "
                           "ORDER BY MID"),
            QStringLiteral("iImage"), Values({owner, kind, fileKind}));
    if (stream && !stream->data().isEmpty())
        m_picture->ShowFitted(stream->data());
    else
        m_picture->ShowBitmap(CDocPictureBox::EmptyBoxBitmap);
}

// The caller makes the key, so the same value names the row, goes to the procedure and later leads
// to the drawings.
bool CCreateTemplateDlg::InsertTemplateRow(const QString &key)
{
    CSQLDataSetBase &data = m_app.m_dataSet;
    if (!data.m_pConnection)
        return false;
    return ScopedTransaction::Run(*data.m_pConnection, ScopedTransaction::Write, [&] {
        // Read once, so the making and modifying dates of the new row are equal, and taken from
        // the server so that they do not depend on this machine's clock.
        const QDateTime now = data.m_pConnection->serverTime();
        data.ExecSql(
            QStringLiteral("INSERT INTO JqTemplete (MID, cMaker, tMakeDate, cModifyMan, tModifyDate, "
                           "cBranchCode, cTempleteNo, cCompStyleNo, cStyleType, cStyleSeries, StyLid) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            Values({key, m_app.m_strUserCode, now, m_app.m_strUserCode, now, m_app.m_strBranchCode,
                    m_editNumber->text(), m_listStyles->currentText(), m_listClasses->currentText(),
                    m_listSeries->currentText(), m_strStyleKey}));
        if (data.m_bError)
            return false;
        // The style's key comes first and the new template's second. The row must already be
        // inserted, because the procedure completes it, and a failure here takes the row back as
        // well.
        if (!data.m_pConnection->callProcedure(QStringLiteral("sp_loadtpfromsty"), {m_strStyleKey, key})) {
            AfxShowMessageBox(AfxGetAppTitle(), data.m_pConnection->errorText(), MB_OK | MB_ICONHAND);
            return false;
        }
        return true;
    });
}

void CCreateTemplateDlg::CreateTemplate()
{
    // The sheet has already ended with OK at this point, so an empty number only shows the message
    // and nothing is created.
    if (m_editNumber->text().isEmpty()) {
        AfxSourcerMessageBox(IDS_TEMPLATE_NUMBER_EMPTY, MB_OK, 0);
        return;
    }
    const QString key = AfxGuidToString().trimmed();
    // Drawings are made only once the row and the procedure have both succeeded.
    if (!InsertTemplateRow(key))
        return;
    // The first two choices come from the check boxes, and the third is fixed to false because the
    // page has no box for it. The last two arguments receive the template number and style name.
    MakeTemplateDrawings(key, {m_bSpec != 0, m_bSewing != 0, false}, m_strTempletNo, m_strStyleName);
}
