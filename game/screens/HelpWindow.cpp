/*
 * Writes the pays at the current bet per line into the help's labels and shows one page at a time.
 * onEnable rewrites the priced labels, and the arrows go through showPage, which keeps page_ and
 * the active page object in step. A missing label, page or sound is skipped.
 */
#include "game/screens/HelpWindow.h"

#include "engine/credits/SlotCredits.h"
#include "game/screens/ReturnPageText.h"
#include "platform/GameObject.h"
#include "platform/services/NumberFormat.h"

namespace velmora {

std::string HelpWindow::paysText(const std::vector<int>& pays, int betPerLine, bool oneLine) {
  std::string out;
  for (std::size_t i = 0; i < pays.size(); ++i) {
    // Pays {0, 0, 25, 100, 400} at bet 2 give "5 - 800", "4 - 200", "3 - 50", the zeros being
    // skipped.
    const std::size_t run = oneLine ? i + 1 : pays.size() - i;
    if (pays[run - 1] <= 0) continue;
    if (!out.empty()) out += oneLine ? "     " : "\n";
    // Widened before multiplying, so a large pay cannot overflow int.
    out += std::to_string(run) + " - " + platform::formatN0(std::int64_t{pays[run - 1]} * betPerLine);
  }
  return out;
}

void HelpWindow::onEnable() {
  Audio = gameObject().getComponent<platform::AudioSource>();
  showPays();
}

void HelpWindow::start() { showPage(0); }

void HelpWindow::showPays() {
  const int bet = Credits ? Credits->betPerLine : 1;
  for (const PaysLabel& p : Pays) {
    if (p.label) p.label->text = paysText(p.pays, bet, p.oneLine);
  }
  if (BetNote) BetNote->text = "Pays for a bet of " + platform::formatN0(bet) + " per line";
  if (ReturnAtBet && Machine) ReturnAtBet->text = ReturnPageText::atBet(*Machine, bet);
}

void HelpWindow::showPage(std::size_t page) {
  page_ = page;
  for (std::size_t i = 0; i < Pages.size(); ++i) {
    if (Pages[i]) Pages[i]->setActive(i == page);
  }
}

void HelpWindow::click() {
  if (Audio && SOUND_Click) Audio->playOneShot(SOUND_Click, 1.0f);
}

void HelpWindow::CLICK_PageBack() {
  click();
  if (page_ > 0) showPage(page_ - 1);
}

void HelpWindow::CLICK_PageOn() {
  click();
  // Adding to page_, not subtracting from size(), keeps an empty Pages from wrapping round.
  if (page_ + 1 < Pages.size()) showPage(page_ + 1);
}

void HelpWindow::CLICK_Close() {
  click();
  gameObject().setActive(false);
}

}  // namespace velmora
