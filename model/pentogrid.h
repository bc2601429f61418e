// A rectangle of cells with the pentominoes lying on it: the placement rule, piece ids and moves.
#pragma once

#include "pento.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// Cell values: 0 an empty figure cell, -1 background, 1 or more the id of the covering piece.
///
/// The store holds (Width + 1) x (Height + 1) cells: x runs 0..Width and y 0..Height inclusive.
/// Callers use the first Width x Height of them; the extra column and row start empty.
class PENTOGRID {
public:
    static constexpr int32_t Empty = 0;
    static constexpr int32_t Background = -1;

    struct Entry {
        std::string Key; ///< "P" followed by the piece's id
        std::shared_ptr<PENTO> Pento;
    };
    using Collection = std::vector<Entry>;

    /// The pieces on the grid in the order they were added.
    const Collection& PentoCollection() const { return pieces_; }

    void MoveLeft();
    void MoveRight();
    void MoveUp();
    void MoveDown();

    /// Lifts every piece off (the figure stays) and restarts ids at 1.
    void Clear();

    /// The cell value; 0 for any cell outside the store, and everywhere before SetGridSize.
    int32_t PentoID(int x, int y) const;

    /// Replaces the store by a new all-empty one; pieces and the next id are left alone.
    void SetGridSize(int16_t width, int16_t height);
    /// A grid as the windows build theirs: a new store whose outer ring of cells is background
    /// around an empty interior.
    void SetGridFramed(int16_t width, int16_t height);
    int16_t Width() const { return width_; }
    int16_t Height() const { return height_; }

    /// Places the piece with its origin at (x, y) when all five cells are empty cells of the store.
    /// On refusal nothing changes.
    bool AddPento(const std::shared_ptr<PENTO>& piece, int x, int y);
    /// Whether AddPento would take the piece there, changing nothing.
    bool CanAddPento(const PENTO& piece, int x, int y) const;

    /// The piece covering the cell, or null. Throws std::out_of_range outside the store.
    std::shared_ptr<PENTO> PentoAt(int x, int y) const;
    /// Lifts the piece covering the cell off the grid and gives it its origin cell as position.
    /// The cell must hold a piece id. Throws std::out_of_range outside the store.
    std::shared_ptr<PENTO> RemovePento(int x, int y);

    void SetGridEmpty(int x, int y);
    void SetGridBackground(int x, int y);
    bool IsEmpty(int x, int y) const;
    bool IsBackground(int x, int y) const;

    int32_t NextID() const { return nextId_; }

    /// A copy holding copies of the pieces: changing a piece of one leaves the other alone.
    PENTOGRID Clone() const;
    /// Same cells, next id and pieces (keys in order, types, orientations, positions).
    bool SameAs(const PENTOGRID& other) const;

private:
    bool inStore(int x, int y) const;
    size_t index(int x, int y) const;
    int32_t& cell(int x, int y);
    int32_t cell(int x, int y) const;
    void checkedIndex(int x, int y) const;
    std::shared_ptr<PENTO> findPiece(int32_t id) const;
    void shiftPieces(int dx, int dy);
    void shiftInterior(int dx, int dy);

    int16_t width_ = 0;
    int16_t height_ = 0;
    std::vector<int32_t> cells_;
    Collection pieces_;
    int32_t nextId_ = 1;
};
