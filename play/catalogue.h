// The built-in puzzle catalogue: which puzzles the selection dialog lists on which tab.
#pragma once

#include <array>
#include <string_view>

namespace catalogue {

/// Tab captions of the selection dialog; the last tab holds the player's own puzzles.
inline constexpr std::array<std::string_view, 5> TabCaptions = {"Novice", "Easy", "Intermediate", "Expert", "Other"};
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
    {0, "blue circle", "Blue Circle", "bluecircle"},
    {0, "critter", "Mossy's Critter", "critter"},
    {0, "ten", "Ten", "ten"},
    {0, "plus", "Plus", "plus"},
    {0, "smile", "Smile", "smile"},
    {0, "coffee", "Coffee Cup", "coffee"},
    {0, "tiny triangle", "Tiny Triangle", "tinytriangle"},
    {0, "tiny box", "Tiny Box", "tinybox"},
    {0, "donut", "Donut", "donut"},
    {1, "pento01", "Pentomino Y", "pento01"},
    {1, "pento02", "Pentomino I", "pento02"},
    {1, "pento03", "Pentomino L", "pento03"},
    {1, "pento04", "Pentomino W", "pento04"},
    {1, "pento05", "Pentomino Z", "pento05"},
    {1, "pento06", "Pentomino P", "pento06"},
    {1, "pento10", "Pentomino N", "pento10"},
    {1, "pento11", "Pentomino U", "pento11"},
    {1, "pento12", "Pentomino T", "pento12"},
    {2, "triangle", "Medium Triangle", "triangle"},
    {2, "small box", "Medium Box", "smallbox"},
    {2, "arrow #1", "Arrow", "arrow"},
    {2, "p", "Pento", "p"},
    {2, "m", "Rumba", "m"},
    {2, "bigger box", "Large Box", "largebox"},
    {2, "face", "Face", "face"},
    {2, "rocket", "Rocket", "rocket"},
    {2, "eight", "Eight", "eight"},
    {3, "large triangle", "Large Triangle", "largetriangle"},
    {3, "square", "Square", "square"},
    {3, "plane", "Plane", "plane"},
    {3, "pento07", "Pentomino V", "pento07"},
    {3, "pento08", "Pentomino F", "pento08"},
    {3, "pento09", "Pentomino X", "pento09"},
    {3, "question", "Question", "question"},
    {3, "christmas", "Christmas Tree", "christmas"},
    {3, "big house", "House", "house"},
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
