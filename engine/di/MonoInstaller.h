#pragma once

#include "engine/di/Installer.h"
#include "engine/scene/Component.h"

namespace landrix {

// An installer that sits in a scene as a component, listed by the scene's context.
class MonoInstaller : public Component, public Installer {};

}  // namespace landrix
