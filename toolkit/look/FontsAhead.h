// The system's font configuration, read ahead. Reading it (on Linux,
// fontconfig parsing its configuration files and loading its cache) is the
// largest single piece of start-up, and Qt does it the first time a text is
// measured, on the main thread, just before the main window can be shown.
#pragma once

// Starts reading the font configuration on a thread of its own, so that it
// is ready by the time the first window measures its texts; the main thread
// meanwhile sets up the application and connects to the display. Call first
// thing, before the application object is made. Nothing where the platform
// keeps no such configuration.
void StartReadingFontConfiguration();
