#pragma once

namespace landrix {

class Figure;

// A figure that landed, and the rows and columns its cells span (inclusive).
struct FigureLandResult {
    landrix::Figure* Figure = nullptr;
    int MinRowIndexAffected = 0;
    int MaxRowIndexAffected = 0;
    int MinColIndexAffected = 0;
    int MaxColIndexAffected = 0;
};

}  // namespace landrix
