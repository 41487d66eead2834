/*
 * Reads level stacks, works out which block covers which, deals types in threes and looks for pick
 * orders that keep fewer than seven unmatched blocks in the tray. ProveLevel ties the steps
 * together: BuildBoard, then ClassicDeal, then PlayOrder on the deal's fill order reversed, which
 * takes upper blocks before those beneath. Solve and SolveFromTray search instead of replaying a
 * known order; the first starts from an empty tray, the second from given counts. Blocks are
 * indices into Board::cells throughout, and type 0 means not yet dealt.
 */
#include "tools/brov3d/Brov3DSolver.h"

#include <algorithm>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <unordered_set>

namespace brov3d_tools {

namespace {

// An absent key or a value that is no number reads as 0.
int Int(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_number() ? it->get<int>() : 0;
}

}  // namespace

std::optional<std::vector<Stack>> ParseLevelFile(const std::string& text) {
    // Parsing with exceptions off gives a discarded value for bad JSON, which the next test turns
    // into nullopt. An empty levels array is no failure and gives an empty list.
    auto root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("levels") || !root["levels"].is_array()) {
        return std::nullopt;
    }
    std::vector<Stack> out;
    for (const auto& l : root["levels"]) {
        if (!l.is_object()) continue;
        Stack s;
        s.levelId = Int(l, "levelId");
        if (l.contains("layerModels") && l["layerModels"].is_array()) {
            for (const auto& y : l["layerModels"]) {
                s.layers.push_back({Int(y, "offsetx"), Int(y, "offsety"), Int(y, "StartX"), Int(y, "StartY"),
                                    Int(y, "EndX"), Int(y, "EndY")});
            }
        }
        if (l.contains("blockModels") && l["blockModels"].is_array()) {
            for (const auto& b : l["blockModels"])
                s.blocks.push_back({Int(b, "layer"), Int(b, "x"), Int(b, "y")});
        }
        out.push_back(std::move(s));
    }
    return out;
}

// layerIndex counts from 0 while the cells' layers count from 1, so depth - 1 asks for the top
// layer. Returns -1 when no block is there.
int Board::At(int layerIndex, int column, int row) const {
    for (int i = 0; i < Size(); ++i) {
        const auto& c = cells[static_cast<size_t>(i)];
        if (c.layer == layerIndex + 1 && c.x == column && c.y == row) return i;
    }
    return -1;
}

Board BuildBoard(const Stack& stack) {
    Board board;
    if (stack.layers.empty()) return board;
    int sx = stack.layers[0].StartX, sy = stack.layers[0].StartY, ex = stack.layers[0].EndX,
        ey = stack.layers[0].EndY;
    for (const auto& l : stack.layers) {
        sx = std::min(sx, l.StartX);
        sy = std::min(sy, l.StartY);
        ex = std::max(ex, l.EndX);
        ey = std::max(ey, l.EndY);
    }
    // Both ends belong to the board: StartX 2 and EndX 5 make a width of 4. Cells are shifted by
    // the smallest start, so positions begin at 0.
    board.width = ex - sx + 1;
    board.height = ey - sy + 1;
    board.depth = static_cast<int>(stack.layers.size());
    std::map<std::tuple<int, int, int>, int> index;
    for (const auto& b : stack.blocks) {
        StackBlock cell{b.layer, b.x - sx, b.y - sy};
        // A second block at the same place is dropped, so the board can be smaller than the
        // stack's block list.
        if (index.count({cell.layer, cell.x, cell.y})) continue;
        index[{cell.layer, cell.x, cell.y}] = board.Size();
        board.cells.push_back(cell);
    }
    board.covers.assign(board.cells.size(), {});
    board.below.assign(board.cells.size(), {});
    for (int i = 0; i < board.Size(); ++i) {
        const auto& c = board.cells[static_cast<size_t>(i)];
        // The top layer has nothing above it, and layers[c.layer] would lie past the end. As
        // layers count from 1, layers[c.layer - 1] is the block's own.
        if (c.layer >= board.depth) continue;
        const auto& lower = stack.layers[static_cast<size_t>(c.layer - 1)];
        const auto& upper = stack.layers[static_cast<size_t>(c.layer)];
        const int dx = upper.offsetx - lower.offsetx;
        const int dy = upper.offsety - lower.offsety;
        // With no offset between the layers, just the cell straight above covers the block. With
        // dx 1 and dy 1 the upper layer sits across four cells, so a block at (3, 3) is covered
        // from (3, 3), (3, 2), (2, 3) and (2, 2).
        for (int s = 0; s <= std::abs(dx); ++s) {
            for (int t = 0; t <= std::abs(dy); ++t) {
                auto it = index.find({c.layer + 1, c.x - s * dx, c.y - t * dy});
                if (it == index.end()) continue;
                board.covers[static_cast<size_t>(i)].push_back(it->second);
                auto& under = board.below[static_cast<size_t>(it->second)];
                if (std::find(under.begin(), under.end(), i) == under.end()) under.push_back(i);
            }
        }
    }
    return board;
}

