/*
 * Checks the process-wide Log: what it writes to stderr and to a file, how it colours lines, and
 * when it calls its listeners. Log keeps its settings and listeners in static state, so the
 * fixture resets it before and after each test. Tests read stderr through CaptureStderr, or switch
 * it off when they look at listeners or the file.
 */
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/platform/TempDir.h"

namespace engine {
namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::ResetForTests();
        // The reset restores the default colour setting, so colour is turned off after it; the
        // exact-text checks expect no escape codes.
        Log::SetColourEnabled(false);
    }
    void TearDown() override { Log::ResetForTests(); }

    static std::string CaptureStderr(const std::function<void()>& body) {
        ::testing::internal::CaptureStderr();
        // gtest allows one stderr capture at a time, so a body must not call this helper again.
        body();
        return ::testing::internal::GetCapturedStderr();
    }
};

TEST_F(LogTest, WritesTaggedLinesToStderr) {
    std::string out = CaptureStderr([] {
        Log::Info("hello");
        Log::Warning("careful");
        Log::Error("broken");
    });
    EXPECT_EQ(out, "[I] hello\n[W] careful\n[E] broken\n");
}

TEST_F(LogTest, StderrCanBeTurnedOff) {
    Log::SetStderrEnabled(false);
    EXPECT_EQ(CaptureStderr([] { Log::Error("quiet"); }), "");
}

