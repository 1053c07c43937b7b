#pragma once
// The themed HUD components sit beside the machine, not on it, and find it by the name of its
// scene object (scene data: the game scene names its machine "Tamberlyn").
#include <string_view>

namespace platform {
class Scene;
}

namespace slots {
class Slot;
}

namespace velmora {

// The machine on the active scene object of that name; nullptr, with one error line naming who
// looked and for what, when there is none. A component without its machine stays idle rather
// than guess, so nothing stored is overwritten.
slots::Slot* findMachine(const platform::Scene& scene, std::string_view machineName, std::string_view who);

}  // namespace velmora
