// The sewing-mark view: hands the line base panel's settings on to its engine unchanged.
#pragma once

#include "CQoTableToolView.h"
#include "SewMarkSettings.h"

// Relays sewing-mark settings from the panels to the engine, with three method names for one
// action. SetSewMarkParams and SetMarkStyle both end in SetMarkParameters, which looks up the
// member "E" and casts it to the settings interface. If there is no such member, or it lacks that
// interface, the call does nothing. All ten arguments are plain ints, so the compiler will not
// notice two that are swapped; their order must match in all three signatures and in the engine's.
class CZqSewMarkView : public CQoTableToolView
{
    Q_OBJECT

public:
    using CQoTableToolView::CQoTableToolView;

    void SetMarkParameters(int style0, int style1, int style2, int style3, int style4, int style5,
                           int stitchSpacing, int markSpacing, int colour, int transparency)
    {
        if (auto *engine = dynamic_cast<SewMarkSettings *>(MemberAs<CZqToolObject>(QStringLiteral("E"))))
            engine->SetMarkParameters(style0, style1, style2, style3, style4, style5, stitchSpacing,
                                      markSpacing, colour, transparency);
    }
    // The names the panels call it by.
    void SetSewMarkParams(int style0, int style1, int style2, int style3, int style4, int style5,
                          int stitchSpacing, int markSpacing, int colour, int transparency)
    {
        SetMarkParameters(style0, style1, style2, style3, style4, style5, stitchSpacing, markSpacing, colour,
                          transparency);
    }
    void SetMarkStyle(int style0, int style1, int style2, int style3, int style4, int style5,
                      int stitchSpacing, int markSpacing, int colour, int transparency)
    {
        SetMarkParameters(style0, style1, style2, style3, style4, style5, stitchSpacing, markSpacing, colour,
                          transparency);
    }
};
