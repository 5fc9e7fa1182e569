// The program's menus by resource number: each window that owns a menu registers the
// builder of its menu once; CLanguageMenu loads menus from here.
#pragma once

#include <functional>

class QMenu;

namespace MenuResources {

using Builder = std::function<void(QMenu &menu)>;

void registerMenu(int number, Builder builder);
// False when no menu of that number is registered (the menu stays empty).
bool build(int number, QMenu &menu);

} // namespace MenuResources
