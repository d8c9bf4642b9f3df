#pragma once

namespace landrix {

// Describes the board's content records and enums for the JSON reader and the editors, once per
// run; the engine's and the framework's types are described first. A level's step collections read and write as their
// names; the content reader links each name to its collection.
void RegisterCoreGameTypes();

}  // namespace landrix
