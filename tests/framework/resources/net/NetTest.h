#pragma once
// NetTest: a fresh engine, a loopback HTTP server and fresh managers for each test.
#include <string>

#include "engine/net/HttpClient.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/net/DownloadManager.h"
#include "framework/resources/net/WebRequestManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HttpTestServer.h"

namespace GameFrame {

class NetTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CLog::ResetForTests();
        DownloadManager::ResetForTests();
        WebRequestManager::ResetForTests();
        ASSERT_TRUE(server.running());
    }
    void TearDown() override {
        server.Stop();
        DownloadManager::ResetForTests();
        WebRequestManager::ResetForTests();
        EngineTest::TearDown();
        engine::HttpClient::Instance().ResetForTests();
    }
    std::string DataPath(const std::string& name) const { return (dataRoot().path() / name).string(); }

    engine::testing::HttpTestServer server;
};

// Bytes that differ from position to position, so misplaced pieces show.
inline std::string Pattern(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
    return s;
}

}  // namespace GameFrame
