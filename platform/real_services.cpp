// The real services, wired into one bundle.
#include "real_services.h"

namespace platform {

RealServices::RealServices(Sound sound, uint32_t seed)
    : random(seed), sequencers(sound == Sound::On ? std::make_unique<FluidSynthSequencerFactory>(&settings) : nullptr),
      bundle{&settings, &files, &random, &messages,        &fileDialogs, &mouse,
             &display,  &help,  &shell,  sequencers.get(), &fastPut}
{
}

} // namespace platform
