#pragma once

namespace landrix {

// The engine layer's registration: describes the engine's value types (vectors, colours,
// rectangles, quaternions as their lower-case members) and registers the converters of those with
// a text or number form of their own (Decimal as a number, DateTime as round-trip ISO 8601 text,
// TimeSpan as "[-][d.]hh:mm:ss[.fffffff]"). Called first, before the framework's and the game's
// registrations; later calls do nothing.
void RegisterEngineTypes();

}  // namespace landrix
