#pragma once

#include <string>
#include <string_view>

namespace landrix {

// The game state the backend keeps a copy of, as it travels between the profile and the wire.
class IProfileServerDataModel {
public:
    virtual ~IProfileServerDataModel() = default;
    // Takes the profile's current values.
    virtual void PrepareInfoForSend() = 0;
    // Reads a game-state document (absent keys keep the model's values) and writes the values into
    // the profile. Throws std::runtime_error for text that is not a game state or a value that does
    // not fit its member; neither the model nor the profile changes then.
    virtual void ParseInfoAfterReceive(std::string_view json) = 0;
    // The game-state document of the model's values; indented inside the editor.
    virtual std::string Serialize() const = 0;
};

}  // namespace landrix
