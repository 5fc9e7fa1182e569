// A part: an element that owns a data block of elements, with its library names, codes,
// kind, materials and base point.
#pragma once

#include "CZqBase.h"
#include "CZqDatasBlock.h"
#include "StruMatInfo.h"
#include "ZqList.h"
#include "ZqRecords.h"

class CZqPartDatas : public CZqBase
{
public:
    enum Kind
    {
        KindFigure = 1,
        KindFastener = 6
    };
    // Library category of a part.
    enum Type
    {
        TypePlain = 0,
        TypePeiJian = 1,
        TypeWenZiPeiJian = 2,
        TypeMatKouJu = 3,
        TypeGongYi = 4
    };

    // Resource codes set by the part container: a class code and a three-digit number.
    QString m_strClassCode;
    QString m_strFixNumber;
    // Attribute texts read and written through CZqPartDatasOp.
    QString m_strWidth;
    QString m_strLength;
    QString m_strAngleLength;
    QString m_strPlaceMethod;
    QString m_strPosition;
    QString m_strNote;

    CZqPartDatas();
    CZqPartDatas(const CZqPartDatas &other) = default;
    CZqPartDatas &operator=(const CZqPartDatas &other) = default;

    QString ClassName() const override { return QStringLiteral("CZqPartDatas"); }
    CZqBase *Clone() const override { return new CZqPartDatas(*this); }
    // Also reads a stored piece (as its part, without the piece's property record).
    void Serialize(CArchive *ar, const QString &version) override;
    // The block's elements; a fastener adds its frame (kFastenerFrameColour, dash-dot).
    void Draw(QPainter *painter, double scale, const ZQRECT &clip) override;
    void Transform(const QTransform &t) override;
    // The colour of a fastener's frame: orange.
    static constexpr COLORREF kFastenerFrameColour = 0x00A5FF;

    // The extent's box.
    QPolygonF GetOutline() const override;
    bool IsClosedOutline() const override { return true; }
    ZQRECT GetExternalRect() override { return GetDataExternalRect(); }
    void ResetAsNewElement() override;

    CZqDatasBlock &GetDatasBlock() { return m_block; }
    const CZqDatasBlock &GetDatasBlock() const { return m_block; }
    int GetObjectNum() const { return m_block.GetObjectNum(); }
    CZqBase *GetObjectPtr(int i) const { return m_block.GetObjectPtr(i); }
    int AddData(CZqBase *element)
    {
        Touch(true);
        return m_block.AddData(element);
    }
    void DaoAddRegion(const FillColorRegion &region)
    {
        Touch(true);
        m_block.DaoAddRegion(region);
    }
    ZqList<FillColorRegion> &GetRegionApt() { return m_block.GetRegionApt(); }

    void SetContainerName(const QString &name)
    {
        m_strContainerName = name;
        Touch(false);
    }
    const QString &GetContainerName() const { return m_strContainerName; }
    void SetPartName(const QString &name)
    {
        m_strPartName = name;
        Touch(false);
    }
    const QString &GetPartName() const { return m_strPartName; }
    // The quantity.
    int GetPartNum() const { return m_nPartNum; }
    void SetPartNum(int n)
    {
        m_nPartNum = n;
        Touch(false);
    }
    int GetPartID() const { return m_nPartID; }
    void SetPartID(int id)
    {
        m_nPartID = id;
        Touch(false);
    }
    int GetPartKind() const { return m_nPartKind; }
    void SetPartKind(int kind)
    {
        m_nPartKind = kind;
        Touch(false);
    }
    int GetPartType() const { return m_nPartType; }
    void SetPartType(int type)
    {
        m_nPartType = type;
        Touch(false);
    }
    int GetMatMark() const { return m_nMatMark; }
    void SetMatMark(int mark)
    {
        m_nMatMark = mark;
        Touch(false);
    }
    void AddPartMatInfo(const StruMatInfo &info)
    {
        m_matInfos.Add(info);
        Touch(false);
    }
    ZqList<StruMatInfo> &GetPartMatInfo() { return m_matInfos; }
    int GetModeValue() const { return m_nModeValue; }
    void SetModeValue(int v)
    {
        m_nModeValue = v;
        Touch(false);
    }
    int GetDaKongFlag() const { return m_nDaKongFlag; }
    void SetDaKongFlag(int v)
    {
        m_nDaKongFlag = v;
        Touch(false);
    }
    PeiJianStru &GetPeiJianInfo() { return m_peiJian; }

    const CZqPoint &GetBasePoint() const { return m_ptBase; }
    void SetBasePoint(const CZqPoint &pt)
    {
        m_ptBase = pt;
        Touch(true);
    }
    void SetIsDrawBasePoint(int v)
    {
        m_nIsDrawBasePoint = v;
        Touch(false);
    }
    int GetIsDrawBasePoint() const { return m_nIsDrawBasePoint; }
    // 1 shown, 3 the other display the free pen's key J switches to; held in memory only.
    int GetDisplayState() const { return m_nDisplayState; }
    void SetDisplayState(int state) { m_nDisplayState = state; }
    // Moves the whole part so that its base point lands on pt.
    void MoveToNewBasePoint(const CZqPoint &pt);
    // The centre of the extent; no point when the part is empty.
    CZqPoint DaoGetMiddlePoint() const;

    ZQRECT GetDataExternalRect() const { return m_block.GetDataExternalRect(); }
    // Without fill regions and pictures.
    ZQRECT GetUnitDataExternalRect() const { return m_block.GetUnitDataExternalRect(); }
    void ScalePartFillReg(double sx, double sy, const CZqPoint &centre)
    {
        Touch(true);
        m_block.ScaleFillRegions(sx, sy, centre);
    }
    // A picture of the part on background bg (0 black); non-zero on success.
    int SaveImageFile(const QString &path, COLORREF bg, const QString &ext);

protected:
    // A fastener's dash-dot frame a few pixels inside its extent.
    void DrawFastenerFrame(QPainter *painter) const;
    // The part's fields inside an already opened frame.
    void SerializeFields(CArchive &ar, const QString &version);

private:
    CZqDatasBlock m_block;
    QString m_strContainerName;
    QString m_strPartName;
    int m_nPartNum = 1;
    int m_nPartID = -1;
    int m_nPartKind = KindFigure;
    int m_nPartType = TypePlain;
    int m_nMatMark = -1;
    ZqList<StruMatInfo> m_matInfos;
    int m_nModeValue = 1;
    int m_nDaKongFlag = 0;
    PeiJianStru m_peiJian;
    CZqPoint m_ptBase;
    int m_nIsDrawBasePoint = 0;
    int m_nDisplayState = 1;
};
