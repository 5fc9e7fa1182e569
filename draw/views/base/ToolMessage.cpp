#include "ToolMessage.h"

QString ToolMessageName(ToolMessage message)
{
    static const char *names[kToolMessageCount] = {"LButtonDown", "LButtonUp", "MouseMove",
                                                   "RButtonDown", "RButtonUp", "LButtonDblClk",
                                                   "KeyDown",     "KeyUp",     "MouseWheel"};
    return QString::fromLatin1(names[static_cast<int>(message)]);
}
