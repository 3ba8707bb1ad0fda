#pragma once

// A plain header that pulls in a step.
#include "cards/Card.h"
#include "engine/GameEvents.h"
