/*
 * Writes one string to both labels; an unset label is skipped.
 */
#include "game/screens/RSText.h"

namespace velmora {

void RSText::SetText(const std::string& text) {
  if (Line1) Line1->text = text;
  if (Line2) Line2->text = Line1 ? Line1->text : text;
}

}  // namespace velmora
