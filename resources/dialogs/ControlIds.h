#pragma once

// The numbers of the controls in templates.txt that the code or the tests
// look up, by the template that holds them. Controls in a row take the
// numbers after the first one, in template order.

// IDD_ABOUT
constexpr int IDC_LOGO = 1023;   // the placeholder the logo is painted over
constexpr int IDC_NOTICE = 1026; // the licence notice

// IDD_CARD_BACK
constexpr int IDC_LIST = 1000;

// IDD_PLAYER
constexpr int IDC_NAME = 1001;
constexpr int IDC_SKILL_BEGINNER = 1002; // the first of the skill radios
constexpr int IDC_SKILL_INTERMEDIATE = 1003;
constexpr int IDC_SKILL_EXPERT = 1004;
constexpr int IDC_SKILL_MASTER = 1007;
constexpr int IDC_SKILL_BOX = 1005;
constexpr int IDC_ACTIVE = 1006;
constexpr int IDC_NAME_LABEL = 1008;

// IDD_LEAD: the lead rule's radios, the first one first
constexpr int IDC_LEAD_LOSER = 1009;
constexpr int IDC_LEAD_WINNER = 1010;
constexpr int IDC_LEAD_TURNS = 1012;
constexpr int IDC_LEAD_RANDOM = 1014;

// IDD_CHANGE_SUIT
constexpr int IDC_TRUMP_J = 1018;

// IDD_SUIT: the suit buttons 1019 to 1022, spade, heart, diamond, club
constexpr int IDC_FIRST_SUIT = 1019;

// IDD_SCORE: per seat, its name, its column of deal scores and its total
constexpr int IDC_NAME0 = 1001;
constexpr int IDC_SCORES0 = 1005;
constexpr int IDC_TOTAL0 = 1009;

// IDD_STATS: the rows of this table's and of every table's values
constexpr int IDC_TABLE = 1050;
constexpr int IDC_TABLE_VALUE0 = 1060;
constexpr int IDC_OVERALL_VALUE0 = 1070;
constexpr int IDC_CHART = 1080;
constexpr int IDC_RESET = 1081;

// IDD_ANIMATION
constexpr int IDC_ANIMATION = 1025;
constexpr int IDC_THINKING = 1024;
