// The generating loop: draw a family and a figure of the size asked, cover it in a drawn order to
// fix the pieces, count the solutions, and keep the first that meets the grade.
#include "generator/generator.h"

#include "generator/canvas.h"
#include "generator/measure.h"
#include "generator/random.h"
#include "generator/tiler.h"

namespace generator {

namespace {

// Placements the covering search may try on one figure before the figure is dropped: the
// generator's own search, so this is part of the version like the rest of its code.
constexpr uint64_t kTilingBudget = 1500;
// Above this many solutions an Intermediate figure is dropped without counting on: an
// Intermediate puzzle that forgiving is no puzzle (the catalogue's have up to 141, bar the 6 x 10
// box). Expert counts stop once the figure has more than the grade allows.
constexpr uint64_t kIntermediateCap = 500;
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

// Where the count may stop: one solution more than the grade can use.
uint64_t capFor(const Options& options, int pieces)
{
    if (options.Unique)
        return 2;
    if (options.Grade == Grade::Intermediate)
        return kIntermediateCap;
    if (options.Grade == Grade::Expert)
        return ExpertSolutions(pieces) + 1;
    // Up to 7 pieces on at most 35 cells: a whole count is quick.
    return 0;
}

} // namespace

std::optional<SolutionCount> SolverCount(const solver::Figure& figure, const solver::PieceCounts& pieces, uint64_t cap,
                                         const std::atomic<bool>* cancel)
{
    solver::CountOptions options;
    options.Cap = cap;
    options.Cancel = cancel;
    options.Threads = 1;
    const solver::CountResult r = solver::PreparedFigure(figure).Count(pieces, solver::Counting::UpToSymmetry, options);
    if (cancel && cancel->load(std::memory_order_relaxed))
        return std::nullopt;
    return SolutionCount{r.Count, !r.Complete};
}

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
    // The larger a figure, the fewer have a single solution: a unique Intermediate puzzle of 12
    // pieces turns up about once in 160 figures, an Expert one (open) of 11 once in 250 and of 12
    // once in 800. Piece counts that rare are not drawn; asked for, they are still tried, slowly,
    // and 12 unique Expert pieces may take more figures than MaxAttempts.
    if (options.Unique && options.Grade == Grade::Intermediate)
        range.Max = 11;
    if (options.Unique && options.Grade == Grade::Expert)
        range.Max = 10;
    const int pieces = options.Pieces != 0 ? options.Pieces : rng.Between(range.Min, range.Max);
    const uint64_t cap = capFor(options, pieces);
    const Counter& count = controls.Count ? controls.Count : Counter(SolverCount);
    auto failed = [&](const std::string& why) {
        result.Status = Outcome::CountFailed;
        result.Error = why;
        return result;
    };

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
        for (int set = 0; set < kSetsPerFigure; ++set) {
            const solver::PieceCounts limits = limitsFor(options.Set, rng);
            TilingSearch tiling = RandomTiling(shape->Figure, limits, rng, kTilingBudget);
            if (!tiling.Tiling)
                break;
            const solver::PieceCounts used = PiecesOf(*tiling.Tiling);
            if (!meetsSet(options.Set, used))
                continue;
            // More solutions never raise the grade: where even one would not give the grade asked
            // for, as a unique puzzle must and an Expert one can, no count would.
            const FigureMeasures measures = Measure(shape->Figure, used);
            if ((options.Unique || options.Grade == Grade::Expert) && GradeOf({1, false}, measures) != options.Grade)
                continue;
            std::optional<SolutionCount> counted = count(shape->Figure, used, cap, controls.Cancel);
            if (!counted || cancelled(controls)) {
                result.Status = Outcome::Cancelled;
                return result;
            }
            // Whether a count that reached its cap says so or not, it says "cap or more".
            if (cap != 0 && counted->Count >= cap)
                *counted = {cap, true};
            else if (counted->Capped)
                return failed("the count of " + shape->Name + " stopped at " + std::to_string(counted->Count)
                              + " solutions, short of its cap " + (cap != 0 ? std::to_string(cap) : "(none)"));
            if (counted->Count == 0)
                return failed("the count found no solution of " + shape->Name + ", which the generator covered");
            // Every puzzle offered is counted to the end.
            if (counted->Capped)
                continue;
            if (options.Unique && counted->Count != 1)
                continue;
            const std::optional<Grade> grade = GradeOf(*counted, measures);
            if (grade != options.Grade)
                continue;
            Puzzle p;
            p.Title = shape->Name + " " + std::to_string(options.Seed);
            p.Kind = family;
            p.Figure = shape->Figure;
            p.Pieces = used;
            p.Solution = std::move(*tiling.Tiling);
            p.Solutions = counted->Count;
            p.Grade = *grade;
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