// Fills the board from the bottom up, each group giving three blocks of one type, and records the
// order of filling. Groups must hold types other than 0, since 0 marks a block as unfilled.
Deal ClassicDeal(const Board& board, std::vector<int> groups, int groupsPerBatch,
                 const std::vector<int>& fixedTriple, uint32_t seed) {
    std::mt19937 rng(seed);
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    Deal deal;
    deal.types.assign(board.cells.size(), 0);
    // The fixed triple takes one random group and is typed first, whatever lies beneath it;
    // ProveLevel therefore puts it at the front of its pick order.
    if (fixedTriple.size() == 3 && !groups.empty()) {
        size_t g = pick(groups.size());
        int t = groups[g];
        groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(g));
        for (int b : fixedTriple) {
            deal.types[static_cast<size_t>(b)] = t;
            deal.order.push_back(b);
        }
    }
    auto placeOne = [&](int type) {
        std::vector<int> fillable;
        for (int i = 0; i < board.Size(); ++i) {
            if (deal.types[static_cast<size_t>(i)] != 0) continue;
            bool ok = true;
            // A block can be filled once everything beneath it has a type, which is what makes the
            // reversed order playable.
            for (int b : board.below[static_cast<size_t>(i)])
                ok = ok && deal.types[static_cast<size_t>(b)] != 0;
            if (ok) fillable.push_back(i);
        }
        // With no block open the type is dropped. A block left at 0 then shows up as complete
        // being false.
        if (fillable.empty()) return;
        int chosen = fillable[pick(fillable.size())];
        deal.types[static_cast<size_t>(chosen)] = type;
        deal.order.push_back(chosen);
    };
    auto batch = [&](std::vector<int> blocks) {
        while (!blocks.empty()) {
            size_t k = pick(blocks.size());
            int t = blocks[k];
            blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(k));
            placeOne(t);
        }
    };
    const int g = std::max(1, groupsPerBatch);
    // Counted before the loop because groups shrinks inside it. Seven groups with two a batch make
    // three batches, and the last group goes into the rest.
    const int n = static_cast<int>(groups.size()) / g;
    for (int b = 0; b < n; ++b) {
        std::vector<int> blocks;
        for (int k = 0; k < g; ++k) {
            size_t at = pick(groups.size());
            for (int e = 0; e < 3; ++e) blocks.push_back(groups[at]);
            groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(at));
        }
        batch(blocks);
    }
    std::vector<int> rest;
    for (int t : groups) rest.insert(rest.end(), {t, t, t});
    batch(rest);
    deal.complete = std::none_of(deal.types.begin(), deal.types.end(), [](int t) { return t == 0; });
    return deal;
}

// Replays an order. A covered pick clears legal but the replay goes on; reaching seven unmatched
// ends it at once with won still false.
Play PlayOrder(const Board& board, const std::vector<int>& types, const std::vector<int>& order) {
    Play play;
    std::vector<bool> gone(board.cells.size(), false);
    std::map<int, int> tray;
    int live = 0;
    for (int b : order) {
        for (int c : board.covers[static_cast<size_t>(b)]) {
            if (!gone[static_cast<size_t>(c)]) play.legal = false;
        }
        gone[static_cast<size_t>(b)] = true;
        play.picks.push_back(b);
        int& count = tray[types[static_cast<size_t>(b)]];
        count += 1;
        live += 1;
        // Triples leave before the tray is measured: with six held, a third of its type makes
        // seven and then four, which is no loss.
        if (count == 3) {
            count = 0;
            live -= 3;
        }
        play.maxTray = std::max(play.maxTray, live);
        if (live >= 7) return play;
    }
    play.won = play.legal && live == 0 && static_cast<int>(order.size()) == board.Size();
    return play;
}

