// Exact cover of a figure by pentominoes: find one tiling, or count them all.
#pragma once

#include "solver/figure.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solver {

inline constexpr int TypeCount = 12;
/// The usual letter of each PentoType, in type order (0 Y ... 11 T).
inline constexpr std::string_view TypeLetters = "YILWZPVFXNUT";
/// The bitboard holds three 64-bit words; larger figures are refused.
inline constexpr int MaxCells = 192;

/// How many pieces of each PentoType may (or must) be used.
using PieceCounts = std::array<int, TypeCount>;

/// Letters to counts: "FILNPTUVWXYZ" is one of each, "LLU" two L and one U. Throws
/// std::invalid_argument on any other character.
PieceCounts ParseCounts(std::string_view letters);
/// Counts to letters in type order, repeats together: "YILLU".
std::string FormatCounts(const PieceCounts& counts);
int PieceTotal(const PieceCounts& counts);
/// The same number of every type.
PieceCounts EveryType(int count);

/// One distinct orientation of a type and the counters that build it: a fresh PENTO given
/// RotationCount calls of Rotate and then FlipCount calls of Flip has exactly these squares.
struct Orientation {
    int16_t RotationCount = 0;
    int16_t FlipCount = 0;
    std::array<Cell, 5> Squares{};
};
/// The distinct orientations of a type (8, 4, 2 or 1), each under its first (rotation, flip) pair.
const std::vector<Orientation>& Orientations(int type);

/// A piece of a tiling, in the figure's coordinates.
struct PlacedPiece {
    int16_t PentoType = 0;
    int16_t RotationCount = 0;
    int16_t FlipCount = 0;
    /// The top-left corner of the piece's bounding box.
    Cell Origin{};
    /// Origin plus the PENTO's square offsets, in the PENTO's square order.
    std::array<Cell, 5> Squares{};
};
using Tiling = std::vector<PlacedPiece>;

struct FindResult {
    std::optional<solver::Tiling> Tiling;
    /// False when the node budget ran out before the search was decided.
    bool Complete = true;
    uint64_t Nodes = 0;
};

/// One tiling using exactly the given pieces (their cells must add up to the figure's).
/// maxNodes 0 means no budget. Throws std::invalid_argument for figures over MaxCells.
FindResult FindTiling(const Figure& figure, const PieceCounts& pieces, uint64_t maxNodes = 0);
/// As above; once cancel reads true the search stops, not Complete.
FindResult FindTiling(const Figure& figure, const PieceCounts& pieces, uint64_t maxNodes,
                      const std::atomic<bool>* cancel);

/// One tiling with free choice of pieces, using as few repeated types as the figure allows:
/// first every piece different, then one repeat more at a time. maxNodes (0: none) is one budget
/// for the whole search. Once it runs out, or cancel reads true, the answer is undecided: no
/// tiling and not Complete, since a tiling found with more repeats might not be the fewest.
FindResult FindTilingFewestRepeats(const Figure& figure, uint64_t maxNodes = 0,
                                   const std::atomic<bool>* cancel = nullptr);

enum class Counting {
    /// Every tiling counts, so a rectangle's tilings come in groups of four mirrored and turned
    /// copies (9356 for 6 x 10).
    AllTilings,
    /// Tilings that the figure's own rotations and reflections map onto each other count once
    /// (2339 for 6 x 10).
    UpToSymmetry,
};

struct CountResult {
    uint64_t Count = 0;
    /// False when the count stopped at the cap or the node budget: Count is then a lower bound.
    bool Complete = true;
    uint64_t Nodes = 0;
};

/// Counts the tilings that use exactly the given pieces. Copies of one type are
/// interchangeable, so swapping two of them is not a new tiling. cap and maxNodes 0 mean none.
CountResult CountTilings(const Figure& figure, const PieceCounts& pieces, Counting counting, uint64_t cap = 0,
                         uint64_t maxNodes = 0);

/// How many of the eight rotations and reflections map the figure onto itself (1 to 8).
int SymmetryCount(const Figure& figure);

struct DistinctResult {
    /// One tiling of each class found, in the order the search found them.
    std::vector<solver::Tiling> Tilings;
    /// True when the search ran to its end, so that Tilings holds every class.
    bool Complete = true;
    uint64_t Nodes = 0;
};

struct CountOptions {
    /// Stop once this many tilings are counted (0: no cap); Count is then the cap.
    uint64_t Cap = 0;
    /// Stop after this many placements (0: no budget).
    uint64_t MaxNodes = 0;
    /// Polled during the search; once it reads true the count stops, incomplete.
    const std::atomic<bool>* Cancel = nullptr;
    /// Worker threads for an uncapped count without budget: 1 searches on the calling thread
    /// alone, 0 uses every core up to eight. Counts and node totals do not depend on it.
    int Threads = 1;
    /// Called with every tiling counted, on the counting thread; a count with it uses one thread.
    const std::function<void(const Tiling&)>* OnTiling = nullptr;
};

/// A figure with its placement tables built once, to count or find tilings for many piece sets
/// (the catalogue tools, a live count while a figure is edited). Counting is safe from several
/// threads at once. Throws std::invalid_argument for figures over MaxCells.
class PreparedFigure {
public:
    explicit PreparedFigure(const Figure& figure);
    ~PreparedFigure();
    PreparedFigure(PreparedFigure&&) noexcept;
    PreparedFigure& operator=(PreparedFigure&&) noexcept;

    int CellCount() const;
    /// As SymmetryCount.
    int Symmetries() const;

    CountResult Count(const PieceCounts& pieces, Counting counting, const CountOptions& options = {}) const;
    /// As FindTiling and FindTilingFewestRepeats, with the same results.
    FindResult Find(const PieceCounts& pieces, uint64_t maxNodes = 0) const;
    FindResult FindFewestRepeats(uint64_t maxNodes = 0, const std::atomic<bool>* cancel = nullptr) const;
    /// Tilings with exactly the given pieces, one of each class that UpToSymmetry counts once
    /// (the count's own search), stopping after `limit` of them (0: no limit), after maxNodes
    /// placements (0: no budget) or once cancel reads true.
    DistinctResult Distinct(const PieceCounts& pieces, size_t limit, uint64_t maxNodes = 0,
                            const std::atomic<bool>* cancel = nullptr) const;
    /// The class of a tiling under the figure's symmetries: equal for two tilings exactly when
    /// one is the other turned or mirrored with the figure (copies of a type interchangeable).
    /// Empty when the tiling does not cover this figure exactly.
    std::vector<int> ClassOf(const Tiling& tiling) const;

    struct Tables;

private:
    std::unique_ptr<Tables> tables_;
};

} // namespace solver
