// The editor's layout arithmetic in twips: where its board goes and how big its tiles are.
#pragma once

#include <cstdint>
#include <optional>

namespace editor_layout {

/// Design placement of the editor's controls, in twips.
inline constexpr int DesignWidth = 9108;
inline constexpr int DesignHeight = 6516;
inline constexpr int PentoWidth = 1095;
inline constexpr int PentoHeight = 720;
inline constexpr int PentoColumnLefts[3] = {120, 1260, 2400};
inline constexpr int PentoRowTops[4] = {300, 1080, 1860, 2640};
inline constexpr int BoardTop = 120;
inline constexpr int BoardGap = 120;
/// The analysis panel: below the arrow buttons, as wide as the piece buttons.
inline constexpr int AnalysisLeft = 120;
inline constexpr int AnalysisTop = 5040;
inline constexpr int AnalysisWidth = PentoColumnLefts[2] + PentoWidth - AnalysisLeft;
inline constexpr int AnalysisHeight = 1260;

struct Twips {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
};

struct Arrangement {
    Twips Board;
    /// Nothing when the step fails; the board then keeps its size in that direction.
    bool WidthSkipped = false;
    bool HeightSkipped = false;
    /// The tile size to write, or nothing when it would not be a valid size (the step is skipped).
    std::optional<int16_t> TileSize;
};

/// Places the board right of the piece buttons, 120 twips from the top, to the right edge and
/// leaving the same margin at the bottom. A step that would give a negative size is skipped and
/// the board keeps what it had, so later steps work from the old value. The tile size is the
/// width's sixteenth in pixels unless the height's (unrounded) is smaller; halves go to even.
Arrangement Arrange(double clientWidth, double clientHeight, double twipsPerPixelX, double twipsPerPixelY,
                    const Twips& board);

} // namespace editor_layout
