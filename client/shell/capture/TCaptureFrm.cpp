#include "TCaptureFrm.h"

#include "ActionLog.h"
#include "ForeignFileChange.h"
#include "FormLanguage.h"
#include "HistoryCopies.h"
#include "ImageFormat.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "PagedFileQuery.h"
#include "PictureShrink.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TScreenCaptureFrm.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QSqlQuery>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int CompressedQuality = 50;
constexpr int ThumbnailLimit = 128;
constexpr int FullQuality = 95;

QStringList builtInMessages()
{
    return {QStringLiteral("选择错误，请正确拖动鼠标再试!"),
            QStringLiteral("高:%d 像素 宽:%d 像素"),
            QStringLiteral("保存截图为"),
            QStringLiteral("文件[%s]保存失败"),
            QStringLiteral(" - 未命名"),
            QStringLiteral("无可绑定的电子文件"),
            QStringLiteral("上传电子文件预览图 (注：双击选择)"),
            QStringLiteral("电子文件预览图上传操作完成"),
            QString(),
            QString(),
            QStringLiteral("将截图上传为已选电子文件的预览图"),
            QStringLiteral("上传文件预览图")};
}

QToolButton *barButton(QWidget *parent, const char *name, const QString &caption, const QString &hint = {})
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setToolTip(hint);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
           file.commit();
}

void waitWithEvents(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

QString hint()
{
    return QString::fromUtf8(TCaptureFrm::Hint);
}

} // namespace

TCaptureFrm::TCaptureFrm(const FormLanguage &language, QWidget *parent)
    : QDialog(parent), wait(&waitWithEvents), Ary_Txt(builtInMessages())
{
    setObjectName(QStringLiteral("TCaptureFrm"));
    setWindowFlag(Qt::Tool);
    setWindowTitle(hint());
    setToolTip(hint());
    chooseSaveFile = [this](const QString &title, const QString &filter) {
        return QFileDialog::getSaveFileName(this, title, QString(), filter);
    };
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    scrollBox = new QScrollArea(this);
    scrollBox->setObjectName(QStringLiteral("ScrollBox1"));
    img1 = new QLabel(scrollBox);
    img1->setObjectName(QStringLiteral("img1"));
    scrollBox->setWidget(img1);
    layout->addWidget(scrollBox, 1);

    auto *bar = new QHBoxLayout;
    bar->addSpacing(200);
    dxBarButton7 =
        barButton(this, "dxBarButton7", QStringLiteral("上传预览图"), QStringLiteral("上传为电子文件预览图"));
    saveButton = barButton(this, "dxBarSubItem1", QStringLiteral("保存"), QStringLiteral("保存为本地文件"));
    saveButton->setPopupMode(QToolButton::InstantPopup);
    auto *saveMenu = new QMenu(saveButton);
    saveButton->setMenu(saveMenu);
    dxBarButton4 = barButton(this, "dxBarButton4", QStringLiteral("直接保存"));
    dxBarButton5 = barButton(this, "dxBarButton5", QStringLiteral("压缩后保存"));
    saveMenu->addAction(QStringLiteral("直接保存"), this, &TCaptureFrm::dxBarButton4Click);
    saveMenu->addAction(QStringLiteral("压缩后保存"), this, &TCaptureFrm::dxBarButton5Click);
    dxBarButton4->hide();
    dxBarButton5->hide();
    dxBarButton2 = barButton(this, "dxBarButton2", QStringLiteral("重新截图"));
    dxBarButton3 = barButton(this, "dxBarButton3", QStringLiteral("退出"));
    for (QToolButton *button : {dxBarButton7, saveButton, dxBarButton2, dxBarButton3})
        bar->addWidget(button);
    bar->addStretch(1);
    layout->addLayout(bar);
    connect(dxBarButton7, &QToolButton::clicked, this, &TCaptureFrm::dxBarButton7Click);
    connect(dxBarButton4, &QToolButton::clicked, this, &TCaptureFrm::dxBarButton4Click);
    connect(dxBarButton5, &QToolButton::clicked, this, &TCaptureFrm::dxBarButton5Click);
    connect(dxBarButton2, &QToolButton::clicked, this, &TCaptureFrm::dxBarButton2Click);
    connect(dxBarButton3, &QToolButton::clicked, this, &TCaptureFrm::dxBarButton3Click);

    resize(571, 401);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    language.SetLanguagestr(Ary_Txt, MessageCount, objectName());
    language.CreateFormEvent(this);
}

