// <windows.h> as the toolkit takes it: without the parts of the API that it
// never uses, and without the min and max macros, which break std::min and
// std::max. Windows only.
#pragma once

#ifdef _WIN32

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#endif
