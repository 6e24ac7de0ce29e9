/*
 * Holds the data passed around by the puzzle, exam and pet code, with almost no behaviour of its
 * own. The pet records read themselves from JSON through Map, and Idioms can number its entries.
 */
#pragma once
// Plain records of the idiom picture puzzle, the exam mode and the pets.
#include <string>
#include <vector>

#include "engine/json/JsonMapper.h"
#include "game/SongLevelData.h"

struct IdiomData {
    int id = 0;
    std::string pron, word, source, expl;
    IdiomData() = default;
    // The arguments come as word, expl, pron, which is not the order of the fields. Inside the
    // parentheses each name means the parameter; source stays empty and id stays 0 until
    // Idioms::Init.
    IdiomData(std::string word, std::string expl, std::string pron)
        : pron(std::move(pron)), word(std::move(word)), expl(std::move(expl)) {}
};

struct Idioms {
    std::vector<IdiomData> idioms;
    // Numbers the ids 0, 1, 2, ... in order.
    void Init() {
        for (size_t i = 0; i < idioms.size(); ++i) idioms[i].id = int(i);
    }
};

struct TempIdiom {
    std::string pron, word, source, expl;
};
struct TempIdioms {
    std::vector<TempIdiom> idioms;
};
struct TempExam {
    std::string answer, id, iword, iright;
};
struct TempExams {
    std::vector<TempExam> exams;
};

struct LevelIdiomData {
    int idiomId = 0;
    std::vector<int> grids, selectedGrids;
};
struct LevelData {
    std::vector<LevelIdiomData> idioms;
};
struct LevelItem {
    std::vector<SongLevelItem> level;
};

struct LevelUpReward {
    int level = 0;
    std::string icon;
};

// An answer cell's state.
enum class GridState {
    Static = 0,
    Selection = 1,
    Success = 2,
    Fail = 3,
    WaitInspection = 4,
    Alternative = 5
};
// Not interchangeable with GridState by number: Fail is 1 here and 3 there, Selection is 3 here
// and 1 there.
enum class ExamState { Static = 0, Fail = 1, Success = 2, Selection = 3 };

struct PetData {
    int pet_id = 0;
    std::string pet_nickname;
    int cost_gold = 0;
    std::string unlock_hint;
    std::string skill_1, skill_2, skill_3;
    int init = 0;  // 1: owned from the start

    // The strings are the keys in the JSON, so renaming a field must leave its key alone.
    void Map(engine::JsonMapper& m) {
        m("pet_id", pet_id);
        m("pet_nickname", pet_nickname);
        m("cost_gold", cost_gold);
        m("unlock_hint", unlock_hint);
        m("skill_1", skill_1);
        m("skill_2", skill_2);
        m("skill_3", skill_3);
        m("init", init);
    }
};

struct PetDatas {
    std::vector<PetData> Pets;
    void Map(engine::JsonMapper& m) { m("Pets", Pets); }
};
