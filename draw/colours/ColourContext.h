// What the colour library reaches of the drawing program around it: the one data set, the
// signed-on user and branch, the active drawing's layer and the refresh of its tool view. The
// program hands one to every colour dialog and pane it makes; tests hand their own.
#pragma once

#include "kernel/EffectBrush.h"
#include "kernel/ZqTypes.h"

#include <QString>

#include <optional>

class CSQLDataSetBase;
class CZqLayer;

// A plate colour handed to the basic fill: its colour and the texts its next fill takes.
struct ArmedColour
{
    COLORREF colour = 0;
    QString name;
    QString colorNo;
    QString pantoneNo;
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
};
