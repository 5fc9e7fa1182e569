// The plain-colour fill view: a copy of the current fill taken when it is made, and the
// setters through which the colour plate and the fabric panel give its engine a colour and
// the colour's name, number and Pantone number. The engine gets the copy at the first update.
#pragma once

#include "CQoTableToolView.h"

class FillToolSettings;

class CZqBasicFillView : public CQoTableToolView
{
    Q_OBJECT

public:
    CZqBasicFillView(CQoViewDocument *document, const ToolViewClass &viewClass, QWidget *parent = nullptr);

    void OnInitialUpdate() override;
    // The engine as the colour sources reach it; null while it is a stand-in.
    FillToolSettings *GetFillTool() const;

    // The view's and the engine's colour.
    void SetFillColor(int colour);
    void SetColorName(const QString &name);
    void SetColorNo(const QString &number);
    void SetPantoneNo(const QString &number);
    int GetFillColor() const { return m_nFillColor; }
    int GetFillKind() const { return m_nFillKind; }

private:
    int m_nFillColor;
    int m_nFillKind;
};
