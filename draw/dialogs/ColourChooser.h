// The colour chooser of the drawing program's dialogs: the kit's colour dialog opened with a
// colour reference; the chosen one, or nothing when the dialog was cancelled. Dialogs hold it
// as a replaceable function so tests answer it.
#pragma once

#include "kernel/ZqTypes.h"

#include <functional>
#include <optional>

class QWidget;

using ColourChooserFunction = std::function<std::optional<COLORREF>(COLORREF current, QWidget *parent)>;

std::optional<COLORREF> ChooseColour(COLORREF current, QWidget *parent);
