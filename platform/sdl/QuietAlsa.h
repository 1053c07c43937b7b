#pragma once

namespace platform::sdl {

// ALSA writes every device it fails to open to the terminal ("ALSA lib pcm.c:2666:...
// Unknown PCM default"), eight lines a player can do nothing about, before the game's own
// "Playing without sound". This sets ALSA's process-wide error handler to one that drops them;
// SDL's own error still says why there is no sound. Without ALSA it does nothing.
void quietAlsa();

}  // namespace platform::sdl
