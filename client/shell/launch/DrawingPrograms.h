#pragma once

#include <QString>

// Finding the program of a file extension and starting the drawing program on a file row.

// The drawing kinds of a sheet's drawings (cFileType of a "Draw" row).
namespace DrawingKinds {
inline constexpr const char *Spec = "Spec";
inline constexpr const char *WorkUp = "WorkUp";
// The name prefix of the kind's drawings (catalogue text 70 or 71).
QString Prefix(const QString &kind);
// "WorkUp" for "Spec", "Spec" for anything else.
QString Other(const QString &kind);
} // namespace DrawingKinds

// The drawing program's file in the client's folder.
inline constexpr const char *DrawingProgramName = "Sketchloom_S";
// The extension of drawing files, opened by the drawing program.
inline constexpr const char *DrawingExt = ".qod";

// The program that opens files of the extension (with its dot, any case): the drawing program
// of the client's own folder for ".qod", else the ExePath entry of the settings file. Without
// a program file it shows why and stops the operation silently.
QString GetProgramForExt(const QString &ext);

// Starts the drawing program on an existing drawing row; the client does not wait.
void StartDrawingProgram(const QString &kind, const QString &fileKey, const QString &sheetKey);

// The command line's forms: twelve arguments for drawing files, eleven (no product word) for
// the other files the drawing programs open, nine for new bag-design files.
enum class LaunchForm
{
    Full,
    WithoutProductWord,
    BagDesign
};

// Starts program on the row with the drawing program's command line in that form, the
// passwords handed over through the data module's hand-over blocks.
void LaunchOnFileRow(const QString &program, const QString &fileKey, const QString &kind,
                     const QString &sheetKey, LaunchForm form);
