// dwpuzzle_levelgen: writes the water-sort level tables from a seed. Every row holds 4 layers
// per cup, each colour exactly 4 times, two empty cups after the filled ones, no cup already
// full of one colour, and is solvable; each row's shortest solution is printed.
//
//   dwpuzzle_levelgen --seed 7 --out assets/DwPuzzle/Data/Config
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "tools/dwpuzzle/solver/WaterSortSolver.h"

namespace {

using dwpuzzle_tools::Board;
using dwpuzzle_tools::WaterSortSolver;

// Upper bound for the number of colours in a row: MakeRow takes its colours from ids 1 to 12, so
// asking for more would read past that list.
constexpr int kColourRows = 12;
constexpr int kLayers = 4;
constexpr int kEmptyCups = 2;

struct Row {
    int id;
    std::vector<int> cups;
    std::vector<std::string> waters;
    int passCoinNum;
    int addCoinRat;
    // Kept only for the summary Write prints; ToJson leaves it out of the table.
    size_t shortest;
};

// Both ends are included: lo 0 and hi 3 give rng() % 4, so 0 to 3. hi must not be below lo, since
// hi = lo - 1 would make the divisor zero.
int Uniform(std::mt19937& rng, int lo, int hi) {
    // Portable across standard libraries, unlike uniform_int_distribution.
    return lo + static_cast<int>(rng() % static_cast<uint32_t>(hi - lo + 1));
}

// The parts add up to cupCount, with the odd cup in the first: 5 gives {5}, 7 gives {4, 3}, 9
// gives {5, 4}.
std::vector<int> RowsOf(int cupCount) {
    if (cupCount <= 5) return {cupCount};
    return {(cupCount + 1) / 2, cupCount / 2};
}

// Deals random layouts until one passes every test. Rejected attempts also advance rng, so the
// number of retries here changes all rows made afterwards.
Row MakeRow(std::mt19937& rng, int id, int colours, int minMoves, int coins) {
    for (int attempt = 0;; ++attempt) {
        // Colour ids drawn from the whole table, so levels look different.
        std::vector<int> ids;
        for (int c = 1; c <= kColourRows; ++c) ids.push_back(c);
        // Shuffled by hand with Uniform, so that the order for a seed does not depend on the
        // standard library.
        for (int i = kColourRows - 1; i > 0; --i) std::swap(ids[i], ids[Uniform(rng, 0, i)]);
        std::vector<int> tokens;
        for (int c = 0; c < colours; ++c)
            for (int l = 0; l < kLayers; ++l) tokens.push_back(ids[c]);
        for (int i = static_cast<int>(tokens.size()) - 1; i > 0; --i) std::swap(tokens[i], tokens[Uniform(rng, 0, i)]);
        std::vector<std::string> waters;
        bool fullCup = false;
        for (int c = 0; c < colours; ++c) {
            std::string text;
            bool same = true;
            for (int l = 0; l < kLayers; ++l) {
                int v = tokens[c * kLayers + l];
                if (v != tokens[c * kLayers]) same = false;
                text += (l ? "/" : "") + std::to_string(v);
            }
            fullCup = fullCup || same;
            waters.push_back(text);
        }
        // Tested before solving, so a layout that is bound to be dropped costs no search.
        if (fullCup) continue;
        for (int e = 0; e < kEmptyCups; ++e) waters.push_back("#");
        auto board = Board::FromWaters(waters, kLayers);
        auto solved = WaterSortSolver::Solve(*board, 3'000'000);
        if (!solved.solved || solved.moves.size() < static_cast<size_t>(minMoves)) {
            // Once a layout fails here after attempt 200, the minimum length is waived for the
            // rest of this row, but the layout must still be solved.
            if (attempt > 200) minMoves = 0;
            continue;
        }
        return Row{id, RowsOf(colours + kEmptyCups), waters, coins, 3, solved.moves.size()};
    }
}

// Strings are written without escaping, which holds because waters contain only digits, "/" and
// "#".
std::string ToJson(const std::vector<Row>& rows) {
    std::string out = "[\n";
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        out += "  {\"id\":" + std::to_string(r.id) + ",\"cpuLine\":" + std::to_string(r.cups.size()) + ",\"cups\":[";
        for (size_t k = 0; k < r.cups.size(); ++k) out += (k ? "," : "") + std::to_string(r.cups[k]);
        out += "],\"cupWaterNum\":" + std::to_string(kLayers) + ",\"waters\":[";
        for (size_t k = 0; k < r.waters.size(); ++k) out += std::string(k ? "," : "") + "\"" + r.waters[k] + "\"";
        out += "],\"passCoinNum\":" + std::to_string(r.passCoinNum) + ",\"addCoinRat\":" + std::to_string(r.addCoinRat) + "}";
        out += i + 1 < rows.size() ? ",\n" : "\n";
    }
    return out + "]\n";
}

