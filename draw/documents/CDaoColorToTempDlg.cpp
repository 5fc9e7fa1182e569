#include "CDaoColorToTempDlg.h"

#include "DesignTaskRows.h"
#include "StoredThumbnail.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CCaptionButton.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/DrawStrings.h"
#include "draw/shell/ElementPictures.h"
#include "guikit/ProgramPictures.h"
#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxPictures.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "libs/sqldb/StringResources.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ScopedTransaction.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The list's column headers, by number.
const QHash<int, QString> &HeaderTexts()
{
    static const QHash<int, QString> table = {
        {62191, QStringLiteral("设计师")},       {62192, QStringLiteral("款式数量")},
        {62193, QStringLiteral("要求完成日期")}, {62194, QStringLiteral("备注")},
        {62195, QStringLiteral("开始量")},       {62196, QStringLiteral("完成量")},
    };
    return table;
}

QString Text(int id)
{
    static const bool registered = [] {
        StringResources::instance().addLibraryTable(HeaderTexts());
        return true;
    }();
    Q_UNUSED(registered);
    return AfxStrToUniCodeStr(id);
}

const DrawingPictureNames StylePictures = {QStringLiteral("ProductStyle.emf"),
                                           QStringLiteral("ProductStyle.jpg"), ElementJpeg,
                                           QStringLiteral("SLProductStyle.jpg"), 128};

// The style row: the task's columns copied by the statement, every other value bound.
const QString InsertStyle = QStringLiteral(
    "INSERT INTO JqBasicStyle (MID, cMaker, cModifyMan, tMakeDate, tModifyDate, cDesignTaskMID, "
    "cCustStyleNo, "
    "cCustomer, cCustomerMID, cMaterials, cColors, iPriceA, iPriceB, cBrand, cSeason, cStyleA, cStyleB, "
    "cType, "
    "cDesigner, cTheme, cStyle, cBranchCode, cCompStyleNo, cStyleCHName) "
    "SELECT ?, ?, ?, ?, ?, MID, cCustomerNo, ?, ?, cMaterialTypeB, cColor, iPriceA, iPriceB, ?, ?, cStyleA, "
    "cStyleB, 'Normal', cDesigner, cTheme, cSculpt, ?, ?, ? FROM MarketAnalysis WHERE MID = ?");

} // namespace

CDaoColorToTempDlg::CDaoColorToTempDlg(CSketchloomDoc &document, CSQLDataSetBase &data,
                                       const QString &userCode, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_listTask(Numbered(new QTableWidget(this), TaskListId)),
      m_editStyleNo(Numbered(new QLineEdit(this), StyleNoEditId)),
      m_editStyleName(Numbered(new QLineEdit(this), StyleNameEditId)),
      m_btnWrite(Numbered(new QPushButton(QStringLiteral("写数据到数据库"), this), WriteButtonId)),
      m_btnPicture(new CCaptionButton(this, PictureButtonId)), m_document(document), m_data(data),
      m_strUserCode(userCode)
{
    setWindowTitle(QStringLiteral("配色图保存为款式任务:"));
    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("款式任务:"), this), 0, 0, 1, 2);
    layout->addWidget(m_listTask, 1, 0, 1, 2);
    auto *info = new QGroupBox(QStringLiteral("款式任务信息: "), this);
    auto *fields = new QGridLayout(info);
    fields->addWidget(new QLabel(QStringLiteral("公司款号"), info), 0, 0);
    fields->addWidget(m_editStyleNo, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("款式名称"), info), 1, 0);
    fields->addWidget(m_editStyleName, 1, 1);
    layout->addWidget(info, 2, 0);
    m_btnPicture->setMinimumSize(128, 128);
    layout->addWidget(m_btnPicture, 2, 1);
    m_btnWrite->setAutoDefault(false);
    layout->addWidget(m_btnWrite, 3, 1);
    connect(m_btnWrite, &QPushButton::clicked, this, &CDaoColorToTempDlg::OnWriteToDatabase);
    connect(m_listTask, &QTableWidget::cellClicked, this, [this](int row, int) { OnTaskClick(row); });
    resize(720, 480);
}

bool CDaoColorToTempDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    const int widths[] = {95, 115, 165, 115, 85, 115};
    m_listTask->setColumnCount(6);
    QStringList headers;
    for (int column = 0; column < 6; ++column) {
        headers << Text(62191 + column);
        m_listTask->setColumnWidth(column, widths[column]);
    }
    m_listTask->setHorizontalHeaderLabels(headers);
    m_listTask->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listTask->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listTask->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listTask->setShowGrid(true);
    m_listTask->verticalHeader()->hide();
    LoadTasks();
    MakeStylePictures();
    return true;
}

void CDaoColorToTempDlg::LoadTasks()
{
    const QString designer = m_data.DaoGetUserNameWCode(m_strUserCode);
    // The user's design tasks: their delivery row exists, their designer is the user's name.
    const bool rows =
        m_data.ExecSql(QLatin1String(DesignTaskRows) +
                           QStringLiteral("d.MID IS NOT NULL AND t.cDesigner = ? ORDER BY t.MID"),
                       SqlParameters(QVariantList{designer}));
    const char *const columns[] = {"cDesigner", "iStyleDemand", "tAskFinishDate",
                                   "cRemark",   "iStartNum",    "iEndNum"};
    for (; rows && !m_data.IsEof(); m_data.MoveNext()) {
        const int row = m_listTask->rowCount();
        m_listTask->insertRow(row);
        for (int column = 0; column < 6; ++column)
            m_listTask->setItem(row, column,
                                new QTableWidgetItem(m_data.GetFieldValue(QLatin1String(columns[column]))));
        m_arrTaskMID << m_data.GetFieldValue(QStringLiteral("MID"));
    }
    m_data.Close();
    // Without a task nothing can be written: no style without its task.
    m_btnWrite->setEnabled(!m_arrTaskMID.isEmpty());
    if (m_arrTaskMID.isEmpty())
        return;
    m_listTask->setFocus();
    m_listTask->selectRow(0);
    m_strTaskMID = m_arrTaskMID.first();
}

