#pragma once
// The whole game against the fakes: a red-packet server, a game server and a clip host on
// loopback, the operator's overlay and the fake ad network, with the helpers every such test
// drives the game by.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

#include "ServerOverlay.h"
#include "app/GameRun.h"
#include "fakes/ClipHost.h"
#include "fakes/FaultInjector.h"
#include "fakes/GameServer.h"
#include "fakes/RedPacketServer.h"

namespace vumo::uiframework {
class WindowBase;
}

namespace gametest {

inline constexpr const char* kQuiz = "MainScene(Clone)/Quiz";

// A level of a reserve list: clip "clip<id>", answers "A<id>", "B<id>" and "C<id>".
nlohmann::json Level(int id);
// The newest cash bar's amount, or "<no cash bar>".
std::string CashBar();
// The level the quiz waits on for a tap, or 0.
int WaitingLevel();
// The strategy-"B" overlay's planes on: the red rain, the sign-in and the wheel, without the
// ten-second countdown packet.
void OpenStrategyBPlanes(nlohmann::json& config);
// A reply that reached the game whole and well-formed, parsed into `body`.
bool Readable(const fakes::FaultInjector::Outcome& o, nlohmann::json& body);
// "path:fault " for each reply `faults` broke, in order.
std::string BrokenReplies(const fakes::FaultInjector& faults);

class ServerGameFixture : public ::testing::Test {
protected:
    // `name` tells the data directory apart; `signKey` is what the fakes and the overlay sign with.
    ServerGameFixture(const std::string& name, const std::string& signKey,
                      const std::string& package = "com.songquiz.desktop");

    std::filesystem::path dir;
    std::string signKey, package;
    // The fakes outlive the game: its requests in flight end before the servers stop.
    fakes::RedPacketServer red;
    fakes::GameServer songs;
    fakes::ClipHost clips;
    GameRun game;
    int pauseMs = 3;  // the real pause after each served frame

    // A fresh directory, the shipped clip as "clip1".."clip<clipCount>", the player's id at the
    // game server, the overlay (edited by `tweak`) and the fake ad network.
    void ServeFakes(int clipCount, int64_t playerId,
                    const std::function<void(nlohmann::json& config)>& tweak = {});
    void WriteOverlay(const std::function<void(nlohmann::json& config)>& tweak = {});
    void TearDown() override;

    // Opens the game with the game server's address in place of the red-packet list.
    void Open();
    // Frames with a short real pause each, so the loopback servers can answer.
    bool PumpUntil(const std::function<bool()>& done, float maxSeconds);
    void Pump(float seconds);
    // Frames until the whole replies still in flight have landed, six real seconds at most.
    void LandInFlight(std::initializer_list<const fakes::FaultInjector*> faults);

    static vumo::uiframework::WindowBase* Window(const std::string& name);
    static engine::GameObject* InWindow(const std::string& name, const std::string& path);
    static std::string WindowText(const std::string& name, const std::string& path);
    static bool WindowActive(const std::string& name, const std::string& path);
    // Taps a shown control of an open window and lets two frames run.
    bool TapInWindow(const std::string& name, const std::string& path);
};

}  // namespace gametest