// Colours of main row i (1-based) of a table of n rows: a gentle ramp from 2 to 7.
int MainColours(int i) {
    // The first match wins, so the limits must stay in rising order: row 12 gets 4 colours, row 13
    // gets 5. A 40-row table stops at 6.
    if (i == 1) return 2;
    if (i <= 4) return 3;
    if (i <= 12) return 4;
    if (i <= 30) return 5;
    if (i <= 60) return 6;
    return 7;
}

std::vector<Row> MainTable(std::mt19937& rng, int count) {
    std::vector<Row> rows;
    for (int i = 1; i <= count; ++i) {
        const int colours = MainColours(i);
        // Length and reward grow with the colours: 2 colours need at least 3 pours and pay 14, 7
        // need 13 and pay 24.
        rows.push_back(MakeRow(rng, i, colours, colours * 2 - 1, 10 + 2 * colours));
    }
    return rows;
}

std::vector<Row> ChallengeTable(std::mt19937& rng, int count, int colours) {
    std::vector<Row> rows;
    // Ids start at 0 here, but at 1 in MainTable. The minimum is one pour higher for the same
    // colours, 8 for 4, and passCoinNum is 0.
    for (int i = 0; i < count; ++i) rows.push_back(MakeRow(rng, i, colours, colours * 2, 0));
    return rows;
}

// A file that cannot be opened leaves the stream failed, so the result is false.
bool Write(const std::string& dir, const std::string& name, const std::vector<Row>& rows) {
    std::ofstream out(dir + "/" + name + ".json", std::ios::binary);
    out << ToJson(rows);
    size_t longest = 0;
    for (const Row& r : rows) longest = std::max(longest, r.shortest);
    std::printf("%s: %zu rows, longest shortest solution %zu pours\n", name.c_str(), rows.size(), longest);
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    uint32_t seed = 20261230;
    std::string out = ".";
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seed") == 0) seed = static_cast<uint32_t>(std::stoul(argv[i + 1]));
        if (std::strcmp(argv[i], "--out") == 0) out = argv[i + 1];
    }
    // All tables draw from this one generator in turn, so changing a table's row count, or the
    // order of the calls, alters every table after it.
    std::mt19937 rng(seed);
    bool ok = Write(out, "LevelConfig", MainTable(rng, 100));
    // Write stands left of && so that it still runs after an earlier table has failed.
    ok = Write(out, "LevelAConfig", MainTable(rng, 40)) && ok;
    ok = Write(out, "LevelBConfig", MainTable(rng, 40)) && ok;
    ok = Write(out, "LevelDiffAConfig", ChallengeTable(rng, 20, 4)) && ok;
    ok = Write(out, "LevelDiffBConfig", ChallengeTable(rng, 20, 5)) && ok;
    ok = Write(out, "LevelDiffCConfig", ChallengeTable(rng, 20, 7)) && ok;
    return ok ? 0 : 1;
}
