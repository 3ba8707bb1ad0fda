#pragma once

// Command numbers: the program's own from 32768, the framework's from 57344.
enum CommandId {
    ID_GAME_START = 32768,
    ID_GAME_AUTOSTART = 32769,
    ID_GAME_PLAYERS = 32770,
    ID_GAME_RULES = 32771,
    ID_GAME_SCORE = 32772,
    ID_GAME_STATS = 32773,
    ID_BACK_SELECT = 32775,
    ID_VIEW_BKCOLOR = 32776,
    ID_VIEW_ANIMATION = 32777,
    ID_VIEW_SORT = 32778,
    ID_VIEW_HINT = 32779,
    ID_EDIT_PASTE = 57637,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_HELP_INDEX = 57666,
    ID_HELP_USING = 57668,
    ID_HELP = 57670,         // help for the current context, F1
    ID_DEFAULT_HELP = 57671, // opens the contents like ID_HELP_INDEX
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
};

constexpr int IDR_MAINFRAME = 128;
constexpr int IDS_IDLE_TEXT = 57345;
