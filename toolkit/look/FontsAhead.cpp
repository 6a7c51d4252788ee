#include "toolkit/look/FontsAhead.h"

#ifdef ODPORNIK_WITH_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <thread>

void StartReadingFontConfiguration()
{
    // fontconfig is thread-safe: should Qt ask for the configuration before
    // this thread has it, each reads one and the second is thrown away.
    std::thread([] { FcInit(); }).detach();
}

#else

void StartReadingFontConfiguration() {}

#endif
