/*
 * Drives the rivals on the answer panel through whole countdowns: CreatAnswer seats them,
 * ChangeAnswer moves one or two, AnswerEnd clears them away. The fixture builds the panel prefab
 * under a canvas and keeps the manager it finds there. Some tests replace the manager's random01
 * to force one branch, others repeat rounds to cover the spread. The seating is recorded twice, in
 * the containers' lists and in each item's pos, and the checks compare the two.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "game/AIAnswerManager.h"
#include "game/AIContainer.h"
#include "game/AIItem.h"
#include "game/SongWindowsTestSupport.h"

namespace {

class RivalsTest : public songwindows::SongWindowsTest {
protected:
    void SetUp() override {
        engine::GameObject* panel =
            engine::Layout::Instantiate("Prefabs/UI/Game/AnswerPanel", canvas);
        ASSERT_NE(panel, nullptr);
        rivals = panel->GetComponent<AIAnswerManager>();
        ASSERT_EQ(AIAnswerManager::Instance(), rivals);
        rivals->Init();
        ASSERT_EQ(rivals->Objs.size(), 5u);
    }
    std::vector<AIItem*> Current() const {
        std::vector<AIItem*> out;
        for (auto& h : rivals->TempObjs) out.push_back(h.Get());
        return out;
    }
    // Every rival sits in the container its seat names, and no row holds more than it may.
    void ExpectConsistent() const {
        // Comparing totals catches a rival that is in TempObjs but in no container, which the loop
        // over containers can't see. The check therefore fails when a rival has no seat, so it
        // suits only rounds with seats for all.
        size_t seated = 0;
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 2; ++r) {
                AIContainer* k = rivals->AIContainers[size_t(c)][size_t(r)].Get();
                EXPECT_LE(int(k->AiItems.size()), k->Count);
                for (auto& item : k->AiItems) {
                    EXPECT_EQ(item->pos, engine::Vec2(float(c), float(r)));
                    EXPECT_EQ(item->transform().parent(), &k->transform());
                }
                seated += k->AiItems.size();
            }
        EXPECT_EQ(seated, rivals->TempObjs.size());
    }
    int AtChoice(int choice) const {
        // pos.x is the choice, 0 to 2, and pos.y the row, 0 or 1, matching the indices of
        // AIContainers.
        int n = 0;
        for (auto& item : rivals->TempObjs) n += int(item->pos.x) == choice ? 1 : 0;
        return n;
    }
    AIAnswerManager* rivals = nullptr;
};

TEST_F(RivalsTest, ACountdownSeatsThreeToFiveRivalsWithDifferentAvatars) {
    std::set<int> counts;
    // The last check needs group sizes 3, 4 and 5 all to have turned up, so one round is not
    // enough. The told answer cycles too: 60 rounds pass each of 0, 1 and 2 twenty times.
    for (int round = 0; round < 60; ++round) {
        rivals->CreatAnswer(round % 3);
        auto current = Current();
        counts.insert(int(current.size()));
        EXPECT_GE(current.size(), 3u);
        EXPECT_LE(current.size(), 5u);
        std::set<std::string> avatars;
        for (AIItem* item : current) {
            avatars.insert(item->sprite());
            EXPECT_TRUE(item->gameObject().activeSelf());
        }
        EXPECT_EQ(avatars.size(), current.size());
        ExpectConsistent();

        // Positions are copied by value because ChangeAnswer updates the items in place; index i
        // pairs the old place with the same rival.
        std::vector<engine::Vec2> before;
        for (AIItem* item : current) before.push_back(item->pos);
        rivals->ChangeAnswer();
        int moved = 0;
        for (size_t i = 0; i < current.size(); ++i)
            if (current[i]->pos != before[i]) {
                ++moved;
                EXPECT_NE(current[i]->pos.x, before[i].x);  // always another button
            }
        EXPECT_GE(moved, 1);
        EXPECT_LE(moved, 2);
        ExpectConsistent();

        rivals->AnswerEnd();
        EXPECT_TRUE(rivals->TempObjs.empty());
        // Objs is the whole pool of five, so this also covers the rivals that were not picked in
        // this round.
        for (auto& item : rivals->Objs) {
            EXPECT_FALSE(item->gameObject().activeSelf());
            EXPECT_EQ(item->transform().parent(), &rivals->transform());
        }
    }
    EXPECT_EQ(counts, (std::set<int>{3, 4, 5}));
}

TEST_F(RivalsTest, TheGuidedRuleSeatsAtLeastHalfBesideTheToldAnswer) {
    rivals->random01 = [] { return 0.99f; };  // five rivals, guided seating
    rivals->CreatAnswer(1);
    ASSERT_EQ(rivals->TempObjs.size(), 5u);
    // Half of five is 2.5, so at least half means 3.
    EXPECT_GE(AtChoice(1), 3);
    ExpectConsistent();
}

TEST_F(RivalsTest, SeatingEndsEvenWhenSeatsRunShort) {
    // Three seats in all: two rivals of five stay out, hidden, and the countdown goes on.
    int capacity[3][2] = {{1, 0}, {0, 1}, {1, 0}};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r)
            rivals->AIContainers[size_t(c)][size_t(r)]->Count = capacity[c][r];
    auto seated = [this] {
        size_t n = 0;
        for (auto& pair : rivals->AIContainers)
            for (auto& k : pair) n += k->AiItems.size();
        return n;
    };
    rivals->random01 = [] { return 0.3f; };  // three rivals, random seating: all fit
    rivals->CreatAnswer(0);
    EXPECT_EQ(seated(), 3u);
    rivals->AnswerEnd();

    // The fixed seed repeats the same draws on every run with the same standard library. The
    // lambda holds rng by reference, so the draws go on along one sequence instead of starting
    // over.
    std::mt19937 rng(5);
    rivals->random01 = [&rng] { return std::uniform_real_distribution<float>(0, 1)(rng); };
    for (int round = 0; round < 30; ++round) {
        rivals->CreatAnswer(round % 3);
        EXPECT_LE(seated(), 3u);
        for (auto& item : rivals->TempObjs) {
            if (!item->gameObject().activeSelf()) {  // a rival left out stays with the manager
                EXPECT_EQ(item->transform().parent(), &rivals->transform());
            }
        }
        rivals->ChangeAnswer();
        EXPECT_LE(seated(), 3u);
        rivals->AnswerEnd();
    }
}

TEST_F(RivalsTest, RivalsFlyInAndLineUpAlongTheirRow) {
    rivals->random01 = [] { return 0.99f; };
    rivals->CreatAnswer(0);
    // Long enough for the fly-in to end; before that the positions are still on their way.
    Step(0.6f);
    AIContainer* row = rivals->AIContainers[0][0].Get();
    ASSERT_EQ(row->AiItems.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        // Place i of n lies at (i + 1) / n along the row: with two rivals, 0.5 and 1.
        float t = float(i + 1) / 2;
        engine::RectTransform& tr = row->AiItems[i]->transform();
        // The offset along the curve is multiplied by the row's vertical, the scale is not.
        EXPECT_NEAR(tr.localPosition().x, row->GetPosition(t) * float(row->vertical), 0.01f);
        EXPECT_NEAR(tr.localScale.x, row->GetScale(t), 1e-4f);
    }
}

}  // namespace
