// An engine file that includes the themed game: the layer check must report it.
#include "platform/Component.h"
#include "game/settings/PlayerSettings.h"
