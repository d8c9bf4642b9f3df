#pragma once

#include <stdexcept>
#include <string>

namespace landrix {

// A wiring error of the container: an unbound or ambiguous contract, a binding without a source,
// a circular dependency. Start-up stops on it; the message names the contract and its id.
class ContainerException : public std::runtime_error {
public:
    explicit ContainerException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace landrix
