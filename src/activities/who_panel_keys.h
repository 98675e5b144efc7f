#pragma once

#include <Qt>

// While "Chi sei?" asks, the keys that still act: Esc and Alt+F4 end the program wherever the
// keyboard is, as always; the arrows, Enter and the space bar choose among the panel's own
// buttons. Every other key is dropped, without a sound.
bool Tasto_Durante_Chi_Sei(int tasto, Qt::KeyboardModifiers modificatori, bool sul_pannello);
