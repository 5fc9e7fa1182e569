#pragma once

#include <QString>

// Shortens a path text to exactly maxLength characters: its head, "..." and its last
// components. Texts that fit, and maxima of 6 or less, stay as they are. Both "\" and
// "/" separate components.
QString ShortenPathText(const QString &text, int maxLength);

// The folder with exactly one trailing "/".
QString WithOneTrailingSlash(const QString &folder);

// A program filter of the catalogue ("执行程序(*.exe)|*.exe") as a file dialog's filter: the
// description names it; programs here carry no extension, so every file is offered.
QString ProgramFileFilter(const QString &catalogueFilter);

// A filter of the catalogue ("图片(*.jpg;*.png)|*.jpg;*.png", pairs of description and
// patterns) as a file dialog's filter ("图片 (*.jpg *.png)", one per pair, ";;" between).
QString DialogFileFilter(const QString &catalogueFilter);

// The trimmed name with the extension (".dxf"): a name whose own extension differs, ignoring
// case, has it replaced ("coat.txt" -> "coat.dxf", "coat" -> "coat.dxf").
QString NameWithExtension(const QString &name, const QString &extension);
