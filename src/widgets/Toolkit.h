#pragma once
// Start-up of the UI toolkit: registers every component kind layout templates may carry and
// makes the engine's layout-template assets build their trees through the toolkit's loader.

namespace widgets {

// Safe to call more than once.
void InstallToolkit();

}  // namespace widgets
