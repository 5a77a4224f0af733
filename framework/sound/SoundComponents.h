#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Corvath::Sound {

// The template types of sound: "AudioSource", "SoundsView", "SoundObject", the tap components and the
// settings toggles.
void RegisterSoundComponents(engine::ComponentRegistry& registry);

}  // namespace Corvath::Sound
