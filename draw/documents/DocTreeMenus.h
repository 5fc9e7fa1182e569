// The document manager's menus, registered once by number: 673 "FILEMANAGER" and 905 of the
// picture boxes, 977 of the tree.
#pragma once

void RegisterDocTreeMenus();
