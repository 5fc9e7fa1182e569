// The cut pieces of a drawing layer, one kernel piece per group, exported as pictures and
// piece files (.qocp) into piece_tmp beside the program.
#pragma once

#include "kernel/StruCaiPian.h"

#include <QString>
#include <memory>
#include <vector>

class CQoGroup;
class CZqLayer;
class CZqPieceDatas;
class QWidget;

class CQoPieceFile
{
public:
    CQoPieceFile();
    CQoPieceFile(const CQoPieceFile &) = delete;
    CQoPieceFile &operator=(const CQoPieceFile &) = delete;
    virtual ~CQoPieceFile();

    // Remembers layer (not owned) and adds one piece per group; pieces already listed stay.
    void LoadFromLayer(CZqLayer *layer);
    void LoadFromGroup(CQoGroup *group);
    void ReleasePieceDatas();
    int GetPieceNum() const;
    // Null for an index out of range.
    CZqPieceDatas *GetPiecePtr(int index) const;
    // flags 1: the piece's picture "NN.ext"; flags 2: the piece file "NN.qocp". 1 on success.
    int MakePieceFiles(int index, QString &picturePath, QString &pieceFilePath, StruCaiPian &properties,
                       QString extension, int flags);
    // The layer's picture "whole.ext".
    int MakeWholeFile(QString &path, QString extension);
    // A 400 x 250 thumbnail "Thumb.ext" of the layer.
    int SaveThumbImageFile(QString &path, QString extension);
    // Paints piece index into window's area (call from its paint handler): at scale 1 when
    // atScale is not 0, else fitted.
    void DrawPiece(int index, QWidget *window, int atScale);

private:
    int WritePieceFile(CZqPieceDatas &piece, const QString &path);

    std::vector<std::unique_ptr<CZqPieceDatas>> m_pieces;
    CZqLayer *m_pLayer = nullptr;
};
