/*
 * Seats pooled rivals in the rows beside the answer buttons. Init builds the rows and the pool
 * once; then each countdown runs CreatAnswer, ChangeAnswer and AnswerEnd in that order. TempObjs
 * holds the rivals of the current countdown, while each row's AiItems says which seats are taken,
 * so AnswerEnd has to clear both before the next CreatAnswer.
 */
#include "game/AIAnswerManager.h"

#include <algorithm>
#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/layout/Layout.h"
#include "engine/tween/Tweens.h"
#include "game/AIContainer.h"
#include "game/AIItem.h"

namespace {
constexpr int kPoolSize = 5;
constexpr int kChoices = 3;
constexpr int kRows = 2;
}  // namespace

void AIAnswerManager::Reflect(engine::FieldVisitor& v) {
    v.Field("One", One);
    v.Field("Two", Two);
    v.Field("Three", Three);
    v.Field("headIcon", headIcon);
    v.Field("Obj", Obj);
}

void AIAnswerManager::Awake() {
    instance_.Publish(this);
}

void AIAnswerManager::OnDestroy() {
    instance_.Withdraw(this);
}

int AIAnswerManager::RandomInt(int lo, int hi) {
    float r = random01 ? random01() : float(engine::Random::Value01());
    // Maps [0, 1) evenly onto lo to hi: for 3 to 5, a draw of 0.5 gives 3 + int(1.5) = 4. The
    // clamp covers a source that returns 1, which would give 6.
    int v = lo + int(r * float(hi - lo + 1));
    return std::clamp(v, lo, hi);
}

void AIAnswerManager::Init() {
    // A second run would clone another set of rivals into the pool.
    if (initialised_) return;
    initialised_ = true;
    AIContainers.clear();
    for (auto* pair : {&One, &Two, &Three}) {
        auto& row = AIContainers.emplace_back();
        row = pair->items();
    }
    engine::GameObject* temp = Obj.Get();
    if (!temp) {
        engine::Log::Error("AIAnswerManager: no rival template");
        return;
    }
    for (int i = 0; i < kPoolSize; ++i) {
        engine::GameObject* copy = engine::Layout::Clone(*temp, &gameObject());
        if (!copy) break;
        copy->SetActive(false);
        if (auto* item = copy->GetComponent<AIItem>()) Objs.emplace_back(item);
    }
}

AIContainer* AIAnswerManager::Container(int choice, int row) const {
    if (choice < 0 || choice >= int(AIContainers.size())) return nullptr;
    auto& pair = AIContainers[size_t(choice)];
    if (row < 0 || row >= int(pair.size())) return nullptr;
    return pair[size_t(row)].Get();
}

bool AIAnswerManager::DrawFreeSeat(int skipChoice, int& choice, int& row) {
    int seats[kChoices * kRows];
    int n = 0;
    for (int c = 0; c < kChoices; ++c)
        for (int r = 0; r < kRows; ++r)
            if (c != skipChoice)
                if (AIContainer* k = Container(c, r); k && !k->Full()) seats[n++] = c * kRows + r;
    if (n == 0) return false;
    int s = seats[RandomInt(0, n - 1)];
    choice = s / kRows;
    row = s % kRows;
    return true;
}

void AIAnswerManager::SeatRandom(AIItem* item) {
    int choice = 0, row = 0;
    if (!DrawFreeSeat(-1, choice, row)) return;  // no seat left: the rival stays hidden
    if (Container(choice, row)->Receive(item, false)) item->SetPos(float(choice), float(row));
}

void AIAnswerManager::CreatAnswer(int answerIndex) {
    index = answerIndex;
    int pool = int(Objs.size());
    // The pool may hold fewer than the number drawn, as Init stops at a failed clone and leaves
    // out copies without an AIItem.
    randomCount = std::min(RandomInt(3, 5), pool);
    // Distinct avatars: a partial shuffle of all the pictures.
    std::vector<int> icons(headIcon.size());
    std::iota(icons.begin(), icons.end(), 0);
    // Step j swaps a random picture from the part not yet used into place j, so the first
    // randomCount entries are all different. With fewer pictures than rivals, the remaining rivals
    // keep the look they had.
    for (int j = 0; j < randomCount && j < int(icons.size()); ++j)
        std::swap(icons[size_t(j)], icons[size_t(RandomInt(j, int(icons.size()) - 1))]);
    TempObjs.clear();
    for (int j = 0; j < randomCount; ++j) {
        AIItem* item = Objs[size_t(j)].Get();
        if (!item) continue;
        if (j < int(icons.size())) item->Init(headIcon[size_t(icons[size_t(j)])]);
        TempObjs.emplace_back(item);
    }
    int n = int(TempObjs.size());
    bool guided = (random01 ? random01() : float(engine::Random::Value01())) > 0.5f;
    // About half of the countdowns send the larger half of the rivals to the given answer: 3 of 5,
    // or 2 of 4. The others take random seats, which may also be at that answer.
    int guidedCount = guided ? (n + 1) / 2 : 0;
    for (int j = 0; j < n; ++j) {
        AIItem* item = TempObjs[size_t(j)].Get();
        if (j < guidedCount) {
            AIContainer* first = Container(index, 0);
            // The first row takes two rivals before the second is used: with three guided rivals
            // and empty rows of two seats, they land in rows 0, 0 and 1.
            int row = first && int(first->AiItems.size()) <= 1 ? 0 : 1;
            // A full row is not retried: the rival then sits out this countdown.
            if (AIContainer* k = Container(index, row); k && k->Receive(item, false))
                item->SetPos(float(index), float(row));
        } else {
            SeatRandom(item);
        }
    }
}

void AIAnswerManager::ChangeAnswer() {
    int m = (random01 ? random01() : float(engine::Random::Value01())) > 0.5f ? 1 : 2;
    std::vector<AIItem*> seated;
    // Receive is what activates a rival, so one that found no seat is still inactive and is passed
    // over.
    for (auto& h : TempObjs)
        if (AIItem* item = h.Get(); item && item->gameObject().activeSelf()) seated.push_back(item);
    m = std::min(m, int(seated.size()));
    for (int k = 0; k < m; ++k) {
        // The same partial shuffle as for the avatars, so the second change never picks the first
        // rival again.
        std::swap(seated[size_t(k)], seated[size_t(RandomInt(k, int(seated.size()) - 1))]);
        AIItem* item = seated[size_t(k)];
        int oldChoice = int(item->pos.x), oldRow = int(item->pos.y);
        int choice = 0, row = 0;
        if (!DrawFreeSeat(oldChoice, choice, row)) continue;
        item->gameObject().SetParent(&gameObject(), true);
        if (!Container(choice, row)->Receive(item, true)) continue;
        if (AIContainer* old = Container(oldChoice, oldRow)) {
            // The old seat is given up only after the new row has accepted the rival; Refresh then
            // spreads out those who stay.
            old->Remove(item);
            old->Refresh();
        }
        item->SetPos(float(choice), float(row));
    }
}

void AIAnswerManager::AnswerEnd() {
    for (auto& h : TempObjs) {
        AIItem* item = h.Get();
        if (!item) continue;
        // A flight still under way would go on moving the rival after it has returned to the pool.
        engine::Tweens::Kill(&item->transform());
        item->gameObject().SetActive(false);
        item->gameObject().SetParent(&gameObject(), false);
    }
    // Seats left taken would make Full refuse rivals in the next countdown.
    for (auto& pair : AIContainers)
        for (auto& k : pair)
            if (k) k->AiItems.clear();
    TempObjs.clear();
}