void CDaoColorToTempDlg::OnTaskClick(int row)
{
    if (row >= 0 && row < m_arrTaskMID.size())
        m_strTaskMID = m_arrTaskMID[row];
}

void CDaoColorToTempDlg::MakeStylePictures()
{
    const DrawingPictures pictures =
        ElementPictures::Make(m_document.Layer(), theApp.m_settings.BKGClr, StylePictures);
    m_strPicturePath = pictures.picture;
    m_strThumbPath = pictures.thumbnail;
    m_btnPicture->m_strPicturePath = m_strPicturePath;
    m_btnPicture->update();
}

bool CDaoColorToTempDlg::WriteRows(const QString &styleNo, const QString &styleName, const QString &styleKey,
                                   const QString &fileKey, const QString &fileName, bool &numberTaken)
{
    return ScopedTransaction::Run(*m_data.m_pConnection, ScopedTransaction::Write, [&] {
        numberTaken = m_data.DBIsHaveRecord(
            QStringLiteral("SELECT COUNT(*) AS num FROM JqBasicStyle WHERE cCompStyleNo = ?"),
            SqlParameters(QVariantList{styleNo}));
        if (numberTaken || m_data.m_bError)
            return false;
        const QString userName = m_data.DaoGetUserNameWCode(m_strUserCode);
        const QDateTime now = m_data.m_pConnection->serverTime();
        m_data.ExecSql(
            InsertStyle,
            SqlParameters(QVariantList{
                styleKey, userName, userName, now, now, m_document.m_strTaskCustomer,
                m_document.m_strTaskCustomerMID, m_document.m_strTaskBrand, m_document.m_strTaskSeason,
                QLatin1String(CSketchloomDoc::NewRowBranchCode), styleNo, styleName, m_strTaskMID}));
        if (m_data.m_bError)
            return false;
        m_document.Layer().WaitSnapshotWrites();
        m_data.DaoAddStyleToDB(fileKey, styleKey, m_strPicturePath, m_strThumbPath,
                               m_document.WorkingFilePath(), QStringLiteral("Draw"),
                               QStringLiteral("ProductStyle"), fileName,
                               QLatin1String(CSketchloomDoc::NewRowBranchCode), m_strUserCode, QString(),
                               QString(), QString(), QStringLiteral(".qod"), QString());
        if (m_data.m_bError)
            return false;
        m_data.DaoAddToJqErpPitur(AfxGuidToString(), styleKey, m_strPicturePath, m_strThumbPath,
                                  QLatin1String(CSketchloomDoc::NewRowBranchCode), QString());
        if (m_data.m_bError || !m_document.SaveColorMatching(styleKey))
            return false;
        return true;
    });
}

void CDaoColorToTempDlg::OnWriteToDatabase()
{
    const QString styleNo = m_editStyleNo->text();
    const QString styleName = m_editStyleName->text();
    if (styleNo.isEmpty() || styleName.isEmpty()) {
        QLineEdit *empty = styleNo.isEmpty() ? m_editStyleNo : m_editStyleName;
        AfxShowMessageBox(
            AfxGetAppTitle(),
            AfxStrToUniCodeStr(styleNo.isEmpty() ? IDS_STYLE_NUMBER_EMPTY : IDS_STYLE_NAME_EMPTY), MB_OK);
        empty->setFocus();
        return;
    }
    if (m_strTaskMID.isEmpty() || !m_data.m_pConnection)
        return;
    const QString styleKey = AfxGuidToString();
    const QString fileKey = AfxGuidToString();
    const QString fileName = AfxStrToUniCodeStr(IDS_STYLE_DRAWING_NAME) + styleNo + QLatin1Char(')');
    bool numberTaken = false;
    if (!WriteRows(styleNo, styleName, styleKey, fileKey, fileName, numberTaken)) {
        if (numberTaken) {
            AfxShowMessageBox(
                AfxStrToUniCodeStr(IDS_NOTICE_CAPTION),
                AfxStrToUniCodeStr(IDS_STYLE_NUMBER_TAKEN).replace(QLatin1String("%s"), styleNo),
                MB_OK | MB_ICONEXCLAMATION);
            m_editStyleNo->setFocus();
        }
        return;
    }
    m_document.m_strStyleNo = styleNo;
    m_document.m_strMID = fileKey;
    m_document.m_strStyleTaskMID = fileKey;
    m_document.SetChangedFlag();
    m_document.m_strStyleFileName = fileName;
    m_document.m_strStyleMID = styleKey;
    m_document.m_strFileName = AfxStrToUniCodeStr(IDS_STYLE_DRAWING_FILE) + styleNo + QStringLiteral(".qod");
    done(IDOK);
    theApp.ShowPopupMessage(ProgramPictures::PopupSuccess, AfxStrToUniCodeStr(IDS_POPUP_TITLE),
                            AfxStrToUniCodeStr(IDS_SAVE_DONE), AfxStrToUniCodeStr(IDS_POPUP_CAPTION), 0, 0, 0,
                            0, 0);
    m_document.SetModifiedFlag(false);
    m_document.ClearTitleModified();
    MarkStoredAndRepaintThumbnail(&m_document);
}