Play Solve(const Board& board, const std::vector<int>& types, int64_t budget) {
    const int n = board.Size();
    std::vector<bool> gone(static_cast<size_t>(n), false);
    std::map<int, int> tray;
    std::vector<int> picks;
    std::unordered_set<std::string> seen;
    int64_t expanded = 0;
    int live = 0;
    int maxTray = 0;
    std::vector<int> best;
    std::function<bool()> dfs = [&]() -> bool {
        if (static_cast<int>(picks.size()) == n) return live == 0;
        // Running out of budget looks the same to the caller as a board without a solution.
        if (++expanded > budget) return false;
        // The taken blocks alone identify a state. The tray starts empty, so its counts follow
        // from them whatever the order was, and a state met again has already failed.
        std::string key(gone.begin(), gone.end());
        if (!seen.insert(key).second) return false;
        std::vector<std::pair<int, int>> moves;
        for (int i = 0; i < n; ++i) {
            if (gone[static_cast<size_t>(i)]) continue;
            bool free = true;
            for (int c : board.covers[static_cast<size_t>(i)]) free = free && gone[static_cast<size_t>(c)];
            if (!free) continue;
            int held = tray[types[static_cast<size_t>(i)]];
            // Complete a triple first, then join a type in the tray, then uncover the most.
            int score = held == 2 ? 1000 : held == 1 ? 500 : 0;
            score += static_cast<int>(board.below[static_cast<size_t>(i)].size()) * 10 +
                     board.cells[static_cast<size_t>(i)].layer;
            // Scores are negated so that the ascending sort puts the best first. A block that
            // completes a triple, has three beneath it and lies on layer 2 scores 1000 + 30 + 2 =
            // 1032; equal scores go by lower index.
            moves.push_back({-score, i});
        }
        std::sort(moves.begin(), moves.end());
        for (auto [score, i] : moves) {
            const int t = types[static_cast<size_t>(i)];
            int& count = tray[t];
            const bool triple = count == 2;
            // With six held, only a pick that completes a triple may follow.
            if (!triple && live + 1 >= 7) continue;
            gone[static_cast<size_t>(i)] = true;
            picks.push_back(i);
            count = triple ? 0 : count + 1;
            live += triple ? -2 : 1;
            maxTray = std::max(maxTray, triple ? live + 3 : live);
            if (dfs()) return true;
            // Undoes the move exactly, a triple giving back the two blocks it had used, so the
            // next candidate starts from the same state.
            live -= triple ? -2 : 1;
            tray[t] = triple ? 2 : tray[t] - 1;
            picks.pop_back();
            gone[static_cast<size_t>(i)] = false;
        }
        return false;
    };
    Play play;
    play.won = dfs();
    if (play.won) {
        // The replay fills in the picks and the largest tray; a failed search returns a Play that
        // has neither.
        play = PlayOrder(board, types, picks);
    }
    return play;
}

