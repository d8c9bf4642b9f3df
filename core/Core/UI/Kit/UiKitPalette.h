/*
 * Holds the shared colours as red, green, blue and alpha from 0 to 1, many of them as fill and
 * outline pairs that are painted into sprites. Text and backdrop colours are set on UI components
 * directly.
 */
#pragma once

#include "engine/math/Color.h"

namespace landrix {

// The colours every screen of the game is drawn in.
namespace UiKitPalette {
inline const Color SplashSky{0.45f, 0.72f, 0.86f, 1.0f};
// An alpha of 0.62 lets 38% of the screen behind show through.
inline const Color Dimmer{0.05f, 0.08f, 0.12f, 0.62f};
inline const Color FrameFill{0.99f, 0.95f, 0.85f, 1.0f};
// Also rims the switch knobs.
inline const Color FrameOutline{0.47f, 0.30f, 0.16f, 1.0f};
inline const Color TitleFill{0.96f, 0.55f, 0.16f, 1.0f};
inline const Color TitleOutline{0.62f, 0.29f, 0.05f, 1.0f};
// Also colours the progress bar's fill, which reuses the primary button's sprite.
inline const Color PrimaryFill{0.33f, 0.75f, 0.27f, 1.0f};
inline const Color PrimaryOutline{0.15f, 0.45f, 0.12f, 1.0f};
inline const Color SecondaryFill{0.27f, 0.58f, 0.90f, 1.0f};
inline const Color SecondaryOutline{0.12f, 0.32f, 0.60f, 1.0f};
inline const Color CloseFill{0.89f, 0.27f, 0.22f, 1.0f};
inline const Color CloseOutline{0.55f, 0.12f, 0.10f, 1.0f};
inline const Color CounterFill{0.10f, 0.14f, 0.20f, 0.70f};
inline const Color CounterOutline{1.0f, 1.0f, 1.0f, 0.55f};
inline const Color CoinFill{1.0f, 0.80f, 0.18f, 1.0f};
inline const Color CoinOutline{0.72f, 0.45f, 0.05f, 1.0f};
inline const Color CrystalFill{0.36f, 0.78f, 0.96f, 1.0f};
inline const Color CrystalOutline{0.10f, 0.36f, 0.66f, 1.0f};
inline const Color TextDark{0.29f, 0.18f, 0.09f, 1.0f};
// Also paints the close button's cross, the switched-on knob and the spinner.
inline const Color TextLight{1.0f, 1.0f, 1.0f, 1.0f};
inline const Color Link{0.13f, 0.42f, 0.78f, 1.0f};
}  // namespace UiKitPalette

}  // namespace landrix
