#pragma once

#include <QImage>

// The client's picture resources (type "MyICON"): "Login", the login window's picture,
// whose exactly black pixels lie outside the window's shape, and "Splash", the splash
// window's picture with per-pixel alpha.
namespace ClientPictures {
constexpr const char *ResourceType = "MyICON";
constexpr const char *Login = "Login";
constexpr const char *Splash = "Splash";

QImage picture(const char *name);
} // namespace ClientPictures
