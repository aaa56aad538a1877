#pragma once

namespace virbo {

// Ends the program's event loop; in a web page also shows the page's closing view, since
// there the program never returns from exec() and its canvas would stay as it was.
void quitProgram();

} // namespace virbo
