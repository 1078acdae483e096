// The screen as the start-up reads it, and the seed it gives the random generator.
#include "toolbox/screen_info.h"

#include "classlib/application.h"

namespace tvl {

Rect ScreenRectangle() {
    const ScreenInfo screen = TApplication::instance().screen();
    return {0, 0, screen.width, screen.height};
}

std::int32_t ScreenLogicalResolution() {
    return TApplication::instance().screen().logicalDpi;
}

std::int32_t StartupSeed() {
    return TApplication::instance().startupSeed();
}

}  // namespace tvl
