/*
 * Checks that a link reaches the opener program as one literal argument, or is refused before a
 * handler runs. The argument tests inspect the vector linkOpenerArguments builds, where an empty
 * vector means refusal. The fixture tests start real shell scripts from a temporary folder and
 * judge by the files they leave, the count of running handlers and the captured log. Since open()
 * does not wait, a script's output may be read only after waitForHandlers.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/services/Log.h"
#include "platform/services/ProcessLinkOpener.h"
#include "platform/services/RecordingLinkOpener.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using velmora_test::readFile;
using velmora_test::TempDir;
using velmora_test::writeFile;

using Args = std::vector<std::string>;

TEST(LinkOpenerArguments, TheLinkIsOneArgument) {
  EXPECT_EQ(linkOpenerArguments("https://x/?q=a;touch /tmp/pwned"), (Args{"xdg-open", "https://x/?q=a;touch /tmp/pwned"}));
  EXPECT_EQ(linkOpenerArguments("https://x/$(rm -rf ~) `id` | cat && echo 'a' \"b\" > f"),
            (Args{"xdg-open", "https://x/$(rm -rf ~) `id` | cat && echo 'a' \"b\" > f"}));
  // The optional second parameter replaces xdg-open as the program; the link still follows it as
  // one element.
  EXPECT_EQ(linkOpenerArguments("market://details?id=com.example.slots", "/usr/bin/opener"),
            (Args{"/usr/bin/opener", "market://details?id=com.example.slots"}));
  EXPECT_EQ(linkOpenerArguments("itms-apps://itunes.apple.com/app/id1"), (Args{"xdg-open", "itms-apps://itunes.apple.com/app/id1"}));
}

TEST(LinkOpenerArguments, RefusedLinks) {
  EXPECT_TRUE(linkOpenerArguments("").empty());
  EXPECT_TRUE(linkOpenerArguments("--help").empty());           // an option of xdg-open
  EXPECT_TRUE(linkOpenerArguments("-x:y").empty());
  EXPECT_TRUE(linkOpenerArguments("/etc/passwd").empty());      // no scheme: a local file
  EXPECT_TRUE(linkOpenerArguments("www.example.com").empty());
  // A URI scheme has to begin with a letter, so the leading digit rules this one out.
  EXPECT_TRUE(linkOpenerArguments("1http://x").empty());
  EXPECT_TRUE(linkOpenerArguments("https:").empty());
  EXPECT_TRUE(linkOpenerArguments("https://x/\nrm -rf /").empty());  // control characters
  // The explicit length of 12 counts ten characters of link, the NUL and the y; without it the
  // string would end at the NUL and be an acceptable link.
  EXPECT_TRUE(linkOpenerArguments(std::string("https://x/\0y", 12)).empty());
  EXPECT_TRUE(linkOpenerArguments("https://x", "").empty());
}

class ProcessLinkOpenerTest : public testing::Test {
 protected:
  // The console switch is global and outlives a test, so TearDown has to turn it back on for the
  // tests that follow.
  void SetUp() override { log::setConsoleEnabled(false); }
  void TearDown() override { log::setConsoleEnabled(true); }

  // A handler that writes its argument count and each argument on a line of its own.
  fs::path recordingHandler() {
    const auto script = dir / "handler.sh";
    // The quoted "$@" keeps an argument with spaces whole, and the braces send the count and the
    // arguments through one redirection, which truncates args.txt on every run.
    writeFile(script, "#!/bin/sh\n{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"" +
                          (dir / "args.txt").string() + "\"\n");
    fs::permissions(script, fs::perms::owner_all);
    return script;
  }
  TempDir dir;
};

TEST_F(ProcessLinkOpenerTest, ShellSyntaxInTheLinkRunsNothing) {
  ProcessLinkOpener opener(recordingHandler().string());
  const std::string d = dir.path().string();
  const std::vector<std::string> links = {
      "https://x/?q=a;touch " + d + "/pwned1",
      "https://x/$(touch " + d + "/pwned2)",
      "https://x/`touch " + d + "/pwned3`",
      "https://x/?a=1&b=2|touch " + d + "/pwned4",
      "https://x/'\"quoted\"' && touch " + d + "/pwned5 #",
      "https://x/ spaces  and\ttabs? no: a tab is refused",
  };
  int opened = 0;
  for (const std::string& link : links) {
    // Removing the previous output keeps a handler that wrote nothing from passing on the last
    // link's file.
    fs::remove(dir / "args.txt");
    if (!opener.open(link)) continue;
    ++opened;
    ASSERT_TRUE(opener.waitForHandlers(std::chrono::seconds(20)));
    // A count of 1 followed by the unchanged link shows that it was neither split at spaces nor
    // expanded.
    EXPECT_EQ(readFile(dir / "args.txt"), "1\n" + link + "\n");
  }
  EXPECT_EQ(opened, 5);  // the one with a tab is refused
  // Had a shell run the touch command in link i, the file pwned followed by i would exist.
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(fs::exists(dir / ("pwned" + std::to_string(i)))) << i;
}

TEST_F(ProcessLinkOpenerTest, DoesNotWaitForTheHandler) {
  const auto script = dir / "slow.sh";
  const auto go = dir / "go";
  writeFile(script, "#!/bin/sh\nwhile [ ! -e \"" + go.string() + "\" ]; do sleep 0.01; done\n");
  fs::permissions(script, fs::perms::owner_all);
  ProcessLinkOpener opener(script.string());
  ASSERT_TRUE(opener.open("https://example.com/"));
  // open() returned while the handler cannot have ended: it waits for a file not made yet.
  EXPECT_EQ(opener.runningHandlers(), 1u);
  // Creating this file ends the script's loop, so the wait below can succeed.
  writeFile(go, "");
  EXPECT_TRUE(opener.waitForHandlers(std::chrono::seconds(20)));
  EXPECT_EQ(opener.runningHandlers(), 0u);
}

TEST_F(ProcessLinkOpenerTest, FalseWhenTheHandlerCannotStart) {
  log::Capture capture;
  EXPECT_FALSE(ProcessLinkOpener((dir / "missing-opener").string()).open("https://example.com/"));
  EXPECT_FALSE(ProcessLinkOpener("velmora-no-such-program-anywhere").open("https://example.com/"));
  writeFile(dir / "not-executable", "#!/bin/sh\n");
  fs::permissions(dir / "not-executable", fs::perms::owner_read | fs::perms::owner_write);
  // No execute bit at all: not even root may run it.
  EXPECT_FALSE(ProcessLinkOpener((dir / "not-executable").string()).open("https://example.com/"));
  // One line for each failed start: a missing path, an unknown program name and a file without
  // execute permission.
  EXPECT_EQ(capture.lines().size(), 3u);
  // This handler could run, so the refusal comes from the link, and the absent args.txt agrees.
  EXPECT_FALSE(ProcessLinkOpener(recordingHandler().string()).open("--help"));
  EXPECT_FALSE(fs::exists(dir / "args.txt"));
}

TEST(RecordingLinkOpener, RecordsLinks) {
  RecordingLinkOpener opener;
  EXPECT_TRUE(opener.open("https://a/"));
  // The result set here changes what open() returns, not whether the link is recorded.
  opener.setResult(false);
  EXPECT_FALSE(opener.open("market://b"));
  EXPECT_EQ(opener.links(), (Args{"https://a/", "market://b"}));
}

}  // namespace
}  // namespace platform
