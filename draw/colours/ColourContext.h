// What the colour library reaches of the drawing program around it: the one data set, the
// signed-on user and branch, the active drawing's layer and the refresh of its tool view. The
// program hands one to every colour dialog and pane it makes; tests hand their own.
#pragma once

#include "ColourSchemeDocument.h"
#include "SchemeElements.h"
#include "SchemePreview.h"

#include "kernel/EffectBrush.h"
#include "kernel/StruMatInfo.h"
#include "kernel/ZqTypes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class CSQLDataSetBase;
class CZqLayer;
class QTreeWidget;

// A plate colour handed to the basic fill: its colour and the texts its next fill takes.
struct ArmedColour
{
    COLORREF colour = 0;
    QString name;
    QString colorNo;
    QString pantoneNo;
};

// The five texture values of the work panel, as the texture fill takes them: transparency and
// scale in tenths, rotation in degrees, the offsets already scaled by the fabric-move setting.
struct TextureValues
{
    int transparency = 10;
    int scale = 10;
    int rotation = 0;
    int offsetX = 0;
    int offsetY = 0;
};

// A material handed to the texture fill: its record, its encoded picture and the work panel's
// values.
struct TextureMaterial
{
    StruMatInfo record;
    QByteArray picture;
    TextureValues values;
};

class ColourContext
{
public:
    virtual ~ColourContext() = default;

    virtual CSQLDataSetBase &DataSet() = 0;
    virtual QString UserCode() const = 0;
    virtual QString BranchCode() const = 0;
    // The active drawing's layer; none without an active drawing.
    virtual CZqLayer *ActiveLayer() = 0;
    // Refreshes and repaints the active tool view (none while the plain drawing view is active).
    virtual void RefreshActiveToolView() = 0;
    // The design task whose colours the current theme lists: the active drawing's when it is a
    // style task or a colour scheme, nothing otherwise.
    virtual std::optional<QString> CurrentThemeOwner() const = 0;
    // The one-name dialog with that caption label; the name typed, nothing when cancelled.
    virtual std::optional<QString> AskName(const QString &label) = 0;
    // Makes the colour the current plain fill and starts the basic fill with it.
    virtual void StartPlainFill(COLORREF colour) = 0;
    // The same, and arms the fill tool with the colour's texts.
    virtual void ArmBasicFill(const ArmedColour &colour) = 0;
    // Starts the effect fill with the brush.
    virtual void StartEffectFill(const EffectBrush &brush) = 0;
    // Hands the brush to the active tool view when it is the effect fill's.
    virtual void SetEffectBrush(const EffectBrush &brush) = 0;
    // Clears the frame's checked tool button.
    virtual void ClearCheckedTool() = 0;
    // The tool palette's current entry.
    virtual void SetToolTreeItem(int item) = 0;
    // The frame's current-theme position: the theme group among the roots of a theme tree and
    // the theme among its group, both from 0.
    virtual void SetCurrentThemePosition(int group, int theme) = 0;
    // The fabric-move setting that scales the work panel's offsets.
    virtual int MaterialMove() const { return 50; }
    // Switches to the texture fill (fill source 2), hands its view the picture, the values (on
    // the region it selected) and the record, and arms it to lay them in on the next click.
    virtual void StartTextureFill(const TextureMaterial &) {}
    // Hands the values to the active tool view when it is the texture fill's; false otherwise.
    virtual bool SetTextureValues(const TextureValues &) { return false; }
    // The new-material dialog, modeless, with the category path (big, middle, small) preset.
    virtual void OpenNewMaterial(const QStringList &) {}
    // The fabric category commands on the work panel's tree: 0 new big, 1 new small category,
    // 2 edit, 3 delete (the subtree and every material filed under it); true when one ran.
    virtual bool RunFabricCategoryCommand(int, QTreeWidget &) { return false; }

    // Colour schemes. The active drawing's type (0 without one), the drawing background and
    // the style-task drawing the active drawing is (none without an active drawing).
    virtual int ActiveDocumentType() const { return 0; }
    virtual COLORREF DrawingBackground() const { return 0xFFFFFF; }
    virtual std::optional<SchemeSource> ActiveSchemeSource() const { return std::nullopt; }
    // A new preview of the active drawing under the scheme, a child of parent (none: no preview).
    virtual SchemePreview *MakeSchemePreview(QWidget *) { return nullptr; }
    // The add dialogs of the open colour-scheme dialog: the colour or fabric region picked,
    // nothing when cancelled; what they add while open goes to the scheme dialog itself.
    virtual std::optional<COLORREF> PickSchemeColour(SchemeElements &) { return std::nullopt; }
    virtual std::optional<FillColorRegion> PickSchemeFabric(SchemeElements &) { return std::nullopt; }
    // A new colour-scheme document (type 5) from the style-task drawing, the active one after.
    virtual void CreateSchemeDocument(const SchemeDocument &) {}
    // Saves the open colour schemes of the active colour-scheme drawing's style task.
    virtual void SaveLinkedColorSchemes() {}
    // The preview pane's thumbnails made again from the open drawings.
    virtual void RebuildPreviewThumbs() {}
};
