#pragma once
// Entry points that feed outside input to the game's parsers, one per kind of input. The same
// functions run under libFuzzer (one executable each) and in the normal builds' replay test of
// every kept input.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace fuzz {

using Entry = int (*)(const uint8_t* data, size_t size);

struct Target {
    std::string_view name;  // also the folder of its corpus and of its kept crashes
    Entry entry;
};

// Every target, in a fixed order.
const std::vector<Target>& Targets();
const Target* FindTarget(std::string_view name);

// Once per process: headless drivers, the repository's resources, the game's components, a quiet
// console and an engine to build objects on.
void Prepare();

int Replies(const uint8_t* data, size_t size);
int RemoteConfig(const uint8_t* data, size_t size);
int Layouts(const uint8_t* data, size_t size);
int TemplateTables(const uint8_t* data, size_t size);
int LangTables(const uint8_t* data, size_t size);
int RichText(const uint8_t* data, size_t size);
int FormatPatterns(const uint8_t* data, size_t size);
int AudioClips(const uint8_t* data, size_t size);
int Images(const uint8_t* data, size_t size);
int EmbeddedJson(const uint8_t* data, size_t size);

}  // namespace fuzz
