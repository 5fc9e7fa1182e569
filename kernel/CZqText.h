// A text: its characters laid out as glyph outline curves from a start point (the left end
// of the baseline), turned by an angle in degrees, with a character height in layer units.
#pragma once

#include "CZqBase.h"
#include "CZqCurve.h"
#include "ZqList.h"

#include <QFont>
#include <QRectF>

// The font description of a text (the fields of the platform's logical font).
struct ZqLogFont
{
    int height = 0;
    int width = 0;
    int escapement = 0;
    int orientation = 0;
    int weight = 400;
    int italic = 0;
    int underline = 0;
    int strikeOut = 0;
    int charSet = 1;
    QString faceName;
};

class CZqText : public CZqBase
{
public:
    CZqText();

    QString ClassName() const override { return QStringLiteral("CZqText"); }
    CZqBase *Clone() const override { return new CZqText(*this); }
    void Serialize(CArchive *ar, const QString &version) override;
    void Draw(QPainter *painter, double scale, const ZQRECT &clip) override;
    void Transform(const QTransform &t) override;
    // The text's box, turned with it.
    QPolygonF GetOutline() const override;
    bool IsClosedOutline() const override { return true; }
    // Inside the box, or within tol of it.
    int IsPtOn(const CZqPoint &pt, double tol) override;
    void SetColor(COLORREF c) override;

    void SetText(const QString &text);
    const QString &GetText() const { return m_strText; }
    void SetAngle(double angle);
    double GetAngle() const { return m_dAngle; }
    void SetStartPt(const CZqPoint &pt);
    const CZqPoint &GetStartPt() const { return m_ptStart; }
    void SetSize(double size);
    double GetSize() const { return m_dSize; }
    // The height of capital letters as a share of the size, in the text's font; the share of
    // an estimated box when no fonts are available.
    double GetCapHeightShare() const;
    // Height of the laid-out box.
    double GetHeight() const { return m_box.height(); }
    void SetLogFont(const ZqLogFont &font);
    const ZqLogFont &GetLogFont() const { return m_logFont; }
    void SetCharSpacing(double spacing);
    double GetCharSpacing() const { return m_dCharSpacing; }

    void SetIsCpProtyText(int v)
    {
        m_nIsCpProtyText = v;
        Touch(false);
    }
    int GetIsCpProtyText() const { return m_nIsCpProtyText; }
    void SetIsDimensionText(int v)
    {
        m_nIsDimensionText = v;
        Touch(false);
    }
    int GetIsDimensionText() const { return m_nIsDimensionText; }

    int GetArtEffect() const { return m_nArtEffect; }
    void SetArtEffect(int kind, COLORREF first, COLORREF second);
    COLORREF GetEffectColor1() const { return m_crEffect1; }
    COLORREF GetEffectColor2() const { return m_crEffect2; }
    QString m_strTexturePath;
    QString m_strLabelPart;
    QString m_strLabelSize;
    QString m_strRemark;
    int m_nLabelNumber = -1;
    int m_nTextId = -1;
    int m_nStyleIndex = 0;
    const QString &DaoGetRemark() const { return m_strRemark; }
    const QString &DaoGetPart() const { return m_strLabelPart; }
    const QString &DaoGetSize() const { return m_strLabelSize; }

    // The glyph outlines ("text curves") in layer units.
    ZqList<CZqCurve> &GetTextAry() { return m_textCurves; }
    const ZqList<CZqCurve> &GetTextAry() const { return m_textCurves; }
    void ClearCurves()
    {
        m_textCurves.clear();
        Touch(true);
    }
    // The path a text along a line follows; none by default.
    void SetBaseCurve(const CZqCurve &curve);
    const CZqCurve *GetBaseCurve() const { return m_bHasBaseCurve ? &m_baseCurve : nullptr; }
    // Lays the text out again and rebuilds its box.
    void MakeExternalEx();
    void DaoDraw(QPainter *painter, double scale, const ZQRECT &clip) { Draw(painter, scale, clip); }

private:
    // The glyph outlines, or an estimated box when no fonts are available.
    void Relayout();
    // The font the glyphs are laid out in, at the layout size.
    QFont LayoutFont() const;
    QTransform Placement() const;

    QString m_strText;
    ZqLogFont m_logFont;
    double m_dCharSpacing = 0.0;
    int m_nArtEffect = 0;
    COLORREF m_crEffect1 = 0;
    COLORREF m_crEffect2 = 0;
    CZqPoint m_ptStart;
    double m_dAngle = 0.0;
    double m_dSize = 10.0;
    int m_nIsCpProtyText = 0;
    int m_nIsDimensionText = 0;
    ZqList<CZqCurve> m_textCurves;
    CZqCurve m_baseCurve;
    bool m_bHasBaseCurve = false;
    // The laid-out box in the text's own frame (start at the origin, baseline y = 0).
    QRectF m_box;
};
