/*
 * Turns a level number into an idiom and a picture, shows the picture and starts a round in the
 * fill manager. RandomLevel takes the same path through LoadLevel.
 */
#include "game/remnants/PictureManager.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "game/remnants/PictureFillManager.h"

// The position is the level number less one, so reordering the entries changes which level shows
// which idiom.
const std::array<std::string_view, PictureManager::kCount> PictureManager::kIdioms = {
    "不仁不义", "哭笑不得", "欺上瞒下", "不识时务", "吃里扒外", "血口喷人", "断章取义", "飞蛾扑火",
    "大同小异", "藕断丝连", "雪上加霜", "支离破碎", "气吞山河", "珠联璧合", "恩重如山", "不识抬举",
    "话里有话", "花枝招展", "独木难支", "呆若木鸡", "异曲同工", "一本正经", "多此一举", "只手遮天",
    "九牛二虎", "任重道远", "衣食父母", "三长两短", "天方夜谭", "狐假虎威", "平分秋色", "针锋相对",
    "螳臂挡车", "踏破铁鞋", "指鹿为马", "披星戴月", "眉飞色舞", "脱口而出"};

void PictureManager::Reflect(engine::FieldVisitor& v) {
    v.Field("Subject", Subject);
}

void PictureManager::Awake() {
    instance_ = engine::Handle<PictureManager>(this);
}

void PictureManager::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

// Until the drawn pictures exist, each idiom has a card of its own colours.
std::string PictureManager::Picture(size_t index) {
    static const char* kTones[] = {"#FF8A65", "#4FC3F7", "#AED581", "#BA68C8",
                                   "#FFD54F", "#4DB6AC", "#F06292", "#7986CB"};
    const char* from = kTones[index % std::size(kTones)];
    // Index 9 starts at tone 1 and ends at (1 + 9 + 3) % 8 = 5, while index 1 runs from 1 to 4.
    // For the 38 idioms the two tones always differ.
    const char* to = kTones[(index / std::size(kTones) + index + 3) % std::size(kTones)];
    return engine::Str("shape:gradient?from=", from, "FF&to=", to, "FF&dir=v");
}

void PictureManager::Init() {
    if (PictureFillManager* fill = PictureFillManager::Instance()) fill->Init();
}

void PictureManager::LoadLevel(int level) {
    const long index = long(level) - 1;
    // Level 1 gives index 0; level 0 or 39 falls outside the table and draws at random.
    const size_t shown =
        index >= 0 && size_t(index) < kCount ? size_t(index) : engine::Random::Index(kCount);
    curIndex = int(shown);
    curIdiom = std::string(kIdioms[shown]);
    Subject->sprite = Picture(shown);
    if (PictureFillManager* fill = PictureFillManager::Instance()) {
        // Must precede Select, which relies on the cleared selection to begin at the first cell.
        fill->NewIdiom(curIdiom);
        fill->Select();
    }
}

void PictureManager::RandomLevel() {
    LoadLevel(int(engine::Random::Index(kCount)) + 1);
}
