#include "tools/dwpuzzle/solver/WaterSortSolver.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <unordered_map>

namespace dwpuzzle_tools {

namespace {

// A board packed as capacity bytes per cup, bottom first, 0 for a free layer.
using Packed = std::string;

Packed Pack(const Board& b) {
    Packed p(b.cups.size() * static_cast<size_t>(b.capacity), '\0');
    for (size_t c = 0; c < b.cups.size(); ++c) {
        for (size_t l = 0; l < b.cups[c].size(); ++l) p[c * b.capacity + l] = static_cast<char>(b.cups[c][l]);
    }
    return p;
}

Board Unpack(const Packed& p, size_t cupCount, int capacity) {
    Board b;
    b.capacity = capacity;
    b.cups.resize(cupCount);
    for (size_t c = 0; c < cupCount; ++c) {
        for (int l = 0; l < capacity; ++l) {
            char v = p[c * capacity + l];
            if (v == 0) break;
            b.cups[c].push_back(static_cast<unsigned char>(v));
        }
    }
    return b;
}

// Cups as a set: the same board with its cups in another order is the same position.
Packed Canonical(const Packed& p, size_t cupCount, int capacity) {
    std::vector<std::string_view> parts;
    parts.reserve(cupCount);
    for (size_t c = 0; c < cupCount; ++c) parts.emplace_back(p.data() + c * capacity, capacity);
    std::sort(parts.begin(), parts.end());
    Packed out;
    out.reserve(p.size());
    for (std::string_view part : parts) out.append(part);
    return out;
}

}  // namespace

std::optional<Board> Board::FromWaters(const std::vector<std::string>& waters, int capacity) {
    if (capacity < 1 || capacity > 64) return std::nullopt;
    Board b;
    b.capacity = capacity;
    for (const std::string& text : waters) {
        std::vector<int> cup;
        if (text != "#") {
            size_t start = 0;
            while (start <= text.size()) {
                size_t end = text.find('/', start);
                if (end == std::string::npos) end = text.size();
                int id = 0;
                auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + end, id);
                if (ec != std::errc() || ptr != text.data() + end || id < 1 || id > 255) return std::nullopt;
                cup.push_back(id);
                start = end + 1;
            }
        }
        if (static_cast<int>(cup.size()) > capacity) return std::nullopt;
        b.cups.push_back(std::move(cup));
    }
    return b;
}

bool Board::IsSolved() const {
    for (const auto& cup : cups) {
        if (cup.empty()) continue;
        if (static_cast<int>(cup.size()) != capacity) return false;
        if (std::any_of(cup.begin(), cup.end(), [&](int v) { return v != cup.front(); })) return false;
    }
    return true;
}

int Board::PourAmount(size_t from, size_t to) const {
    if (from == to || from >= cups.size() || to >= cups.size()) return 0;
    const auto& src = cups[from];
    const auto& dst = cups[to];
    if (src.empty()) return 0;
    const int colour = src.back();
    if (!dst.empty() && dst.back() != colour) return 0;
    int run = 0;
    for (auto it = src.rbegin(); it != src.rend() && *it == colour; ++it) ++run;
    const int freeLayers = capacity - static_cast<int>(dst.size());
    return std::max(0, std::min(run, freeLayers));
}

int Board::Pour(size_t from, size_t to) {
    const int n = PourAmount(from, to);
    for (int i = 0; i < n; ++i) {
        cups[to].push_back(cups[from].back());
        cups[from].pop_back();
    }
    return n;
}

SolveResult WaterSortSolver::Solve(const Board& board, size_t maxStates) {
    SolveResult result;
    if (board.IsSolved()) {
        result.solved = true;
        result.visited = 1;
        return result;
    }
    struct Node {
        Packed board;
        int parent;
        Move move;
    };
    const size_t cupCount = board.cups.size();
    const int cap = board.capacity;
    // Works on the packed text: a cup is `cap` bytes, its height the non-zero ones.
    auto height = [cap](const Packed& p, size_t c) {
        int h = 0;
        while (h < cap && p[c * cap + h] != 0) ++h;
        return h;
    };
    std::vector<Node> nodes;
    std::unordered_map<Packed, int> seen;
    nodes.push_back({Pack(board), -1, {-1, -1}});
    seen.emplace(Canonical(nodes[0].board, cupCount, cap), 0);
    std::deque<int> queue{0};
    std::vector<int> heights(cupCount);
    while (!queue.empty()) {
        const int index = queue.front();
        queue.pop_front();
        const Packed current = nodes[index].board;
        for (size_t c = 0; c < cupCount; ++c) heights[c] = height(current, c);
        for (size_t from = 0; from < cupCount; ++from) {
            const int hs = heights[from];
            if (hs == 0) continue;
            const char colour = current[from * cap + hs - 1];
            int run = 0;
            while (run < hs && current[from * cap + hs - 1 - run] == colour) ++run;
            const bool srcUniform = run == hs;
            bool triedEmpty = false;
            for (size_t to = 0; to < cupCount; ++to) {
                if (to == from) continue;
                const int ht = heights[to];
                if (ht == cap) continue;
                if (ht > 0 && current[to * cap + ht - 1] != colour) continue;
                if (ht == 0) {
                    // A one-colour cup moved into an empty one changes nothing; all empty
                    // targets are the same position.
                    if (srcUniform || triedEmpty) continue;
                    triedEmpty = true;
                }
                const int n = std::min(run, cap - ht);
                Packed packed = current;
                for (int i = 0; i < n; ++i) {
                    packed[to * cap + ht + i] = colour;
                    packed[from * cap + hs - 1 - i] = 0;
                }
                Packed key = Canonical(packed, cupCount, cap);
                if (seen.count(key)) continue;
                if (nodes.size() >= maxStates) {
                    result.gaveUp = true;
                    result.visited = nodes.size();
                    return result;
                }
                const int id = static_cast<int>(nodes.size());
                nodes.push_back({std::move(packed), index, {static_cast<int>(from), static_cast<int>(to)}});
                seen.emplace(std::move(key), id);
                if (Unpack(nodes[id].board, cupCount, cap).IsSolved()) {
                    result.solved = true;
                    for (int at = id; nodes[at].parent >= 0; at = nodes[at].parent) result.moves.push_back(nodes[at].move);
                    std::reverse(result.moves.begin(), result.moves.end());
                    result.visited = nodes.size();
                    return result;
                }
                queue.push_back(id);
            }
        }
    }
    result.visited = nodes.size();
    return result;
}

}  // namespace dwpuzzle_tools
