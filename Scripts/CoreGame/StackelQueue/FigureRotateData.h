#pragma once

namespace landrix {

// One possible turn of a figure: degrees about the vertical axis (quarter turns in our content),
// and its weight.
struct FigureRotateData {
    float Angle = 0.0f;
    int Weight = 1;
};

}  // namespace landrix