TCaptureFrm::AreaChoice TCaptureFrm::chooseAreaOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect geometry = screen ? screen->geometry() : QRect();
    const ScreenGrab::Result frozen = ScreenGrab::grab(geometry);
    AreaChoice choice;
    if (!frozen.ok()) {
        choice.outcome = AreaChoice::Outcome::Refused;
        return choice;
    }
    TScreenCaptureFrm window(frozen.image, geometry);
    if (window.exec() != QDialog::Accepted)
        return choice;
    choice.outcome = AreaChoice::Outcome::Chosen;
    const QRect area = window.selection();
    choice.area = area.isEmpty() ? QRect() : area.translated(geometry.topLeft());
    return choice;
}

QString TCaptureFrm::savedName(const QString &chosen)
{
    return QFileInfo(chosen).suffix().isEmpty() ? chosen + QStringLiteral(".jpeg") : chosen;
}

QString TCaptureFrm::cuttingCaptureFile(const QString &programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("TempFolder/Pic/床次截图.jpg"));
}

void TCaptureFrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    QTimer::singleShot(0, this, &TCaptureFrm::dxBarButton2Click);
}

void TCaptureFrm::setPicture(const QImage &picture, const QByteArray &jpeg)
{
    m_picture = picture;
    m_jpeg = jpeg;
    img1->setPixmap(QPixmap::fromImage(picture));
    img1->adjustSize();
}

void TCaptureFrm::capture()
{
    const AreaChoice choice = chooseArea();
    if (choice.outcome == AreaChoice::Outcome::Cancelled)
        return;
    if (choice.outcome == AreaChoice::Outcome::Refused) {
        SysMgr().WarningMSNPop(QString::fromUtf8(ScreenGrab::RefusedText));
        return;
    }
    if (choice.area.isEmpty()) {
        SysMgr().WarningMSNPop(Ary_Txt.value(0));
        return;
    }
    wait(200);
    const ScreenGrab::Result grabbed = grabArea(choice.area);
    if (!grabbed.ok()) {
        SysMgr().WarningMSNPop(grabbed.error);
        return;
    }
    setPicture(grabbed.image, QByteArray());
    setWindowTitle(hint() + Ary_Txt.value(4));
}

void TCaptureFrm::dxBarButton2Click()
{
    hideDataBrowser();
    if (m_captured)
        showMinimized();
    wait(500);
    capture();
    img1->setToolTip(FormatMessage(Ary_Txt.value(1), {m_picture.height(), m_picture.width()}));
    if (CuttingCaptureMode && !m_picture.isNull()) {
        const QString path = cuttingCaptureFile(SysMgr().programFolder());
        if (QDir().mkpath(QFileInfo(path).absolutePath()) && writeJpeg(path, FullQuality)) {
            CuttingCapturePath = path;
            setResult(QDialog::Accepted);
        }
    }
    hideDataBrowser();
    if (m_captured)
        showNormal();
    m_captured = true;
}

void TCaptureFrm::dxBarButton3Click()
{
    close();
}

bool TCaptureFrm::writeJpeg(const QString &path, int quality) const
{
    return writeFile(path, m_jpeg.isEmpty() ? JpegBytes(m_picture, quality) : m_jpeg);
}

void TCaptureFrm::dxBarButton4Click()
{
    if (m_picture.isNull())
        return;
    setWindowTitle(hint());
    const QString chosen =
        chooseSaveFile(Ary_Txt.value(2), QStringLiteral("JPEG Image File (*.jpg);;JPEG Image File (*.jpeg)"));
    if (chosen.isEmpty())
        return;
    const QString name = savedName(chosen);
    if (!writeJpeg(name, FullQuality)) {
        SysMgr().WarningMSNPop(FormatMessage(Ary_Txt.value(3), {name}));
        return;
    }
    setWindowTitle(hint() + QStringLiteral(" - [") + name + u']');
}

