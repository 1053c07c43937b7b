// slotsim: command-line tools for machine designers. Each subcommand registers itself from its
// own file.
#include <iostream>

#include <CLI/CLI.hpp>

#include "platform/CommandLine.h"
#include "tools/CheckCommand.h"
#include "tools/EvaluateCommand.h"
#include "tools/ExactCommand.h"
#include "tools/PreviewCommand.h"
#include "tools/RngCommand.h"
#include "tools/SimulateCommand.h"

// Builds one parser, has each add function attach its subcommand to it, and only then parses the
// arguments. Exactly one subcommand must be named, so a bare call is a parse error. A parse that
// yields no status exits with 0.
int main(int argc, char** argv) {
  CLI::App app{"slotsim: tools for slot machine designers, working on machine files", "slotsim"};
  app.require_subcommand(1);
  slotsim::addCheckCommand(app);
  slotsim::addEvaluateCommand(app);
  slotsim::addRngCommand(app);
  slotsim::addPreviewCommand(app);
  slotsim::addSimulateCommand(app);
  slotsim::addExactCommand(app);
  return platform::parseCommandLine(app, argc, argv, std::cerr).value_or(0);
}
