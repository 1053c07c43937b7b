#include "platform/CommandLine.h"

#include <algorithm>
#include <ostream>

#include <CLI/CLI.hpp>

namespace platform {
namespace {

std::size_t editDistance(const std::string& a, const std::string& b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// The app whose options were being read: the last subcommand chosen, at any depth.
const CLI::App& innermost(const CLI::App& app) {
  const std::vector<CLI::App*> chosen = app.get_subcommands();
  return chosen.empty() ? app : innermost(*chosen.back());
}

// What a mistyped word may have meant: options (long names) of the app being read and of those
// around it, and at the top the subcommands.
std::vector<std::string> candidates(const CLI::App& app, bool option) {
  std::vector<std::string> names;
  for (const CLI::App* a = &innermost(app); a != nullptr; a = a->get_parent()) {
    if (option) {
      for (const CLI::Option* o : a->get_options()) {
        for (const std::string& n : o->get_lnames()) names.push_back("--" + n);
      }
    } else {
      for (const CLI::App* sub : a->get_subcommands([](const CLI::App*) { return true; })) names.push_back(sub->get_name());
    }
  }
  return names;
}

std::string suggestion(const CLI::App& app) {
  for (const std::string& word : app.remaining(true)) {
    const bool option = word.rfind('-', 0) == 0;
    // "--sed=3" is the option --sed.
    const std::string name = option ? word.substr(0, word.find('=')) : word;
    if (std::string near = nearestName(name, candidates(app, option)); !near.empty()) return near;
  }
  return {};
}

}  // namespace

std::string nearestName(const std::string& word, const std::vector<std::string>& candidates) {
  std::string best;
  std::size_t bestDistance = 0;
  for (const std::string& c : candidates) {
    const std::size_t d = editDistance(word, c);
    if (best.empty() || d < bestDistance) {
      best = c;
      bestDistance = d;
    }
  }
  // A word cut short ("--fram") is near; otherwise beyond a third of its letters (and at least
  // one edit) it is another word, not a typo.
  const std::size_t letters = word.size() - std::min<std::size_t>(word.find_first_not_of('-'), word.size());
  if (letters >= 2) {
    for (const std::string& c : candidates) {
      if (c.size() > word.size() && c.compare(0, word.size(), word) == 0) return c;
    }
  }
  if (best.empty() || bestDistance == 0 || bestDistance > std::max<std::size_t>(1, letters / 3)) return {};
  return best;
}

std::optional<int> parseCommandLine(CLI::App& app, int argc, const char* const* argv, std::ostream& err) {
  try {
    app.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::RuntimeError& e) {
    return e.get_exit_code();
  } catch (const CLI::ParseError& e) {
    err << app.get_name() << (app.get_name().empty() ? "" : ": ") << e.what() << '\n';
    if (const std::string near = suggestion(app); !near.empty()) err << "Did you mean " << near << "?\n";
    err << "Run with --help for more information.\n";
    return kUsageError;
  }
}

}  // namespace platform
