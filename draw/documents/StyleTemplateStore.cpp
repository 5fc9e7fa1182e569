/*
 * Turns a drawing part into a stored style template in two steps, a container file on disk and
 * then a table row carrying that file's bytes. Store takes the file away again when reading it
 * back or inserting the row fails, so the two appear together or not at all. It checks neither the
 * name nor duplicates itself: callers ask IsStorableName and Exists first. HandToPanel takes the
 * container that Store returned.
 */
#include "StyleTemplateStore.h"

#include "StatementBatch.h"

#include "draw/resources/panes/CDaoMoBangDlg.h"
#include "draw/resources/records/FittingRecords.h"
#include "draw/shell/DrawStrings.h"
#include "draw/views/base/CQoViewHost.h"
#include "kernel/CZqPartDatas.h"
#include "libs/partfile/CQoPartFile.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace {

const char *const StyleTemplateStoreUnsafeNameText = "款式模板名称不能包含 \"/\"、\"\\\"、\"..\" 或控制字符";

void ShowFileError(const QString &path)
{
    AfxShowMessageBox(AfxGetAppTitle(), AfxStrToUniCodeStr(IDS_FILE_ERROR) + QLatin1Char('\n') + path,
                      MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

namespace StyleTemplateStore {

QString DefaultCategory()
{
    return FittingRecords::DefaultTemplateType();
}

QStringList Categories(CSQLDataSetBase &data)
{
    return FittingRecords::StyleTemplateTypes(data);
}

bool Exists(CSQLDataSetBase &data, const QString &name)
{
    // Both sides go through LOWER, so "Coat" is found when "coat" is stored.
    return data.DBIsHaveRecord(
               QStringLiteral("SELECT COUNT(*) AS num FROM TBX_Fittings WHERE cType = "
                              "'StyleTemplate' AND cKind = 'Draw' AND LOWER(cName) = LOWER(?)"),
               SqlParameters(QVariantList{name})) != 0;
}

// Style template names keep their own rule beside the container's: no two dots anywhere.
bool IsStorableName(const QString &name)
{
    return CQoPartFile::IsContainerName(name) && !name.contains(QLatin1String(".."));
}

void RefuseName()
{
    AfxShowMessageBox(AfxGetAppTitle(), QString::fromUtf8(StyleTemplateStoreUnsafeNameText),
                      MB_OK | MB_ICONEXCLAMATION);
}

std::pair<QString, QString> SizeTexts(const CZqPartDatas &part)
{
    // The absolute difference keeps sizes positive whichever corner comes first: x values 10 and
    // 2.5 give "7.50".
    const ZQRECT extent = part.GetDataExternalRect();
    return {QString::asprintf("%0.2f", std::fabs(extent.pt2.x - extent.pt1.x)),
            QString::asprintf("%0.2f", std::fabs(extent.pt2.y - extent.pt1.y))};
}

std::unique_ptr<CQoPartFile> Store(CSQLDataSetBase &data, const QString &name, const QString &category,
                                   std::unique_ptr<CZqPartDatas> part)
{
    auto container = std::make_unique<CQoPartFile>(FolderNumber);
    container->OpenContainer(name, 1);
    container->AddPart(part.release());
    // Taken before the save so that the error message can name the file.
    const QString path = container->ContainerPath();
    if (!container->SaveContainer()) {
        ShowFileError(path);
        return nullptr;
    }
    // The bytes are read back from disk, so the row holds exactly what the file holds. An unopened
    // file and an empty one both count as failure.
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (bytes.isEmpty()) {
        ShowFileError(path);
        container->DeleteContainerFile();
        return nullptr;
    }
    const bool inserted = RunStatementBatch(
        data, {{QStringLiteral("INSERT INTO TBX_Fittings (cName, cMoBanType, cType, cKind, iFile) "
                               "VALUES (?, ?, 'StyleTemplate', 'Draw', ?)"),
                SqlParameters(QVariantList{name, category, bytes})}});
    // Without its row the file would be a template that no category lists.
    if (!inserted) {
        container->DeleteContainerFile();
        return nullptr;
    }
    container->m_strCategory = category;
    return container;
}

void HandToPanel(CQoViewHost &host, std::unique_ptr<CQoPartFile> container, int selectedCategory)
{
    auto *panel = qobject_cast<CDaoMoBangDlg *>(host.MainFramePanel(QStringLiteral("CDaoMoBangDlg")));
    if (!panel || !container)
        return;
    // The category has to be set and the container added before the reload, which shows both.
    panel->m_nSelectedCategory = selectedCategory;
    panel->m_containers.push_back(std::move(container));
    panel->ReloadTemplates();
}

} // namespace StyleTemplateStore
