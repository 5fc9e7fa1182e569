#include "ComponentTextTable.h"

const QList<ComponentText> &componentTexts()
{
    static const QList<ComponentText> table = {
        {"ButtonOK", "QPlatformTheme", "OK", "确定"},
        {"ButtonCancel", "QPlatformTheme", "Cancel", "取消"},
        {"ButtonYes", "QPlatformTheme", "&Yes", "是(&Y)"},
        {"ButtonNo", "QPlatformTheme", "&No", "否(&N)"},
        {"ButtonYesToAll", "QPlatformTheme", "Yes to &All", "全部是(&A)"},
        {"ButtonNoToAll", "QPlatformTheme", "N&o to All", "全部否(&O)"},
        {"ButtonAbort", "QPlatformTheme", "Abort", "中止"},
        {"ButtonRetry", "QPlatformTheme", "Retry", "重试"},
        {"ButtonIgnore", "QPlatformTheme", "Ignore", "忽略"},
        {"ButtonClose", "QPlatformTheme", "Close", "关闭"},
        {"ButtonSave", "QPlatformTheme", "Save", "保存"},
        {"ButtonDiscard", "QPlatformTheme", "Discard", "放弃"},
        {"ButtonApply", "QPlatformTheme", "Apply", "应用"},
        {"ButtonReset", "QPlatformTheme", "Reset", "重置"},
        {"ButtonHelp", "QPlatformTheme", "Help", "帮助"},
        {"EditUndo", "QLineEdit", "&Undo", "撤销(&U)"},
        {"EditRedo", "QLineEdit", "&Redo", "重做(&R)"},
        {"EditCut", "QLineEdit", "Cu&t", "剪切(&T)"},
        {"EditCopy", "QLineEdit", "&Copy", "复制(&C)"},
        {"EditPaste", "QLineEdit", "&Paste", "粘贴(&P)"},
        {"EditDelete", "QLineEdit", "Delete", "删除"},
        {"EditSelectAll", "QLineEdit", "Select All", "全选"},
    };
    return table;
}