Proof ProveLevel(const Stack& stack, const LevelRow& row, int deals) {
    Proof proof;
    proof.levelId = row.id;
    proof.modelId = stack.levelId;
    proof.blocks = static_cast<int>(stack.blocks.size());
    // Easing only ever makes the batch smaller.
    proof.groupsPerBatch = std::max(1, row.FillGroupNum / 3);
    // Played backwards, a batch is cleared whole before the next begins, and each of its groups
    // can leave at most two unmatched. A FillGroupNum of 9 gives 3 groups and a bound of 6, under
    // seven; 12 gives 4 and 8, which is not proven even if each deal is won.
    proof.bound = 2 * proof.groupsPerBatch;
    Board board = BuildBoard(stack);
    if (board.Size() % 3 != 0) {
        proof.problem = "block count is no whole number of groups";
        return proof;
    }
    const int groupCount = board.Size() / 3;
    const int typeNum = std::max(1, std::min(row.SkinTypeNum, groupCount));
    std::vector<int> groups;
    // Types go round from 1: five groups of three types become 1, 2, 3, 1, 2.
    for (int g = 0; g < groupCount; ++g) groups.push_back(1 + g % typeNum);
    std::vector<int> fixed;
    if (row.id == 1) {
        for (int c = 2; c <= 4; ++c) fixed.push_back(board.At(board.depth - 1, c, 1));
        // The guide triple is used whole or not at all; a single -1 would be no valid index for
        // the deal.
        if (std::find(fixed.begin(), fixed.end(), -1) != fixed.end()) fixed.clear();
    }
    proof.proven = proof.bound < 7;
    for (int d = 0; d < deals; ++d) {
        // Seeds depend on the deal's number alone, so a failing deal can be repeated.
        Deal deal = ClassicDeal(board, groups, proof.groupsPerBatch, fixed, static_cast<uint32_t>(1000 + d));
        if (!deal.complete) {
            proof.proven = false;
            proof.problem = "deal left blocks untyped";
            return proof;
        }
        // The guide triple is on top: it goes first, then the deal backwards.
        std::vector<int> order(fixed.begin(), fixed.end());
        for (auto it = deal.order.rbegin(); it != deal.order.rend(); ++it) {
            if (std::find(fixed.begin(), fixed.end(), *it) == fixed.end()) order.push_back(*it);
        }
        Play play = PlayOrder(board, deal.types, order);
        proof.maxTray = std::max(proof.maxTray, play.maxTray);
        if (!play.won) {
            proof.proven = false;
            proof.problem = play.legal ? "tray filled" : "illegal pick";
            return proof;
        }
    }
    return proof;
}

// tray and budget are copies that the search uses up. Success asks that every block be picked;
// blocks still unmatched in the tray at the end do not count against it.
std::vector<int> SolveFromTray(const std::vector<std::vector<int>>& covers, const std::vector<int>& types,
                               std::map<int, int> tray, int64_t budget) {
    const int n = static_cast<int>(types.size());
    std::vector<int> picks;
    std::vector<bool> taken(static_cast<size_t>(n), false);
    // States that failed, known by the taken blocks alone, as the starting tray is the same for
    // the whole search.
    std::set<std::vector<bool>> dead;
    std::function<bool(int)> search = [&](int unmatched) -> bool {
        if (static_cast<int>(picks.size()) == n) return true;
        if (--budget < 0 || dead.count(taken)) return false;
        std::vector<int> free;
        for (int i = 0; i < n; ++i) {
            if (taken[static_cast<size_t>(i)]) continue;
            bool covered = false;
            for (int c : covers[static_cast<size_t>(i)]) covered = covered || !taken[static_cast<size_t>(c)];
            if (!covered) free.push_back(i);
        }
        // Blocks whose type the tray holds most of first: they complete a group soonest.
        std::stable_sort(free.begin(), free.end(), [&](int a, int b) {
            return tray[types[static_cast<size_t>(a)]] > tray[types[static_cast<size_t>(b)]];
        });
        for (int i : free) {
            const int type = types[static_cast<size_t>(i)];
            // A third of its type removes the two held, so unmatched falls by two; otherwise it
            // grows by one and must stay below seven.
            const bool completes = tray[type] == 2;
            const int next = completes ? unmatched - 2 : unmatched + 1;
            if (next >= 7) continue;
            taken[static_cast<size_t>(i)] = true;
            picks.push_back(i);
            tray[type] = completes ? 0 : tray[type] + 1;
            if (search(next)) return true;
            tray[type] = completes ? 2 : tray[type] - 1;
            picks.pop_back();
            taken[static_cast<size_t>(i)] = false;
        }
        dead.insert(taken);
        return false;
    };
    int unmatched = 0;
    // Blocks already held use up room: starting from six, the first pick has to complete a triple.
    for (const auto& [type, count] : tray) unmatched += count;
    if (!search(unmatched)) return {};
    return picks;
}

}  // namespace brov3d_tools
