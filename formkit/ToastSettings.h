#pragma once

// Display kinds of the client's messages.
enum class MessageKind
{
    Error = 0,
    Information = 1,
    Reminder = 2,
    SystemMessage = 3
};

// Where toasts appear (0 to 4, see ToastSlide) and how many seconds they stay.
struct ToastSettings
{
    int position = 2;
    int seconds = 5;
};
