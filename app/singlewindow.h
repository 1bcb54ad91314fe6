#pragma once

class MainWindow;

// One window per user session: the first window serves the hand-overs of
// later starts.
namespace SingleWindow {

// Takes the program's bus name for `window`: files handed over are added as
// a drop adds them, and the window comes to the front with the launcher's
// token. False when the name could not be had (no bus, or a holder that did
// not answer); the window works alone then.
bool serve(MainWindow &window);

} // namespace SingleWindow
