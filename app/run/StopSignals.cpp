/*
 * The signal handler only stores the signal's number, which stopSignal hands to whoever polls it.
 */
#include "app/run/StopSignals.h"

#include <csignal>

namespace velmora {
namespace {

// A sig_atomic_t is written whole, even when a handler interrupts a read.
volatile std::sig_atomic_t received = 0;

extern "C" void onStopSignal(int signal) { received = signal; }

}  // namespace

void installStopSignals() {
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

int stopSignal() { return received; }

}  // namespace velmora
