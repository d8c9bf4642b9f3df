#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace landrix {

class ParticleSystem;

// What a completion effect shows while it plays: its object (a ring of sparks) appears, widens and
// turns for the effect's duration, and hides when the effect stops.
class CompletionSparkles final : public Component {
public:
    Ref<ParticleSystem> _effect;
    float _startScale = 0.6f;
    float _endScale = 1.5f;
    // Degrees a second about the vertical.
    float _spin = 90.0f;

protected:
    void Update() override;

private:
    float _elapsed = 0.0f;
    bool _shown = false;
};

}  // namespace landrix
