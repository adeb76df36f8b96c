// Drawing without a display, for tests and the scripted player.
#pragma once

namespace dunholt {

// Makes a GLES 3 context current whose default framebuffer has the screen's size. The context is
// made on the first call and lasts as long as the process. Throws when the machine has no GLES 3.
void UseOffscreenContext();
// Waits until all that was asked of the current context has been drawn.
void FinishDrawing();

}  // namespace dunholt
