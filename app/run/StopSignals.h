#pragma once
// SIGTERM and SIGINT end a run the way closing the window does: the frame loop stops before its
// next frame and the run saves on its way out, instead of the process dying with unsaved play.
namespace velmora {

void installStopSignals();
// The signal that asked the run to stop, or 0.
int stopSignal();

}  // namespace velmora
