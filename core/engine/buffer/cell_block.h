// The memory behind a set of cell planes.
#pragma once

#include <algorithm>
#include <array>
#include <memory>

#include "core/engine/buffer/cell_planes.h"
#include "core/engine/seam/system.h"

namespace velm {

class CellBlock {
public:
    CellBlock() = default;

    // The cells start without a value. The block is empty when memory has run out.
    explicit CellBlock(int cells) {
        for (Plane& plane : planes_) plane.reset(static_cast<Byte*>(AllocateBlock(cells)));
        if (std::find(planes_.begin(), planes_.end(), nullptr) != planes_.end()) planes_ = {};
    }

    explicit operator bool() const { return planes_.front() != nullptr; }

    CellPlanes Cells() const {
        CellPlanes cells;
        std::transform(planes_.begin(), planes_.end(), cells.Planes.begin(),
                       [](const Plane& plane) { return plane.get(); });
        return cells;
    }

private:
    struct Releaser {
        void operator()(Byte* plane) const { FreeBlock(plane); }
    };
    using Plane = std::unique_ptr<Byte, Releaser>;

    std::array<Plane, CellPlanes::kCount> planes_;
};

// Copies the first `count` cells of a line. A double-width character cut by the end is blanked.
inline void CopyLineStart(const CellPlanes& to, const CellPlanes& from, int count) {
    CopyCells(to, from, count);
    const int last = count - 1;
    if (to.IsWideFirstHalf(last)) {
        to.Put(last, {' ', to.AttributeAt(last).With(CellFlag::WideFirstHalf, false)});
    }
}

}  // namespace velm
