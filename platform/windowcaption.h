#pragma once

class QWindow;

namespace Platform {

// Makes the title bar of `window` show no text. Qt puts the application's
// name in place of an empty title; on X11 this writes the empty name
// straight to the window. Elsewhere it does nothing.
void showEmptyCaption(QWindow *window);

} // namespace Platform
