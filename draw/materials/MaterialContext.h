// What the material dialogs reach of the program around them: the one data set, the signed-on
// user and branch, the popup, the active drawing, the picture extension that the picture
// choosers share for the run, the picture file chooser, the fabric editor with its colour
// variants and the screen. The program hands one to every material dialog it opens; tests
// hand their own.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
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

// One colour variant the fabric editor collected: its JPEG picture, the library colour nearest
// it and the material code it is saved under.
struct FabricVariant
{
    QByteArray picture;
    QString colorNo;
    QString colorSystem;
    QString color;
    QString code;
};

// The fabric editor's answer when the user returned the edited picture: the picture it worked
// on (it may have replaced the one handed in) and the file of the returned picture.
struct FabricEditResult
{
    QString sourcePath;
    QString resultPath;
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
    // The program's one fabric editor, modal, on the picture with the material code its
    // variant codes start with; none when the user did not return the picture.
    virtual std::optional<FabricEditResult> EditFabric(const QString &, const QString &, QWidget *)
    {
        return std::nullopt;
    }
    // The fabric editor's variant list, changes written back, and its release.
    virtual QList<FabricVariant> FabricVariants() const { return {}; }
    virtual void SetFabricVariants(const QList<FabricVariant> &) {}
    virtual void ClearFabricVariants() {}
    // The main window and its drawings painted again at once, before the screen is captured.
    virtual void RepaintMainWindow() {}
    // The whole screen as it is now, for the capture window.
    virtual QImage GrabScreen();
    // The database test dialog showing a statement text, modal.
    virtual void ShowStatementText(const QString &, QWidget *) {}
    // The theme-plate row key of the active drawing; "" without one.
    virtual QString ActiveThemePlateKey() const { return QString(); }
};
