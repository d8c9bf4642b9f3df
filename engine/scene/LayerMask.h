#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace landrix {

// A set of the 32 layers as bits (bit i is layer i). Tests on masks are `(mask & bits) != 0`, so
// layer 31 counts like any other. Layer names are project settings: the engine's built-in ones
// ("Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5) and those the game names
// at start-up with SetLayerName.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    static constexpr int Everything = ~0;
    // The mask with only the layer's bit; layers outside 0..31 wrap around modulo 32 (so -1, an
    // unknown name's layer, is layer 31).
    static constexpr int Bit(int layer) {
        return static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u));
    }
    static constexpr bool Includes(int mask, int layer) { return (mask & Bit(layer)) != 0; }

    // The layer of a name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The layer's name, or "" for an unnamed layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Names a layer (8..31 are the game's); the empty name clears it.
    static void SetLayerName(int layer, std::string name);
};

}  // namespace landrix
