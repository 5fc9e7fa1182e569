// What the add-attachment dialog asks of the library panel a saved part is meant for: a named
// copy of the part joins the panel's current group, which the panel then stores (its container
// file and its library row).
#pragma once

#include <QString>

class CZqPartDatas;

class PartGroupReceiver
{
public:
    virtual void AddPartToCurrentGroup(const CZqPartDatas &part, const QString &name) = 0;
    virtual void SaveCurrentGroup() = 0;

protected:
    ~PartGroupReceiver() = default;
};
