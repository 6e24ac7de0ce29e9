/*
 * Builds offline quiz levels from a fixed title table and loads the matching clips. GetLevelData
 * picks the right title, fills the other two answers at random and hands the clip number to
 * StartClip, whose routine reads the file a frame later and passes the clip on.
 */
#include "game/LocalSongPoolManager.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/resources/Application.h"

// Ten titles per type, type after type. The order is tied to the clips: position k of a type plays
// the clip numbered k + 1.
const std::array<std::string, LocalSongPoolManager::Types* LocalSongPoolManager::PerType>
    LocalSongPoolManager::SongNames = {
        "小苹果",
        "桥边姑娘",
        "讲真的",
        "狂浪",
        "你的酒馆对我打了烊",
        "山楂树之恋",
        "酒醉的蝴蝶",
        "夜空中最亮的星",
        "可不可以",
        "那女孩对我说",
        "思念是一种病",
        "有没有人告诉你",
        "把悲伤留给自己",
        "干杯朋友",
        "精忠报国",
        "北京北京",
        "一场游戏一场梦",
        "唯一",
        "我们的歌",
        "算你狠",
        "太委屈",
        "好的情人",
        "突然的自我",
        "浪人情歌",
        "爱拼才会赢",
        "如果这都不是爱",
        "我是女生",
        "本草纲目",
        "忘忧草",
        "让我欢喜让我忧",
        "少年",
        "你若三冬",
        "小情歌",
        "想见你想见你想见你",
        "我这一生",
        "下山",
        "芒种",
        "侧脸",
        "体面",
        "一曲相思",
};

std::shared_ptr<SongLevelData> LocalSongPoolManager::GetLevelData(int type, int passID,
                                                                  ClipAction call) {
    if (!isInit) {
        // Type 2, k 3 is entry 23 of the flat list.
        for (int t = 0; t < Types; ++t)
            for (int k = 0; k < PerType; ++k) SongName[t][k] = SongNames[t * PerType + k];
        isInit = true;
    }
    type = std::clamp(type, 0, Types - 1);
    // Level numbers start at 1; anything lower plays the first title.
    int k = std::max(passID, 1) - 1;
    // passID 10 gives k 9, the last title in order; 11 gives 10, past the row, so a title is drawn
    // instead.
    if (k > PerType - 1) k = engine::Random::Range(0, PerType - 1);
    k %= PerType;

    auto data = std::make_shared<SongLevelData>();
    // Zero-based, unlike the argument, and so in the form LoadSong expects.
    data->passID = k;
    data->names.assign(3, {});
    int right = engine::Random::Range(0, 2);
    data->names[right] = SongName[type][k];
    for (auto& slot : data->names) {
        if (!slot.empty()) continue;
        std::string pick;
        // Draws again while the title is already among the answers, which include the right one,
        // so the three differ.
        do {
            pick = SongNames[engine::Random::Index(SongNames.size())];
        } while (std::find(data->names.begin(), data->names.end(), pick) != data->names.end());
        slot = std::move(pick);
    }
    data->localIndex = right;
    // Clip files count from 1: type 0 with passID 3 has k 2 and plays "0_3".
    StartClip(type, k + 1, std::move(call));
    return data;
}

void LocalSongPoolManager::LoadSong(int type, int passID, ClipAction call) {
    StartClip(std::clamp(type, 0, Types - 1), passID + 1, std::move(call));
}

std::string LocalSongPoolManager::GetComplete(const std::string& name) const {
    return engine::Format("{0}/LocalMusic/{1}.text", engine::Application::streamingAssetsPath(),
                          name);
}

void LocalSongPoolManager::StartClip(int type, int number, ClipAction call) {
    StartRoutine(LoadRoutine(GetComplete(engine::Format("{0}_{1}", type, number)), std::move(call)),
                 "LocalSong");
}

engine::Routine LocalSongPoolManager::LoadRoutine(std::string path, ClipAction call) {
    // Waiting a frame lets GetLevelData return its data before `call` can run. The path and
    // callback are taken by value because the routine outlives the call that started it.
    co_await engine::NextFrame{};
    auto clip = engine::AudioClip::FromFile(path);
    // A clip that fails to load is dropped without calling back, so a caller must not count on an
    // answer.
    if (clip && call) call(std::move(clip));
}
