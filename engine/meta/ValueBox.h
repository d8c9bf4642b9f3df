#pragma once

#include <cstddef>
#include <new>

#include "engine/meta/TypeDescription.h"

namespace landrix {

// A default-constructed value of a described type, owned for a scope: the scratch value that
// property reads, container elements and copies go through.
class ValueBox {
public:
    explicit ValueBox(const TypeDescription& type) : _type(type) {
        if (type.Size() > sizeof(_inline) || type.Alignment() > alignof(std::max_align_t))
            _heap = ::operator new(type.Size(), std::align_val_t(type.Alignment()));
        try {
            type.Construct(Get());
        } catch (...) {
            if (_heap) ::operator delete(_heap, std::align_val_t(_type.Alignment()));
            throw;
        }
    }
    ValueBox(const ValueBox&) = delete;
    ValueBox& operator=(const ValueBox&) = delete;
    ~ValueBox() {
        _type.Destroy(Get());
        if (_heap) ::operator delete(_heap, std::align_val_t(_type.Alignment()));
    }

    void* Get() { return _heap ? _heap : static_cast<void*>(_inline); }
    const TypeDescription& Type() const { return _type; }

private:
    const TypeDescription& _type;
    void* _heap = nullptr;
    alignas(std::max_align_t) std::byte _inline[64];
};

}  // namespace landrix
