#include "DocTreeMenus.h"

#include "CDocTreeManagerDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/MenuResources.h"

#include <QMenu>

namespace {

void AddItem(QMenu &menu, const char *text, int command)
{
    SetCommandId(menu.addAction(QString::fromUtf8(text)), command);
}

} // namespace

void RegisterDocTreeMenus()
{
    static const bool registered = [] {
        using Dlg = CDocTreeManagerDlg;
        MenuResources::registerMenu(Dlg::FileMenu, [](QMenu &menu) {
            QMenu *files = menu.addMenu(QStringLiteral("FILEMANAGER"));
            AddItem(*files, "打开", Dlg::CommandOpen);
            AddItem(*files, "打开所有", Dlg::CommandOpenAll);
            AddItem(*files, "删除", Dlg::CommandDelete);
            files->addSeparator();
            AddItem(*files, "搭配效果图", Dlg::CommandMatchPicture);
            AddItem(*files, "新增配色方案", Dlg::CommandNewColorScheme);
        });
        MenuResources::registerMenu(Dlg::MatchMenu, [](QMenu &menu) {
            QMenu *matches = menu.addMenu(QStringLiteral("popup"));
            AddItem(*matches, "打开搭配文件", Dlg::CommandOpenMatch);
            AddItem(*matches, "删除搭配关系", Dlg::CommandDeleteMatch);
        });
        MenuResources::registerMenu(Dlg::TreeMenu, [](QMenu &menu) {
            QMenu *tree = menu.addMenu(QStringLiteral("popup"));
            AddItem(*tree, "重命名", Dlg::CommandRenameNode);
            tree->addSeparator();
            AddItem(*tree, "删除", Dlg::CommandDeleteNode);
        });
        return true;
    }();
    Q_UNUSED(registered);
}
