#include "StderrBoxPresenter.h"

#include <cstdio>

bool StderrBoxPresenter::requested()
{
    return qEnvironmentVariableIntValue(Switch) == 1;
}

void StderrBoxPresenter::showBox(BoxKind kind, const QString &text)
{
    const char *label = kind == BoxKind::Error     ? "error"
                        : kind == BoxKind::Warning ? "warning"
                                                   : "information";
    std::fprintf(stderr, "box %s: %s\n", label, text.toUtf8().constData());
    std::fflush(stderr);
}
