// Dancing links, written the textbook way so that the comparison is fair to it.
#include "dancing_links.h"

#include <cstddef>

namespace bench {

DancingLinks::DancingLinks(int columns)
{
    // Node 0 is the root; nodes 1..columns are the column headers.
    nodes_.resize(static_cast<std::size_t>(columns) + 1);
    size_.assign(static_cast<std::size_t>(columns) + 1, 0);
    // With 3 columns the ring runs 0, 1, 2, 3 and back to 0. Each header starts as its own up and
    // down neighbour, which is how an empty column looks.
    for (int i = 0; i <= columns; ++i) {
        Node& n = at(i);
        n.left = i == 0 ? columns : i - 1;
        n.right = i == columns ? 0 : i + 1;
        n.up = n.down = n.column = i;
    }
}

void DancingLinks::AddRow(const std::vector<int>& columns)
{
    int first = -1;
    for (int c0 : columns) {
        const int c = c0 + 1;
        const int id = static_cast<int>(nodes_.size());
        Node n{};
        // The node is linked in before it is stored, so at() may reach only older nodes until
        // push_back. In an empty column n.up is the header itself.
        n.column = c;
        n.down = c;
        n.up = at(c).up;
        at(n.up).down = id;
        at(c).up = id;
        if (first < 0) {
            first = id;
            n.left = n.right = id;
        } else {
            n.right = first;
            n.left = at(first).left;
            at(n.left).right = id;
            at(first).left = id;
        }
        nodes_.push_back(n);
        ++size_[static_cast<std::size_t>(c)];
    }
}

void DancingLinks::Cover(int c)
{
    // The header keeps its own left and right, and the nodes unlinked below keep their up and
    // down. Uncover restores the matrix from these.
    Node& col = at(c);
    at(col.right).left = col.left;
    at(col.left).right = col.right;
    for (int i = col.down; i != c; i = at(i).down)
        for (int j = at(i).right; j != i; j = at(j).right) {
            const Node& n = at(j);
            at(n.down).up = n.up;
            at(n.up).down = n.down;
            --size_[static_cast<std::size_t>(n.column)];
            ++updates;
        }
}

// Undoes Cover in exactly the reverse order, rows bottom to top and nodes right to left, so
// columns must be uncovered last one first.
void DancingLinks::Uncover(int c)
{
    Node& col = at(c);
    for (int i = col.up; i != c; i = at(i).up)
        for (int j = at(i).left; j != i; j = at(j).left) {
            const Node& n = at(j);
            ++size_[static_cast<std::size_t>(n.column)];
            at(n.down).up = j;
            at(n.up).down = j;
        }
    at(col.right).left = c;
    at(col.left).right = c;
}

void DancingLinks::Search()
{
    if (nodes_[0].right == 0) {
        ++solutions_;
        return;
    }
    // The strict comparison keeps the leftmost of equally short columns. A column with no rows
    // left gives the loop below nothing to try, which ends the branch.
    int best = nodes_[0].right;
    for (int c = best; c != 0; c = at(c).right)
        if (size_[static_cast<std::size_t>(c)] < size_[static_cast<std::size_t>(best)])
            best = c;
    Cover(best);
    for (int r = at(best).down; r != best; r = at(r).down) {
        for (int j = at(r).right; j != r; j = at(j).right)
            Cover(at(j).column);
        Search();
        for (int j = at(r).left; j != r; j = at(j).left)
            Uncover(at(j).column);
    }
    Uncover(best);
}

// Search leaves the links as it found them, so the count can be repeated on the same matrix.
uint64_t DancingLinks::Count()
{
    solutions_ = 0;
    updates = 0;
    Search();
    return solutions_;
}

} // namespace bench
