#pragma once

// The pictures the art generator draws, by the number or name the program
// loads them by. art.cmake reads this file for the files it embeds: each
// number stands alone on a line of its own as "constexpr int NAME = N;".

constexpr int IDB_CHECK_MARK = 250;
constexpr int IDB_HOLE_MASK = 251;  // black card shape
constexpr int IDB_SHAPE_MASK = 252; // white card shape
constexpr int IDB_LOGO = 253;
constexpr int IDB_FIRST_SUIT_ICON = 254; // 254 spade, 255 heart, 256 diamond, 257 club
// Back slots 0 to 11 are pictures 300 to 311; the last slot can take a
// pasted picture and shows 311 until it does.
constexpr int IDB_FIRST_BACK = 300;
constexpr int kCustomBackId = 11;
constexpr int IDB_PLACEHOLDER_BACK = IDB_FIRST_BACK + kCustomBackId;
constexpr int kFirstFaceId = 401; // card n's face is picture 401 + n
constexpr int kFaceCount = 52;

// The suit chooser's buttons: a caption of the template in button order
// (suit numbers 3, spades, down to 0) followed by a state, "SPADEU".
inline constexpr const char* kSuitButtonCaptions[] = {"SPADE", "HEART", "DIAMOND", "CLUB"};
// 'U' normal, 'D' pressed, 'F' focus, 'X' disabled.
inline constexpr char kSuitButtonStates[] = {'U', 'D', 'F', 'X'};

// The pictures with words, drawn once more for each other language into a
// folder of its own: "en/311".
inline constexpr const char* kOtherLanguages[] = {"en"};
inline constexpr int kPicturesWithWords[] = {IDB_PLACEHOLDER_BACK, IDB_LOGO};