void TCaptureFrm::dxBarButton5Click()
{
    if (m_picture.isNull())
        return;
    const QByteArray jpeg = JpegBytes(m_picture, CompressedQuality);
    const QImage compressed = QImage::fromData(jpeg, "JPG");
    if (!compressed.isNull())
        setPicture(compressed, jpeg);
    dxBarButton4Click();
}

void TCaptureFrm::dxBarButton7Click()
{
    RunUserOperation([this] { upload(); });
}

void TCaptureFrm::upload()
{
    TDataModule2 &data = DataModule2();
    qelvo::ado::Connection &connection = data.ADOConnection1();
    QString statement = QStringLiteral("SELECT MID, cFileExt, cFileName, cSort, cMaker, tLastAccessTime "
                                       "FROM TBX_File WHERE 1=1 ") +
                        PagedFileQuery::FileRowsCondition +
                        QStringLiteral(" AND COALESCE(cAuditMan, '') = ''");
    QVariantList values;
    if ((data.UserRights & 0x20) == 0) {
        statement += QStringLiteral(" AND cMaker = ?");
        values << data.cUserCode;
    }
    statement += QStringLiteral(" ORDER BY cFileExt, cFileName");
    const std::unique_ptr<QSqlQuery> list = connection.select(statement, values);
    if (!list)
        return SysMgr().ReportDatabaseError(connection.errorText());
    const bool empty = !list->next();
    list->finish();
    if (empty)
        return SysMgr().WarningMSNPop(Ary_Txt.value(5));
    const QString mid = pickFileRecord(Ary_Txt.value(6), statement, values, LastEditedFileMID);
    if (mid.isEmpty() || m_picture.isNull())
        return;
    const QString path =
        QDir(SysMgr().programFolder()).filePath(QStringLiteral("TempFolder/ViewFiles/%1.jpg").arg(mid));
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray jpeg = JpegBytes(m_picture, CompressedQuality);
    if (!writeFile(path, jpeg))
        return;
    setWindowTitle(hint() + QStringLiteral(" - [") + path + u']');

    const std::unique_ptr<QSqlQuery> record = connection.select(
        QStringLiteral("SELECT MID, cFileName, SerialNo, cMaker, iImage FROM TBX_File WHERE MID = ?"),
        QVariantList{mid});
    if (!record)
        return SysMgr().ReportDatabaseError(connection.errorText());
    if (!record->next())
        return record->finish();
    const QString fileName = record->value(1).toString();
    const int serialNo = record->value(2).toInt();
    const QString maker = record->value(3).toString();
    const bool hasPreview = !record->value(4).isNull();
    record->finish();
    if (hasPreview && !Neighbours().askYesCancel(QStringLiteral("\r\n") + SysMgr().Text(30)))
        return;
    const QString memo = ConfirmForeignFileChange(mid, Ary_Txt.value(10));
    QFile thumbnail(ShrinkPictureToJpeg(path, ThumbnailLimit));
    const QByteArray thumbnailBytes =
        thumbnail.open(QIODevice::ReadOnly) ? thumbnail.readAll() : QByteArray();

    CopyRowToSlaveTable(mid, QStringLiteral("TBX_File"));
    if (!memo.isEmpty()) {
        SetBackupMemoAndVersion(serialNo, mid, memo, QStringLiteral("TBX_File"));
        if (connection.execute(QStringLiteral("UPDATE TBX_File_Slave SET cBakupType = 'Modify' "
                                              "WHERE SerialNo = ? AND MID = ?"),
                               QVariantList{serialNo, mid}) < 0)
            return SysMgr().ReportDatabaseError(connection.errorText());
    }
    const QString now = connection.dialect().serverTime();
    if (connection.execute(
            QStringLiteral("UPDATE TBX_File SET SerialNo = ?, cModifyMan = ?, tModifyDate = %1, "
                           "tLastAccessTime = %1, iImage = ?, iMinPicture = ? WHERE MID = ?")
                .arg(now),
            QVariantList{serialNo + 1, data.cUserCode, jpeg,
                         thumbnailBytes.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray))
                                                  : QVariant(thumbnailBytes),
                         mid}) != 1)
        return SysMgr().ReportDatabaseError(connection.errorText());
    WriteActionLog(fileName, QStringLiteral("4"), Ary_Txt.value(11), false, mid, maker);
    SysMgr().SuccessMSNPop(Ary_Txt.value(7));
    close();
}
