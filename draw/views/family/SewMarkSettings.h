// A tool that takes the line base panel's sewing-mark settings: the six values of the chosen
// mark style, the stitch spacing and the mark spacing (pixels), the colour and the
// transparency.
#pragma once

class SewMarkSettings
{
public:
    virtual void SetMarkParameters(int style0, int style1, int style2, int style3, int style4, int style5,
                                   int stitchSpacing, int markSpacing, int colour, int transparency) = 0;

protected:
    ~SewMarkSettings() = default;
};
