#pragma once

// Every number the program's resources are known by: the texts of the
// string table (strings.txt), the commands, the pictures the art generator
// draws and the dialog templates (dialogs/templates.txt). Control numbers
// belong to their template and are named beside it (dialogs/ControlIds.h).

// The document template: the title text, the menu and key table, and the
// toolbar strip all share this number.
constexpr int IDR_MAINFRAME = 128;

// --- Texts ------------------------------------------------------------------

enum StringId {
    IDS_APP_TITLE = 57344, // also the settings store's application key
    IDS_IDLE_TEXT = 57345, // the first status pane between events
    IDS_SEAT_LABEL0 = 57360,   // 57360 to 57363: 左側, 向かい側, 右側, 自分
    IDS_DEFAULT_NAME0 = 57364, // 57364 to 57367, one default name a seat
    IDS_PLAYERS_CAPTION = 57370,
    IDS_RULES_CAPTION = 57371,
    IDS_ADVISOR_SKILL = 57372,
    IDS_LEADS = 57373,   // "がﾘｰﾄﾞ"
    IDS_TO_MOVE = 57374, // "の番"
    IDS_MOVE_NO = 57375, // "番手"
    IDS_WINS_AGAIN = 57443,   // "%1の勝ちです。\nもう一度遊びますか？"
    IDS_TEXT_TOO_LONG = 61716, // "%1 文字以内で入力してください。"
    IDS_ASK_RESET_STATS = 61717,
    IDS_NOT_ANSWERING = 61718, // another start holds the data folder and does not answer
    IDS_ASK_NEW_MATCH = 61732,  // before new players or rules end the match in play
    IDS_CANNOT_SAVE = 61733,    // "...\n%1\n...": the data folder
    IDS_HOW_TO_BEGIN = 61751,   // over the table before a match's first Start
    IDS_ASK_END_MATCH = 61752,  // before the New Match command ends the match in play
    IDS_LEVEL0 = 61720, // 61720 to 61723: the computer's levels by number
    IDS_SITS_OUT = 61725,
    IDS_STATS_HISTORY = 61726, // "この卓の合計（最近%1回）"
    IDS_STATS_OPPONENTS = 61727,
    IDS_STATS_RUNNING = 61728,
    IDS_STATS_SEAT_SEPARATOR = 61744, // between the seats of a table of opponents
    IDS_CMDLINE_ABOUT = 61740, // the first line of --help
    IDS_CMDLINE_EXTRA = 61741, // an argument the game does not take: %1

