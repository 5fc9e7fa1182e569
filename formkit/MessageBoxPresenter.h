#pragma once

#include <QString>

// Shows the client's modal boxes. The program uses the Qt message boxes; headless
// tests install a recorder instead.
class MessageBoxPresenter
{
public:
    enum class BoxKind
    {
        Error,
        Warning,
        Information
    };

    virtual ~MessageBoxPresenter() = default;
    // Returns after the user has pressed OK.
    virtual void showBox(BoxKind kind, const QString &text) = 0;
};

class QtMessageBoxPresenter final : public MessageBoxPresenter
{
public:
    void showBox(BoxKind kind, const QString &text) override;
};