TEST_F(LogTest, ColourWrapsLineInNearestAnsiCode) {
    Log::SetColourEnabled(true);
    // An empty or malformed colour leaves an info line plain, while a warning or error without a
    // colour gets its own code, 33 or 31. "#12345G" has the right length but one character that is
    // not a hex digit.
    struct Case {
        const char* colour;
        LogLevel level;
        std::string expected;
    };
    const Case cases[] = {
        {"#FF0000", LogLevel::Info, "\x1b[91m[I] x\x1b[0m\n"},
        {"#00c000", LogLevel::Info, "\x1b[32m[I] x\x1b[0m\n"},
        {"#0000f0", LogLevel::Info, "\x1b[34m[I] x\x1b[0m\n"},
        {"#ffffff", LogLevel::Info, "\x1b[97m[I] x\x1b[0m\n"},
        {"", LogLevel::Info, "[I] x\n"},
        {"", LogLevel::Warning, "\x1b[33m[W] x\x1b[0m\n"},
        {"", LogLevel::Error, "\x1b[31m[E] x\x1b[0m\n"},
        {"not-a-colour", LogLevel::Info, "[I] x\n"},
        {"#12345G", LogLevel::Info, "[I] x\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        EXPECT_EQ(CaptureStderr([&] { Log::Write(c.level, "x", c.colour); }), c.expected);
    }
}

TEST_F(LogTest, ColourIgnoredWhenOff) {
    EXPECT_EQ(CaptureStderr([] { Log::Write(LogLevel::Error, "x", "#ff0000"); }), "[E] x\n");
}

TEST_F(LogTest, ListenersRunInRegistrationOrder) {
    Log::SetStderrEnabled(false);
    std::vector<std::string> calls;
    Log::AddListener([&](LogLevel, std::string_view m) { calls.push_back("a:" + std::string(m)); });
    Log::AddListener([&](LogLevel level, std::string_view m) {
        calls.push_back(std::string("b:") + (level == LogLevel::Warning ? "W:" : "?:") + std::string(m));
    });
    Log::Warning("m");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:m", "b:W:m"}));
}

TEST_F(LogTest, RemovedListenerIsNotCalled) {
    Log::SetStderrEnabled(false);
    int calls = 0;
    int id = Log::AddListener([&](LogLevel, std::string_view) { ++calls; });
    EXPECT_NE(id, 0);
    Log::Info("one");
    Log::RemoveListener(id);
    // Removing an id twice, or one that was never given out, does nothing.
    Log::RemoveListener(id);
    Log::RemoveListener(12345);
    Log::Info("two");
    EXPECT_EQ(calls, 1);
}

TEST_F(LogTest, EmptyListenerIsRefused) {
    Log::SetStderrEnabled(false);
    // Zero means the listener was refused, which is why a real id must differ from it.
    EXPECT_EQ(Log::AddListener(nullptr), 0);
    Log::Info("no crash");
}

TEST_F(LogTest, ListenerAddedDuringDispatchWaitsForNextMessage) {
    Log::SetStderrEnabled(false);
    std::vector<std::string> calls;
    bool added = false;
    Log::AddListener([&](LogLevel, std::string_view m) {
        calls.push_back("first:" + std::string(m));
        // Without this flag each message would add one more listener. Message 1 reaches only the
        // first listener, which adds the late one; message 2 reaches both, in order.
        if (!added) {
            added = true;
            Log::AddListener([&](LogLevel, std::string_view m2) { calls.push_back("late:" + std::string(m2)); });
        }
    });
    Log::Info("1");
    Log::Info("2");
    EXPECT_EQ(calls, (std::vector<std::string>{"first:1", "first:2", "late:2"}));
}

TEST_F(LogTest, ListenerRemovedDuringDispatchIsSkipped) {
    Log::SetStderrEnabled(false);
    std::vector<std::string> calls;
    int second = 0;
    int first = 0;
    // The lambda reads both ids by reference, so it sees the values assigned after it was created.
    // During message 1 it removes itself and the second listener, which is then not called
    // although it was registered when the dispatch began.
    first = Log::AddListener([&](LogLevel, std::string_view) {
        calls.push_back("first");
        Log::RemoveListener(first);
        Log::RemoveListener(second);
    });
    second = Log::AddListener([&](LogLevel, std::string_view) { calls.push_back("second"); });
    Log::Info("1");
    Log::Info("2");
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST_F(LogTest, LoggingInsideListenerReachesStderrButNotListeners) {
    int calls = 0;
    Log::AddListener([&](LogLevel, std::string_view) {
        // The nested error must not call listeners, or this one would call itself without end. The
        // outer line is already on stderr when the listener runs, which fixes the order checked
        // below.
        ++calls;
        Log::Error("from listener");
    });
    std::string out = CaptureStderr([] { Log::Info("outer"); });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(out, "[I] outer\n[E] from listener\n");
}

TEST_F(LogTest, MinimumLevelDropsLowerMessagesEverywhere) {
    int calls = 0;
    Log::AddListener([&](LogLevel, std::string_view) { ++calls; });
    Log::SetMinimumLevel(LogLevel::Warning);
    std::string out = CaptureStderr([] {
        Log::Info("dropped");
        Log::Warning("kept");
        Log::Error("kept too");
    });
    EXPECT_EQ(out, "[W] kept\n[E] kept too\n");
    EXPECT_EQ(calls, 2);
}

TEST_F(LogTest, FileGetsTimestampedLinesAppended) {
    test::TempDir dir;
    auto path = dir / "log.txt";
    {
        // The temporary stream closes at the end of the statement, so the old line is on disk
        // before Log opens the file to append.
        std::ofstream(path) << "earlier\n";
    }
    Log::SetStderrEnabled(false);
    Log::SetFile(path);
    Log::Info("first");
    // Flushed per line: readable before the file is closed.
    std::stringstream before;
    before << std::ifstream(path).rdbuf();
    EXPECT_NE(before.str().find("first"), std::string::npos);
    Log::Error("second");
    // An empty path ends file output, so the next message must not appear among the three lines.
    Log::SetFile({});
    Log::Info("not in file");

    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "earlier");
    // "YYYY-MM-DD HH:MM:SS.mmm [I] first"
    EXPECT_EQ(lines[1].size(), 24u + 9u);
    // The stamp takes 23 characters plus a space, so the message begins at index 24 and "[I]
    // first" adds 9. Index 4 is the dash after the year, index 19 the dot before the milliseconds.
    EXPECT_EQ(lines[1].substr(4, 1), "-");
    EXPECT_EQ(lines[1].substr(19, 1), ".");
    EXPECT_EQ(lines[1].substr(24), "[I] first");
    EXPECT_EQ(lines[2].substr(24), "[E] second");
}

TEST_F(LogTest, UnopenableFileIsReportedOnStderr) {
    test::TempDir dir;
    // The parent folder does not exist and SetFile does not create it, so opening fails and the
    // error names the path.
    std::string out = CaptureStderr([&] { Log::SetFile(dir / "missing-folder" / "log.txt"); });
    EXPECT_NE(out.find("[E] "), std::string::npos);
    EXPECT_NE(out.find("missing-folder"), std::string::npos);
    // Logging afterwards still works.
    EXPECT_EQ(CaptureStderr([] { Log::Info("ok"); }), "[I] ok\n");
}

TEST_F(LogTest, ResetForTestsRemovesListenersAndRestoresDefaults) {
    int calls = 0;
    Log::AddListener([&](LogLevel, std::string_view) { ++calls; });
    Log::SetStderrEnabled(false);
    Log::SetMinimumLevel(LogLevel::Error);
    Log::ResetForTests();
    Log::SetColourEnabled(false);
    std::string out = CaptureStderr([] { Log::Info("back"); });
    EXPECT_EQ(out, "[I] back\n");
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace engine
