// The base of every DXF record and section: its layer (group 8) and how it reads and writes
// itself as group-code pairs.
#pragma once

#include "DxfLineReader.h"
#include "DxfReadState.h"
#include "DxfWriter.h"

#include <QString>
#include <string_view>

class CQoDXFEntity
{
public:
    CQoDXFEntity() = default;
    CQoDXFEntity(const CQoDXFEntity &) = default;
    CQoDXFEntity &operator=(const CQoDXFEntity &) = default;
    virtual ~CQoDXFEntity() = default;

    // Writes the record at the writer's position; the base writes nothing.
    virtual void Write(DxfWriter &writer) const;
    // Reads the record's group pairs from the reader's position.
    virtual void Read(DxfLineReader &reader) = 0;

    QString GetLayer() const { return m_strLayer; }
    void SetLayer(const QString &layer) { m_strLayer = layer; }

    // "0", shared by every record: a record on the default layer owns no text of its own.
    static QString DefaultLayer();

protected:
    // Reads group pairs up to and including the code line 0 that ends the record, handing each
    // value line to apply(code, value).
    template <typename Apply> static void ReadGroups(DxfLineReader &reader, Apply apply)
    {
        DxfReadState state;
        DxfReadState::LineKind kind;
        while ((kind = state.ReadLine(reader)) != DxfReadState::EndCode) {
            if (kind == DxfReadState::ValueLine)
                apply(state.GetLastCode(), state.GetLastValue());
        }
    }

    void WriteLayer(DxfWriter &writer) const;

private:
    QString m_strLayer = DefaultLayer();
};
