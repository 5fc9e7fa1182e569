#include "CQoPieceFile.h"

#include "CutPartExportFolder.h"
#include "PartMessage.h"
#include "kernel/CArchive.h"
#include "kernel/CZqGarmentCutDatas.h"
#include "kernel/CZqLayer.h"
#include "kernel/ZqConstants.h"

#include <QPainter>
#include <QSaveFile>
#include <QWidget>

CQoPieceFile::CQoPieceFile() = default;

CQoPieceFile::~CQoPieceFile() = default;

void CQoPieceFile::LoadFromLayer(CZqLayer *layer)
{
    m_pLayer = layer;
    QoCutPartExportFolder();
    if (!layer)
        return;
    ZqArray<CQoGroup> &groups = layer->GetGroupApt();
    for (int i = 0; i < groups.GetSize(); ++i)
        LoadFromGroup(groups.GetPtr(i));
}

void CQoPieceFile::LoadFromGroup(CQoGroup *group)
{
    auto piece = std::make_unique<CZqPieceDatas>();
    if (group)
        piece->LoadFromGroup(group);
    m_pieces.push_back(std::move(piece));
}

void CQoPieceFile::ReleasePieceDatas()
{
    m_pieces.clear();
}

int CQoPieceFile::GetPieceNum() const
{
    return static_cast<int>(m_pieces.size());
}

CZqPieceDatas *CQoPieceFile::GetPiecePtr(int index) const
{
    if (index < 0 || index >= GetPieceNum())
        return nullptr;
    return m_pieces[index].get();
}

int CQoPieceFile::MakePieceFiles(int index, QString &picturePath, QString &pieceFilePath,
                                 StruCaiPian &properties, QString extension, int flags)
{
    CZqPieceDatas *piece = GetPiecePtr(index);
    if (!piece)
        return 0;
    properties = piece->GetPieceProperty();
    const QString folder = QoCutPartExportFolder();
    const QString number = QStringLiteral("%1").arg(index, 2, 10, QLatin1Char('0'));
    const QString picture = folder + number + QLatin1Char('.') + extension;
    if ((flags & 1) && !piece->SaveImageFile(picture, 0, extension))
        return 0;
    picturePath = picture;
    if (!(flags & 2))
        return 1;
    const QString pieceFile = folder + number + QStringLiteral(".qocp");
    pieceFilePath = pieceFile;
    return WritePieceFile(*piece, pieceFile);
}

int CQoPieceFile::WritePieceFile(CZqPieceDatas &piece, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    const QString version = QString::fromLatin1(ZqConst::kKernelVersion);
    CArchive ar(&file, CArchive::store);
    ar << version;
    piece.Serialize(&ar, version);
    if (!ar.Close() || !file.commit()) {
        QoPartShowMessage(QStringLiteral("文件错误"));
        return 0;
    }
    return 1;
}

int CQoPieceFile::MakeWholeFile(QString &path, QString extension)
{
    path = QoCutPartExportFolder() + QStringLiteral("whole.") + extension;
    return m_pLayer ? m_pLayer->SaveImageFile(path, 0, extension) : 0;
}

int CQoPieceFile::SaveThumbImageFile(QString &path, QString extension)
{
    path = QoCutPartExportFolder() + QStringLiteral("Thumb.") + extension;
    return m_pLayer ? m_pLayer->SaveThumbImageFile(path, 0, extension, 400, 250) : 0;
}

void CQoPieceFile::DrawPiece(int index, QWidget *window, int atScale)
{
    CZqPieceDatas *piece = GetPiecePtr(index);
    if (!piece || !window)
        return;
    const QRect area = window->rect();
    const ZQRECT target{ZQPOINT{double(area.left()), double(area.top()), 0.0},
                        ZQPOINT{double(area.right()), double(area.bottom()), 0.0}};
    QPainter painter(window);
    if (atScale)
        piece->GetDatasBlock().Draw(&painter, 1.0, target);
    else
        piece->GetDatasBlock().DrawZoomAll(&painter, target);
}
