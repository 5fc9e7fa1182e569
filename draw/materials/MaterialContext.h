// What the material dialogs reach of the program around them: the one data set, the signed-on
// user and branch, the popup, the active drawing, the picture extension that the picture
// choosers share for the run, and the picture file chooser. The program hands one to every
// material dialog it opens; tests hand their own.
#pragma once

#include <QString>

#include <optional>

class CSQLDataSetBase;
struct FillColorRegion;
class QWidget;

// A colour picked in the standard colour dialog.
struct StandardColourChoice
{
    QString colorNo;
    QString colorEN;
    QString colorSystem;
    unsigned colour = 0;
};

class MaterialContext
{
public:
    virtual ~MaterialContext() = default;

    virtual CSQLDataSetBase &DataSet() = 0;
    virtual QString UserCode() const = 0;
    virtual QString BranchCode() const = 0;
    // The folder of the running program, ending with a separator.
    virtual QString ProgramFolder() const = 0;
    // The sliding popup: skin bitmap (174, 316, 614) and three texts.
    virtual void ShowPopupMessage(int skin, const QString &title, const QString &message,
                                  const QString &caption) = 0;
    // Whether a drawing is active; marking it changed does nothing without one.
    virtual bool HasActiveDocument() const = 0;
    virtual void MarkActiveDocumentChanged() = 0;
    // Saves the active drawing as its save command does when it is a style task; nothing
    // otherwise.
    virtual void SaveActiveStyleTask() {}
    // While a tool view is active: a copy of the region among the active drawing's temporary
    // regions, an undo step and the drawing marked changed; nothing otherwise.
    virtual void AddTemporaryRegion(const FillColorRegion &) {}
    // The design-task key of the active drawing (its theme); "" without one.
    virtual QString ActiveDesignTaskKey() const { return QString(); }
    // The main frame's theme position (theme type, theme within it) that other panes read.
    virtual void SetCurrentThemePosition(int, int) {}
    // The picture extension remembered for the whole run (empty at start).
    virtual QString PictureExtension() const = 0;
    virtual void SetPictureExtension(const QString &extension) = 0;
    // The picture open dialog with a filter of (description, pattern) pairs each ended by a
    // zero character; the chosen path, empty when cancelled.
    virtual QString ChoosePictureFile(const QString &filter, QWidget *parent) = 0;
    // The standard colour dialog as a picker; none when it was closed without a pick.
    virtual std::optional<StandardColourChoice> ChooseStandardColour(QWidget *) { return std::nullopt; }
};
