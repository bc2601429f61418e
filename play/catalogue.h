// The built-in puzzle catalogue: which puzzles the selection dialog lists on which tab.
#pragma once

#include <array>
#include <string_view>

// Marks the captions and titles for Qt's translation tools; the catalogue tools read this file
// without Qt. The same definition as Qt's, which may follow.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace catalogue {

/// Tab captions of the selection dialog; the last tab holds the player's own puzzles.
inline constexpr std::array<std::string_view, 5> TabCaptions
    = {QT_TRANSLATE_NOOP("catalogue", "Novice"), QT_TRANSLATE_NOOP("catalogue", "Easy"),
       QT_TRANSLATE_NOOP("catalogue", "Intermediate"), QT_TRANSLATE_NOOP("catalogue", "Expert"),
       QT_TRANSLATE_NOOP("catalogue", "Other")};
inline constexpr int OtherTab = 4;

struct Entry {
    int Tab;
    /// Also the file name in the puzzles folder, without ".pzl".
    std::string_view Key;
    std::string_view Title;
    /// Key of the 32 x 32 picture in the image list.
    std::string_view Picture;
};

/// In the order the entries are added to their tabs.
inline constexpr std::array<Entry, 36> Entries = {{
    {0, "blue circle", QT_TRANSLATE_NOOP("catalogue", "Blue Circle"), "bluecircle"},
    {0, "critter", QT_TRANSLATE_NOOP("catalogue", "Mossy's Critter"), "critter"},
    {0, "ten", QT_TRANSLATE_NOOP("catalogue", "Ten"), "ten"},
    {0, "plus", QT_TRANSLATE_NOOP("catalogue", "Plus"), "plus"},
    {0, "smile", QT_TRANSLATE_NOOP("catalogue", "Smile"), "smile"},
    {0, "coffee", QT_TRANSLATE_NOOP("catalogue", "Coffee Cup"), "coffee"},
    {0, "tiny triangle", QT_TRANSLATE_NOOP("catalogue", "Tiny Triangle"), "tinytriangle"},
    {0, "tiny box", QT_TRANSLATE_NOOP("catalogue", "Tiny Box"), "tinybox"},
    {0, "donut", QT_TRANSLATE_NOOP("catalogue", "Donut"), "donut"},
    {1, "pento01", QT_TRANSLATE_NOOP("catalogue", "Pentomino Y"), "pento01"},
    {1, "pento02", QT_TRANSLATE_NOOP("catalogue", "Pentomino I"), "pento02"},
    {1, "pento03", QT_TRANSLATE_NOOP("catalogue", "Pentomino L"), "pento03"},
    {1, "pento04", QT_TRANSLATE_NOOP("catalogue", "Pentomino W"), "pento04"},
    {1, "pento05", QT_TRANSLATE_NOOP("catalogue", "Pentomino Z"), "pento05"},
    {1, "pento06", QT_TRANSLATE_NOOP("catalogue", "Pentomino P"), "pento06"},
    {1, "pento10", QT_TRANSLATE_NOOP("catalogue", "Pentomino N"), "pento10"},
    {1, "pento11", QT_TRANSLATE_NOOP("catalogue", "Pentomino U"), "pento11"},
    {1, "pento12", QT_TRANSLATE_NOOP("catalogue", "Pentomino T"), "pento12"},
    {2, "triangle", QT_TRANSLATE_NOOP("catalogue", "Medium Triangle"), "triangle"},
    {2, "small box", QT_TRANSLATE_NOOP("catalogue", "Medium Box"), "smallbox"},
    {2, "arrow #1", QT_TRANSLATE_NOOP("catalogue", "Arrow"), "arrow"},
    {2, "p", QT_TRANSLATE_NOOP("catalogue", "Pento"), "p"},
    {2, "m", QT_TRANSLATE_NOOP("catalogue", "Rumba"), "m"},
    {2, "bigger box", QT_TRANSLATE_NOOP("catalogue", "Large Box"), "largebox"},
    {2, "face", QT_TRANSLATE_NOOP("catalogue", "Face"), "face"},
    {2, "rocket", QT_TRANSLATE_NOOP("catalogue", "Rocket"), "rocket"},
    {2, "eight", QT_TRANSLATE_NOOP("catalogue", "Eight"), "eight"},
    {3, "large triangle", QT_TRANSLATE_NOOP("catalogue", "Large Triangle"), "largetriangle"},
    {3, "square", QT_TRANSLATE_NOOP("catalogue", "Square"), "square"},
    {3, "plane", QT_TRANSLATE_NOOP("catalogue", "Plane"), "plane"},
    {3, "pento07", QT_TRANSLATE_NOOP("catalogue", "Pentomino V"), "pento07"},
    {3, "pento08", QT_TRANSLATE_NOOP("catalogue", "Pentomino F"), "pento08"},
    {3, "pento09", QT_TRANSLATE_NOOP("catalogue", "Pentomino X"), "pento09"},
    {3, "question", QT_TRANSLATE_NOOP("catalogue", "Question"), "question"},
    {3, "christmas", QT_TRANSLATE_NOOP("catalogue", "Christmas Tree"), "christmas"},
    {3, "big house", QT_TRANSLATE_NOOP("catalogue", "House"), "house"},
}};

/// The picture of every entry on the "Other" tab (the player's own puzzles).
inline constexpr std::string_view OwnPuzzlePicture = "pento";

/// The keys of the image list, in its order: the 36 entries' pictures and OwnPuzzlePicture.
inline constexpr std::array<std::string_view, 37> PictureKeys = {
    "arrow",   "christmas", "question",      "square",   "plane",    "m",          "house",   "critter",
    "p",       "plus",      "eight",         "smile",    "triangle", "bluecircle", "ten",     "tinytriangle",
    "donut",   "face",      "pento",         "largebox", "pento10",  "pento11",    "pento12", "pento02",
    "rocket",  "pento01",   "pento03",       "pento05",  "pento04",  "pento06",    "pento07", "pento08",
    "pento09", "smallbox",  "largetriangle", "tinybox",  "coffee",
};

/// The start puzzle of the play window is the "Rocket" entry.
inline constexpr std::string_view StartPuzzleKey = "rocket";

} // namespace catalogue
