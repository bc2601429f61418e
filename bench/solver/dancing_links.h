// A plain dancing-links exact-cover counter, kept only to measure the bitboard solver against.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bench {

/// Knuth's Algorithm X with dancing links and the fewest-options column rule.
class DancingLinks {
public:
    explicit DancingLinks(int columns);
    /// One option: the columns it covers (each below the column count, no repeats).
    void AddRow(const std::vector<int>& columns);
    /// Number of exact covers; updates counts the link changes made on the way.
    uint64_t Count();
    uint64_t updates = 0;

private:
    struct Node {
        int left, right, up, down, column;
    };
    Node& at(int i) { return nodes_[static_cast<std::size_t>(i)]; }
    void Cover(int c);
    void Uncover(int c);
    void Search();

    std::vector<Node> nodes_;
    std::vector<int> size_;
    uint64_t solutions_ = 0;
};

} // namespace bench
