#pragma once

#include "core/Utilities/Collections/IReadOnlyRegularGrid.h"

namespace landrix {

// A grid whose cells are replaced or changed in place through the writable lookups.
template <class TCell>
class IRegularGrid : public IReadOnlyRegularGrid<TCell> {
public:
    using IReadOnlyRegularGrid<TCell>::operator();
    using IReadOnlyRegularGrid<TCell>::operator[];

    // Cell (x, y) itself; a coordinate outside the grid throws std::out_of_range.
    virtual TCell& operator()(std::int32_t x, std::int32_t y) = 0;
    TCell& operator[](Vec2Int index) { return (*this)(index.x, index.y); }
};

}  // namespace landrix
