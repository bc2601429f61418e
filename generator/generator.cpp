// The generating loop: draw a family and a figure of the size asked, cover it in a drawn order to
// fix the pieces, count with the solver, and keep the first that meets the grade.
#include "generator/generator.h"

#include "generator/canvas.h"
#include "generator/random.h"
#include "generator/tiler.h"

namespace generator {

namespace {

// Placements the covering search may try on one figure before the figure is dropped.
constexpr uint64_t kTilingBudget = 1500;
// Counts that need more than this are not finished, and the figure is dropped: every puzzle
// offered is counted to the end.
constexpr uint64_t kCountBudget = 1500000;
// Above these counts a figure is dropped without counting on: an Intermediate puzzle that
// forgiving is no puzzle (the catalogue's have up to 141, bar the 6 x 10 box), and an Expert one
// that many solutions would need far more search than the budget to be hard.
constexpr uint64_t kIntermediateCap = 500;
constexpr uint64_t kExpertCap = 400;
// Piece sets tried on one figure.
constexpr int kSetsPerFigure = 3;

Family drawFamily(Rng& rng, int pieces)
{
    // The alphabet's glyphs hold 24 to 44 cells: too big for a small puzzle.
    const uint32_t glyph = pieces >= 6 ? 3 : 0;
    return static_cast<Family>(rng.Weighted(std::array<uint32_t, FamilyCount>{3, glyph, 4, 2}));
}

solver::PieceCounts limitsFor(PieceSet set, Rng& rng)
{
    const bool repeats = set == PieceSet::Repeats || (set == PieceSet::Any && rng.Chance(1, 3));
    return solver::EveryType(repeats ? 2 : 1);
}

bool meetsSet(PieceSet set, const solver::PieceCounts& pieces)
{
    bool repeated = false;
    for (int c : pieces)
        repeated = repeated || c > 1;
    return set != PieceSet::Repeats || repeated;
}

bool cancelled(const Controls& controls)
{
    return controls.Cancel && controls.Cancel->load(std::memory_order_relaxed);
}

} // namespace

std::string CheckOptions(const Options& o)
{
    if (o.Version != CurrentVersion)
        return "generator version " + std::to_string(o.Version) + " is not known; this is version "
            + std::to_string(CurrentVersion);
    const PieceRange range = PiecesFor(o.Grade);
    if (o.Pieces != 0 && (o.Pieces < range.Min || o.Pieces > range.Max))
        return "a puzzle of grade " + std::string(GradeWord(o.Grade)) + " has " + std::to_string(range.Min) + " to "
            + std::to_string(range.Max) + " pieces";
    if (o.Set == PieceSet::Repeats && o.Pieces != 0 && o.Pieces < 2)
        return "a repeated piece needs two pieces or more";
    if (o.MaxAttempts < 1)
        return "at least one attempt is needed";
    return {};
}

Result Generate(const Options& options, const Controls& controls)
{
    Result result;
    if (std::string error = CheckOptions(options); !error.empty()) {
        result.Status = Outcome::BadOptions;
        result.Error = error;
        return result;
    }
    // Every option that changes the puzzle goes into the stream's seed; MaxAttempts only cuts it.
    Rng rng = Rng::FromWords({options.Version, options.Seed, static_cast<uint64_t>(options.Grade),
                              static_cast<uint64_t>(options.Pieces), options.Unique ? 1u : 0u,
                              static_cast<uint64_t>(options.Set)});
    PieceRange range = PiecesFor(options.Grade);
    // One solution with 9 pieces or more is Expert unless it is forced, and forced ones are rare:
    // a drawn unique Intermediate puzzle has 8.
    if (options.Unique && options.Grade == Grade::Intermediate)
        range.Max = range.Min;
    const int pieces = options.Pieces != 0 ? options.Pieces : rng.Between(range.Min, range.Max);
    solver::CountOptions count;
    count.MaxNodes = kCountBudget;
    // A count that reaches the cap is not complete, so the figure is dropped sooner; one that
    // stays below it searched the whole tree, so its nodes are those of an uncapped count.
    if (options.Unique)
        count.Cap = 2;
    else if (options.Grade == Grade::Intermediate)
        count.Cap = kIntermediateCap;
    else if (options.Grade == Grade::Expert)
        count.Cap = kExpertCap;
    count.Cancel = controls.Cancel;
    count.Threads = 1;

    for (int attempt = 1; attempt <= options.MaxAttempts; ++attempt) {
        if (controls.OnProgress)
            controls.OnProgress({attempt, options.MaxAttempts});
        if (cancelled(controls)) {
            result.Status = Outcome::Cancelled;
            return result;
        }
        const Family family = drawFamily(rng, pieces);
        const std::optional<Shape> shape = MakeShape(family, rng, 5 * pieces);
        if (!shape)
            continue;
        const solver::PreparedFigure prepared(shape->Figure);
        for (int set = 0; set < kSetsPerFigure; ++set) {
            const solver::PieceCounts limits = limitsFor(options.Set, rng);
            TilingSearch tiling = RandomTiling(shape->Figure, limits, rng, kTilingBudget);
            if (!tiling.Tiling)
                break;
            const solver::PieceCounts used = PiecesOf(*tiling.Tiling);
            if (!meetsSet(options.Set, used))
                continue;
            const solver::CountResult counted = prepared.Count(used, solver::Counting::UpToSymmetry, count);
            if (cancelled(controls)) {
                result.Status = Outcome::Cancelled;
                return result;
            }
            if (!counted.Complete || counted.Count == 0)
                continue;
            if (options.Unique && counted.Count != 1)
                continue;
            const Grade grade = GradeOf(pieces, counted);
            if (grade != options.Grade)
                continue;
            Puzzle p;
            p.Title = shape->Name + " " + std::to_string(options.Seed);
            p.Kind = family;
            p.Figure = shape->Figure;
            p.Pieces = used;
            p.Solution = std::move(*tiling.Tiling);
            p.Solutions = counted.Count;
            p.Nodes = counted.Nodes;
            p.Grade = grade;
            p.Attempts = attempt;
            result.Status = Outcome::Made;
            result.Puzzle = std::move(p);
            return result;
        }
    }
    result.Status = Outcome::GaveUp;
    return result;
}

puzzle_format::PuzzleData ToPuzzleData(const Puzzle& puzzle)
{
    puzzle_format::PuzzleData data;
    data.EditLock = puzzle_format::Unlocked;
    data.Cells.fill(-1);
    // Centred in the field inside the board's background ring, rounded up and to the left.
    const int ox = 1 + (FieldSize - puzzle.Figure.Width()) / 2;
    const int oy = 1 + (FieldSize - puzzle.Figure.Height()) / 2;
    for (const solver::Cell& c : puzzle.Figure.Cells())
        data.Cells[puzzle_format::CellIndex(ox + c.x, oy + c.y)] = 0;
    for (const solver::PlacedPiece& p : puzzle.Solution)
        data.Pieces.push_back({p.PentoType, static_cast<int16_t>(ox + p.Origin.x), static_cast<int16_t>(oy + p.Origin.y),
                               p.RotationCount, p.FlipCount});
    return data;
}

std::string FileName(const Puzzle& puzzle)
{
    return puzzle.Title + ".pzl";
}

} // namespace generator
