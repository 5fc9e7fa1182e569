// The program's looks 33500-33508: the Fusion style with one palette per look, the ribbon's
// scenic and backstage modes and the application button's scenic text. The current look is
// kept in the workspace settings as "ApplicationLook".
#pragma once

#include <QPalette>
#include <QString>

class Registry;
class RibbonBar;
class QWidget;

class ApplicationLooks
{
public:
    static constexpr int First = 33500;
    static constexpr int Last = 33508;
    static constexpr int Default = 33507;
    // The workspace section of the settings; the program deletes it when it ends.
    static QString WorkspaceKey();

    // A look outside 33500-33508 counts as 33500.
    static int Normalise(int look);
    // Reads "ApplicationLook" (default 33507).
    static int Stored(const Registry &registry);
    static void DeleteWorkspace(Registry &registry);

    // Applies the look to the ribbon and the window and stores it; the look applied.
    int Apply(int look, RibbonBar &ribbon, QWidget &frame, Registry &registry);

    int current() const { return m_look; }
    // The 2007 colour style: 0 blue, 1 black, 2 aqua, 3 silver; 33504 keeps it.
    int office2007Style() const { return m_office2007Style; }
    bool office2010() const { return m_office2010; }
    QPalette palette() const;

private:
    int m_look = Default;
    int m_office2007Style = 0;
    int m_office2010Style = 0;
    bool m_office2010 = false;
};
