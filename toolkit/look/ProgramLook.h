// The look of the whole program, set once before the first window.
#pragma once

// Fusion style, the form font and the button-face colours for every widget.
void UseProgramLook();
