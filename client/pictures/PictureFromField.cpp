#include "PictureFromField.h"

#include "ClientDataSet.h"
#include "DatabaseErrorStop.h"
#include "ImageFormat.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "QtTimerClock.h"
#include "TDataModule2.h"
#include "TPictrue.h"
#include "platform/ado/Recordset.h"

#include <QBuffer>
#include <QPointer>

using namespace Qt::Literals::StringLiterals;

namespace {

QPointer<TPictrue> &sharedViewer()
{
    static QPointer<TPictrue> viewer;
    return viewer;
}

TPictrue &viewer()
{
    QPointer<TPictrue> &shared = sharedViewer();
    if (!shared) {
        TDataModule2 &data = DataModule2();
        shared = new TPictrue(data.formLanguage(), data.options().programFolder, QtTimerClock::instance());
        TPictrue *created = shared;
        // A viewer never frees itself inside its own close handler.
        QObject::connect(created, &TPictrue::closed, created, [created] {
            if (sharedViewer() == created)
                sharedViewer().clear();
            created->deleteLater();
        });
    }
    return *shared;
}

bool isMetafile(const QByteArray &bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return DetectImageFormat(buffer) == u"EMF"_s;
}

// Shows the viewer with the picture the step put into it.
template <typename Load> void present(const QString &title, bool editable, const QByteArray &bytes, Load load)
{
    TPictrue &shown = viewer();
    shown.ClearDataField();
    shown.Editable = editable;
    if (isMetafile(bytes)) {
        shown.LoadMetafile(bytes);
        shown.PageIndex = 1;
    } else {
        load(shown);
        shown.PageIndex = 0;
    }
    shown.setWindowTitle(title);
    if (shown.isVisible())
        shown.ApplyShowState();
    shown.show();
    shown.raise();
    shown.activateWindow();
}

} // namespace

TPictrue *SharedPictureViewer()
{
    return sharedViewer();
}

void ShowPictureFromField(ClientDataSet *dataSet, const QString &title, QWidget *targetView,
                          const QString &fieldName, bool editable)
{
    const bool hasRow = dataSet && dataSet->recNo() >= 0 && dataSet->hasField(fieldName);
    const QByteArray bytes = hasRow ? dataSet->field(fieldName).toBytes() : QByteArray();
    present(title, editable, bytes, [&](TPictrue &shown) {
        if (editable)
            shown.BindPictureField(dataSet, fieldName, targetView);
        else
            shown.ShowPictureCopy(bytes);
    });
}

void ShowPictureBytes(const QByteArray &bytes, const QString &title)
{
    present(title, false, bytes, [&](TPictrue &shown) { shown.ShowPictureCopy(bytes); });
}

QRect ShowStylePicture(const QString &styleNo)
{
    TDataModule2 &data = DataModule2();
    qelvo::ado::Recordset style = SelectOrStop(
        data.ADOConnection1(), u"SELECT MID FROM JqBasicStyle WHERE cCompStyleNo = ? ORDER BY MID"_s,
        QVariantList{styleNo});
    QByteArray picture;
    if (style.recordCount() > 0) {
        style.moveFirst();
        qelvo::ado::Recordset pictures = SelectOrStop(
            data.ADOConnection2(), u"SELECT MID, iPicture FROM JqPicture WHERE LID = ? ORDER BY MID"_s,
            QVariantList{style.field(0).toText()});
        if (pictures.recordCount() > 0) {
            pictures.moveFirst();
            picture = pictures.field(1).toBytes();
        }
    }
    ShowPictureBytes(picture, FormatMessage(viewer().Ary_Txt.value(3), {styleNo}));
    TPictrue &shown = viewer();
    shown.dxBarButton19Click();
    return shown.frameGeometry();
}

void InstallPictureViewer()
{
    NeighbourWindows &neighbours = Neighbours();
    neighbours.showPictures = [](const QList<QByteArray> &pictures, const QString &caption, bool) {
        ShowPictureBytes(pictures.value(0), caption);
    };
    neighbours.showStylePicture = &ShowStylePicture;
}

void FreeSharedPictureViewer()
{
    delete sharedViewer().data();
    sharedViewer().clear();
}
