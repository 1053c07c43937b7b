// The message box: what it shows, the answer it reports (once, before it has spun away) and its
// removal; and that its animation key does not cut other sequences short.
#include <gtest/gtest.h>

#include <vector>

#include "app/scenes/MessageBoxTemplate.h"
#include "game/screens/MessageBox.h"
#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "support/AppFixture.h"
#include "support/CaseName.h"

namespace velmora_test {
namespace {

using velmora::MessageBox;
using velmora::MessageBoxTexts;

// Boxes are opened under a holder object in the fixture's scene, and each answer is appended to a
// list, so a test can check both its value and how often it came.
class MessageBoxTest : public AppFixture {
 protected:
  MessageBoxTest() : prefab(velmora::messageBoxTemplate()) { holder = &scene->createObject("Holder"); }

  // The returned reference is good only while the box exists. Tests that let a box close go on to
  // ask boxExists or the holder instead.
  MessageBox& open(const MessageBoxTexts& texts) {
    return MessageBox::Show(prefab, *holder, texts, [this](int answer) { answers.push_back(answer); });
  }
  // Searches the scene by name, so it needs no reference to a box that may have been destroyed.
  bool boxExists() const { return scene->find("MessageBox") != nullptr; }

  platform::Prefab prefab;
  platform::GameObject* holder = nullptr;
  std::vector<int> answers;
};

TEST_F(MessageBoxTest, ShowsItsTextsUnderTheHolderAtItsOrigin) {
  // The holder is moved off the origin so that a box placed in world space would not pass as one
  // placed at its holder's origin.
  holder->transform().localPosition = {3.0f, 1.0f, 0.0f};
  MessageBox& box = open(MessageBoxTexts::firstPlay());
  EXPECT_EQ(box.gameObject().parent(), holder);
  EXPECT_EQ(box.transform().localPosition, glm::vec3(0.0f));
  EXPECT_EQ(box.Title->text, "First Play");
  EXPECT_EQ(box.Message->text, "Watch a short ad and get an extra 25,000 to start with!");
  EXPECT_EQ(box.OKButton->findChild("OKButtonLabel")->getComponent<platform::TextLabel>()->text, "Collect");
  EXPECT_EQ(box.CancelButton->findChild("CancelButtonLabel")->getComponent<platform::TextLabel>()->text, "Skip");
  EXPECT_TRUE(box.OKButton->activeInHierarchy());
  EXPECT_TRUE(box.CancelButton->activeInHierarchy());
}

// The last two texts are the button labels, and an empty one hides its button.
TEST_F(MessageBoxTest, EmptyTextsHideTheirButtons) {
  MessageBox& bonus = open(MessageBoxTexts::dailyBonus());
  EXPECT_TRUE(bonus.OKButton->activeInHierarchy());
  EXPECT_FALSE(bonus.CancelButton->activeInHierarchy());

  MessageBox& bare = open({"Note", "Nothing to press", "", ""});
  EXPECT_FALSE(bare.OKButton->activeInHierarchy());
  EXPECT_FALSE(bare.CancelButton->activeInHierarchy());
  // Five seconds is far longer than opening and closing take, so a box that closed or answered by
  // itself would show up here.
  runFor(5.0);
  EXPECT_TRUE(answers.empty());  // it stays until its scene goes
  EXPECT_FALSE(bare.gameObject().pendingDestroy());
}

// One progress value drives the fade, the turn and the size together: at an alpha of 0.5 the
// window stands at 180 degrees and half its size.
TEST_F(MessageBoxTest, OpeningSpinsTheWindowInAndLeavesItUpright) {
  MessageBox& box = open(MessageBoxTexts::rewardOffer());
  auto* group = box.gameObject().getComponent<platform::CanvasGroup>();
  // About halfway through the opening; the wide alpha limits leave room for frame steps.
  runFor(0.25);
  EXPECT_GT(group->alpha, 0.3f);
  EXPECT_LT(group->alpha, 0.7f);
  EXPECT_NEAR(box.Window->transform().localEulerAngles.z, group->alpha * 360.0f, 1e-3f);
  EXPECT_NEAR(box.Window->transform().localScale.x, group->alpha, 1e-5f);
  runFor(0.3);
  EXPECT_EQ(group->alpha, 1.0f);
  EXPECT_EQ(box.Window->transform().localScale, glm::vec3(1.0f));
  // The angle must end at exactly 0 and not at the 360 degrees the turn leads up to.
  EXPECT_EQ(box.Window->transform().localEulerAngles, glm::vec3(0.0f));
}

struct AnswerCase {
  bool ok;
  int answer;
};
// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter in failure
// messages.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << (c.ok ? "OK" : "Cancel"); }

class MessageBoxAnswerTest : public MessageBoxTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(MessageBoxAnswerTest, AnswersAtOnceAndIsRemovedWhenTheClosingEnds) {
  MessageBox& box = open(MessageBoxTexts::rewardOffer());
  // Lets the opening finish, so that the alpha measured later belongs to the closing alone.
  runFor(0.6);
  // Pressing the real button also covers its binding to the handler, which a direct call to
  // CLICK_OK would skip.
  platform::Button& b = *(GetParam().ok ? box.OKButton : box.CancelButton)->getComponent<platform::Button>();
  ASSERT_TRUE(b.click());
  EXPECT_EQ(answers, std::vector<int>{GetParam().answer});  // before the box has spun away
  EXPECT_EQ(audio().playCount("audio/click.wav"), 1);
  // Partway through the closing the box still exists and is half faded; 0.6 seconds after the
  // press it is gone.
  runFor(0.25);
  EXPECT_TRUE(boxExists());
  const float alpha = box.gameObject().getComponent<platform::CanvasGroup>()->alpha;
  EXPECT_GT(alpha, 0.0f);
  EXPECT_LT(alpha, 1.0f);
  runFor(0.35);
  EXPECT_FALSE(boxExists());
  EXPECT_EQ(answers.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Buttons, MessageBoxAnswerTest,
                         ::testing::Values(AnswerCase{true, MessageBox::kOK}, AnswerCase{false, MessageBox::kCancel}),
    velmora::testing::namedBy([](const AnswerCase& c) { return std::string(c.ok ? "OK" : "Cancel"); }));

// The first answer wins. Later presses and even a direct End add nothing, and the button stops
// being interactable although the box is still on screen.
TEST_F(MessageBoxTest, AnswersOnceEvenWhenPressedAgainWhileClosing) {
  MessageBox& box = open(MessageBoxTexts::rewardOffer());
  runFor(0.6);
  box.CLICK_OK();
  box.CLICK_Cancel();
  box.CLICK_OK();
  box.End(0);
  EXPECT_EQ(answers, std::vector<int>{1});
  EXPECT_FALSE(box.OKButton->getComponent<platform::Button>()->interactable);
  runFor(0.6);
  EXPECT_FALSE(boxExists());
}

TEST_F(MessageBoxTest, ClickPlaysAtFullVolumeWhateverTheSoundSwitch) {
  // Both the switch and the volume are turned off, so neither may affect the click.
  velmora::PlayerSettings::Sound = 0;
  velmora::PlayerSettings::SoundVolume = 0.0f;
  MessageBox& box = open(MessageBoxTexts::dailyBonus());
  box.CLICK_OK();
  ASSERT_NE(audio().lastPlay("audio/click.wav"), nullptr);
  EXPECT_EQ(audio().lastPlay("audio/click.wav")->volume, 1.0f);
}

// Two boxes overlap here, one closing and one opening. If their animations shared a key, starting
// one could stop the other, leaving the new box half open or the old one never removed.
TEST_F(MessageBoxTest, ABoxOpenedFromTheCallbackOpensFullyWhileTheOldOneGoes) {
  MessageBox* second = nullptr;
  MessageBox& first = MessageBox::Show(prefab, *holder, MessageBoxTexts::firstPlay(), [&](int) {
    second = &open(MessageBoxTexts::dailyBonus());
  });
  runFor(0.6);
  first.CLICK_OK();
  // The callback runs inside CLICK_OK, so the second box is there as soon as the call returns.
  ASSERT_NE(second, nullptr);
  runFor(0.6);
  EXPECT_EQ(holder->childCount(), 1u);  // the first is gone
  EXPECT_EQ(second->gameObject().getComponent<platform::CanvasGroup>()->alpha, 1.0f);
  EXPECT_EQ(second->Window->transform().localScale, glm::vec3(1.0f));
}

TEST_F(MessageBoxTest, DoesNotCutShortTheBigWinOpeningUnderTheSameKey) {
  bool bigWinOpened = false;
  // Stands in for the big win's own half-second fade. Its completion callback runs only if opening
  // the box does not cancel the sequence.
  stage.tweens().value("BWinFadeIn", 0.0f, 1.0f, 0.5f, platform::Ease::Linear, nullptr,
                       [&] { bigWinOpened = true; });
  open(MessageBoxTexts::dailyBonus());
  runFor(0.6);
  EXPECT_TRUE(bigWinOpened);
}

}  // namespace
}  // namespace velmora_test
