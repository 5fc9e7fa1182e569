// What a part preview reaches of the materials panel that owns it: the mode the panel shows
// and the loading of the preview's fastener part into the part-load tool.
#pragma once

#include <QString>

class FastenerPartPanel
{
public:
    // The mode whose pages are the fastener group's part previews.
    static constexpr int GraphicMode = 2;

    virtual int ShowMode() const = 0;
    virtual void LoadPartIntoTool(const QString &group, const QString &part, const QString &material) = 0;

protected:
    ~FastenerPartPanel() = default;
};
