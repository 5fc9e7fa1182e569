// The actions of the tool palette's entries: the checks, the tool switch through the frame,
// the input-bar setup and the auxiliary windows of the previous tool. The palette and the
// strip each have one, with auxiliary dialogs of their own.
#pragma once

#include "PaletteEntries.h"

#include <memory>

class CEffectFillDlg;
class CLineStylesDlg;
class QWidget;

class ToolPaletteActions
{
public:
    enum class Owner
    {
        Palette,
        Strip,
    };

    explicit ToolPaletteActions(Owner owner);
    ~ToolPaletteActions();

    // Runs the entry's action as its owner does.
    void Run(const PaletteEntry &entry);
    // The decoration-line tools in interval mode: the interval switch and the ninth selection
    // on, every other switch off.
    static void EnterIntervalMode();
    // Closes the auxiliary windows of the previous tool, found by their titles.
    void ClosePopups();
    // Replaces the effect-fill dialog by a new one and shows it.
    void StartEffectFill();
    // Frees the line-attribute dialog (the owner closes).
    void FreeLineStyles();

    CLineStylesDlg *lineStyles() const { return m_lineStyles.get(); }
    CEffectFillDlg *effectFill() const { return m_effectFill.get(); }

    // The top-level window titled by the language text of that number (else the fallback).
    static QWidget *FindTitledWindow(int textId, const char *fallback);

private:
    void StartLineModify(const PaletteEntry &entry);
    void ShowLineStyles();

    Owner m_owner;
    std::unique_ptr<CLineStylesDlg> m_lineStyles;
    std::unique_ptr<CEffectFillDlg> m_effectFill;
};
