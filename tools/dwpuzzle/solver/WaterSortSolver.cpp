#include "tools/dwpuzzle/solver/WaterSortSolver.h"

#include <algorithm>
#include <bit>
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

SolveResult WaterSortSolver::SolveBreadthFirst(const Board& board, size_t maxStates) {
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

namespace dwpuzzle_tools {

namespace {

// One cup in a word: layer l in bits 8l..8l+7, bottom first, 0 for a free layer. A board is
// its cups' words sorted, so boards that differ only in cup order are one position.
using Word = uint64_t;
constexpr int kMaxPackedCapacity = 8;
constexpr int kMaxPackedCups = 64;

Word LowBytes(int n) { return n >= 8 ? ~Word{0} : (Word{1} << (8 * n)) - 1; }
int HeightOf(Word w) { return (71 - std::countl_zero(w)) / 8; }
int LayerOf(Word w, int l) { return static_cast<int>((w >> (8 * l)) & 0xFF); }
// `n` layers of `colour` laid on a cup of height `h`.
Word Lay(Word w, int h, int colour, int n) { return w | ((LowBytes(n) / 0xFF) * static_cast<Word>(colour)) << (8 * h); }

void SortCups(Word* s, int count) {
    for (int i = 1; i < count; ++i) {
        const Word v = s[i];
        int j = i - 1;
        while (j >= 0 && s[j] > v) {
            s[j + 1] = s[j];
            --j;
        }
        s[j + 1] = v;
    }
}

uint64_t HashOf(const Word* s, int count) {
    uint64_t h = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < count; ++i) h ^= s[i] + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return h;
}

void PackSorted(const Board& b, Word* out) {
    for (size_t c = 0; c < b.cups.size(); ++c) {
        Word w = 0;
        for (size_t l = 0; l < b.cups[c].size(); ++l) w |= static_cast<Word>(b.cups[c][l]) << (8 * l);
        out[c] = w;
    }
    SortCups(out, static_cast<int>(b.cups.size()));
}

// A lower bound on the pours still needed. A pour removes at most one place where a cup's
// colour changes (the one under the run it takes), and a pour that empties a cup removes at
// most one cup bottom; a colour needs one bottom per cup it fills. So neither count drops by
// more than one per pour, and the sum of both never by more than one: the bound is consistent,
// and the first solved set taken out of the queue was reached by a shortest path.
int LowerBound(const Word* s, int count, const int* cupsOfColour) {
    int changes = 0;
    int bottoms[256] = {};
    for (int i = 0; i < count; ++i) {
        const int h = HeightOf(s[i]);
        if (h == 0) continue;
        ++bottoms[LayerOf(s[i], 0)];
        for (int l = 1; l < h; ++l) changes += LayerOf(s[i], l) != LayerOf(s[i], l - 1) ? 1 : 0;
    }
    int extra = 0;
    for (int i = 0; i < count; ++i) {
        const int h = HeightOf(s[i]);
        if (h == 0) continue;
        const int c = LayerOf(s[i], 0);
        // Counted once per colour: the first cup with this bottom settles it.
        if (bottoms[c] > 0) {
            extra += std::max(0, bottoms[c] - cupsOfColour[c]);
            bottoms[c] = 0;
        }
    }
    return changes + extra;
}

// The positions reached: their cups in one array, the parent and the pours from the start of
// each, and an open-addressing table over them.
class Positions {
public:
    explicit Positions(int cups) : cups_(cups), table_(1024, -1) {}

    size_t size() const { return parent_.size(); }
    const Word* at(int id) const { return words_.data() + static_cast<size_t>(id) * cups_; }
    int parent(int id) const { return parent_[static_cast<size_t>(id)]; }
    int depth(int id) const { return depth_[static_cast<size_t>(id)]; }
    void Reach(int id, int parentId, int depth) {
        parent_[static_cast<size_t>(id)] = parentId;
        depth_[static_cast<size_t>(id)] = depth;
    }

    int Find(const Word* s, uint64_t h) const {
        for (size_t slot = h & (table_.size() - 1);; slot = (slot + 1) & (table_.size() - 1)) {
            const int id = table_[slot];
            if (id < 0) return -1;
            if (hashes_[static_cast<size_t>(id)] == h && std::equal(s, s + cups_, at(id))) return id;
        }
    }

    // Adds a position not yet held.
    int Add(const Word* s, uint64_t h, int parentId, int depth) {
        if ((parent_.size() + 1) * 2 > table_.size()) Grow();
        const int id = static_cast<int>(parent_.size());
        words_.insert(words_.end(), s, s + cups_);
        hashes_.push_back(h);
        parent_.push_back(parentId);
        depth_.push_back(depth);
        Place(id);
        return id;
    }

private:
    void Place(int id) {
        size_t slot = hashes_[static_cast<size_t>(id)] & (table_.size() - 1);
        while (table_[slot] >= 0) slot = (slot + 1) & (table_.size() - 1);
        table_[slot] = id;
    }
    void Grow() {
        table_.assign(table_.size() * 2, -1);
        for (int id = 0; id < static_cast<int>(parent_.size()); ++id) Place(id);
    }

    int cups_;
    std::vector<Word> words_;
    std::vector<uint64_t> hashes_;
    std::vector<int> parent_;
    std::vector<int> depth_;
    std::vector<int> table_;
};

// Calls `visit(child)` for every position one pour away from `s`. Pours from or into a cup
// equal to an earlier one are skipped (they give the same set), and so is a one-colour cup
// poured into an empty one (the same set again).
template <class Visit>
void Expand(const Word* s, int count, int cap, Word* child, Visit&& visit) {
    int h[kMaxPackedCups], top[kMaxPackedCups], run[kMaxPackedCups];
    for (int i = 0; i < count; ++i) {
        h[i] = HeightOf(s[i]);
        top[i] = h[i] ? LayerOf(s[i], h[i] - 1) : 0;
        run[i] = 0;
        while (run[i] < h[i] && LayerOf(s[i], h[i] - 1 - run[i]) == top[i]) ++run[i];
    }
    for (int a = 0; a < count; ++a) {
        if (h[a] == 0 || (a > 0 && s[a] == s[a - 1])) continue;
        const int colour = top[a];
        bool tried = false;
        Word lastTried = 0;
        for (int b = 0; b < count; ++b) {
            if (b == a || h[b] == cap) continue;
            if (h[b] > 0 && top[b] != colour) continue;
            if (h[b] == 0 && run[a] == h[a]) continue;
            if (tried && s[b] == lastTried) continue;
            tried = true;
            lastTried = s[b];
            const int moved = std::min(run[a], cap - h[b]);
            std::copy(s, s + count, child);
            child[a] = s[a] & LowBytes(h[a] - moved);
            child[b] = Lay(s[b], h[b], colour, moved);
            SortCups(child, count);
            visit(child);
        }
    }
}

bool SolvedSet(const Word* s, int count, int cap) {
    for (int i = 0; i < count; ++i) {
        const int h = HeightOf(s[i]);
        if (h == 0) continue;
        if (h != cap || s[i] != Lay(0, 0, LayerOf(s[i], 0), cap)) return false;
    }
    return true;
}

}  // namespace

SolveResult WaterSortSolver::Solve(const Board& board, size_t maxStates) {
    const int count = static_cast<int>(board.cups.size());
    const int cap = board.capacity;
    if (cap > kMaxPackedCapacity || count > kMaxPackedCups) return SolveBreadthFirst(board, maxStates);
    SolveResult result;
    result.visited = 1;
    if (board.IsSolved()) {
        result.solved = true;
        return result;
    }
    // A colour whose layers do not fill whole cups can never be solved.
    int cupsOfColour[256] = {};
    {
        int layers[256] = {};
        for (const auto& cup : board.cups) {
            for (int v : cup) ++layers[v];
        }
        for (int c = 1; c < 256; ++c) {
            if (layers[c] % cap != 0) return result;
            cupsOfColour[c] = layers[c] / cap;
        }
    }
    std::vector<Word> start(static_cast<size_t>(count));
    PackSorted(board, start.data());

    // Best first by pours made + the lower bound: a queue per total, deepest taken first.
    Positions seen(count);
    std::vector<std::vector<std::pair<int, int>>> queue;
    auto push = [&](int id, int depth, int bound) {
        const size_t f = static_cast<size_t>(depth + bound);
        if (queue.size() <= f) queue.resize(f + 1);
        queue[f].emplace_back(id, depth);
    };
    push(seen.Add(start.data(), HashOf(start.data(), count), -1, 0), 0,
         LowerBound(start.data(), count, cupsOfColour));
    std::vector<Word> child(static_cast<size_t>(count));
    std::vector<Word> current(static_cast<size_t>(count));
    int found = -1;
    for (size_t f = 0; f < queue.size() && found < 0 && !result.gaveUp; ++f) {
        while (!queue[f].empty() && found < 0) {
            const auto [id, depth] = queue[f].back();
            queue[f].pop_back();
            if (seen.depth(id) != depth) continue;  // reached again by a shorter path since
            // A copy: adding positions may move the array it lies in.
            std::copy(seen.at(id), seen.at(id) + count, current.begin());
            if (SolvedSet(current.data(), count, cap)) {
                found = id;
                break;
            }
            Expand(current.data(), count, cap, child.data(), [&](const Word* s) {
                if (result.gaveUp) return;
                const uint64_t h = HashOf(s, count);
                const int known = seen.Find(s, h);
                if (known >= 0) {
                    if (seen.depth(known) <= depth + 1) return;
                    seen.Reach(known, id, depth + 1);
                    push(known, depth + 1, LowerBound(s, count, cupsOfColour));
                    return;
                }
                if (seen.size() >= maxStates) {
                    result.gaveUp = true;
                    return;
                }
                const int added = seen.Add(s, h, id, depth + 1);
                push(added, depth + 1, LowerBound(s, count, cupsOfColour));
            });
        }
    }
    result.visited = seen.size();
    if (found < 0) return result;

    std::vector<std::vector<Word>> path;
    for (int at = found; at >= 0; at = seen.parent(at)) path.emplace_back(seen.at(at), seen.at(at) + count);
    std::reverse(path.begin(), path.end());
    // Replays the sets as pours between the board's own cups.
    Board replay = board;
    std::vector<Word> packed(static_cast<size_t>(count));
    for (size_t step = 1; step < path.size(); ++step) {
        bool matched = false;
        for (int from = 0; from < count && !matched; ++from) {
            for (int to = 0; to < count && !matched; ++to) {
                if (replay.PourAmount(static_cast<size_t>(from), static_cast<size_t>(to)) == 0) continue;
                Board next = replay;
                next.Pour(static_cast<size_t>(from), static_cast<size_t>(to));
                PackSorted(next, packed.data());
                if (packed != path[step]) continue;
                replay = std::move(next);
                result.moves.push_back({from, to});
                matched = true;
            }
        }
        if (!matched) {
            // A path the search built always replays; refuse rather than answer wrongly.
            result.moves.clear();
            return result;
        }
    }
    result.solved = replay.IsSolved();
    if (!result.solved) result.moves.clear();
    return result;
}

}  // namespace dwpuzzle_tools
