#pragma once

namespace landrix {

// A component that tells layout groups how big its object would like to be, in canvas units.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight() const = 0;
};

}  // namespace landrix
