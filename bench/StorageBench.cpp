// The object store's costs: the key derivation a store pays once, and the encrypted reads and
// writes after it beside plain writes (the file system's own share).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/JsonMapper.h"
#include "framework/runtime/ObjectStorage.h"

namespace fs = std::filesystem;

namespace {

// The sample object saved and loaded below; Map ties each field to its JSON key.
struct Record {
    int level = 12;
    std::string name = "歌手 secret-name";
    std::vector<float> scores{1.5f, 0.1f};
    void Map(engine::JsonMapper& m) {
        m("level", level);
        m("name", name);
        m("scores", scores);
    }
};

struct BenchDataPath : DataPath {
    // The process id keeps runs going on at the same time in separate folders.
    fs::path root = fs::temp_directory_path() / ("storage-bench-" + std::to_string(::getpid()));
    std::string Path() override { return root.string(); }
    ~BenchDataPath() { fs::remove_all(root); }
};

// One static instance serves every store, so its folder is removed at process exit, after the last
// benchmark.
BenchDataPath& Data() {
    static BenchDataPath data;
    return data;
}

// The store's construction and RemoveAll are inside the timed loop, so their cost is part of the
// figure.
void BM_FirstEncryptedWrite(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    ObjectStorage::SetPassword("0123456789abcdefghij");
    for (auto _ : state) {
        ObjectStorage store("First", &Data());
        store.RemoveAll();  // a new salt, so a new derivation
        benchmark::DoNotOptimize(store.Save("slot", Record{}));
    }
}
BENCHMARK(BM_FirstEncryptedWrite)->Unit(benchmark::kMillisecond);

void BM_EncryptedRead(benchmark::State& state) {
    // Set in each benchmark, so any of them can run alone under a filter.
    ObjectStorage::SetPassword("0123456789abcdefghij");
    ObjectStorage store("Saves", &Data());
    // Gives the loop a record to load and keeps the first write out of the timing.
    store.Save("slot", Record{});
    for (auto _ : state) benchmark::DoNotOptimize(store.Load<Record>("slot"));
}
BENCHMARK(BM_EncryptedRead)->Unit(benchmark::kMicrosecond);

void BM_Write(benchmark::State& state) {
    ObjectStorage::SetPassword("0123456789abcdefghij");
    // Argument 1 measures encrypted writes and 0 plain ones, under separate store names so neither
    // mode meets the other's files.
    ObjectStorage store(state.range(0) ? "Saves" : "Plain", &Data());
    store.EncryptData = state.range(0) != 0;
    // An untimed first save, so the loop measures repeated writes to an existing slot.
    store.Save("slot", Record{});
    for (auto _ : state) benchmark::DoNotOptimize(store.Save("slot", Record{}));
    state.SetLabel(state.range(0) ? "encrypted" : "plain");
}
BENCHMARK(BM_Write)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
