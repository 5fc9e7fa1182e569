/*
 * Turns the layer's selection into a part, writes that part as a picture and files it in the
 * database once the user confirms. SaveSelectionAsElement runs the sequence: SelectedEntries
 * merges the two selection lists, MakeSelectionPart copies the elements, and WriteElementPicture
 * puts the file in place before the dialog is given its path. The picture path is fixed, so each
 * save replaces the picture of the one before.
 */
#include "ElementSave.h"

#include "CQoViewHost.h"
#include "CZqToolObject.h"
#include "ElementRoomPanel.h"

#include "draw/resources/CAddDecorProcessDlg.h"
#include "kernel/CZqLayer.h"
#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/CSQLDataSetBase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <memory>

namespace {

constexpr int kNothingSelectedText = 61540;
// "出错!", the drawing program's error text.
constexpr int kErrorText = 61521;

// Starts from the drag list and appends the picks it lacks. Both id and kind must match to count
// as known: with curve 5 in the drag list, a picked curve 5 is skipped but a picked text 5 is
// added.
ZqList<QOELEMENTINFO> SelectedEntries(CZqLayer &layer)
{
    ZqList<QOELEMENTINFO> entries = layer.GetDragInfoApt();
    for (const QOELEMENTINFO &pick : layer.GetLInfoApt()) {
        bool known = false;
        for (const QOELEMENTINFO &entry : entries)
            known = known || (entry.id == pick.id && entry.kind == pick.kind);
        if (!known)
            entries.append(pick);
    }
    return entries;
}

// Writes the part's picture to path through a temporary file beside it; false (nothing
// changed) when the folder or the write fails.
bool WriteElementPicture(CZqPartDatas &part, const QString &folder, const QString &path)
{
    if (!QDir().mkpath(folder))
        return false;
    QTemporaryFile temporary(folder + QStringLiteral("/element-XXXXXX.emf"));
    if (!temporary.open())
        return false;
    // Only the unique name is needed from here on, since SaveEMFFile writes to the file by name.
    temporary.close();
    if (!part.GetDatasBlock().SaveEMFFile(temporary.fileName(), 0xFFFFFF, 1))
        return false;
    // QFile::rename does not overwrite an existing file, so the old picture has to go first, and
    // it goes only after the new one was written.
    QFile::remove(path);
    if (!QFile::rename(temporary.fileName(), path))
        return false;
    // Earlier failures leave automatic removal on, so the destructor deletes the temporary file;
    // now it has moved to path.
    temporary.setAutoRemove(false);
    return true;
}

void ShowWriteError(const QString &path)
{
    AfxReportFormB(AfxStrToUniCodeStr(kErrorText) + QLatin1Char('\n') + QDir::toNativeSeparators(path));
}

} // namespace

QString ElementFolder(const CQoViewHost &host)
{
    return host.ProgramFolder() + QStringLiteral("stylewiseElementFile");
}

QString ElementPicturePath(const CQoViewHost &host)
{
    return ElementFolder(host) + QStringLiteral("/element.emf");
}

// The result is never null, but it holds no elements when no entry has a listed kind or none is
// found in the layer.
CZqPartDatas *MakeSelectionPart(CZqLayer &layer, const CZqPoint &basePoint)
{
    auto part = std::make_unique<CZqPartDatas>();
    for (const QOELEMENTINFO &entry : SelectedEntries(layer)) {
        if (entry.kind != ZQ_KIND_CURVE && entry.kind != ZQ_KIND_RECT && entry.kind != ZQ_KIND_CIRCLE &&
            entry.kind != ZQ_KIND_TEXT)
            continue;
        CZqBase *element = layer.GetElementByInfo(entry);
        if (!element)
            continue;
        // The part gets clones, so the changes below do not touch the drawing. The smart pointer
        // owns each clone until AddData takes it over.
        std::unique_ptr<CZqBase> copy(element->Clone());
        if (auto *curve = dynamic_cast<CZqCurve *>(copy.get())) {
            curve->SetIsDrawStaEndpt(0);
            curve->SetSelState(0);
        }
        ResetElementAttributes(*copy);
        part->AddData(copy.release());
    }
    part->SetBasePoint(basePoint);
    return part.release();
}

bool SaveSelectionAsElement(CQoViewHost &host, CZqLayer &layer, QPoint device, const QString &category,
                            QWidget *owner)
{
    bool stored = false;
    if (SelectedEntries(layer).isEmpty()) {
        AfxSourcerMessageBox(kNothingSelectedText, MB_OK, 0);
    } else {
        const std::unique_ptr<CZqPartDatas> part(
            MakeSelectionPart(layer, CZqPoint(device.x(), device.y(), 0.0)));
        const QString path = ElementPicturePath(host);
        if (!WriteElementPicture(*part, ElementFolder(host), path)) {
            ShowWriteError(path);
        } else {
            CAddDecorProcessDlg dialog(owner);
            dialog.SetPicturePath(path);
            // OK alone is not enough: without a data set no row is written and the result stays
            // false.
            if (dialog.DoModal() == CAddDecorProcessDlg::ResultOk && host.DataSet()) {
                host.DataSet()->DaoSaveBasicToElement(AfxGuidToString(), category, path,
                                                      QStringLiteral("Basic"), dialog.m_strDescription);
                stored = true;
                if (host.HasMainWindow())
                    if (auto *panel = dynamic_cast<ElementRoomPanel *>(
                            host.MainFramePanel(QStringLiteral("CElementRoomDlg"))))
                        panel->LoadCategoryPictures();
            }
        }
    }
    // The branches above do not return early, so that each outcome reaches this line.
    layer.ClsSelState();
    return stored;
}