    // What assistive technology reads of the table and the dialogs.
    IDS_SUIT_NAME0 = 57480,   // 57480 to 57483: クラブ, ダイヤ, ハート, スペード
    IDS_CARD_NAME = 57484,    // "%1の%2": suit, rank
    IDS_TABLE = 57485,
    IDS_CENTRE_TOP = 57486,   // "場札 %1"
    IDS_CENTRE_EMPTY = 57487,
    IDS_SUIT_IN_PLAY = 57488, // "マーク %1"
    IDS_NO_SUIT = 57489,
    IDS_DECK_COUNT = 57490,   // "山札 %n枚"
    IDS_HAND_COUNT = 57491,   // "手札 %n枚"
    IDS_OWN_PILE_COUNT = 61743, // "伏せ札 %n枚"
    IDS_LEGAL = 57492,
    IDS_ILLEGAL = 57493,
    IDS_HINT_PLAY = 57494,
    IDS_HINT_DISCARD = 57495,
    IDS_PLAYED = 57496,       // "%1が%2を出しました"
    IDS_PUT_DOWN = 57497,     // "%1がカードを伏せました"
    IDS_BACK_NAME0 = 57500,   // 57500 to 57511, one name a card back
    IDS_RANK_ACE = 57512,
    IDS_RANK_JACK = 57513,    // 57513 to 57515: J, Q, K
    IDS_RANK_QUEEN = 57514,
    IDS_RANK_KING = 57515,
    IDS_LIST_SEPARATOR = 57516, // between the items of a list said aloud
    IDS_ADVISED = 57517,        // what a suit button the advisor chose is read as
    IDS_PUT_OWN_DOWN = 57520, // "%1が%2を伏せました": the human's own card
    IDS_DREW = 57521, // seat, card, cards left in the deck
    IDS_NOT_PLAYABLE = 57522,
    IDS_PLAYED_NAMED = 57523, // seat, card, suit
    IDS_DEAL_SCORES = 57524,
    IDS_SEAT_POINTS = 57525, // seat, points
    IDS_SENTENCE_SEPARATOR = 57526, // between the pieces of one piece of news
    IDS_DEAL_ROW = 57527, // a row of the score table
    IDS_TOTAL_ROW = 57528,
    IDS_TOTALS = 57529,
    IDS_LOGO = 57530,
    IDS_DEAL_POINTS = 57531, // deal, each seat's points
    // The move log: its title, then a line a move (seat, card, suit).
    IDS_MOVES = 57550,
    IDS_LOG_PLAYED = 57551,
    IDS_LOG_PLAYED_NAMED = 57552,
    IDS_LOG_PUT_DOWN = 57553,
    IDS_LOG_PUT_OWN_DOWN = 57554,
    IDS_LOG_DREW = 57555,
    IDS_LOG_DEALT = 57556,
    IDS_LOG_DEAL = 57557, // deal, leader
    IDS_LOG_CARD = 57570,  // "%1%2": the suit's mark, the rank ("♠10")
    IDS_LOG_SUIT0 = 57571, // 57571 to 57574: the suits' marks, in the order of IDS_SUIT_NAME0
    // The review: its columns, the moves (card, suit), a cost and its error.
    IDS_REVIEW_COL_MOVE = 57558,
    IDS_REVIEW_COL_PLAYED = 57559,
    IDS_REVIEW_COL_BEST = 57560,
    IDS_REVIEW_COL_COST = 57561,
    IDS_REVIEW_UP = 57562,
    IDS_REVIEW_UP_NAMED = 57563,
    IDS_REVIEW_DOWN = 57564,
    IDS_REVIEW_COST = 57565,
    IDS_REVIEW_WORKING = 57566, // moves done, moves in all
    IDS_REVIEW_UNAVAILABLE = 57567,
    IDS_COPY = 57568,

    // The settings store's sections and value names.
    IDS_SEC_PLAYERS = 57393,
    IDS_SEC_VIEW = 57394,
    IDS_SEC_RULE = 57395,
    IDS_COMPANY = 57400,
    IDS_VAL_AUTOSTART = 57404,
    IDS_VAL_BKGNDCOLOR = 57408,
    IDS_VAL_CURBACKID = 57409,
    IDS_VAL_CUSTOMCOLOR = 57410,
    IDS_VAL_ANIMATIONSPEED = 57411,
    IDS_VAL_THINKINGTIME = 57412,
    IDS_VAL_SORT = 57413,
    IDS_VAL_WNDWIDTH = 57414,
    IDS_VAL_WNDHEIGHT = 57415,
    IDS_VAL_ADVISE = 57416,
    IDS_VAL_PLAYER = 57417,
    IDS_VAL_SKILL = 57418,
    IDS_VAL_ACTIVE = 57419,
    IDS_VAL_LEAD = 57420,
    IDS_VAL_TRUMPJ = 57421,
    IDS_VAL_MAXIMIZED = 61742,
    IDS_VAL_SCALECARDS = 61750,
    IDS_VAL_AUTOREVIEW = 61760,
};

// --- Commands ---------------------------------------------------------------

// The program's own from 32768, the framework's from 57344. Each command's
// status-bar prompt and tool tip are the text of the same number.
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
    ID_VIEW_FULL_SCREEN = 32780,
    ID_VIEW_SCALE_CARDS = 32781,
    ID_GAME_NEW_MATCH = 32782,
    ID_VIEW_MOVES = 32785,
    ID_GAME_REVIEW = 32786,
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

// --- Pictures ---------------------------------------------------------------

// Named where the art generator draws them; the toolbar strip is
// IDR_MAINFRAME.
#include "resources/art/PictureIds.h"

// --- Dialog templates -------------------------------------------------------

constexpr int IDD_ABOUT = 201;
constexpr int IDD_CARD_BACK = 203;
constexpr int IDD_PLAYER = 204;
constexpr int IDD_LEAD = 205;
constexpr int IDD_CHANGE_SUIT = 206;
constexpr int IDD_SUIT = 207;
constexpr int IDD_SCORE = 208;
constexpr int IDD_STATS = 209;
constexpr int IDD_REVIEW = 210;
constexpr int IDD_ANIMATION = 230;
