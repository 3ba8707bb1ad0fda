#pragma once

// The lowest layer reaching up.
#include "cards/Geometry.h"
#include "players/MoveChooser.h"
