// The list of piece groups one DXF exchange works on: filled from a kernel layer's cut pieces
// or from a DXF file's blocks, and written as a DXF file. Owns its groups.
#pragma once

#include <QString>
#include <memory>
#include <vector>

class CQoFileIOGroup;
class CQoGroup;
class CZqLayer;

class CQoFileIOLayer
{
public:
    // Bits of the save mode that the conversion of a kernel layer reads.
    static constexpr int kSaveJb = 0x100;
    static constexpr int kSaveOutline = 0x200;
    static constexpr int kSaveInnerLines = 0x400;
    static constexpr int kSaveDrillHoles = 0x800;
    static constexpr int kSaveNotches = 0x1000;
    static constexpr int kSaveTexts = 0x2000;
    static constexpr int kSaveOutlineOnly = 0x4000;
    static constexpr int kSaveMarkedInnerLines = 0x8000;

    CQoFileIOLayer();
    CQoFileIOLayer(const CQoFileIOLayer &) = delete;
    CQoFileIOLayer &operator=(const CQoFileIOLayer &) = delete;
    virtual ~CQoFileIOLayer();

    // Takes ownership of the group as it is.
    void AddGroup(CQoFileIOGroup *group);
    int GetGroupNum() const { return static_cast<int>(m_groups.size()); }
    // The index is not tested.
    CQoFileIOGroup *GetGroupPtr(int i) const { return m_groups[static_cast<size_t>(i)].get(); }
    // The index of that very group, or -1.
    int IsExistGroup(const CQoFileIOGroup *group) const;
    // 1 when the group was held and is deleted; 0 changes nothing.
    int DeleteGroup(int i);
    int DeleteGroup(CQoFileIOGroup *group);
    void ReleaseData();

    // Appends a group per block of the DXF file: 1 when it was read, 0 when it cannot be
    // (the groups stay as they were). mode is not used.
    int LoadFromFile(const QString &path, int mode);
    // Appends the layer's cut pieces, then writes every group held: 1 when written, 0 when
    // the file cannot be created.
    int SaveToFile(CZqLayer *layer, const QString &path, int mode);

protected:
    // Appends one group per cut piece of the layer, turned into y up. Returns 1.
    int LoadFromLayer(CZqLayer *layer, int mode);

private:
    std::vector<std::unique_ptr<CQoFileIOGroup>> m_groups;
};
