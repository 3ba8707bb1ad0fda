#pragma once

// A level that reads the game's steps instead of the table.
#include "engine/GameTable.h"
#include "engine/ZelDoc.h"
